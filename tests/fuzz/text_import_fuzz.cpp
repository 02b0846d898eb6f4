// Feeds arbitrary bytes to the import of tab-separated building data, as a file added to a new
// project. Whether the whole file was read or a line stopped it, the project with what the import
// made must store to bytes that load. A new zone names the items of its building category, which
// the fuzz database lacks, and loading matches them anew: from the first load on, storing and
// loading must keep the same bytes.
#include "FuzzContext.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::CProgramFileFuzzContext fuzz;
    fuzz.Prepare(data, size);
    fuzz.document.ImportElementsFromText(fuzz.path.string());
    fuzz.Load(fuzz.Store(0));
    const std::vector<std::uint8_t>& loaded = fuzz.Store(1);
    fuzz.Load(loaded);
    if (fuzz.Store(0) != loaded) {
        std::abort();
    }
    // What the input made goes now: libFuzzer checks for leaks when a run ends with more held.
    fuzz.Restart();
    return 0;
}
