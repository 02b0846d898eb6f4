// ui/KeptSave.cpp: the keeper's rule around a data file's save.
#include "ui/KeptSave.h"

#include "platform/Folders.h"
#include "ui/MessageFormat.h"
#include "ui/ReplacedFileText.h"
#include "ui/SaveFailureText.h"

#include <cerrno>

CKeptSave SaveKeepingReplaced(CReplacedFileKeeper& keeper, const std::filesystem::path& path,
                              std::span<const std::uint8_t> bytes, const DataFileSave& save,
                              const CDataFileWords& words) {
    const std::string failure = FormatMessageText(words.writeMessage, {path.string()});
    std::string error;
    // A new user's data folder is made by the first save, as the settings make theirs.
    if (path.has_parent_path() && !CreateFolders(path.parent_path(), error)) {
        return {false, SaveFailureMessage(failure, errno, path)};
    }
    CReplacedFileKeeper::CKept kept;
    if (!keeper.KeepBeforeSave(path, kept, error)) {
        return {false, kept.notRead ? NotSavedText(keeper, path, words)
                                    : MessageWithReason(failure, KeepFailureReason(path, kept, errno))};
    }
    if (!save(path, bytes, error)) {
        return {false, SaveFailureMessage(failure, errno, path)};
    }
    keeper.NoteSaved(path, bytes);
    return {true, KeptFileNote(path, kept)};
}
