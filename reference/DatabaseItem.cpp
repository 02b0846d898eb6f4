// reference/DatabaseItem.cpp: users, comparison, copies and the stored common part of database items.
#include "reference/DatabaseItem.h"

#include "model/InputPage.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "reference/DatabaseLists.h"
#include "reference/DatabaseMessage.h"
#include "reference/EmbeddedRecords.h"

#include <algorithm>

// Holds what database items share: identity, the list of elements using them, name checks and the
// stored name and flag. The base answers for an item without list, dialog or values, and item
// classes override those operations. Copies differ in reach: CopyFrom leaves the link to a
// replaced item alone, Clone copies that link with the rest, and CopyOrClone drops it together
// with the users.
const CRuntimeClass CDatabaseItem::runtimeClass{"CDatabaseItem", 1, &CObject::runtimeClass,
                                                &CreateObject<CDatabaseItem>};

void CDatabaseItem::CopyFrom(const CDatabaseItem& other) {
    name = other.name;
    isProtected = other.isProtected;
    users = other.users;
}

int CDatabaseItem::GetListIndex() const {
    return -1;
}

void CDatabaseItem::AddUser(CInputPage* element) {
    users.Add(element);
}

void CDatabaseItem::RemoveUser(CInputPage* element) {
    users.Remove(element);
}

int CDatabaseItem::GetUserCount() const {
    return static_cast<int>(users.Count());
}

void CDatabaseItem::NotifyUsers() {
    // A user that re-registers while it is told must not disturb the walk.
    const std::vector<CInputPage*> told = users.InOrder();
    for (CInputPage* user : told) {
        user->RebindDatabaseItem(this);
    }
}

bool CDatabaseItem::IsNameUnique(const std::string& newName, CAppContext& context) const {
    const int listIndex = GetListIndex();
    if (listIndex < 0) {
        return false;
    }
    const DatabaseItemList* list = context.State<CDatabaseLists>().GetList(listIndex);
    // A missing list counts as no clash. The item is skipped by address, not by name, so a copy
    // held outside the list clashes with its original.
    const bool taken = list && std::any_of(list->begin(), list->end(), [&](const auto& item) {
                           return item.get() != this && item->GetName() == newName;
                       });
    if (taken || newName == kPlaceholderItemName) {
        ShowDatabaseMessage(context.MessageBox(), "Dette navnet er allerede brukt.");
        return false;
    }
    return true;
}

int CDatabaseItem::Edit(CAppContext&, CUiContext&, CWnd*) {
    return 0;
}

bool CDatabaseItem::IsDifferent(const CDatabaseItem& other) const {
    // Each class has one static runtime class object, so comparing the addresses compares the
    // classes.
    return GetRuntimeClass() != other.GetRuntimeClass() || name != other.name;
}

std::vector<CNamedValue> CDatabaseItem::GetNamedValues() const {
    return {};
}

std::unique_ptr<CDatabaseItem> CDatabaseItem::Clone() const {
    return std::make_unique<CDatabaseItem>(*this);
}

std::unique_ptr<CDatabaseItem> CDatabaseItem::CopyOrClone() const {
    // Clone is virtual, so an overriding class supplies its own values before the links are
    // cleared.
    auto copy = Clone();
    copy->users.Clear();
    copy->replaced = nullptr;
    return copy;
}

void CDatabaseItem::Serialize(CArchive& ar) {
    // Loading runs the same calls, so this order fixes the stored layout.
    SerializeField(ar, name);
    SerializeField(ar, isProtected);
    if (ar.IsLoading()) {
        users.Clear();
    }
}
