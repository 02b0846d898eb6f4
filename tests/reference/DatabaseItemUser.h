// A test double of an input element that uses one database item.
#pragma once

#include "model/InputPage.h"

#include "DatabaseTestSupport.h"

namespace database_test {

// An element that uses one item of one list, as the envelope elements do: it registers as the
// item's user and leaves before it changes item or goes; it takes an item of its list's class
// when the database re-points it; its archive holds the item by value.
class CItemUser : public CInputPage {
public:
    explicit CItemUser(int listIndex) : listIndex(listIndex) {}
    ~CItemUser() override { Choose(nullptr); }

    CDatabaseItem* GetItem() const { return item; }
    int GetRebindCount() const { return rebindCount; }

    void Choose(CDatabaseItem* newItem) {
        if (item) {
            item->RemoveUser(this);
        }
        item = newItem;
        if (item) {
            item->AddUser(this);
        }
    }

    CInputPage* RebindDatabaseItem(CDatabaseItem* offered) override {
        if (!offered->IsKindOf(&GetListClass(listIndex))) {
            return nullptr;
        }
        ++rebindCount;
        item = offered;
        return this;
    }

    void StoreItem(CArchive& ar) const {
        if (item) {
            item->Serialize(ar);
            return;
        }
        CDatabase::WritePlaceholderItem(ar, MakeDefaultItem(listIndex));
    }

    void LoadItem(CArchive& ar, CDatabase& database) {
        Choose(nullptr);
        Choose(database.ResolveDatabaseItem(ar, listIndex, LoadingTemporary(listIndex), GetNameText()));
    }

private:
    int listIndex;
    CDatabaseItem* item = nullptr; // link: a database item, not owned
    int rebindCount = 0;
};

} // namespace database_test
