// A user whom a fuzz input steers: acts on the controls of a window, answers each message box with
// one of its buttons, gives a file dialog the file of its kind or cancels it, and works in each
// modal window until it closes.
#pragma once

#include "InputBytes.h"

#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "ui/Button.h"
#include "ui/ControlLabel.h"
#include "ui/DialogTemplate.h"
#include "ui/Edit.h"
#include "ui/EventLoop.h"
#include "ui/FileDialogs.h"
#include "ui/ItemsCtrl.h"
#include "ui/ListCtrl.h"
#include "ui/Menu.h"
#include "ui/PopupMenu.h"
#include "ui/SliderCtrl.h"
#include "ui/TabCtrl.h"
#include "ui/UiContext.h"
#include "ui/UserDriver.h"
#include "ui/Wnd.h"

#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

// What a user may type into a field: numbers of the decimal comma, and a little text; a seed
// types any text by name (CInputBytes::PickText).
inline constexpr const char* kTypedTexts[] = {"0",   "1",     "2,5", "12,25", "100", "-1",  "0,001",
                                              "1e3", "99999", "abc", "",      "7",   "19,5"};

// Whether a user can act on `control` once it is enabled and visible: a field that takes text,
// a button, or a list with something to pick.
inline bool TakesAction(const CWnd& control) {
    if (const auto* edit = dynamic_cast<const CEdit*>(&control)) {
        return !edit->IsReadOnly();
    }
    if (const auto* items = dynamic_cast<const CItemsCtrl*>(&control)) {
        return items->GetCount() > 0;
    }
    if (const auto* rows = dynamic_cast<const CListCtrl*>(&control)) {
        return rows->GetItemCount() > 0;
    }
    const auto* button = dynamic_cast<const CButton*>(&control);
    return (button != nullptr && button->GetButtonKind() != ButtonKind::GroupBox) ||
           dynamic_cast<const CSliderCtrl*>(&control) != nullptr;
}

// The controls below `window` a user can act on now, and its tab controls of more than one tab.
inline void CollectControls(CWnd& window, std::vector<CWnd*>& controls, std::vector<CTabCtrl*>& tabs) {
    for (CWnd* child : window.GetChildren()) {
        if (!child->CanTakeInput()) {
            continue;
        }
        if (auto* tab = dynamic_cast<CTabCtrl*>(child); tab != nullptr && tab->GetItemCount() > 1) {
            tabs.push_back(tab);
        } else if (TakesAction(*child)) {
            controls.push_back(child);
        }
        CollectControls(*child, controls, tabs);
    }
}

// Whether the files, Windows-1252 text, hold `text` as typed: a seed's text may be any bytes, and
// what the files' character set cannot hold is not what these sequences test.
inline bool FilesHold(const std::string& text) {
    return IsValidUtf8(text) && Cp1252ToUtf8(Utf8ToCp1252(text)) == text;
}

// The entry of `items` the input picks, by position or by name (CInputBytes::Pick).
inline std::optional<int> PickEntry(const CItemsCtrl& items, CInputBytes& input) {
    const std::optional<std::size_t> picked =
        input.Pick(static_cast<std::size_t>(items.GetCount()),
                   [&](std::size_t i) { return items.GetText(static_cast<int>(i)); });
    return picked ? std::optional(static_cast<int>(*picked)) : std::nullopt;
}
inline std::optional<int> PickRow(const CListCtrl& rows, CInputBytes& input) {
    const std::optional<std::size_t> picked =
        input.Pick(static_cast<std::size_t>(rows.GetItemCount()),
                   [&](std::size_t i) { return rows.GetItemText(static_cast<int>(i), 0); });
    return picked ? std::optional(static_cast<int>(*picked)) : std::nullopt;
}

// The name a control goes by: a button's text, any other control's label; for a control without
// either, its id after '#' ("#1163"), which stays as controls are added.
inline std::string ControlName(const CWnd& control) {
    std::string name =
        dynamic_cast<const CButton*>(&control) != nullptr ? control.GetWindowText() : ControlLabel(control);
    return name.empty() ? "#" + std::to_string(control.GetDlgCtrlID()) : name;
}

// The control of `controls` the input picks, by position or by name.
inline CWnd* PickControl(const std::vector<CWnd*>& controls, CInputBytes& input) {
    const std::optional<std::size_t> picked =
        input.Pick(controls.size(), [&](std::size_t i) { return ControlName(*controls[i]); });
    return picked ? controls[*picked] : nullptr;
}

