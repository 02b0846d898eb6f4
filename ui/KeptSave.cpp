// ui/KeptSave.cpp: the keeper's rule around a data file's save.
#include "ui/KeptSave.h"

#include "ui/ReplacedFileText.h"
#include "ui/SaveFailureText.h"

#include <cerrno>

CKeptSave SaveKeepingReplaced(CReplacedFileKeeper& keeper, const std::filesystem::path& path,
                              std::span<const std::uint8_t> bytes, const DataFileSave& save,
                              std::string_view failureMessage) {
    std::string error;
    CReplacedFileKeeper::CKept kept;
    if (!keeper.KeepBeforeSave(path, kept, error)) {
        return {false, MessageWithReason(failureMessage, KeepFailureReason(path, kept, errno))};
    }
    if (!save(path, bytes, error)) {
        return {false, SaveFailureMessage(failureMessage, errno)};
    }
    keeper.NoteSaved(path, bytes);
    return {true, KeptFileNote(path, kept)};
}
