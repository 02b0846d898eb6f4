// Feeds arbitrary bytes, as an auto-save backup (the project's stored path, then its document), to
// backup recovery. A backup that cannot be read must leave the open project as it was; a project
// that is restored must store to bytes that load and store to the same bytes.
#include "FuzzContext.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::CProgramFileFuzzContext fuzz;
    fuzz.Prepare(data, size);
    fuzzing::CheckProjectRead(fuzz, [] { return fuzz.document.RestoreBackup(fuzz.path); });
    return 0;
}