// One act on `control` as the input picks it: text typed over a field's, an item chosen or
// selected (or opened with a double click), a row clicked or ticked, a button clicked, a slider
// moved. An entry picked by a name that no entry bears is no act, nor is a text the files cannot
// hold.
inline void ActOn(CWnd& control, CInputBytes& input) {
    if (auto* edit = dynamic_cast<CEdit*>(&control)) {
        const std::string text = input.PickText(kTypedTexts);
        if (!FilesHold(text)) {
            return;
        }
        edit->RequireUserInput();
        edit->SetSel(0, -1);
        text.empty() ? edit->UserDelete() : edit->UserType(text);
    } else if (auto* checks = dynamic_cast<CCheckListBox*>(&control)) {
        if (const std::optional<int> index = PickEntry(*checks, input)) {
            checks->UserToggleCheck(*index);
        }
    } else if (auto* list = dynamic_cast<CListBox*>(&control)) {
        const std::optional<int> index = PickEntry(*list, input);
        const bool twice = input.Below(4) == 0;
        if (index) {
            twice ? list->UserDoubleClick(*index) : list->UserSelect(*index);
        }
    } else if (auto* combo = dynamic_cast<CComboBox*>(&control)) {
        if (const std::optional<int> index = PickEntry(*combo, input)) {
            combo->UserSelect(*index);
        }
    } else if (auto* rows = dynamic_cast<CListCtrl*>(&control)) {
        const std::optional<int> row = PickRow(*rows, input);
        const bool click = input.Below(2) == 0;
        if (row) {
            click ? rows->UserClickItem(*row) : rows->UserToggleCheck(*row);
        }
    } else if (auto* button = dynamic_cast<CButton*>(&control)) {
        button->UserClick();
    } else if (auto* slider = dynamic_cast<CSliderCtrl*>(&control)) {
        const auto span = static_cast<std::size_t>(slider->GetRangeMax() - slider->GetRangeMin() + 1);
        slider->UserMoveTo(slider->GetRangeMin() + static_cast<int>(input.Below(span > 0 ? span : 1)));
    }
}

// One act of a user below `root`: where it has tab controls, a tab of one of them first (by
// position or by its text), so that the controls of every tab are reached; then one of the
// controls shown, by position or by name (ControlName), whose id goes to `chosen` before the act.
// False when there was no control to act on. An act the control refuses (a row without a check
// box) is no act, nor is a name that no tab or control bears.
inline bool ActOnControls(CWnd& root, CInputBytes& input, int* chosen = nullptr) {
    std::vector<CWnd*> controls;
    std::vector<CTabCtrl*> tabs;
    CollectControls(root, controls, tabs);
    try {
        if (!tabs.empty()) {
            CTabCtrl& tab = *tabs[input.Below(tabs.size())];
            const std::optional<std::size_t> page = input.Pick(
                static_cast<std::size_t>(tab.GetItemCount()),
                [&tab](std::size_t i) { return tab.GetItemText(static_cast<int>(i)); });
            if (page) {
                tab.UserSelect(static_cast<int>(*page));
            }
            controls.clear();
            tabs.clear();
            CollectControls(root, controls, tabs);
        }
        if (controls.empty()) {
            return false;
        }
        if (CWnd* control = PickControl(controls, input)) {
            if (chosen != nullptr) {
                *chosen = control->GetDlgCtrlID();
            }
            ActOn(*control, input);
        }
    } catch (const CUserInputRefused&) {
    }
    return true;
}

// Answers each box with the button the input picks; a box of one button takes no input, so that
// a message added to a path leaves the inputs that pass it doing what they did. A box asked again
// and again with one text (a retry that cannot succeed) gets its last button, so that no question
// loops. It keeps the last answer to each text, so that a caller learns how a window it opened
// was closed.
class CAnsweringMessageBox : public IMessageBox {
public:
    explicit CAnsweringMessageBox(CInputBytes& input) : input(input) {}
    MessageAnswer Show(const std::string& text, const std::string&, MessageButtons buttons, MessageIcon) override {
        repeated = text == lastText ? repeated + 1 : 0;
        lastText = text;
        const std::vector<MessageAnswer> answers = ButtonAnswers(buttons);
        lastAsked = answers.size() > 1;
        ++shown;
        const MessageAnswer answer = Choose(answers);
        given[text] = answer;
        return answer;
    }

    // How many boxes showed so far; the text of the last, and whether it asked the user (had more
    // than one button).
    int Shown() const { return shown; }
    const std::string& LastText() const { return lastText; }
    bool LastAsked() const { return lastAsked; }

    // The last answer to a box of `text` since Forget; none when no such box showed.
    std::optional<MessageAnswer> AnswerTo(std::string_view text) const {
        const auto answer = given.find(text);
        return answer != given.end() ? std::optional(answer->second) : std::nullopt;
    }
    void Forget() { given.clear(); }

private:
    MessageAnswer Choose(const std::vector<MessageAnswer>& answers) {
        if (answers.size() == 1 || repeated >= kMostRepeats) {
            return answers.back();
        }
        return answers[input.Below(answers.size())];
    }

