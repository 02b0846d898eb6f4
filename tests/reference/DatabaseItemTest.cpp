// The database item base: users, comparison, copies and the stored common part.
#include "reference/DatabaseItem.h"

#include "model/InputPage.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Stand-ins for input elements: the item only records and compares the pointers.
CInputPage* Element(int& storage) {
    // The address of a separate int serves as a distinct pointer. It must not be followed, so an
    // item with such a user cannot be used with NotifyUsers, which calls into the elements.
    return reinterpret_cast<CInputPage*>(&storage);
}

// Another item class, to tell classes apart.
class COtherItem : public CDatabaseItem {
public:
    static const CRuntimeClass runtimeClass;
    // Without this override the object would report the base's class, and the comparison could not
    // tell the two apart.
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};
const CRuntimeClass COtherItem::runtimeClass{"COtherItem", 1, &CDatabaseItem::runtimeClass,
                                             &CreateObject<COtherItem>};

TEST(DatabaseItem, EachUserIsRecordedOnce) {
    int a = 0;
    int b = 0;
    CDatabaseItem item;
    item.AddUser(Element(a));
    item.AddUser(Element(a));
    EXPECT_EQ(item.GetUserCount(), 1);
    item.AddUser(Element(b));
    item.RemoveUser(Element(a));
    EXPECT_EQ(item.GetUserCount(), 1);
    // Removing a user that has already left must do nothing; only "b" is still recorded here.
    item.RemoveUser(Element(a));
    item.RemoveUser(Element(b));
    EXPECT_EQ(item.GetUserCount(), 0);
}

// An element that records the items offered to it and, like a real one, takes the item anew.
class CRecordingElement : public CInputPage {
public:
    explicit CRecordingElement(std::vector<const CRecordingElement*>& order) : order(order) {}
    CInputPage* RebindDatabaseItem(CDatabaseItem* item) override {
        order.push_back(this);
        // Leaves and rejoins while NotifyUsers is under way, which moves this element to the end.
        // Walking the live list by index would then go wrong: after the first of three has moved,
        // index 1 holds the third and the second is skipped.
        item->RemoveUser(this);
        item->AddUser(this);
        return this;
    }

private:
    std::vector<const CRecordingElement*>& order;
};

TEST(DatabaseItem, NotifyUsersOffersTheItemToEveryUserInOrder) {
    std::vector<const CRecordingElement*> order;
    CRecordingElement first(order);
    CRecordingElement second(order);
    CRecordingElement third(order);
    CDatabaseItem item;
    // Added in another order than created, so the expected order can come only from the AddUser
    // calls.
    item.AddUser(&second);
    item.AddUser(&first);
    item.AddUser(&third);
    item.NotifyUsers();
    EXPECT_EQ(order, (std::vector<const CRecordingElement*>{&second, &first, &third}));
    EXPECT_EQ(item.GetUserCount(), 3);
}

// Many users leaving, as the zones of a closed project do, and one coming back: the others keep
// their order and the one back is last.
TEST(DatabaseItem, UsersKeepTheirOrderThroughManyRemovals) {
    std::vector<const CRecordingElement*> order;
    std::vector<std::unique_ptr<CRecordingElement>> elements;
    CDatabaseItem item;
    for (int i = 0; i < 100; ++i) {
        elements.push_back(std::make_unique<CRecordingElement>(order));
        item.AddUser(elements.back().get());
    }
    for (int i = 0; i < 100; ++i) {
        // Keeps elements 0, 10, 20 up to 90, ten of the hundred.
        if (i % 10 != 0) {
            item.RemoveUser(elements[static_cast<std::size_t>(i)].get());
        }
    }
    // Element 5 was removed above, so it joins at the end. Element 20 is still there and keeps its
    // place, which makes 10 + 1 = 11 users.
    item.AddUser(elements[5].get());
    item.AddUser(elements[20].get()); // a user already
    EXPECT_EQ(item.GetUserCount(), 11);
    item.NotifyUsers();
    std::vector<const CRecordingElement*> expected;
    for (int i = 0; i < 100; i += 10) {
        expected.push_back(elements[static_cast<std::size_t>(i)].get());
    }
    expected.push_back(elements[5].get());
    EXPECT_EQ(order, expected);
}

TEST(DatabaseItem, DifferenceIsClassAndCaseSensitiveName) {
    CDatabaseItem item;
    item.SetName("Betong");
    CDatabaseItem same(item);
    // The protected flag is not part of the comparison, so the copy still counts as the same.
    same.SetProtected(1);
    EXPECT_FALSE(item.IsDifferent(same));
    CDatabaseItem otherCase;
    otherCase.SetName("betong");
    EXPECT_TRUE(item.IsDifferent(otherCase));
    COtherItem otherClass;
    otherClass.SetName("Betong");
    EXPECT_TRUE(item.IsDifferent(otherClass));
}

TEST(DatabaseItem, CloneKeepsUsersAndCopyOrCloneDropsThem) {
    int a = 0;
    CDatabaseItem item;
    item.SetName("Tegl");
    item.SetProtected(1);
    item.AddUser(Element(a));
    const auto clone = item.Clone();
    EXPECT_EQ(clone->GetName(), "Tegl");
    EXPECT_EQ(clone->GetProtected(), 1);
    // The clone takes over the list of users, although nobody called AddUser on it. The original
    // needs a user for this test, or both counts would be 0.
    EXPECT_EQ(clone->GetUserCount(), 1);
    const auto copy = item.CopyOrClone();
    EXPECT_EQ(copy->GetName(), "Tegl");
    EXPECT_EQ(copy->GetProtected(), 1);
    EXPECT_EQ(copy->GetUserCount(), 0);
}

TEST(DatabaseItem, StoresNameAndProtectedFlagAndLoadsWithoutUsers) {
    CDatabaseItem item;
    item.SetName("Gips");
    item.SetProtected(1);
    CArchive out;
    item.Serialize(out);
    // The length 4, the four letters, then the flag as a 32-bit number with its lowest byte first.
    // The users are not stored.
    EXPECT_EQ(out.GetBytes(), (std::vector<std::uint8_t>{4, 'G', 'i', 'p', 's', 1, 0, 0, 0}));

    int a = 0;
    CDatabaseItem loaded;
    // Loading clears the users the item had, so elements have to be added after it, not before.
    loaded.AddUser(Element(a));
    const CClassRegistry registry;
    CArchive in(out.GetBytes(), registry);
    loaded.Serialize(in);
    EXPECT_EQ(loaded.GetName(), "Gips");
    EXPECT_EQ(loaded.GetProtected(), 1);
    EXPECT_EQ(loaded.GetUserCount(), 0);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
