// model/ItemUsersUpdate.h: an element's place on the user lists of items, brought in line with its
// links after they changed.
#pragma once

#include <vector>

class CDatabaseItem;
class CInputPage;

// Made before an element's links change and ended after: the element then leaves the user list
// of each item no link of it holds any more and joins that of each item a link took. What the
// links are comes from the element's one list of them (CInputPage::ListItemLinks). A measure
// puts its items in the links without it: the element stays a user of its own, which it keeps.
class CItemUsersUpdate {
public:
    explicit CItemUsersUpdate(CInputPage& user);
    ~CItemUsersUpdate();
    CItemUsersUpdate(const CItemUsersUpdate&) = delete;
    CItemUsersUpdate& operator=(const CItemUsersUpdate&) = delete;

private:
    CInputPage& user;
    std::vector<CDatabaseItem*> before; // held by the links when it was made
};