    static constexpr int kMostRepeats = 8;
    CInputBytes& input;
    std::string lastText;
    bool lastAsked = false;
    int shown = 0;
    int repeated = 0;
    std::map<std::string, MessageAnswer, std::less<>> given;
};

// A file dialog of projects ("tvi") gets the project's file, one of project XML the file `xml`
// names; any other dialog, and one the input cancels, is cancelled.
class CFileChooser : public IFileDialogs {
public:
    CFileChooser(CInputBytes& input, std::string project) : input(input), project(std::move(project)) {}
    std::optional<std::string> Show(const CFileDialogRequest& request) override {
        if (input.Below(8) == 0) {
            return std::nullopt;
        }
        if (request.defaultExtension == "tvi") {
            return project;
        }
        return request.defaultExtension == "xml" ? std::optional(xml) : std::nullopt;
    }

    std::string xml;

private:
    CInputBytes& input;
    std::string project;
};

// Works in the innermost modal window while it waits: presses Escape, presses OK or acts on a
// control, as the input says; in an open popup menu it chooses a command or closes the menu. Once the input is used up, or a window has had its share of acts,
// it closes the window: OK, Escape and Cancel by turns. Accepting, it only presses OK: the
// questions of a project load then keep each item the file names. A window that none of these
// closes stalls the loop.
class CModalUser : public IInputSource {
public:
    CModalUser(CUiContext& ui, CInputBytes& input) : ui(ui), input(input) {}

    bool WaitForInput(CEventLoop& loop) override {
        if (CPopupMenu* popup = loop.GetOpenPopup()) {
            ChooseFromMenu(*popup);
            return true;
        }
        CUserDriver driver(ui);
        CWnd& window = driver.Root();
        actsOnWindow = &window == lastWindow ? actsOnWindow + 1 : 0;
        lastWindow = &window;
        if (actsOnWindow >= kMostActs) {
            return false;
        }
        if (accepting || input.Empty() || actsOnWindow >= kActsBeforeClosing) {
            Close(driver, window);
            return true;
        }
        switch (input.Below(4)) {
        case 0:
            driver.Escape();
            break;
        case 1:
            PressOk(driver, window);
            break;
        default:
            if (!ActOnControls(window, input, &actedOn)) {
                driver.Escape();
            }
            break;
        }
        return true;
    }

    // The id of the control the user last acted on in a modal window, the act under way included:
    // the button that opened the window shown now.
    int ActedOn() const { return actedOn; }

    // While it lives, the user only presses OK.
    class CAccepting {
    public:
        explicit CAccepting(CModalUser& user) : user(user), before(user.accepting) { user.accepting = true; }
        ~CAccepting() { user.accepting = before; }
        CAccepting(const CAccepting&) = delete;
        CAccepting& operator=(const CAccepting&) = delete;

    private:
        CModalUser& user;
        bool before;
    };

private:
    static constexpr int kActsBeforeClosing = 24;

    // A command of the menu or of a menu in it, one that is not greyed, or none: the menu closes.
    static void CommandsOf(const CMenu& menu, std::vector<int>& commands) {
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            const CMenu::Item& item = menu.GetItem(i);
            if (item.popup != nullptr) {
                CommandsOf(*item.popup, commands);
            } else if (!item.separator && !item.grayed) {
                commands.push_back(item.id);
            }
        }
    }
    void ChooseFromMenu(CPopupMenu& popup) {
        std::vector<int> commands;
        CommandsOf(popup.GetMenu(), commands);
        const std::size_t pick = accepting || input.Empty() ? commands.size() : input.Below(commands.size() + 1);
        pick < commands.size() ? popup.Choose(commands[pick]) : popup.Dismiss();
    }
    static constexpr int kMostActs = 200;

    static CButton* UsableButton(CWnd& window, int id) {
        auto* button = dynamic_cast<CButton*>(window.FindDescendant(id));
        return button != nullptr && button->CanTakeInput() ? button : nullptr;
    }
    static void PressOk(CUserDriver& driver, CWnd& window) {
        if (CButton* ok = UsableButton(window, IDOK)) {
            ok->UserClick();
            return;
        }
        driver.Enter();
    }
    void Close(CUserDriver& driver, CWnd& window) {
        switch (accepting ? 0 : closing++ % 3) {
        case 0:
            PressOk(driver, window);
            break;
        case 1:
            driver.Escape();
            break;
        default:
            if (CButton* cancel = UsableButton(window, IDCANCEL)) {
                cancel->UserClick();
            } else {
                driver.Escape();
            }
            break;
        }
    }

    CUiContext& ui;
    CInputBytes& input;
    bool accepting = false;
    const CWnd* lastWindow = nullptr;
    int actsOnWindow = 0;
    int closing = 0;
    int actedOn = 0;
};

} // namespace fuzzing
