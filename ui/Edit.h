// ui/Edit.h: single-line and multi-line edit controls.
#pragma once

#include "ui/Wnd.h"

// The keys an edit field keeps for itself: moving, deleting and inserting in its text, with
// Ctrl also its select-all, clipboard and undo keys; a multi-line field also moves between
// lines. Shift (selecting) does not count; Alt keys are never the field's.
bool IsTextEditingKey(const CKeyEvent& key, bool multiLine);

// Text set by code raises the change notification exactly like typed text. The limit holds
// only for typing (code may set a longer text); 0 means no limit. Positions count characters.
class CEdit : public CWnd {
public:
    explicit CEdit(bool multiLine = false) : multiLine(multiLine) {}

    ControlKind GetKind() const override { return ControlKind::Edit; }
    bool IsMultiLine() const { return multiLine; }
    // Its editing keys; a multi-line edit that wants Enter makes a new line with it.
    bool WantsKey(const CKeyEvent& key) const override {
        return IsTextEditingKey(key, multiLine) || (multiLine && wantReturn && key.key == Key::Enter);
    }
    void SetWantReturn(bool on) { wantReturn = on; }

    void SetReadOnly(bool on = true);
    bool IsReadOnly() const { return readOnly; }
    void LimitText(int maxChars);
    int GetLimitText() const { return limit; }

    // Selection from `start` to `end`; -1 as end means the end of the text. Nothing moves while
    // the program works unseen (CUiContext::CQuietScope).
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
    // Tells the parent, which may take a typed value as finished only then.
    void OnKillFocus(CWnd* next) override;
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
