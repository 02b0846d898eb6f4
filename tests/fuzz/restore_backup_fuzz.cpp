// Feeds arbitrary bytes, as an auto-save backup's (the project's stored path, then its document),
// to backup recovery. A backup that cannot be read must leave the open project as it was; a
// project that is restored must store to bytes that load and store to the same bytes. An input
// stands for the backup as the fuzz context composes a project document: the whole backup, or,
// after a stored path and a climate element of the placeholder location, the project tree.
#include "FuzzContext.h"

#include "platform/Archive.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::CProgramFuzzContext fuzz;
    static const std::vector<std::uint8_t> storedPath = [] {
        CArchive ar;
        ar << "/home/kari/hus.tvi";
        return ar.TakeBytes();
    }();
    fuzz.Restart();
    const std::span<const std::uint8_t> backup =
        fuzz.ComposeDocument(std::span<const std::uint8_t>(data, size), storedPath);
    fuzzing::CheckProjectRead(fuzz, [backup] { return fuzz.document.RestoreBackupBytes(backup); });
    return 0;
}
