// simulation/YearSimulation.cpp: the year run: construction with its defaults, its settings and its
// registration for project XML and clipboard text.
#include "simulation/YearSimulation.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"

namespace {

// Constructs the year run with its default name, paths and flags, and registers how it is made
// from XML and by the element makers. Both registered functions go through Create, so a run made
// either way starts from the same defaults and already belongs to its parent. Report and hourly
// flags are kept in separate vectors but read through one bounds-checked helper.
constexpr std::string_view kDefaultName = "Årssimulering";
constexpr std::string_view kDefaultOutputPath = "aarssimulering.tvo";
constexpr std::string_view kDefaultHourlyTextPath = "timeverdier.txt";

int ReadYearSimulation(CInputPage& parent, const XmlElem& element, CXmlReadContext&) {
    return CYearSimulation::Create(parent.GetDocument(), parent).ReadXml(element);
}

CInputPage& MakeYearSimulation(CInputPage& parent) {
    return CYearSimulation::Create(parent.GetDocument(), parent);
}

// An index outside the vector counts as a flag that is off. The negative test must come before the
// cast, which would turn -1 into a huge unsigned number.
int FlagOf(const std::vector<std::uint8_t>& flags, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < flags.size()
               ? flags[static_cast<std::size_t>(index)]
               : 0;
}

} // namespace

const CRuntimeClass CYearSimulation::runtimeClass{"CYearSimulation", 1, &CSimPage::runtimeClass,
                                                  &CreateObject<CYearSimulation>};

CYearSimulation::CYearSimulation() : CYearSimulation(nullptr, nullptr) {}

CYearSimulation::CYearSimulation(IElementDocument* document, CInputPage* parent)
    : CYearSimulation(document, parent, ElementType::YearSim) {}

// The other two constructors end up here, so defaults are set in one place, whatever type is
// passed. The parentheses around kHourlyFlagCount and 1 matter: they make that many flags, all on,
// where braces would make a vector of two elements.
CYearSimulation::CYearSimulation(IElementDocument* document, CInputPage* parent, int type)
    : CSimPage(document, parent, type, kResultFlagCount), hourlyTextPath(kDefaultHourlyTextPath),
      hourlyFlags(kHourlyFlagCount, 1) {
    SetName(std::string(kDefaultName));
    outputPath = kDefaultOutputPath;
}

CYearSimulation& CYearSimulation::Create(IElementDocument* document, CInputPage& parent) {
    return parent.AddChild(std::make_unique<CYearSimulation>(document, &parent), -1);
}

CYearSimulation::~CYearSimulation() = default;

int CYearSimulation::Validate(CErrorList&, int) {
    // Nothing is checked here: the error list stays untouched and the answer is 0.
    return 0;
}

void CYearSimulation::SetHourlyFlag(int index, int on) {
    // An index out of range is ignored without notice. The check uses the constant and not the
    // vector's size, so hourlyFlags must keep at least kHourlyFlagCount elements.
    if (index >= 0 && index < kHourlyFlagCount) {
        hourlyFlags[static_cast<std::size_t>(index)] = on != 0 ? 1 : 0;
    }
}

void CYearSimulation::SetYearExtremes(float januaryMin, float julyMax, float julyMaxHumidity) {
    januaryMinTemp = januaryMin;
    julyMaxTemp = julyMax;
    julyMaxHumidityRatio = julyMaxHumidity;
}

int CYearSimulation::GetReportOption(int index) const {
    // The answer is reduced to 0 or 1 whatever byte is stored; a stored 3 comes back as 1.
    return FlagOf(resultFlags, index) != 0 ? 1 : 0;
}

int CYearSimulation::GetHourlyFlag(int index) const {
    return FlagOf(hourlyFlags, index) != 0 ? 1 : 0;
}

void CYearSimulation::RegisterXmlReader(CElementXmlReaders& readers) {
    // The reader is registered for this tag under a project element.
    readers.Register(ElementType::Project, kElementTypes[ElementType::YearSim].xmlTag, &ReadYearSimulation);
}

void CYearSimulation::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::YearSim, &MakeYearSimulation);
}
