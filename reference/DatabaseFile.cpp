// reference/DatabaseFile.cpp: reading and saving the database file: a file that could not be read is never
// written over, what is refused on reading is never written, and the file a save replaces is kept.
#include "reference/Database.h"

#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/RetryFile.h"
#include "reference/DatabaseMessage.h"
#include "ui/DataFileRead.h"
#include "ui/DataFileWords.h"
#include "ui/KeptSave.h"
#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"

namespace {

// A few hundred bytes an item: room for far more items than anyone keeps.
constexpr std::size_t kMaxDatabaseFileBytes = 64u * 1024u * 1024u;

} // namespace

CReplacedFileKeeper CDatabase::MakeReplacedFileKeeper() {
    return CReplacedFileKeeper(kMaxDatabaseFileBytes,
                               ReadsWithoutArchiveError([](std::span<const std::uint8_t> bytes) {
                                   return CDatabase::Parse(bytes);
                               }));
}

bool CDatabase::LoadSaveDatabase(FileAccess access) {
    switch (access) {
    case FileAccess::Load:
        return Load();
    case FileAccess::Store:
        return Save();
    }
    return false;
}

// Defaults or an installed copy stand in for a file that does not read; written over it, they
// would replace the user's database. The keeper lets only a file that read, or a missing one with
// no readable backup beside it, be written.
bool CDatabase::Load() {
    CDatabaseRepairs repairs;
    const CDataFileRead read = ReadDataFile(
        replacedFile, filePath, installedPath, &context.Clock(), kDatabaseFileWords,
        TakingArchive(
            [this, &repairs](std::span<const std::uint8_t> bytes) { lists = Parse(bytes, &repairs); },
            [](const CArchiveException& refused) { return std::string(refused.what()); }));
    readFailure = read.message;
    if (!readFailure.empty()) {
        ShowDatabaseMessage(context.MessageBox(), readFailure);
    }
    if (read.taken && !repairs.moves.empty()) {
        ShowDatabaseMessage(context.MessageBox(),
                            RepairText(repairs, read.from, CReplacedFileKeeper::BackupPath(filePath)),
                            MessageIcon::Information);
    }
    if (read.taken) {
        return true;
    }
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        DatabaseItemList& list = lists[static_cast<std::size_t>(listIndex)];
        if (list.empty()) {
            list.push_back(MakeDefaultItem(listIndex));
        }
    }
    return false;
}

std::string CDatabase::NotSavedText(std::string_view consequence) const {
    return ::NotSavedText(replacedFile, filePath, kDatabaseFileWords, consequence);
}

bool CDatabase::Save() {
    if (const std::string fault = FindListFault(lists); !fault.empty()) {
        const std::string failure = FormatMessageText(kDatabaseFileWords.writeMessage, {filePath.string()});
        ShowDatabaseMessage(
            context.MessageBox(),
            MessageWithReason(failure, fault + ". Databasen er ikke lagret, og filen er som før"));
        return false;
    }
    IClock& clock = context.Clock();
    const CKeptSave result = SaveKeepingReplaced(
        replacedFile, filePath, Store(lists),
        [&clock](const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
            return SaveFileWithRetry(path, bytes, clock, error);
        },
        kDatabaseFileWords);
    if (!result.message.empty()) {
        ShowDatabaseMessage(context.MessageBox(), result.message,
                            result.saved ? MessageIcon::Information : MessageIcon::Warning);
    }
    return result.saved;
}
