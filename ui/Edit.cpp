// ui/Edit.cpp: edit controls: code changes, typing and the length limit.
#include "ui/Edit.h"

#include "platform/Text.h"
#include "ui/UiContext.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Edits text held as UTF-8 while selection and limit count characters, so each change decodes the
// text, replaces a range of characters and encodes the result. Typing and deleting both end in
// `ReplaceSelection`, which raises the change as the user's. Text set by code puts the caret at 0
// and raises the same change as the code's.
std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        out.push_back(DecodeUtf8(utf8, i));
    }
    return out;
}

std::string Encode(std::u32string_view chars) {
    std::string out;
    for (char32_t c : chars) {
        AppendUtf8(out, c);
    }
    return out;
}

bool IsOneOf(Key key, std::initializer_list<Key> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

// Alt is tested first, so Ctrl+Alt combinations are refused too. With Ctrl, only the listed keys
// count: Ctrl+S and Ctrl+Up are not the field's, even when it is multi-line.
bool IsTextEditingKey(const CKeyEvent& key, bool multiLine) {
    if (key.alt) {
        return false;
    }
    if (key.ctrl) {
        return IsOneOf(key.key, {LetterKey('A'), LetterKey('C'), LetterKey('V'), LetterKey('X'), LetterKey('Y'),
                                 LetterKey('Z'), Key::Left, Key::Right, Key::Home, Key::End, Key::Insert,
                                 Key::Back, Key::Delete});
    }
    return IsOneOf(key.key, {Key::Back, Key::Delete, Key::Left, Key::Right, Key::Home, Key::End, Key::Insert}) ||
           (multiLine && IsOneOf(key.key, {Key::Up, Key::Down, Key::PageUp, Key::PageDown}));
}

void CEdit::SetReadOnly(bool on) {
    if (readOnly != on) {
        readOnly = on;
        Changed(WndAspect::Format);
    }
}

void CEdit::LimitText(int maxChars) {
    limit = std::max(0, maxChars);
    Changed(WndAspect::Format);
}

void CEdit::SetSel(int start, int end) {
    if (const CUiContext* context = GetUi(); context != nullptr && context->IsQuiet()) {
        return;
    }
    // A negative start also means the end of the text. With 5 characters, (0, -1) selects 0 to 5,
    // and (4, 2) is swapped to 2 to 4.
    const int length = static_cast<int>(Utf8Length(text));
    selStart = std::clamp(start < 0 ? length : start, 0, length);
    selEnd = std::clamp(end < 0 ? length : end, 0, length);
    if (selStart > selEnd) {
        std::swap(selStart, selEnd);
    }
    Changed(WndAspect::Selection);
}

void CEdit::OnTextSetByCode() {
    selStart = selEnd = 0;
    RaiseChange(StateChange::EditText, Origin::Code);
}

void CEdit::OnKillFocus(CWnd*) {
    RaiseUser(Notification::KillFocus, CNotify{});
}

void CEdit::ReplaceSelection(std::u32string_view with) {
    std::u32string chars = Decode(text);
    const int length = static_cast<int>(chars.size());
    const int start = std::clamp(selStart, 0, length);
    // Clamping the end from `start` keeps the replaced length from going negative. In "abcd" with
    // 1 to 3 selected, "x" gives "axd" and the caret at 2; text and caret are both set before
    // anyone is notified.
    const int end = std::clamp(selEnd, start, length);
    chars.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), with);
    text = Encode(chars);
    selStart = selEnd = start + static_cast<int>(with.size());
    Changed(WndAspect::Text);
    RaiseChange(StateChange::EditText, Origin::User);
}

void CEdit::UserType(std::string_view typed) {
    RequireUserInput();
    if (readOnly) {
        throw CUserInputRefused("edit " + std::to_string(GetDlgCtrlID()) + " is read-only");
    }
    SetFocus();
    for (char32_t c : Decode(typed)) {
        // Counts what stays once the selection is replaced. With limit 5 and 5 characters, 2 of
        // them selected, 3 stay and one more fits; with none selected it is dropped.
        const int kept = static_cast<int>(Utf8Length(text)) - (selEnd - selStart);
        if (limit > 0 && kept + 1 > limit) {
            continue; // the edit refuses characters past its limit
        }
        ReplaceSelection(std::u32string_view(&c, 1));
    }
}

void CEdit::UserDelete() {
    RequireUserInput();
    if (readOnly) {
        throw CUserInputRefused("edit " + std::to_string(GetDlgCtrlID()) + " is read-only");
    }
    SetFocus();
    // A bare caret changes nothing and raises no notification.
    if (selStart != selEnd) {
        ReplaceSelection({});
    }
}

void CEdit::OnKeyDown(const CKeyEvent& key) {
    if (key.key == Key::Delete && key.IsPlain()) {
        UserDelete();
    }
}

void CEdit::TakeOver(CWnd& placeholder) {
    CWnd::TakeOver(placeholder);
    TakeMembers(*this, placeholder, &CEdit::multiLine, &CEdit::wantReturn, &CEdit::readOnly, &CEdit::limit);
}
