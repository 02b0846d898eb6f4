// Feeds arbitrary bytes, as another project file, to the command that adds that file's zones to
// the open project. A file that cannot be read must leave the project as it was; the zones of
// one that reads must store with the project to bytes that load again.
#include "FuzzContext.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::CProgramFileFuzzContext fuzz;
    fuzz.Prepare(data, size);
    CTERVAKDoc& document = fuzz.document;
    const std::vector<std::uint8_t> before = document.StoreArchive();
    if (!document.AddZonesFromFile(fuzz.path.string())) {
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
