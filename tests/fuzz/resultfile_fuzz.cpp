// Feeds arbitrary bytes to the result-file reader. A malformed file may only end in an archive
// error; a file that reads must store again, and what it stores must read back to the same bytes.
#include "platform/Archive.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

std::vector<std::uint8_t> Stored(const CResultFile& file) {
    CArchive ar;
    WriteResultFile(ar, file);
    return ar.GetBytes();
}

CResultFile Read(std::span<const std::uint8_t> bytes, const CClassRegistry& registry) {
    CArchive ar(bytes, registry);
    return ReadResultFile(ar);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    CResultFile file;
    try {
        file = Read(std::span(data, size), registry);
    } catch (const CArchiveException&) {
        return 0;
    }
    // Past this point nothing may throw: a loaded file satisfies every invariant of the writer.
    const std::vector<std::uint8_t> stored = Stored(file);
    if (Stored(Read(stored, registry)) != stored) {
        std::abort();
    }
    return 0;
}
