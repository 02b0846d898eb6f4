// ui/Edit.h: single-line and multi-line edit controls.
#pragma once

#include "ui/Wnd.h"

// Text set by code raises the change notification exactly like typed text. The limit holds
// only for typing (code may set a longer text); 0 means no limit. Positions count characters.
class CEdit : public CWnd {
public:
    explicit CEdit(bool multiLine = false) : multiLine(multiLine) {}

    ControlKind GetKind() const override { return ControlKind::Edit; }
    bool IsMultiLine() const { return multiLine; }
    // A multi-line edit that wants Enter makes a new line with it.
    bool WantsKey(const CKeyEvent& key) const override {
        return multiLine && wantReturn && key.key == Key::Enter;
    }
    void SetWantReturn(bool on) { wantReturn = on; }

    void SetReadOnly(bool on = true);
    bool IsReadOnly() const { return readOnly; }
    void LimitText(int maxChars);
    int GetLimitText() const { return limit; }

    // Selection from `start` to `end`; -1 as end means the end of the text.
    void SetSel(int start, int end);
    int GetSelStart() const { return selStart; }
    int GetSelEnd() const { return selEnd; }

    // User input: each character replaces the selection (or goes in at the caret) while the
    // limit allows, each with its change notification; `UserDelete` removes the selection.
    void UserType(std::string_view typed);
    void UserDelete();
    void OnKeyDown(const CKeyEvent& key) override;

protected:
    void OnTextSetByCode() override;
    void TakeOver(CWnd& placeholder) override;

private:
    void ReplaceSelection(std::u32string_view with);

    bool multiLine;
    bool wantReturn = false;
    bool readOnly = false;
    int limit = 0;
    int selStart = 0;
    int selEnd = 0;
};
