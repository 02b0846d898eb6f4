// app/GlobalChangeDlgExecute.cpp: carrying out a global change, and setting the normative values.
#include "app/GlobalChangeDlg.h"

#include "app/GlobalChangeTables.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "model/Calendar.h"
#include "platform/Numbers.h"
#include "reference/DatabaseItem.h"
#include "ui/ItemsCtrl.h"
#include "ui/UiContext.h"

#include <algorithm>

using namespace GlobalChange;

// One call's arguments, as the application passes them to the project's elements.
struct CGlobalChangeDlg::CArguments {
    const CChangeRow* row = nullptr;
    int field = 0;
    CDatabaseItem* oldItem = nullptr;
    CDatabaseItem* newItem = nullptr;
    float before = 0;
    float after = 0;
    float before2 = 0;
    float after2 = 0;
};

namespace {

int TabOfButton(int id) {
    const auto at = std::find_if(std::begin(kTabs), std::end(kTabs), [id](const CTab& tab) { return tab.executeId == id; });
    return static_cast<int>(at - std::begin(kTabs));
}

} // namespace

// Count, ask with the count, replace, tell: the internal gains' operating time makes one call
// per ticked box and adds the counts.
void CGlobalChangeDlg::OnExecute(CNotify& notify) {
    const int tab = TabOfButton(notify.id);
    std::vector<CArguments> changes;
    if (!ReadArguments(tab, changes)) {
        return;
    }
    int count = 0;
    for (const CArguments& c : changes) {
        count += app.CountGlobalChange(c.row->kind, c.field, c.oldItem, c.newItem, c.before, c.after, c.before2,
                                       c.after2);
    }
    if (count == 0) {
        Ui().ShowMessage(kNothingFound);
        return;
    }
    const std::string question = FormatQuestion(changes.front()) +
                                 (count == 1 ? std::string(kOneChangeLine) : FormatString(kChangesLine, count));
    if (Ui().ShowMessage(question, MessageButtons::YesNo, MessageIcon::None) != MessageAnswer::Yes) {
        return;
    }
    int replaced = 0;
    for (const CArguments& c : changes) {
        replaced += app.ApplyGlobalChange(c.row->kind, c.field, c.oldItem, c.newItem, c.before, c.after,
                                          c.before2, c.after2);
    }
    ShowReplaced(tab, replaced);
}

bool CGlobalChangeDlg::ReadArguments(int tab, std::vector<CArguments>& changes) {
    for (const CChangeRow& row : kChangeRows) {
        if (row.tab != tab || !Holds(row.when, choices) || !Holds(row.also, choices)) {
            continue;
        }
        CArguments c{&row, row.fieldChoice >= 0 ? choices[static_cast<std::size_t>(row.fieldChoice)] : row.field};
        switch (row.source) {
        case Source::Numbers:
            if (!ReadNumber(row.before, c.before) || !ReadNumber(row.after, c.after) ||
                !ReadNumber(row.before2, c.before2) || !ReadNumber(row.after2, c.after2)) {
                return false;
            }
            break;
        case Source::Items:
            c.oldItem = SelectedItem(row.before);
            c.newItem = SelectedItem(row.after);
            if (c.oldItem == nullptr || c.newItem == nullptr || c.oldItem == c.newItem) {
                Ui().ShowMessage(c.oldItem == nullptr ? kNoOldItem : c.newItem == nullptr ? kNoNewItem : kSameItem);
                return false;
            }
            break;
        case Source::Times: {
            const auto first = static_cast<std::size_t>(row.before);
            c.before = hours[first];
            c.after = hours[first + 1];
            c.before2 = hours[first + 2];
            c.after2 = hours[first + 3];
            break;
        }
        }
        changes.push_back(c);
    }
    return true;
}

// A typed value is taken as written or refused with the field's message: a change carried out
// with another value than the one typed would change the whole project wrongly. A row without
// the field (id 0) passes 0.
bool CGlobalChangeDlg::ReadNumber(int id, float& value) {
    const auto* field = std::ranges::find(kNumberFields, id, &CNumberField::id);
    if (field == std::ranges::end(kNumberFields)) {
        value = 0.0f;
        return true;
    }
    return ValidateFloat(value, id, field->runMinimum, field->runMaximum, field->name) != 0;
}

CDatabaseItem* CGlobalChangeDlg::SelectedItem(int comboId) const {
    const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(comboId));
    const int selected = combo != nullptr ? combo->GetCurSel() : -1;
    return selected >= 0 ? static_cast<CDatabaseItem*>(combo->GetItemDataPtr(selected)) : nullptr;
}

std::string CGlobalChangeDlg::FormatQuestion(const CArguments& c) const {
    switch (c.row->source) {
    case Source::Items:
        return FormatString(c.row->question, c.oldItem->GetName().c_str(), c.newItem->GetName().c_str());
    case Source::Times:
        return FormatString(c.row->question, FormatHoursMinutes(c.before).c_str(), FormatHoursMinutes(c.before2).c_str(),
                            FormatHoursMinutes(c.after).c_str(), FormatHoursMinutes(c.after2).c_str());
    case Source::Numbers:
        break;
    }
    // The questions' own texts hold no point: every one is a number's.
    return WithDecimalComma(
        FormatString(c.row->question, static_cast<double>(c.before), static_cast<double>(c.after)));
}

// "Konstruksjoner" tells the count after every Yes, also when nothing was replaced.
void CGlobalChangeDlg::ShowReplaced(int tab, int replaced) {
    if (replaced == 0 && tab != kConstructionTab) {
        return;
    }
    GetDlgItem(kTabs[tab].statusId)
        ->SetWindowText(replaced == 1 ? std::string(kOneChangeDone) : FormatString(kChangesDone, replaced));
    if (replaced == 0) {
        return;
    }
    if (CTERVAKDoc* document = app.GetDocument()) {
        document->SetModifiedFlag();
    }
}

// The standard values change the project as a change does: the document counts as modified, so
// that closing it asks to save them.
void CGlobalChangeDlg::OnSetNormativeValues() {
    if (Ui().ShowMessage(kNormativeQuestion, MessageButtons::YesNo) != MessageAnswer::Yes) {
        return;
    }
    app.SetNormativeValues();
    if (CTERVAKDoc* document = app.GetDocument()) {
        document->SetModifiedFlag();
    }
    GetDlgItem(kTabs[kNormativeTab].statusId)->SetWindowText(kNormativeDone);
}
