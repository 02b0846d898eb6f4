// reference/DatabaseFile.cpp: the database file: the twenty lists in one archive, with class tags shared by
// all.
#include "reference/Database.h"

#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/RetryFile.h"
#include "reference/DatabaseMessage.h"
#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"

#include <cerrno>

namespace {

// A few hundred bytes an item: room for far more items than anyone keeps.
constexpr std::size_t kMaxDatabaseFileBytes = 64u * 1024u * 1024u;

// An element takes the first item of a list, and every item must be of the list's class; an
// item whose type chooses its list (constructions, heat-storing layers) must choose this one, or
// it would be shown, edited and saved as an item of another list.
void CheckList(const DatabaseItemList& list, int listIndex) {
    if (list.empty()) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "empty database list");
    }
    for (const auto& item : list) {
        if (item->GetRuntimeClass() != &GetListClass(listIndex)) {
            throw CArchiveException(CArchiveException::Cause::BadClass,
                                    "database item in another class's list");
        }
        const int typeList = item->GetListIndex();
        if (typeList >= 0 && typeList != listIndex) {
            throw CArchiveException(CArchiveException::Cause::Malformed,
                                    "database item whose type belongs to another list");
        }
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
    CClassRegistry registry;
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        registry.Register(GetListClass(listIndex));
    }
    CArchive ar(bytes, registry);
    DatabaseItemLists loaded;
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        DatabaseItemList& list = loaded[static_cast<std::size_t>(listIndex)];
        SerializeObList(ar, list);
        CheckList(list, listIndex);
    }
    return loaded;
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
    const auto bytes = ReadFileWithRetry(readPath, kMaxDatabaseFileBytes, context.Clock(), error, &oversize);
    if (bytes) {
        try {
            lists = Parse(*bytes);
            unreadFile.NoteLoad(readPath, true);
            return true;
        } catch (const CArchiveException&) {
            // reported below like a file that cannot be opened
        }
    }
    unreadFile.NoteLoad(readPath, false);
    ShowDatabaseMessage(
        context.MessageBox(),
        ReadFailureMessage(
            FormatMessageText("En feil oppsto ved lesing av databasefilen (%1)", {readPath.string()}),
            oversize, kMaxDatabaseFileBytes));
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        DatabaseItemList& list = lists[static_cast<std::size_t>(listIndex)];
        if (list.empty()) {
            list.push_back(MakeDefaultItem(listIndex));
        }
    }
    return false;
}

bool CDatabase::Save() {
    std::string error;
    if (unreadFile.KeepAsideBeforeSave(filePath, error) &&
        SaveFileWithRetry(filePath, Store(lists), context.Clock(), error)) {
        readPath = filePath; // the saved file now stands before an installed copy
        return true;
    }
    const int cause = errno;
    ShowDatabaseMessage(context.MessageBox(),
                        SaveFailureMessage(FormatMessageText("En feil oppsto ved skriving til databasefilen (%1)",
                                                             {filePath.string()}),
                                           cause));
    return false;
}
