// reference/DatabaseFile.cpp: reading and saving the database file: a file that could not be read is never
// written over, what is refused on reading is never written, and the file a save replaces is kept.
#include "reference/Database.h"

#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "platform/RetryFile.h"
#include "reference/DatabaseMessage.h"
#include "ui/KeptSave.h"
#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"

namespace {

// A few hundred bytes an item: room for far more items than anyone keeps.
constexpr std::size_t kMaxDatabaseFileBytes = 64u * 1024u * 1024u;

constexpr const char* kReadMessage = "En feil oppsto ved lesing av databasefilen (%1)";
constexpr const char* kWriteMessage = "En feil oppsto ved skriving til databasefilen (%1)";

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

// Defaults stand in for a file that does not read; written over it, they would replace the
// user's database. So only a missing file, with no readable backup beside it, may be written.
bool CDatabase::Load() {
    std::string error;
    std::uintmax_t oversize = 0;
    int cause = 0;
    const auto bytes =
        ReadFileWithRetry(readPath, kMaxDatabaseFileBytes, context.Clock(), error, &oversize, &cause);
    replacedFile.NoteRead(readPath, bytes, cause);
    std::string reason =
        oversize != 0 ? FileTooLargeReason(oversize, kMaxDatabaseFileBytes) : ReadFailureReason(cause);
    if (bytes) {
        try {
            CDatabaseRepairs repairs;
            lists = Parse(*bytes, &repairs);
            readFailure.clear();
            maySaveFile = true;
            if (!repairs.moves.empty()) {
                ShowDatabaseMessage(context.MessageBox(),
                                    RepairText(repairs, readPath, CReplacedFileKeeper::BackupPath(filePath)),
                                    MessageIcon::Information);
            }
            return true;
        } catch (const CArchiveException& refused) {
            reason = refused.what();
        }
    }
    maySaveFile = !bytes && IsMissingFileError(cause) && BackupAdvice().empty();
    readFailure = ReadFailureText(reason);
    ShowDatabaseMessage(context.MessageBox(), readFailure);
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        DatabaseItemList& list = lists[static_cast<std::size_t>(listIndex)];
        if (list.empty()) {
            list.push_back(MakeDefaultItem(listIndex));
        }
    }
    return false;
}

std::string CDatabase::BackupAdvice() const {
    if (!replacedFile.BackupReads(filePath)) {
        return {};
    }
    const std::filesystem::path backup = CReplacedFileKeeper::BackupPath(filePath);
    // Appended piece by piece: g++ 12 at -O3 takes a literal before a temporary string for an
    // overflow.
    std::string advice = " ";
    advice += FormatMessageText("En lesbar sikkerhetskopi av databasen ligger i '%1': avslutt TERVAK og "
                                "kopier den til '%2' for å ta den i bruk igjen.",
                                {backup.string(), filePath.string()});
    return advice;
}

// The read message with its reason, whether the file will be left as it is, then the backup to
// copy back when there is one that reads.
std::string CDatabase::ReadFailureText(const std::string& reason) const {
    const std::string message = FormatMessageText(kReadMessage, {readPath.string()});
    std::string text = reason.empty() ? message : MessageWithReason(message, reason);
    if (!maySaveFile) {
        text +=
            " TERVAK lagrer ikke databasen før programmet startes igjen med en databasefil som kan leses.";
    }
    text += BackupAdvice();
    return text;
}

std::string CDatabase::NotSavedText(std::string_view consequence) const {
    std::string text = FormatMessageText(
        "Databasen lagres ikke: databasefilen (%1) kunne ikke leses da TERVAK startet.", {readPath.string()});
    if (!consequence.empty()) {
        text += ' ';
        text += consequence;
    }
    text += BackupAdvice();
    return text;
}

bool CDatabase::Save() {
    if (!maySaveFile) {
        ShowDatabaseMessage(context.MessageBox(), NotSavedText());
        return false;
    }
    const std::string failure = FormatMessageText(kWriteMessage, {filePath.string()});
    if (const std::string fault = FindListFault(lists); !fault.empty()) {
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
        failure);
    if (result.saved) {
        readPath = filePath; // the saved file now stands before an installed copy
    }
    if (!result.message.empty()) {
        ShowDatabaseMessage(context.MessageBox(), result.message,
                            result.saved ? MessageIcon::Information : MessageIcon::Warning);
    }
    return result.saved;
}
