// simulation/WinterSim.cpp: the design winter-day run: construction with its defaults, what its elements
// ask, the winter hooks of preparation and stepping, and its registration.
#include "simulation/WinterSim.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/Zone.h"
#include "reference/Climate.h"
#include "simulation/DesignDayTemperature.h"

namespace {

// Gives the winter run its defaults, makes it available to the XML readers and element makers, and
// answers the hooks it overrides from CDesignDaySim. Most hooks pass the run on to the winter
// method of the climate, element or zone they are given. The presence flags must be cleared before
// zones are taken, since they only accumulate; the design result table later uses them to choose
// its rows.
constexpr std::string_view kDefaultName = "Vintersimulering";
constexpr std::string_view kDefaultOutputPath = "vintersimulering.tvo";
constexpr int kJanuary = 0;

int ReadWinterSim(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    // The run joins the parent's children before its values are read, so a refused value returns 0
    // with the run still among them.
    return CWinterSim::Create(parent.GetDocument(), parent).ReadXml(element, context);
}

CInputPage& MakeWinterSim(CInputPage& parent) {
    return CWinterSim::Create(parent.GetDocument(), parent);
}

} // namespace

const CRuntimeClass CWinterSim::runtimeClass{"CWinterSim", 1, &CDesignDaySim::runtimeClass,
                                             &CreateObject<CWinterSim>};

CWinterSim::CWinterSim() : CWinterSim(nullptr, nullptr) {}

CWinterSim::CWinterSim(IElementDocument* document, CInputPage* parent)
    : CDesignDaySim(document, parent, ElementType::WinterSim, kResultFlagCount, kJanuary) {
    // These common fields are inherited, so they are set in the body and not in the initializer
    // list.
    SetName(std::string(kDefaultName));
    outputPath = kDefaultOutputPath;
    // Days count from zero here: 15 is 16 January.
    dayOfYear = 15;
    numberOfDays = 3;
    transmissivity = 0.89f;
    waterContent = 0.7f;
    groundReflection = 0.6f;
    windSpeed = 2.0f;
    maxTemperatureTime = CTime::FromLocal(1999, 1, 15, 13, 30, 0);
}

CWinterSim& CWinterSim::Create(IElementDocument* document, CInputPage& parent) {
    // The parent takes ownership; the returned reference is good only as long as the parent keeps
    // the child.
    return parent.AddChild(std::make_unique<CWinterSim>(document, &parent), -1);
}

void CWinterSim::RegisterXmlReader(CElementXmlReaders& readers) {
    readers.Register(ElementType::Project, kElementTypes[ElementType::WinterSim].xmlTag, &ReadWinterSim);
}

void CWinterSim::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::WinterSim, &MakeWinterSim);
}

void CWinterSim::SetConstantGains(int on, float gain) {
    // The gain is stored even when the option is off.
    constantGains = ClampFlag(on);
    constantGain = gain;
}

float CWinterSim::GetDesignOutdoorTemp(float clockHour) const {
    // With mean -20, amplitude 2.5 and the maximum at 13.5, clock hour 13.5 gives -17.5 °C and
    // hour 1.5, half a day away, gives -22.5 °C.
    return DesignDayTemperature(meanTemperature, amplitude, GetMaxTemperatureHour(), clockHour);
}

bool CWinterSim::InitClimate(CClimate& climateElement) {
    return climateElement.InitWinterClimate(*this);
}

void CWinterSim::InitElement(CInputPage& element) {
    element.InitWinterRun(*this);
}

void CWinterSim::StepElement(CInputPage& element) {
    element.StepWinter(*this);
}

void CWinterSim::ClearPresenceFlags() {
    anyHeatingCoil = anyRoomHeating = anyFrostProtection = 0;
}

void CWinterSim::TakePresenceFlags(const CZone& zone) {
    // Or-ing means one zone with the equipment is enough, and a later zone without it cannot reset
    // the flag.
    anyRoomHeating |= zone.HasChildOfType(ElementType::Heating) != 0 ? 1 : 0;
    anyHeatingCoil |= zone.GetRunFlags().hasHeatingCoil != 0 ? 1 : 0;
    anyFrostProtection |= zone.GetRunFlags().hasPreheatCoil != 0 ? 1 : 0;
}

void CWinterSim::AddZoneResults(CZone& zone, CResultList& items, int wholeBuilding) {
    zone.AddWinterResults(items, *this, wholeBuilding);
}
