// reference/DatabaseEdit.cpp: editing the database on working copies and installing them.
#include "reference/Database.h"

#include "platform/AppContext.h"
#include "reference/DatabaseEditor.h"
#include "reference/DatabaseView.h"

namespace {

// Points the list table at the editor's working lists while it lives, then back at the
// database's own, however the editor ends.
class CWorkingListsInTable {
public:
    CWorkingListsInTable(CDatabaseLists& table, DatabaseItemLists& working, DatabaseItemLists& own)
        : table(table), own(own) {
        table.PointAt(&working);
    }
    ~CWorkingListsInTable() { table.PointAt(&own); }
    CWorkingListsInTable(const CWorkingListsInTable&) = delete;
    CWorkingListsInTable& operator=(const CWorkingListsInTable&) = delete;

private:
    CDatabaseLists& table;
    DatabaseItemLists& own;
};

} // namespace

int CDatabase::EditDatabase(IDatabaseEditor& editor) {
    DatabaseItemLists working;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        CopyItemList(working[i], lists[i]);
    }
    bool save = false;
    {
        const CWorkingListsInTable pointed(context.State<CDatabaseLists>(), working, lists);
        save = editor.Run(working);
    }
    if (!save) {
        return 0;
    }
    // The one place where the items of a running program's database are replaced (the clones
    // left in `working` after a cancel go with it). Who may hold an item across it:
    // - an element, only as one of the item's users (CDatabaseItem::AddUser): the clone lists the
    //   same users, and NotifyUsers re-points each of them to it;
    // - a page, only while the page view shows it with its element: the views are told below, and
    //   the page takes its choices from the new items; a page not shown holds no element and
    //   forgets its items;
    // - the decisions of the last project load: cleared here;
    // - a dialog that lists items (this editor and its item dialogs, the questions of a project
    //   load, the list-editing and global-change dialogs): modal, so none is open now;
    // - a run: the command that opens the editor is greyed while one is registered.
    // Nothing else keeps an item.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        ReplaceItemList(lists[i], working[i], true);
    }
    changedItems.clear();
    if (MaySaveFile()) { // otherwise the editor has said that the changes last until the program closes
        Save();
    }
    const std::vector<IDatabaseView*> told = views; // a view may leave while it is told
    for (IDatabaseView* view : told) {
        view->NotifyDatabaseChanged();
    }
    return 1;
}
