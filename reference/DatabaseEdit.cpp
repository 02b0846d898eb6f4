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
    for (std::size_t i = 0; i < lists.size(); ++i) {
        ReplaceItemList(lists[i], working[i], true);
    }
    // The decisions of the last project load point at items that are gone now.
    changedItems.clear();
    Save();
    const std::vector<IDatabaseView*> told = views; // a view may leave while it is told
    for (IDatabaseView* view : told) {
        view->NotifyDatabaseChanged();
    }
    return 1;
}
