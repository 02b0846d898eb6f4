// reference/Database.h: the component database: twenty lists of items, their file, editing and
// reconciliation.
#pragma once

#include "platform/ReplacedFileKeeper.h"
#include "reference/DatabaseLists.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CAppContext;
class CArchive;
class CComboBox;
class IDatabaseEditor;
class IDatabaseItemQuestions;
class IDatabaseView;

// One decision taken while a project was read: every further reference to the item of this
// list and name receives `item`.
struct CChangedItemRef {
    int listIndex = 0;
    std::string name;              // as read from the project
    CDatabaseItem* item = nullptr; // link: an item of the list, not owned
};

// What reading a database file set right: an item stored in a list that its type does not belong
// to (an earlier version wrote a wall's layer among the floor layers) is moved to its own list.
struct CDatabaseMove {
    std::string name;
    int fromList = 0;
    int toList = 0;
    bool leftOut = false; // the list it belongs to had an item of that name already: not taken
};
struct CDatabaseRepairs {
    std::vector<CDatabaseMove> moves;
    std::vector<int> defaulted; // lists left empty by the moves, given their default item
};

// The program's one component database. The application makes it at start-up and destroys it
// at exit, after the documents. It owns the twenty lists and their items; elements register as
// users of the items they choose. While it exists the context's list table (CDatabaseLists)
// names it and points at its lists.
//
// Sources: Database.cpp (construction, lists, views), DatabaseFile.cpp (reading and saving the
// database file), DatabaseFileLayout.cpp (its bytes), DatabaseEdit.cpp (editing on copies),
// DatabaseCombo.cpp (item choices), DatabaseResolve.cpp (reconciling project items).
class CDatabase {
public:
    // Takes the file path from "Files"/"Database File" (the user's value, else the machine-wide
    // one, else "TERVAK.dat", relative names in the data folder) and loads the file. A relative
    // name missing from the data folder is read from an installed copy, and saved to the data
    // folder.
    explicit CDatabase(CAppContext& context);
    ~CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Lists and views (Database.cpp)
    const DatabaseItemLists& GetLists() const { return lists; }
    // Throws std::out_of_range for an index outside 0-19.
    DatabaseItemList& GetList(int listIndex);
    const std::filesystem::path& GetFilePath() const { return filePath; }
    // A view registers once; removing an absent view does nothing.
    void AddView(IDatabaseView& view);
    void RemoveView(IDatabaseView& view);
    // Who answers the questions of a project load. Without one the loads take the answers that
    // the questions offer first: the database's item, and adding a missing item (the list's
    // first item for one that does not belong to the list).
    void SetItemQuestions(IDatabaseItemQuestions* questions) { itemQuestions = questions; }
    // Clears `target`, then appends a clone of every item of `source` (users included), each
    // replacing the item it was cloned from (CDatabaseItem::GetReplacedItem).
    static void CopyItemList(DatabaseItemList& target, const DatabaseItemList& source);
    // Clears `target` and moves every item of `source` into it; with `notify`, then offers
    // each item to its users, head to tail. The items `target` held go only after that, so that
    // a user finds the links that held the item each new one replaces; the new items then
    // replace none.
    static void ReplaceItemList(DatabaseItemList& target, DatabaseItemList& source, bool notify);

    // The database file (DatabaseFile.cpp)
    enum class FileAccess { Load, Store };
    // Loading reads the whole file into new lists and takes them only when all of it was read
    // (items in a list they do not belong to moved to their own, as Parse says, and the user told
    // which); otherwise shows "En feil oppsto ved lesing av databasefilen (%1)" with the reason
    // (which list, which item) and, when there is one that reads, the backup to copy back; then
    // gives every empty list its default item. A file missing from the data folder, or one that
    // does not read, is read from an installed copy when there is one. A file that exists but
    // could not be read (damaged, too large, held too long by another program, a folder), or a
    // missing one beside a backup that reads, is then never written while this database lives,
    // whatever an installed copy held (the keeper's rule): MaySaveFile is false, the message says
    // so (and which installed copy stands in), and a project's items are used without joining the
    // file. Meant for start-up, before elements use items.
    // Storing first checks the lists as loading would: lists it would refuse are not written, and
    // "En feil oppsto ved skriving til databasefilen (%1)" says which list holds which item. A
    // file not to be written is refused with NotSavedText. Then it keeps the file it replaces
    // (CReplacedFileKeeper: a readable one as TERVAK-forrige.dat, and a file another program
    // changed since this one read or saved it is named with where it went), writes a temporary
    // file and renames it over the old one; on failure the old file stays and the same message is
    // shown with the cause. Both wait while another program holds the file. True on success.
    bool LoadSaveDatabase(FileAccess access);
    // The message of the last load that did not read the file, also where an installed copy stands
    // in for it; empty otherwise.
    const std::string& GetReadFailure() const { return readFailure; }
    // False when the last load could not read the file and the database is not to be written.
    bool MaySaveFile() const { return replacedFile.MayBeSaved(); }
    // Why the database is not saved, naming the file and, when there is one that reads, the backup
    // to copy back: "Databasen lagres ikke: databasefilen (%1) kunne ikke leses da TERVAK
    // startet." `consequence` follows the first sentence.
    std::string NotSavedText(std::string_view consequence = {}) const;

