// model/TreeControl.h: what an element needs of the element tree control to insert its item.
#pragma once

#include "ui/TreeCtrl.h"

#include <string>

class CInputPage;

// No item of the element tree.
constexpr HTREEITEM kNoTreeItem = 0;

// The record an element fills to have its item inserted.
struct CTreeInsertRecord {
    HTREEITEM parent = TVI_ROOT;
    HTREEITEM insertAfter = TVI_FIRST;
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
