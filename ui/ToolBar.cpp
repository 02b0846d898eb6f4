// ui/ToolBar.cpp: toolbar buttons and their states.
#include "ui/ToolBar.h"

// Holds a row of buttons whose enabled and checked states are copied from a command target rather
// than decided here. SetButtons replaces the whole row, UpdateCommandUI then refreshes the states,
// and UserClickButton relies on them before passing the command to the stored target. Getters
// accept any index and give a neutral value when it is out of range.
void CToolBar::SetButtons(std::span<const int> commands) {
    buttons.clear();
    for (int command : commands) {
        buttons.push_back({command, true, false, {}});
    }
    Changed(WndAspect::Items);
}

void CToolBar::SetButtonTip(int index, std::string tip) {
    if (index >= 0 && index < GetButtonCount()) {
        buttons[static_cast<std::size_t>(index)].tip = std::move(tip);
        Changed(WndAspect::Items);
    }
}

// The static empty string gives an index out of range something to refer to after the call
// returns.
const std::string& CToolBar::GetButtonTip(int index) const {
    static const std::string none;
    return index >= 0 && index < GetButtonCount() ? buttons[static_cast<std::size_t>(index)].tip : none;
}

int CToolBar::GetButtonCommand(int index) const {
    return index >= 0 && index < GetButtonCount() ? buttons[static_cast<std::size_t>(index)].command : 0;
}

bool CToolBar::IsButtonEnabled(int index) const {
    return index >= 0 && index < GetButtonCount() && buttons[static_cast<std::size_t>(index)].enabled;
}

bool CToolBar::IsButtonChecked(int index) const {
    return index >= 0 && index < GetButtonCount() && buttons[static_cast<std::size_t>(index)].checked;
}

void CToolBar::SetSizes(CSize button, CSize image) {
    buttonSize = button;
    imageSize = image;
    Changed(WndAspect::Geometry);
}

void CToolBar::SetImageList(ToolBarImages which, const CImageList* list) {
    images[static_cast<int>(which)] = list;
    Changed(WndAspect::Image);
}

const CImageList* CToolBar::GetImageList(ToolBarImages which) const {
    return images[static_cast<int>(which)];
}

void CToolBar::UpdateCommandUI(CCmdTarget& target) {
    bool changed = false;
    for (Button& button : buttons) {
        if (button.command == 0) {
            continue;
        }
        const CCmdUI state = target.QueryCommandState(button.command);
        // Compared before the two assignments below overwrite the old state; one differing button
        // is enough.
        changed = changed || button.enabled != state.IsEnabled() || button.checked != (state.GetCheck() != 0);
        button.enabled = state.IsEnabled();
        button.checked = state.GetCheck() != 0;
    }
    // An update that finds every state as it was raises no change.
    if (changed) {
        Changed(WndAspect::Check);
    }
}

void CToolBar::UserClickButton(int index) {
    RequireUserInput();
    // A separator keeps enabled at true, so it needs its own test. An index out of range reads as
    // command 0 and is refused here too.
    if (IsSeparator(index) || !IsButtonEnabled(index)) {
        throw CUserInputRefused("toolbar button " + std::to_string(index) + " is no enabled button");
    }
    if (commandTarget) {
        commandTarget->ExecuteCommand(GetButtonCommand(index));
    }
}
