// Test support for the window airing.
#include "WindowAiringTestSupport.h"

#include "model/ElementMakers.h"
#include "model/ElementXmlReaders.h"
#include "model/ModelClasses.h"
#include "ventilation/VentilationClasses.h"

namespace airing_test {

namespace {

// Builds and drives the small model on which the window-airing tests run. The constructor puts one
// window airing in a zone and sets the run to a summer day in June. A test edits the inputs, calls
// Prepare, then Step for each quarter hour, and reads the booked results back from the zone.
constexpr int kJune = 5;

CProject& MakeProject(CSimpleDocument& document) {
    // The document takes over the project, so the fixture keeps just a reference to it.
    return static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
}

} // namespace

// Members are initialized in the order of their declaration, and each needs the one before:
// document, project, zone, airing.
CAiringFixture::CAiringFixture()
    : project(MakeProject(document)), zone(CZone::Create(&document, project, "Sone", 40.0f, 100.0f)),
      airing(CWindowAiring::Create(&document, zone, -1)) {
    document.SetAppContext(&test.Context());
    RegisterModelReaders(test.Context().State<CElementXmlReaders>(), test.Context().State<CElementMakers>());
    RegisterVentilationReaders(test.Context().State<CElementXmlReaders>(),
                               test.Context().State<CElementMakers>());
    zone_run::AddDouble<zone_run::CEnvelopeDouble>(zone);
    airing.SetName("Lufting");
    run.kind = RunKind::SummerDay;
    run.month = kJune;
}

void CAiringFixture::Prepare() {
    zone_run::InitZoneRun(zone, run);
}

// Outdoor air and wind go into the run's climate, room air into the zone's own curve, all at slot
// `q` before the step is run.
void CAiringFixture::Step(int q, const CAir& air) {
    const auto i = static_cast<std::size_t>(q);
    run.quarterHour = q;
    run.climate.outdoorTemp[i] = air.outdoor;
    run.climate.windSpeed[i] = air.wind;
    zone.GetCurves().airTemp[i] = air.room;
    zone_run::StepZoneRun(zone, run);
}

float CAiringFixture::Flow(int q) const {
    return zone.GetStepArrays().airingFlow[static_cast<std::size_t>(q)];
}

float CAiringFixture::Loss(int q) const {
    return zone.GetStepArrays().airingLoss[static_cast<std::size_t>(q)];
}

// Has no quarter hour to choose, unlike flow and loss: read it before the next step.
float CAiringFixture::Conductance() {
    return zone.GetStepTerms().airingConductance;
}

std::vector<std::string> CAiringFixture::Messages() {
    std::vector<std::string> texts;
    for (const CShownMessage& shown : test.MessageBox().GetLog()) {
        texts.push_back(shown.text);
    }
    return texts;
}

void FillInputs(CAiringFixture& f) {
    f.Edit([](CWindowAiringValues& v) {
        v.openingArea = 0.75f;
        v.openingHeight = 1.25f;
        v.number = 3;
        v.hinged = 1;
        v.openingAngle = 45.5f;
        v.inputMode = AiringMode::kTemperature;
        FillSchedule(v.schedule, 22.0f, 6.0f);
        // Each month has a different share, so a shifted month shows in a comparison.
        v.monthlyShare = {1.5f, 2.5f, 3, 4, 5, 6, 7, 8, 9, 10, 11.5f, 12};
        v.firstMonth = 9;
        v.lastMonth = 1;
        v.startTemp = 25.5f;
        v.endTemp = 22.5f;
    });
    f.airing.SetComment("første\nandre");
}

CClassRegistry Registry() {
    CClassRegistry registry;
    registry.Register(CInputPage::runtimeClass);
    RegisterModelClasses(registry);
    RegisterVentilationClasses(registry);
    return registry;
}

// A line counts only when a line feed ends it: "a\nb\n" gives a and b, "a\nb" only a, and an empty
// text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace airing_test
