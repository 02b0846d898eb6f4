// Feeds arbitrary input to the readers of variable-air-volume ventilation, chosen by the first
// byte: the project document's layouts, the older programs' record, a "ventilation" element of
// project XML, the clipboard text. A read may refuse the input; it must not fault. An element
// that reads must validate, give its input table, key figures, XML and clipboard text, and store
// to bytes that read back and store the same; one read from XML writes XML that reads back the same.
#include "ElementReaders.h"
#include "FuzzContext.h"

#include "results/Graph.h"
#include "results/MultilineTable.h"
#include "ventilation/VAV.h"
#include "ventilation/VentilationClasses.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::LoadTagged;
using fuzzing::StoreTagged;
using fuzzing::TextOf;

struct CVavFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CVavFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterVentilationClasses(registry);
    }
};

void UseAll(CVAV& vav) {
    CErrorList errors;
    vav.Validate(errors, 0);
    (void)vav.MakeInputTable();
    std::array<float, kKeyFigureCount> figures{};
    COperatingHours hours{};
    vav.AddKeyFigures(figures, hours, 1);
    std::array<float, 6> flows{};
    vav.AddAirFlows(flows);
    (void)vav.GetClipboardText();
    (void)vav.GetMeanHeatLossCoefficient(1.0f);
    (void)vav.CreateAirFlowDurationGraph();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CVavFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    fuzzing::CZoneTree tree(fuzz.app);
    const int mode = data[0] % 4;
    CVAV* vav = fuzzing::ReadElement<CVAV>(std::span<const std::uint8_t>(data + 1, size - 1), mode,
                                           fuzz.registry, fuzz.app, *tree.zone);
    if (vav == nullptr) {
        return 0;
    }
    UseAll(*vav);
    const std::string written = TextOf(vav->WriteXml());
    const std::vector<std::uint8_t> stored = StoreTagged(*vav);
    CVAV* reloaded = LoadTagged<CVAV>(stored, fuzz.registry, fuzz.app, *tree.zone);
    if (reloaded == nullptr || StoreTagged(*reloaded) != stored) {
        std::abort();
    }
    if (mode == 2) {
        CVAV* again = fuzzing::ReadXmlElement<CVAV>(written, fuzz.app, *tree.zone);
        if (again == nullptr || TextOf(again->WriteXml()) != written) {
            std::abort();
        }
    }
    return 0;
}