    // The file's bytes (DatabaseFileLayout.cpp)
    // The bytes of a database file holding `lists`, whatever they hold (Save checks them first).
    static std::vector<std::uint8_t> Store(const DatabaseItemLists& lists);
    // The lists of a database file's bytes. An item stored in a list its type does not belong to
    // goes to the end of the list it belongs to, or is left out when that list has an item of its
    // name; a list that this leaves empty gets its default item; `repairs`, when given, gets what
    // was set right. Throws CArchiveException when the bytes do not match the layout (an empty
    // file, a list cut short, an unknown class), a list is stored empty or an item belongs to no
    // list. Its text says in the messages' words where: "filen er skadet i listen 'dørtype'".
    static DatabaseItemLists Parse(std::span<const std::uint8_t> bytes, CDatabaseRepairs* repairs = nullptr);
    // Why a file holding `lists` would not be written as it is, in the messages' words: "listen
    // 'dørtype' er tom", "listen 'akkumulerende sjikt gulv' har elementet 'Gipsplate', som hører
    // til listen 'akkumulerende sjikt vegg'"; empty when every list may be written.
    static std::string FindListFault(const DatabaseItemLists& lists);
    // What the user is told of `repairs` of the file at `path`, whose backup will be `backup`.
    static std::string RepairText(const CDatabaseRepairs& repairs, const std::filesystem::path& path,
                                  const std::filesystem::path& backup);

    // Editing on copies (DatabaseEdit.cpp)
    // Runs `editor` on clones of all lists, with the list table pointing at them. When the user
    // saved, the clones replace the lists, every user is re-pointed to the new items, the file
    // is written (unless MaySaveFile is false) and the views are told: 1. Otherwise nothing
    // changes: 0.
    int EditDatabase(IDatabaseEditor& editor);

    // Item choices (DatabaseCombo.cpp)
    // Appends the name of every item of list `listIndex` with the item as the entry's data (the
    // combo box keeps what it had and sorts as its style says), then selects the entry of the
    // item named exactly `name`, or none.
    void FillDatabaseCombo(CComboBox& combo, const std::string& name, int listIndex) const;

    // Reconciling project items (DatabaseResolve.cpp)
    // Reads `temporary` (an item of list `listIndex`'s class with type 0) from a project and
    // answers the database item the element named `elementName` is to use, or null for the
    // placeholder. An equal item of the same name is shared; otherwise the user is asked once
    // per list and name in a load. While the file is not written (MaySaveFile false) nobody is
    // asked and nothing is marked for writing: the project's item joins the list for this run, or
    // gives its values to the list's item of its name when no element uses that one. Throws
    // CArchiveException when the item cannot be read or the
    // list index is not one of the lists; std::invalid_argument when `temporary` is not of the
    // list's class; what the questions throw.
    CDatabaseItem* ResolveDatabaseItem(CArchive& ar, int listIndex, std::unique_ptr<CDatabaseItem> temporary,
                                       std::string_view elementName);
    // The same for an item already read from the project.
    CDatabaseItem* ResolveReadItem(int listIndex, std::unique_ptr<CDatabaseItem> temporary,
                                   std::string_view elementName);
    // Stores `temporary` (a default item of the class an element would store) named
    // "Standard_database_element": the element has no item.
    static void WritePlaceholderItem(CArchive& ar, std::unique_ptr<CDatabaseItem> temporary);
    // Forgets the decisions of the last load and clears the modified-during-load flag.
    void ResetChangedItems();
    // 1 when reading a project added an item since the last reset.
    int IsModified() const { return modifiedDuringLoad; }

private:
    // DatabaseFile.cpp
    static CReplacedFileKeeper MakeReplacedFileKeeper();
    bool Load();
    bool Save();
    // DatabaseResolve.cpp
    // Throws as ResolveDatabaseItem says for a list index or class that does not fit.
    static void RequireListOf(int listIndex, const CDatabaseItem& projectItem);
    CDatabaseItem* FindDecision(int listIndex, const std::string& name) const;
    CDatabaseItem* SettleConflict(DatabaseItemList& list, CDatabaseItem& found, CDatabaseItem& projectItem,
                                  int listIndex);
    CDatabaseItem* SettleMissing(DatabaseItemList& list, const CDatabaseItem& projectItem, int listIndex,
                                 std::string_view elementName);
    CDatabaseItem& AddToList(DatabaseItemList& list, const CDatabaseItem& projectItem);
    // While the file is not written: the project's item as it was stored, without a question.
    static CDatabaseItem* UseStoredItem(DatabaseItemList& list, CDatabaseItem* found,
                                        CDatabaseItem& projectItem, int listIndex);

    // Stored fields
    DatabaseItemLists lists;
    std::filesystem::path filePath;      // where the database is saved
    std::filesystem::path installedPath; // read in place of a file that did not read; empty without one
    std::string readFailure;             // the message of the last failed load
    CReplacedFileKeeper replacedFile;    // decides whether the file may be saved

    // State of the current project load
    std::vector<CChangedItemRef> changedItems;
    int modifiedDuringLoad = 0;

    // Links (not owned)
    CAppContext& context;
    std::vector<IDatabaseView*> views;
    IDatabaseItemQuestions* itemQuestions = nullptr;
};
