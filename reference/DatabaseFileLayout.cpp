// reference/DatabaseFileLayout.cpp: the database file's bytes: the twenty lists in one archive, with class
// tags shared by all; items an earlier version stored in another type's list are moved to their own.
#include "reference/Database.h"

#include "model/FindItemByName.h"
#include "platform/Archive.h"
#include "ui/MessageFormat.h"

namespace {

std::string ListName(int listIndex) {
    return "listen '" + std::string(GetListCaption(listIndex)) + "'";
}

// An item that belongs to no list, or to another: the reason a list holding it is not written.
std::string ForeignItemFault(const CDatabaseItem& item, int listIndex) {
    const int itemList = item.GetListIndex();
    return ListName(listIndex) + " har elementet '" + item.GetName() + "', som " +
           (itemList >= 0 ? "hører til " + ListName(itemList) : std::string("ikke hører til noen liste"));
}

// An element takes the first item of a list, and every item must belong to its list
// (BelongsToList), or it would be shown, edited and saved as an item of another list. Empty
// when the list is sound.
std::string ListFault(const DatabaseItemList& list, int listIndex) {
    if (list.empty()) {
        return ListName(listIndex) + " er tom";
    }
    for (const auto& item : list) {
        if (!BelongsToList(*item, listIndex)) {
            return ForeignItemFault(*item, listIndex);
        }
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

// An item read from a list its type does not belong to.
struct CStray {
    int fromList;
    std::unique_ptr<CDatabaseItem> item;
};

// Takes the items out of list `listIndex` that belong to another list; throws for a list stored
// empty and for an item that belongs to none.
void TakeStrays(DatabaseItemList& list, int listIndex, std::vector<CStray>& strays) {
    if (list.empty()) {
        throw CArchiveException(CArchiveException::Cause::Malformed, ListFault(list, listIndex));
    }
    for (auto it = list.begin(); it != list.end();) {
        if (BelongsToList(**it, listIndex)) {
            ++it;
            continue;
        }
        if ((*it)->GetListIndex() < 0) {
            throw CArchiveException(CArchiveException::Cause::Malformed, ForeignItemFault(**it, listIndex));
        }
        strays.push_back(CStray{listIndex, std::move(*it)});
        it = list.erase(it);
    }
}

// Each stray goes to the end of its own list unless that list has an item of its name; a list
// left empty gets its default item.
void PlaceStrays(DatabaseItemLists& lists, std::vector<CStray>& strays, CDatabaseRepairs& repairs) {
    for (CStray& stray : strays) {
        const int toList = stray.item->GetListIndex();
        DatabaseItemList& target = lists[static_cast<std::size_t>(toList)];
        const bool leftOut = FindItemByName(stray.item->GetName(), target) != nullptr;
        repairs.moves.push_back(CDatabaseMove{stray.item->GetName(), stray.fromList, toList, leftOut});
        if (!leftOut) {
            target.push_back(std::move(stray.item));
        }
    }
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        DatabaseItemList& list = lists[static_cast<std::size_t>(listIndex)];
        if (list.empty()) {
            list.push_back(MakeDefaultItem(listIndex));
            repairs.defaulted.push_back(listIndex);
        }
    }
}

std::string MoveText(const CDatabaseMove& move) {
    if (move.leftOut) {
        return FormatMessageText("'%1' i %2 er utelatt: %3 har allerede et element med dette navnet.",
                                 {move.name, ListName(move.fromList), ListName(move.toList)});
    }
    return FormatMessageText("'%1' er flyttet fra %2 til %3.",
                             {move.name, ListName(move.fromList), ListName(move.toList)});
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

DatabaseItemLists CDatabase::Parse(std::span<const std::uint8_t> bytes, CDatabaseRepairs* repairs) {
    if (bytes.empty()) {
        throw CArchiveException(CArchiveException::Cause::EndOfFile, "filen er tom");
    }
    CClassRegistry registry;
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        registry.Register(GetListClass(listIndex));
    }
    CArchive ar(bytes, registry);
    DatabaseItemLists loaded;
    std::vector<CStray> strays;
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        DatabaseItemList& list = loaded[static_cast<std::size_t>(listIndex)];
        ReadList(ar, list, listIndex);
        TakeStrays(list, listIndex, strays);
    }
    CDatabaseRepairs made;
    PlaceStrays(loaded, strays, made);
    if (repairs != nullptr) {
        *repairs = std::move(made);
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

// Line by line, each appended on its own: g++ 12 at -O3 takes a literal before a temporary string
// for an overflow.
std::string CDatabase::RepairText(const CDatabaseRepairs& repairs, const std::filesystem::path& path,
                                  const std::filesystem::path& backup) {
    std::vector<std::string> lines{FormatMessageText(
        "Databasefilen (%1) hadde elementer i lister de ikke hører til, slik tidligere versjoner av TERVAK "
        "kunne lagre dem:",
        {path.string()})};
    for (const CDatabaseMove& move : repairs.moves) {
        lines.push_back(MoveText(move));
    }
    for (const int listIndex : repairs.defaulted) {
        lines.push_back(
            FormatMessageText("Listen '%1' ble tom og har fått standardelementet '%2'.",
                              {GetListCaption(listIndex), MakeDefaultItem(listIndex)->GetName()}));
    }
    lines.push_back(FormatMessageText(
        "Databasen lagres slik neste gang den lagres, og filen slik den er nå tas da vare på i '%1'.",
        {backup.string()}));
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    return text;
}
