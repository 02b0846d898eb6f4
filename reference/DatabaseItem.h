// reference/DatabaseItem.h: the base of every component-database item: name, protected flag and users.
#pragma once

#include "platform/Object.h"
#include "reference/ItemUsers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CAppContext;
class CInputPage;
class CUiContext;
class CWnd;

// The name that an element stores in place of an item when it has none. An item that carried it
// would read back as no item, so no item may take it.
inline constexpr std::string_view kPlaceholderItemName = "Standard_database_element";

// One value of an item: its name as the item's dialog gives it, and the value as a user reads it.
struct CNamedValue {
    std::string name;
    std::string text;
};

// An entry of a component-database list. Its list owns it (or the database editor's working
// list, or a project reader as a temporary); input elements that chose it register as users and
// hold plain pointers, so that the database can re-point them after an edit and refuse to delete
// an item in use. The item classes add their values and override the virtual operations.
class CDatabaseItem : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CDatabaseItem() = default;
    // Name, protected flag and users.
    CDatabaseItem(const CDatabaseItem&) = default;
    void CopyFrom(const CDatabaseItem& other);

    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    std::int32_t GetProtected() const { return isProtected; }
    void SetProtected(std::int32_t flag) { isProtected = flag; }

    // The database list (0-19) that holds items like this one; -1 for the base, which has none.
    virtual int GetListIndex() const;

    // Users: each element at most once; removing one that is absent does nothing.
    void AddUser(CInputPage* element);
    void RemoveUser(CInputPage* element);
    virtual int GetUserCount() const;
    // Offers this item to every user (CInputPage::RebindDatabaseItem), in registration order.
    virtual void NotifyUsers();
    // While a database edit is installed, the item this working copy takes the place of, whose
    // users it took over: a user re-points the links that hold that item. Null otherwise. Only
    // compared, never read through.
    const CDatabaseItem* GetReplacedItem() const { return replaced; }
    void SetReplacedItem(const CDatabaseItem* item) { replaced = item; }

    // True when no other item of the item's own list (as the context's list table shows it
    // now) carries `newName`; the item itself is skipped, so its own name passes. On a clash,
    // and for the placeholder name, shows "Dette navnet er allerede brukt." and answers false.
    // The base has no list and answers false without a message.
    virtual bool IsNameUnique(const std::string& newName, CAppContext& context) const;
    // Opens the item's dialog over `parentWindow` on copies of its name, protected flag and
    // values; they come back after OK, and the answer is 1. The base has no dialog and answers 0.
    virtual int Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow);
    // True for another class or another name (case-sensitive); the classes add their values.
    // The protected flag and the users are never compared.
    virtual bool IsDifferent(const CDatabaseItem& other) const;
    // What an edit can change: true when neither the name, the values nor the protected flag
    // differ.
    bool IsEditedAlike(const CDatabaseItem& other) const {
        return !IsDifferent(other) && isProtected == other.isProtected;
    }
    // The values in the order of the item's dialog, each named (ItemValueText writes them): what
    // the conflict question shows of two items of one name. The base has none.
    virtual std::vector<CNamedValue> GetNamedValues() const;
    // A new item with the same name, protected flag, users and values.
    virtual std::unique_ptr<CDatabaseItem> Clone() const;
    // A new item with the same name, protected flag and values, and no users: it replaces none.
    virtual std::unique_ptr<CDatabaseItem> CopyOrClone() const;

    // Name and protected flag; loading leaves the item without users.
    void Serialize(CArchive& ar) override;

private:
    // Stored fields
    std::string name;
    std::int32_t isProtected = 0;

    // Links: elements using the item; not owned, not stored
    CItemUsers users;
    const CDatabaseItem* replaced = nullptr; // while an edit is installed; not owned
};
