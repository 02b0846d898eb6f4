// app/GlobalChangeDlg.cpp: the global-change dialog's exchange, tabs, choices, database lists and
// enabling rules.
#include "app/GlobalChangeDlg.h"

#include "app/GlobalChangeTables.h"
#include "app/TERVAKApp.h"
#include "model/Calendar.h"
#include "reference/Database.h"
#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"
#include "ui/SliderCtrl.h"
#include "ui/TabCtrl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace GlobalChange;

namespace {

// Runs the dialog from tables: number fields, radio groups, check boxes, time sliders, tabs and
// enabling groups are all described by rows, and the constructor connects one handler to each kind
// of control. The state lies in the arrays numbers, hours and choices and in the current tab.
// Radio, check and slider handlers store their value at once, and the radio handler also refreshes
// the lists or the enabling that depend on it. The exchange shows the whole state, and on the way
// back reads only the number fields.
template <class T> T& ControlOf(const CWnd& dialog, int id) {
    auto* control = dynamic_cast<T*>(dialog.GetDlgItem(id));
    if (control == nullptr) {
        throw std::logic_error("control " + std::to_string(id) + " is missing or of another kind");
    }
    return *control;
}

// Unlike ControlOf, which throws, this passes over an absent control: EnableControls also tries
// caption and unit numbers, and not every control needs to have them.
void EnableIfPresent(const CWnd& dialog, int id, bool enable) {
    if (CWnd* control = dialog.GetDlgItem(id)) {
        control->EnableWindow(enable);
    }
}

} // namespace

CGlobalChangeDlg::CGlobalChangeDlg(CUiContext& ui, CTERVAKApp& app, CWnd* parentWindow)
    : CHlpDlg(ui, DialogTemplate(), parentWindow), app(app) {
    AppendHelpTopic("::/html/globalchange.html");
    for (std::size_t i = 0; i < kNumberCount; ++i) {
        numbers[i] = kNumberFields[i].defaultValue;
    }
    for (std::size_t i = 0; i < kSliderCount; ++i) {
        hours[i] = kTimeSliders[i].defaultHours;
    }
    On(kTabControl, Notification::SelChange, &CGlobalChangeDlg::OnTabChanged);
    for (const CRadioGroup& group : kRadioGroups) {
        for (int id : group.buttons) {
            On(id, Notification::Clicked, &CGlobalChangeDlg::OnRadioClicked);
        }
    }
    for (const CCheck& check : kChecks) {
        // Every check box starts ticked. Checks and radio groups share the choices array, so each
        // needs an index of its own there.
        choices[check.choice] = 1;
        On(check.id, Notification::Clicked, &CGlobalChangeDlg::OnCheckClicked);
    }
    for (const CTimeSlider& slider : kTimeSliders) {
        On(slider.id, Notification::Scroll, &CGlobalChangeDlg::OnSlider);
    }
    for (const CTab& tab : kTabs) {
        // An executeId of 0 means that the tab has no execute button to connect. The others all
        // lead to the same handler.
        if (tab.executeId != 0) {
            On(tab.executeId, Notification::Clicked, &CGlobalChangeDlg::OnExecute);
        }
    }
    On(kNormativeButton, Notification::Clicked, &CGlobalChangeDlg::OnSetNormativeValues);
}

bool CGlobalChangeDlg::OnInitDialog() {
    const bool result = CHlpDlg::OnInitDialog();
    // The window types come from one fixed list and are filled once. The shading and construction
    // lists depend on a radio choice and are filled again when it changes.
    FillItemLists(kWindowTypeOld, kWindowTypeNew, kWindowTypeList);
    FillShadingLists();
    FillConstructionLists();
    return result;
}

// Towards the controls everything is shown; back from them ("Avslutt") every number field is
// checked in table order, also those of hidden tabs, and the first bad one keeps the dialog open.
void CGlobalChangeDlg::DoDataExchange(CDataExchange& dx) {
    CHlpDlg::DoDataExchange(dx);
    if (dx.saveAndValidate) {
        for (std::size_t i = 0; i < kNumberCount; ++i) {
            const CNumberField& field = kNumberFields[i];
            // Named before the check, so that the exchange knows which field it stands at if Fail
            // is called.
            dx.PrepareEditCtrl(field.id);
            if (ValidateFloat(numbers[i], field.id, field.minimum, field.maximum, field.name) == 0) {
                dx.Fail();
            }
        }
        // Choices and hours are not read back, because their handlers have already stored every
        // click and scroll.
        return;
    }
    ShowNumbersAndTimes();
    for (const CRadioGroup& group : kRadioGroups) {
        // The exchange takes the group's first button and the zero-based position of the chosen
        // one, the same number that OnRadioClicked stores.
        DDX_Radio(dx, group.buttons.front(), choices[group.choice]);
    }
    for (const CCheck& check : kChecks) {
        DDX_Check(dx, check.id, choices[check.choice]);
    }
    // Must come before ShowTab, which compares each child with the tabControl pointer set here.
    ExchangeTabs(dx);
    ShowTab();
    EnableControls();
}

