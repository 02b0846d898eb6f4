// Feeds arbitrary bytes to the project document's archive reader (expert values, climate element,
// project tree, three counters). A malformed archive may only end in an archive error and must
// leave the open project as it was; a project that loads must store to bytes that load and store
// to the same bytes. An input stands for the archive as the fuzz context composes a project
// document: whole, or its project tree after a climate element of the placeholder location.
#include "FuzzContext.h"

#include "platform/Archive.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::CProgramFuzzContext fuzz;
    fuzz.Restart();
    fuzzing::CheckProjectRead(fuzz, [data, size] {
        try {
            fuzz.Load(fuzz.ComposeDocument(std::span<const std::uint8_t>(data, size)));
            return true;
        } catch (const CArchiveException&) {
            return false;
        }
    });
    return 0;
}
