// Feeds arbitrary bytes, as another project file's, to the command that adds that file's zones to
// the open project. A file that cannot be read must leave the project as it was; the zones of
// one that reads must store with the project to bytes that load again. An input stands for the
// file as the fuzz context composes a project document: whole, or its project tree after a
// climate element of the placeholder location.
#include "FuzzContext.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::CProgramFuzzContext fuzz;
    fuzz.Restart();
    const std::span<const std::uint8_t> file =
        fuzz.ComposeDocument(std::span<const std::uint8_t>(data, size));
    fuzzing::CheckProjectRead(fuzz, [file] { return fuzz.document.AddZonesFromArchive(file); });
    return 0;
}
