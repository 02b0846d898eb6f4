// simulation/SummerSim.cpp: the design summer-day run: construction with its defaults, what its elements
// ask, the summer hooks of preparation and stepping, and its registration.
#include "simulation/SummerSim.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/Zone.h"
#include "reference/Climate.h"
#include "simulation/DesignDayTemperature.h"

namespace {

// Sets up the design summer-day run and answers what is particular to summer in the preparation
// and stepping that its base class drives. The XML reader and the maker both create the run
// through Create, so it starts with the constructor's defaults and already hangs under its parent.
// The hooks mostly hand the run on to the climate, an element or a zone, which do the summer work
// themselves.
constexpr std::string_view kDefaultName = "Sommersimulering";
constexpr std::string_view kDefaultOutputPath = "sommersimulering.tvo";
// Months count from 0 here: June, the sixth, is 5.
constexpr int kJune = 5;

int ReadSummerSim(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CSummerSim::Create(parent.GetDocument(), parent).ReadXml(element, context);
}

CInputPage& MakeSummerSim(CInputPage& parent) {
    return CSummerSim::Create(parent.GetDocument(), parent);
}

} // namespace

// A loading archive finds the class by this stored name and creates it with the default
// constructor.
const CRuntimeClass CSummerSim::runtimeClass{"CSummerSim", 1, &CDesignDaySim::runtimeClass,
                                             &CreateObject<CSummerSim>};

CSummerSim::CSummerSim() : CSummerSim(nullptr, nullptr) {}

CSummerSim::CSummerSim(IElementDocument* document, CInputPage* parent)
    : CDesignDaySim(document, parent, ElementType::SummerSim, kResultFlagCount, kJune) {
    SetName(std::string(kDefaultName));
    outputPath = kDefaultOutputPath;
    // Counted from 0: 1 July is day 181, so 200 is 20 July.
    dayOfYear = 200;
    numberOfDays = 5;
    transmissivity = 0.74f;
    waterContent = 10.0f;
    groundReflection = 0.2f;
    windSpeed = 2.5f;
    maxTemperatureTime = CTime::FromLocal(1999, 6, 15, 14, 30, 0);
}

CSummerSim& CSummerSim::Create(IElementDocument* document, CInputPage& parent) {
    // The parent takes ownership; the reference returned is good only as long as the parent keeps
    // the run.
    return parent.AddChild(std::make_unique<CSummerSim>(document, &parent), -1);
}

void CSummerSim::RegisterXmlReader(CElementXmlReaders& readers) {
    readers.Register(ElementType::Project, kElementTypes[ElementType::SummerSim].xmlTag, &ReadSummerSim);
}

void CSummerSim::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::SummerSim, &MakeSummerSim);
}

// A lowest above the highest is taken as it comes: the curve then has its low at the time of
// maximum.
void CSummerSim::SetTemperatures(float lowest, float highest) {
    lowestTemperature = lowest;
    highestTemperature = highest;
}

// With 15 and 25 °C the mean is 20 and the half range 5, so the curve reaches 25 at the time of
// maximum and 15 twelve hours later.
float CSummerSim::GetDesignOutdoorTemp(float clockHour) const {
    const float mean = (highestTemperature + lowestTemperature) / 2.0f;
    const float halfRange = (highestTemperature - lowestTemperature) / 2.0f;
    return DesignDayTemperature(mean, halfRange, GetMaxTemperatureHour(), clockHour);
}

bool CSummerSim::InitClimate(CClimate& climateElement) {
    return climateElement.InitSummerClimate(*this);
}

void CSummerSim::InitElement(CInputPage& element) {
    element.InitSummerRun(*this);
}

void CSummerSim::StepElement(CInputPage& element) {
    element.StepSummer(*this);
}

// Must come before the zones are asked, because they can only switch the flags on.
void CSummerSim::ClearPresenceFlags() {
    anyCoolingCoil = anyRoomCooling = 0;
}

// One zone with cooling is enough to set a flag for the building, and later zones without it do
// not clear it. The design table chooses its cooling rows by these flags.
void CSummerSim::TakePresenceFlags(const CZone& zone) {
    anyRoomCooling |= zone.HasChildOfType(ElementType::Cooling) != 0 ? 1 : 0;
    anyCoolingCoil |= zone.GetRunFlags().hasCoolingCoil != 0 ? 1 : 0;
}

void CSummerSim::AddZoneResults(CZone& zone, CResultList& items, int wholeBuilding) {
    zone.AddSummerResults(items, *this, wholeBuilding);
}
