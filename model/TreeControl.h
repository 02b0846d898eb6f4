// model/TreeControl.h: what an element needs of the element tree control to insert its item.
#pragma once

#include <cstdint>
#include <string>

class CInputPage;

// Handle of an item in the element tree; `None` is no item. `Root` and `First` are the
// positions a tree accepts as parent and as insert-after.
enum class HTREEITEM : std::intptr_t { None = 0, Root = -0x10000, First = -0x0FFFF };

// The record an element fills to have its item inserted.
struct CTreeInsertRecord {
    HTREEITEM parent = HTREEITEM::Root;
    HTREEITEM insertAfter = HTREEITEM::First;
    std::string text;
    int image = 0;
    int selectedImage = 0;
    CInputPage* element = nullptr; // item data
};

// The element tree control: inserts items and shows the included flag as a check box.
class ITreeControl {
public:
    virtual ~ITreeControl() = default;
    virtual HTREEITEM InsertItem(const CTreeInsertRecord& record) = 0;
    virtual void SetCheck(HTREEITEM item, bool checked) = 0;
};