void CGlobalChangeDlg::ShowNumbersAndTimes() {
    for (std::size_t i = 0; i < kNumberCount; ++i) {
        SetFloat(kNumberFields[i].id, numbers[i], kNumberFields[i].decimals);
    }
    for (std::size_t i = 0; i < kSliderCount; ++i) {
        auto& slider = ControlOf<CSliderCtrl>(*this, kTimeSliders[i].id);
        slider.SetRange(0, kQuartersPerDay);
        slider.SetLineSize(1);
        slider.SetPageSize(4);
        // The slider counts quarters of an hour, so a line step is 15 minutes and a page step one
        // hour. 7.5 hours gives position 30; the cast drops any part of a quarter.
        slider.SetPos(static_cast<int>(hours[i] * 4));
        GetDlgItem(kTimeSliders[i].labelId)->SetWindowText(FormatHoursMinutes(hours[i]));
    }
}

void CGlobalChangeDlg::ExchangeTabs(CDataExchange& dx) {
    DDX_Control(dx, kTabControl, tabControl);
    // The state can be shown more than once, and without this flag each time would add the tabs
    // again.
    if (tabsCreated == 0) {
        for (std::size_t i = 0; i < std::size(kTabs); ++i) {
            tabControl->InsertItem(static_cast<int>(i), kTabs[i].title);
        }
        tabsCreated = 1;
    }
    tabControl->SetCurSel(currentTab);
}

void CGlobalChangeDlg::OnTabChanged() {
    // The pointer is null until the first exchange has set it, and a negative selection means no
    // tab is chosen.
    if (tabControl == nullptr || tabControl->GetCurSel() < 0) {
        return;
    }
    currentTab = tabControl->GetCurSel();
    ShowTab();
    EnableControls();
}

// The construction type only chooses the lists: it leaves the enabling as it is.
void CGlobalChangeDlg::OnRadioClicked(CNotify& notify) {
    for (const CRadioGroup& group : kRadioGroups) {
        const auto at = std::find(group.buttons.begin(), group.buttons.end(), notify.id);
        if (at == group.buttons.end()) {
            continue;
        }
        // The position in the group is the stored value: the third button gives 2.
        choices[group.choice] = static_cast<int>(at - group.buttons.begin());
        if (group.choice == kConstructionType) {
            FillConstructionLists();
            return;
        }
        // A new shading type needs both steps: other items in the lists, and the enabling rules
        // applied again.
        if (group.choice == kShadingType) {
            FillShadingLists();
        }
        EnableControls();
        return;
    }
}

void CGlobalChangeDlg::OnCheckClicked(CNotify& notify) {
    for (const CCheck& check : kChecks) {
        if (check.id == notify.id) {
            // The stored choice is flipped, not read from the box, so the two must start out
            // equal; the exchange sees to that by setting the box from the choice.
            choices[check.choice] = choices[check.choice] != 0 ? 0 : 1;
        }
    }
}

void CGlobalChangeDlg::OnSlider(CNotify& notify) {
    for (std::size_t i = 0; i < kSliderCount; ++i) {
        if (kTimeSliders[i].id == notify.id) {
            // Converted before the division, so that quarters survive: position 31 gives 7.75
            // hours, where whole numbers would give 7.
            hours[i] = static_cast<float>(ControlOf<CSliderCtrl>(*this, notify.id).GetPos()) / 4;
            GetDlgItem(kTimeSliders[i].labelId)->SetWindowText(FormatHoursMinutes(hours[i]));
        }
    }
}

void CGlobalChangeDlg::ShowTab() {
    for (CWnd* child : GetChildren()) {
        const int tab = child->GetLayoutHint().tabIndex;
        // A negative index marks a child that belongs to no tab, and its visibility is left alone.
        // The tab control itself must not be hidden with a page.
        if (tab >= 0 && child != tabControl) {
            child->ShowWindow(tab == currentTab);
        }
    }
}

// Each group's controls go with their captions and units, and sliders with the texts of their times.
void CGlobalChangeDlg::EnableControls() {
    for (const CEnabledGroup& group : kEnabledGroups) {
        // Both conditions must hold. The groups are applied in table order, so for a control
        // listed in two of them the later one decides.
        const bool enable = Holds(group.when, choices) && Holds(group.also, choices);
        for (int id : group.controls) {
            // A 0 stands for an unused place in the group's list of controls.
            if (id == 0) {
                continue;
            }
            EnableIfPresent(*this, id, enable);
            EnableIfPresent(*this, CaptionOf(id), enable);
            EnableIfPresent(*this, UnitOf(id), enable);
            for (const CTimeSlider& slider : kTimeSliders) {
                if (slider.id == id) {
                    EnableIfPresent(*this, slider.labelId, enable);
                }
            }
        }
    }
}

void CGlobalChangeDlg::FillConstructionLists() {
    // The choice is used directly as an index, so the table needs one list for each radio button,
    // in the order of the buttons: choice 1 takes the second entry.
    FillItemLists(kConstructionOld, kConstructionNew,
                  kConstructionListsByType[static_cast<std::size_t>(choices[kConstructionType])]);
}

void CGlobalChangeDlg::FillShadingLists() {
    FillItemLists(kShadingOld, kShadingNew, kShadingListsByType[static_cast<std::size_t>(choices[kShadingType])]);
}

void CGlobalChangeDlg::FillItemLists(int beforeId, int afterId, int listIndex) {
    // The old and the new item are chosen from the same list. Emptying the combo box first keeps
    // the items of the former type from staying, and also drops what was chosen there.
    for (int id : {beforeId, afterId}) {
        auto& combo = ControlOf<CComboBox>(*this, id);
        combo.ResetContent();
        // Without a database both boxes are left empty.
        if (const CDatabase* database = app.GetDatabase()) {
            database->FillDatabaseCombo(combo, "", listIndex);
        }
    }
}
