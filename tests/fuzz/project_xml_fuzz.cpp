// Feeds arbitrary text to the project XML reader, with readers registered for zones, measures
// holding zone copies, and facades, so that keys and measure links come from the input. A read
// may refuse the file with a message; it must not fault. A project that reads must write both
// XML forms, and what it writes as project XML must read again.
#include "FuzzContext.h"

#include "model/ElementType.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using fuzzing::ReadProject;
using fuzzing::ReaderOf;
using fuzzing::TextOf;

// The context of the run, with readers of plain elements in place of the element classes.
struct CProjectFuzz : fuzzing::CFuzzContext {
    CProjectFuzz() {
        auto& readers = app.State<CElementXmlReaders>();
        readers.Register(ElementType::Project, "zone", ReaderOf(ElementType::Zone));
        readers.Register(ElementType::Project, "measure", ReaderOf(ElementType::Measure));
        readers.Register(ElementType::Measure, "zone", ReaderOf(ElementType::Zone));
        readers.Register(ElementType::Zone, "facade", ReaderOf(ElementType::Wall));
        readers.Register(ElementType::Measure, "facade", ReaderOf(ElementType::Wall));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CProjectFuzz fuzz;
    CSimpleDocument document;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (ReadProject(fuzz.app, input, document) == 0) {
        return 0;
    }
    auto& project = static_cast<CProject&>(*document.GetProject());
    (void)TextOf(project.WriteXmlV7());
    const std::string written = TextOf(project.WriteXml());
    CSimpleDocument again;
    if (ReadProject(fuzz.app, written, again) == 0) {
        std::abort();
    }
    return 0;
}
