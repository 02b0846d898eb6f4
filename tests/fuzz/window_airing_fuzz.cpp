// Feeds arbitrary input to the readers of window airing, chosen by the first byte: the project
// document's layouts, the older programs' record, a "window_airing" element of project XML, the
// clipboard text. A read may refuse the input; it must not fault. An element that reads must
// validate, give its input table, XML and clipboard text, step a quarter hour of every month
// without a value that is no number, and store to bytes that read back and store the same; one
// read from XML writes XML that reads back the same.
#include "ElementReaders.h"
#include "FuzzContext.h"

#include "results/MultilineTable.h"
#include "tests/model/ZoneRunDoubles.h"
#include "ventilation/VentilationClasses.h"
#include "ventilation/WindowAiring.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::LoadTagged;
using fuzzing::StoreTagged;
using fuzzing::TextOf;

struct CAiringFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CAiringFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterVentilationClasses(registry);
    }
};

// Noon of every month with a cold outside, a warm room and some wind.
void StepEveryMonth(CZone& zone) {
    zone_run::CTestZoneRun run;
    run.kind = RunKind::SummerDay;
    run.SetConstantClimate(-8.0f);
    run.climate.windSpeed.fill(3.0f);
    run.quarterHour = 48;
    zone.InitSummerRun(run);
    for (run.month = 0; run.month < 12; ++run.month) {
        zone.GetCurves().airTemp[48] = 26.0f;
        zone.StepSummer(run);
        if (!std::isfinite(zone.GetStepArrays().airingLoss[48])) {
            std::abort();
        }
    }
}

void UseAll(CZone& zone, CWindowAiring& airing) {
    CErrorList errors;
    airing.Validate(errors, 0);
    (void)airing.MakeInputTable();
    (void)airing.GetClipboardText();
    StepEveryMonth(zone);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CAiringFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    fuzzing::CZoneTree tree(fuzz.app);
    const int mode = data[0] % 4;
    CWindowAiring* airing = fuzzing::ReadElement<CWindowAiring>(
        std::span<const std::uint8_t>(data + 1, size - 1), mode, fuzz.registry, fuzz.app, *tree.zone);
    if (airing == nullptr) {
        return 0;
    }
    UseAll(*tree.zone, *airing);
    const std::string written = TextOf(airing->WriteXml());
    const std::vector<std::uint8_t> stored = StoreTagged(*airing);
    CWindowAiring* reloaded = LoadTagged<CWindowAiring>(stored, fuzz.registry, fuzz.app, *tree.zone);
    if (reloaded == nullptr || StoreTagged(*reloaded) != stored) {
        std::abort();
    }
    if (mode == 2) {
        CWindowAiring* again = fuzzing::ReadXmlElement<CWindowAiring>(written, fuzz.app, *tree.zone);
        if (again == nullptr || TextOf(again->WriteXml()) != written) {
            std::abort();
        }
    }
    return 0;
}
