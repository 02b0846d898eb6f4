// reference/DatabaseFile.cpp: the database file: the twenty lists in one archive, with class tags shared by
// all; what is refused on reading is never written, and the file a save replaces is kept.
#include "reference/Database.h"

#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "platform/RetryFile.h"
#include "reference/DatabaseMessage.h"
#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"

#include <cerrno>

namespace {

// A few hundred bytes an item: room for far more items than anyone keeps.
constexpr std::size_t kMaxDatabaseFileBytes = 64u * 1024u * 1024u;

constexpr const char* kReadMessage = "En feil oppsto ved lesing av databasefilen (%1)";
constexpr const char* kWriteMessage = "En feil oppsto ved skriving til databasefilen (%1)";

std::string ListName(int listIndex) {
    return "listen '" + std::string(GetListCaption(listIndex)) + "'";
}

// An element takes the first item of a list, and every item must belong to its list
// (BelongsToList), or it would be shown, edited and saved as an item of another list. Empty
// when the list is sound.
std::string ListFault(const DatabaseItemList& list, int listIndex) {
    if (list.empty()) {
        return ListName(listIndex) + " er tom";
    }
    for (const auto& item : list) {
        if (BelongsToList(*item, listIndex)) {
            continue;
        }
        const int itemList = item->GetListIndex();
        return ListName(listIndex) + " har elementet '" + item->GetName() + "', som " +
               (itemList >= 0 ? "hører til " + ListName(itemList) : std::string("ikke hører til noen liste"));
    }
    return {};
}

// Reads list `listIndex`; an archive error names the list it met.
void ReadList(CArchive& ar, DatabaseItemList& list, int listIndex) {
    try {
        SerializeObList(ar, list);
    } catch (const CArchiveException& error) {
        const bool cut = error.GetCause() == CArchiveException::Cause::EndOfFile;
        std::string where = cut ? "filen slutter midt i " : "filen er skadet i ";
        where += ListName(listIndex);
        throw CArchiveException(error.GetCause(), where);
    }
}

bool ReadsBack(std::span<const std::uint8_t> bytes) {
    try {
        CDatabase::Parse(bytes);
        return true;
    } catch (const CArchiveException&) {
        return false;
    }
}

} // namespace

std::vector<std::uint8_t> CDatabase::Store(const DatabaseItemLists& lists) {
    CArchive ar;
    for (const DatabaseItemList& list : lists) {
        ar.WriteCount(list.size());
        for (const auto& item : list) {
            ar.WriteObject(item.get());
        }
    }
    return ar.TakeBytes();
}

DatabaseItemLists CDatabase::Parse(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        throw CArchiveException(CArchiveException::Cause::EndOfFile, "filen er tom");
    }
    CClassRegistry registry;
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        registry.Register(GetListClass(listIndex));
    }
    CArchive ar(bytes, registry);
    DatabaseItemLists loaded;
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        DatabaseItemList& list = loaded[static_cast<std::size_t>(listIndex)];
        ReadList(ar, list, listIndex);
        if (std::string fault = ListFault(list, listIndex); !fault.empty()) {
            throw CArchiveException(CArchiveException::Cause::Malformed, fault);
        }
    }
    return loaded;
}

std::string CDatabase::FindListFault(const DatabaseItemLists& lists) {
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        if (std::string fault = ListFault(lists[static_cast<std::size_t>(listIndex)], listIndex);
            !fault.empty()) {
            return fault;
        }
    }
    return {};
}

CReplacedFileKeeper CDatabase::MakeReplacedFileKeeper() {
    return CReplacedFileKeeper(kMaxDatabaseFileBytes, &ReadsBack);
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

bool CDatabase::Load() {
    std::string error;
    std::uintmax_t oversize = 0;
    int cause = 0;
    const auto bytes =
        ReadFileWithRetry(readPath, kMaxDatabaseFileBytes, context.Clock(), error, &oversize, &cause);
    std::string reason =
        oversize != 0 ? FileTooLargeReason(oversize, kMaxDatabaseFileBytes) : ReadFailureReason(cause);
    if (bytes) {
        try {
            lists = Parse(*bytes);
            readFailure.clear();
            return true;
        } catch (const CArchiveException& refused) {
            reason = refused.what();
        }
    }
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

// The read message with its reason, then the backup to copy back when there is one that reads.
std::string CDatabase::ReadFailureText(const std::string& reason) const {
    const std::string message = FormatMessageText(kReadMessage, {readPath.string()});
    std::string text = reason.empty() ? message : MessageWithReason(message, reason);
    const std::filesystem::path backup = CReplacedFileKeeper::BackupPath(filePath);
    std::string error;
    const auto kept = ReadFileBytes(backup, kMaxDatabaseFileBytes, error);
    if (kept && ReadsBack(*kept)) {
        // Appended piece by piece: g++ 12 at -O3 takes a literal before a temporary string for an
        // overflow.
        text += ' ';
        text += FormatMessageText("En lesbar sikkerhetskopi av databasen ligger i '%1': avslutt TERVAK og "
                                  "kopier den til '%2' for å ta den i bruk igjen.",
                                  {backup.string(), filePath.string()});
    }
    return text;
}

bool CDatabase::Save() {
    if (const std::string fault = FindListFault(lists); !fault.empty()) {
        ShowWriteFailure(fault + ". Databasen er ikke lagret, og filen er som før");
        return false;
    }
    const std::vector<std::uint8_t> bytes = Store(lists);
    std::string error;
    if (replacedFile.KeepBeforeSave(filePath, error) &&
        SaveFileWithRetry(filePath, bytes, context.Clock(), error)) {
        replacedFile.NoteSaved(bytes);
        readPath = filePath; // the saved file now stands before an installed copy
        return true;
    }
    ShowWriteFailure(SaveFailureReason(errno));
    return false;
}

void CDatabase::ShowWriteFailure(const std::string& reason) const {
    const std::string message = FormatMessageText(kWriteMessage, {filePath.string()});
    ShowDatabaseMessage(context.MessageBox(), reason.empty() ? message : MessageWithReason(message, reason));
}
