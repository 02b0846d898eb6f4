// Feeds arbitrary bytes to the project document's archive reader (expert values, climate element,
// project tree, three counters). A malformed archive may only end in an archive error and must
// leave the open project as it was; a project that loads must store to bytes that load and store
// to the same bytes.
#include "FuzzContext.h"

#include "platform/Archive.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::CProgramFuzzContext fuzz;
    CTERVAKDoc& document = fuzz.document;
    fuzz.Restart();
    const std::vector<std::uint8_t> before = document.StoreArchive();
    try {
        fuzz.Load(std::span<const std::uint8_t>(data, size));
    } catch (const CArchiveException&) {
        if (document.StoreArchive() != before) {
            std::abort();
        }
        return 0;
    }
    const std::vector<std::uint8_t> stored = document.StoreArchive();
    fuzz.Load(stored);
    if (document.StoreArchive() != stored) {
        std::abort();
    }
    return 0;
}
