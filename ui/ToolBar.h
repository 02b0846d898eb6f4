// ui/ToolBar.h: a toolbar: a row of command buttons with separators, enabled and checked by
// the commands' update handlers.
#pragma once

#include "ui/Wnd.h"

#include <span>
#include <string>

class CImageList;

enum class ToolBarImages { Normal, Hot, Disabled };

class CToolBar : public CWnd {
public:
    ControlKind GetKind() const override { return ControlKind::ToolBar; }

    // One button per command; 0 is a separator.
    void SetButtons(std::span<const int> commands);
    int GetButtonCount() const { return static_cast<int>(buttons.size()); }
    int GetButtonCommand(int index) const;
    bool IsSeparator(int index) const { return GetButtonCommand(index) == 0; }
    bool IsButtonEnabled(int index) const;
    bool IsButtonChecked(int index) const;
    // The text shown while the pointer rests on a button; empty for none.
    void SetButtonTip(int index, std::string tip);
    const std::string& GetButtonTip(int index) const;

    void SetSizes(CSize button, CSize image);
    CSize GetButtonSize() const { return buttonSize; }
    CSize GetImageSize() const { return imageSize; }
    void SetImageList(ToolBarImages which, const CImageList* list);
    const CImageList* GetImageList(ToolBarImages which) const;

    // The buttons' states from the target's update handlers (run from idle processing).
    void UpdateCommandUI(CCmdTarget& target);
    // Where a click sends its command (the frame).
    void SetCommandTarget(CCmdTarget* target) { commandTarget = target; }

    // User input: a click on an enabled button runs its command.
    void UserClickButton(int index);

private:
    struct Button {
        int command = 0;
        bool enabled = true;
        bool checked = false;
        std::string tip;
    };
    std::vector<Button> buttons;
    CSize buttonSize;
    CSize imageSize;
    const CImageList* images[3] = {};
    CCmdTarget* commandTarget = nullptr;
};
