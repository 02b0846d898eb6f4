// Feeds arbitrary input to the readers of constant-air-volume ventilation, chosen by the first
// byte: the project document's layouts, the older programs' record, a "ventilation" element of
// project XML, the clipboard text. A read may refuse the input; it must not fault. An element
// that reads must validate, give its input table, key figures, XML and clipboard text, and store
// to bytes that read back and store the same; one read from XML writes XML that reads back the same.
#include "ElementReaders.h"
#include "FuzzContext.h"

#include "results/MultilineTable.h"
#include "ventilation/CAV.h"
#include "ventilation/VentilationClasses.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::LoadTagged;
using fuzzing::StoreTagged;
using fuzzing::TextOf;

struct CCavFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CCavFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterVentilationClasses(registry);
    }
};

void UseAll(CCAV& cav) {
    CErrorList errors;
    cav.Validate(errors, 0);
    (void)cav.MakeInputTable();
    std::array<float, kKeyFigureCount> figures{};
    COperatingHours hours{};
    cav.AddKeyFigures(figures, hours, 1);
    std::array<float, 6> flows{};
    cav.AddAirFlows(flows);
    (void)cav.GetClipboardText();
    (void)cav.GetMeanHeatLossCoefficient(1.0f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CCavFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    fuzzing::CZoneTree tree(fuzz.app);
    const int mode = data[0] % 4;
    CCAV* cav = fuzzing::ReadElement<CCAV>(std::span<const std::uint8_t>(data + 1, size - 1), mode,
                                           fuzz.registry, fuzz.app, *tree.zone);
    if (cav == nullptr) {
        return 0;
    }
    UseAll(*cav);
    const std::string written = TextOf(cav->WriteXml());
    const std::vector<std::uint8_t> stored = StoreTagged(*cav);
    CCAV* reloaded = LoadTagged<CCAV>(stored, fuzz.registry, fuzz.app, *tree.zone);
    if (reloaded == nullptr || StoreTagged(*reloaded) != stored) {
        std::abort();
    }
    if (mode == 2) {
        CCAV* again = fuzzing::ReadXmlElement<CCAV>(written, fuzz.app, *tree.zone);
        if (again == nullptr || TextOf(again->WriteXml()) != written) {
            std::abort();
        }
    }
    return 0;
}
