// Feeds arbitrary input to the readers of roofs, chosen by the first byte: the project document's
// layout, the older programs' record, a "roof" element of project XML, the clipboard text. A read
// may refuse the input; it must not fault. A roof that reads must validate, find its sky cells,
// give its reports, figures, XML and clipboard text, and store to bytes that read back and store
// the same; one read from XML writes XML that reads back the same.
#include "ElementReaders.h"
#include "FuzzContext.h"

#include "envelope/EnvelopeClasses.h"
#include "envelope/Roof.h"
#include "model/ElementMakers.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::TextOf;

// The envelope's classes, readers and makers, so that roofs read their skylights.
struct CRoofFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CRoofFuzz() {
        registry.Register(CInputPage::runtimeClass);
        RegisterEnvelopeClasses(registry);
        RegisterEnvelopeReaders(app.State<CElementXmlReaders>(), app.State<CElementMakers>());
    }
};

void UseAll(CRoof& roof) {
    CErrorList errors;
    roof.Validate(errors, 0);
    roof.EvaluateSkyGrid();
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    roof.AddInputReport(results);
    std::array<float, kKeyFigureCount> figures{};
    roof.AddKeyFigures(figures, {}, 0);
    std::array<float, 4> ua{};
    roof.AddUA(ua);
    (void)roof.GetClipboardText();
    (void)TextOf(roof.WriteXmlV7());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CRoofFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    fuzzing::CZoneTree tree(fuzz.app);
    const int mode = data[0] % 4;
    CRoof* roof = fuzzing::ReadElement<CRoof>(std::span<const std::uint8_t>(data + 1, size - 1), mode,
                                              fuzz.registry, fuzz.app, *tree.zone);
    if (roof == nullptr) {
        return 0;
    }
    UseAll(*roof);
    const std::string written = TextOf(roof->WriteXml());
    if (!fuzzing::ReloadsTheSame(*roof, fuzz.registry, fuzz.app, *tree.zone)) {
        std::abort();
    }
    if (mode == 2) {
        CRoof* read = fuzzing::ReadXmlElement<CRoof>(written, fuzz.app, *tree.zone);
        if (read == nullptr || TextOf(read->WriteXml()) != written) {
            std::abort();
        }
    }
    return 0;
}
