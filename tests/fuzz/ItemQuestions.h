// The questions a project load asks about the database items the project holds ("finnes ikke i
// databasen", "er forandret etter at denne filen ble lagret"): each answered as the input says,
// and what each answer took in place of the item the question names.
#pragma once

#include "FuzzUser.h"
#include "InputBytes.h"
#include "ProjectRecords.h"

#include "reference/DatabaseLists.h"
#include "reference/ReconciliationDlg.h"
#include "reference/ReconciliationRenameDlg.h"
#include "reference/ReconciliationReplaceDlg.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/ItemsCtrl.h"
#include "ui/Wnd.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace fuzzing {

class CItemQuestions {
public:
    explicit CItemQuestions(CInputBytes& input) : input(input) {}

    // Before each act in a modal window: a question about an item gets the input's choice when it
    // first shows, the first choice offered when it stays open after an OK it refused; either
    // way, what it would take now is noted under the item it names.
    void Answer(CWnd& window) {
        auto* question = dynamic_cast<CReconciliationDlg*>(&window);
        const std::optional<CAsked> asked = question != nullptr ? AskedIn(*question) : std::nullopt;
        const bool again =
            &window == lastWindow && question != nullptr && question->GetQuestion() == lastText;
        lastWindow = &window;
        lastText = question != nullptr ? question->GetQuestion() : std::string();
        if (!asked) {
            return;
        }
        again ? TakeFirstChoice(window) : Choose(window, asked->name);
        answers[{asked->list, asked->name}] = Taken(window, asked->name);
    }

    // A new load: no question asked yet.
    void Clear() {
        answers.clear();
        lastWindow = nullptr;
        lastText.clear();
    }

    // Every answer: each took the item of its name, with the file's values or the database's,
    // another item, or the item under a new name.
    CItemChanges Changes() const {
        CItemChanges changes;
        for (const auto& [asked, taken] : answers) {
            changes.push_back({asked.first, asked.second, taken});
        }
        return changes;
    }

private:
    struct CAsked {
        int list = -1;
        std::string name;
    };

    // The item and its list as the question names them: "Databaseelementet <name> (<caption>) ...".
    // A question about a climate location names no list.
    static std::optional<CAsked> AskedIn(const CReconciliationDlg& question) {
        static constexpr std::string_view kLead = "Databaseelementet ";
        const std::string text = question.GetQuestion();
        if (!text.starts_with(kLead)) {
            return std::nullopt;
        }
        for (int list = 0; list < kDatabaseListCount; ++list) {
            const std::string caption = " (" + std::string(GetListCaption(list)) + ") ";
            const std::size_t at = text.rfind(caption);
            if (at != std::string::npos && at >= kLead.size()) {
                return CAsked{list, text.substr(kLead.size(), at - kLead.size())};
            }
        }
        return std::nullopt;
    }

    static CButton* Offered(CWnd& window, int id) {
        auto* button = dynamic_cast<CButton*>(window.FindDescendant(id));
        return button != nullptr && button->CanTakeInput() ? button : nullptr;
    }

    // The second choice, as often as not: another item of the list, or the project's item under
    // a new name.
    void Choose(CWnd& window, const std::string& name) {
        if (input.Below(2) == 0) {
            return;
        }
        if (CButton* other = Offered(window, kOtherChoiceId)) {
            other->UserClick();
            auto* items = dynamic_cast<CComboBox*>(window.FindDescendant(kOtherComboId));
            if (items != nullptr && items->GetCount() > 0) {
                if (const std::optional<int> picked = PickEntry(*items, input)) {
                    items->UserSelect(*picked);
                }
            }
        } else if (CButton* rename = Offered(window, kRenameChoiceId)) {
            rename->UserClick();
            if (auto* newName = dynamic_cast<CEdit*>(window.FindDescendant(kNewNameId))) {
                newName->SetSel(0, -1);
                newName->UserType(name + (input.Below(2) == 0 ? " (prosjekt)" : " 2"));
            }
        }
    }

    // The answer that OK takes: the item itself, added or the database's of its name, unless the
    // second choice is made.
    static void TakeFirstChoice(CWnd& window) {
        if (CButton* first = Offered(window, kAddChoiceId)) {
            first->UserClick();
        } else if (CButton* installed = Offered(window, kUseInstalledChoiceId)) {
            installed->UserClick();
        } else if (auto* items = dynamic_cast<CComboBox*>(window.FindDescendant(kOtherComboId));
                   items != nullptr && items->GetCurSel() < 0 && items->GetCount() > 0) {
            items->UserSelect(0);
        }
    }

    static bool Checked(CWnd& window, int id) {
        const auto* button = dynamic_cast<const CButton*>(window.FindDescendant(id));
        return button != nullptr && button->GetCheck() != 0;
    }

    // The name of the item the answer shown takes.
    static std::string Taken(CWnd& window, const std::string& name) {
        if (Checked(window, kOtherChoiceId)) {
            const auto* items = dynamic_cast<const CComboBox*>(window.FindDescendant(kOtherComboId));
            const int chosen = items != nullptr ? items->GetCurSel() : -1;
            return chosen >= 0 ? items->GetLBText(chosen) : name;
        }
        if (Checked(window, kRenameChoiceId)) {
            const auto* newName = dynamic_cast<const CEdit*>(window.FindDescendant(kNewNameId));
            return newName != nullptr ? newName->GetWindowText() : name;
        }
        return name;
    }

    CInputBytes& input;
    std::map<std::pair<int, std::string>, std::string> answers; // by list and name asked: the item taken
    const CWnd* lastWindow = nullptr;
    std::string lastText;
};

} // namespace fuzzing
