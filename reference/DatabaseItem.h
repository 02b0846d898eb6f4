// reference/DatabaseItem.h: the base of every component-database item: name, protected flag and users.
#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CAppContext;
class CInputPage;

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

    // Users: each element at most once; removing one that is absent does nothing.
    void AddUser(CInputPage* element);
    void RemoveUser(CInputPage* element);
    virtual int GetUserCount() const;
    // Offers this item to every user (CInputPage::RebindDatabaseItem), in registration order.
    virtual void NotifyUsers();

    // True when no other item of the item's own list carries `name`. The base has no list and
    // answers false; the item classes search theirs and report a clash.
    virtual bool IsNameUnique(const std::string& name, CAppContext& context) const;
    // Opens the item's dialog on copies; 1 after OK. The base has no dialog and answers 0.
    virtual int Edit(CAppContext& context);
    // True for another class or another name (case-sensitive); the classes add their values.
    // The protected flag and the users are never compared.
    virtual bool IsDifferent(const CDatabaseItem& other) const;
    // A new item with the same name, protected flag, users and values.
    virtual std::unique_ptr<CDatabaseItem> Clone() const;
    // A new item with the same name, protected flag and values, and no users.
    virtual std::unique_ptr<CDatabaseItem> CopyOrClone() const;

    // Name and protected flag; loading leaves the item without users.
    void Serialize(CArchive& ar) override;

private:
    // Stored fields
    std::string name;
    std::int32_t isProtected = 0;

    // Links: elements using the item; not owned, not stored
    std::vector<CInputPage*> users;
};
