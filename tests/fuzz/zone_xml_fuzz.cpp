// Feeds arbitrary text to the project XML reader with the zone's own readers: zones below the
// project and below measures, their thermal bridges, and children of every kind. A read may
// refuse the file with a message; it must not fault. A project that reads must validate, give
// its zones' clipboard text and write both XML forms; what it writes as project XML must read
// again and be written the same.
#include "FuzzContext.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ModelClasses.h"
#include "services/ServiceClasses.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using fuzzing::ReaderOf;
using fuzzing::ReadProject;
using fuzzing::TextOf;

// The zone's own readers and those of the technical systems, and plain elements for measures and for the
// zone's other children.
struct CZoneXmlFuzz : fuzzing::CFuzzContext {
    CZoneXmlFuzz() {
        auto& readers = app.State<CElementXmlReaders>();
        RegisterModelReaders(readers, app.State<CElementMakers>());
        RegisterServiceReaders(readers, app.State<CElementMakers>());
        readers.Register(ElementType::Project, "measure", ReaderOf(ElementType::Measure));
        readers.Register(ElementType::Zone, "facade", ReaderOf(ElementType::Wall));
        readers.Register(ElementType::Zone, "zone_connection", ReaderOf(ElementType::ZoneConnection));
        readers.Register(kXmlVentilationKind, "cav", ReaderOf(ElementType::Cav));
        readers.Register(kXmlVentilationKind, "vav", ReaderOf(ElementType::Vav));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CZoneXmlFuzz fuzz;
    CSimpleDocument document;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (ReadProject(fuzz.app, input, document) == 0) {
        return 0;
    }
    auto& project = static_cast<CProject&>(*document.GetProject());
    CErrorList errors;
    project.Validate(errors, 2);
    (void)project.GetClipboardText();
    (void)TextOf(project.WriteXmlV7());
    const std::string written = TextOf(project.WriteXml());
    CSimpleDocument again;
    if (ReadProject(fuzz.app, written, again) == 0 || TextOf(again.GetProject()->WriteXml()) != written) {
        std::abort();
    }
    return 0;
}
