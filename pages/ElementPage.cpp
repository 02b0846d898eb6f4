// pages/ElementPage.cpp: the tabs, difference frames and database combos of the element pages.
#include "pages/ElementPage.h"

#include "app/DocumentViews.h"
#include "model/ElementDocument.h"
#include "platform/AppContext.h"
#include "reference/Database.h"
#include "reference/DatabaseLists.h"
#include "services/RoomUnit.h"
#include "ui/Button.h"
#include "ui/DecimalComma.h"
#include "ui/SliderCtrl.h"
#include "ui/TabCtrl.h"

// Supplies the helpers that derived pages call from their exchange and handlers. The tab methods
// and the difference frames share currentTab: TakeSelectedTab sets it, ExchangeTabs restores it in
// the control, and the show methods read it. The combo methods reach the database through the
// application context and pass items as plain pointers. The tab table is kept as a span, so it
// must outlive the page; with an empty one no tab handler is registered.
CElementPage::CElementPage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                           std::string_view helpTopic, int tabControlId, std::span<const CPageTab> tabs)
    : CInputPropPage(ui, dialogTemplate, view, helpTopic), tabControlId(tabControlId), tabs(tabs) {
    if (!tabs.empty()) {
        On(tabControlId, Notification::SelChange, &CElementPage::OnTabChanged);
    }
}

void CElementPage::ExchangeTabs(CDataExchange& dx) {
    if (tabs.empty()) {
        return;
    }
    DDX_Control(dx, tabControlId, tabControl);
    // Nothing to take back when saving: currentTab already follows the control through
    // TakeSelectedTab.
    if (dx.saveAndValidate) {
        return;
    }
    // The fill runs again for later elements, and without this flag the captions would be inserted
    // again each time.
    if (tabsCreated == 0) {
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            tabControl->InsertItem(static_cast<int>(i), tabs[i].caption);
        }
        tabsCreated = 1;
    }
    tabControl->SetCurSel(currentTab);
}

void CElementPage::OnTabChanged() {
    if (TakeSelectedTab()) {
        OnTabSwitched();
    }
}

// Before the first exchange the control is unbound, and without a selection the index is negative;
// in both cases currentTab keeps its last value.
bool CElementPage::TakeSelectedTab() {
    if (tabControl == nullptr || tabControl->GetCurSel() < 0) {
        return false;
    }
    currentTab = tabControl->GetCurSel();
    return true;
}

// A control may stand in one tab's list only: listed under tabs 0 and 2 with tab 0 current, it
// would be shown and then hidden again by the later pass.
void CElementPage::ShowTabControls() {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        for (int id : tabs[i].controls) {
            GetDlgItem(id)->ShowWindow(static_cast<int>(i) == currentTab);
        }
    }
}

void CElementPage::ShowDifferenceFrames(std::span<const CDifferenceFrame> frames, std::span<const bool> differs) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const bool onTab = frames[i].tab < 0 || frames[i].tab == currentTab;
        // Frames and flags are paired by position. The size test comes before the access, so a
        // frame beyond the end of the flags is hidden.
        GetDlgItem(frames[i].id)->ShowWindow(i < differs.size() && differs[i] && onTab);
    }
}

CDatabase* CElementPage::GetDatabase() const {
    CAppContext* context = GetAppContext();
    return context != nullptr ? context->State<CDatabaseLists>().GetDatabase() : nullptr;
}

void CElementPage::FillItemCombo(CComboBox& combo, int listIndex, const std::string& name) const {
    // Emptied even when there is no database, so that no entries of an earlier fill remain.
    combo.ResetContent();
    if (const CDatabase* database = GetDatabase()) {
        database->FillDatabaseCombo(combo, name, listIndex);
    }
}

CDatabaseItem* CElementPage::FirstItem(int listIndex) const {
    CDatabase* database = GetDatabase();
    if (database == nullptr || database->GetList(listIndex).empty()) {
        return nullptr;
    }
    // The list keeps ownership; the pointer is good only as long as the item stays in it.
    return database->GetList(listIndex).front().get();
}

// The cast is unchecked and relies on the entries carrying database items, as in combos filled by
// FillItemCombo.
CDatabaseItem* CElementPage::SelectedItem(const CComboBox& combo) {
    const int selected = combo.GetCurSel();
    return selected >= 0 ? static_cast<CDatabaseItem*>(combo.GetItemDataPtr(selected)) : nullptr;
}

bool CElementPage::IsShownWithElement() const {
    // Without the null test, a page with no element would count as shown whenever the view shows
    // no element either.
    return GetElement() != nullptr && PageView().GetShownElement() == GetElement();
}

int CElementPage::IsChecked(int id) const {
    const auto* box = dynamic_cast<const CButton*>(GetDlgItem(id));
    return box != nullptr && box->GetCheck() != 0 ? 1 : 0;
}

void CElementPage::SetChecked(int id, int check) {
    if (auto* box = dynamic_cast<CButton*>(GetDlgItem(id))) {
        box->SetCheck(check);
    }
}

// Each id must exist in the page's template, since the control is used without a null test.
void CElementPage::EnableAll(std::span<const int> ids, bool enable) {
    for (int id : ids) {
        GetDlgItem(id)->EnableWindow(enable);
    }
}

void CElementPage::ShowAll(std::span<const int> ids, bool show) {
    for (int id : ids) {
        GetDlgItem(id)->ShowWindow(show);
    }
}

void CElementPage::SetupMonthSlider(int id, int month) {
    auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(id));
    if (slider == nullptr) {
        return;
    }
    slider->SetRange(0, 11, false);
    slider->SetLineSize(1);
    slider->SetPageSize(3);
    slider->SetPos(month);
}

int CElementPage::SliderPos(int id) const {
    const auto* slider = dynamic_cast<const CSliderCtrl*>(GetDlgItem(id));
    // A missing slider reads as 0, the same as January.
    return slider != nullptr ? slider->GetPos() : 0;
}

void CElementPage::WriteMonthText(int id, std::span<const std::string_view, 12> names, int month) {
    // Tested before the cast below, which would turn -1 into a huge index.
    const bool known = month >= 0 && month < 12;
    GetDlgItem(id)->SetWindowText(known ? std::string(names[static_cast<std::size_t>(month)])
                                        : std::string());
}

float CElementPage::ShownZoneFloorArea() const {
    const CInputPage* element = GetElement();
    if (element == nullptr) {
        return 0;
    }
    // A measure copy takes the area of its model; without an element the area is 0, and so is the
    // power shown from it.
    const CInputPage* model = element->GetMeasure();
    return FloorAreaOf(model != nullptr ? *model : *element);
}

void CElementPage::ShowPowerForArea(int id, float perArea) {
    const float power = ShownZoneFloorArea() * perArea;
    // At 100 m², 60 W/m² gives 6000 W, shown as "6,0 kW"; 50 W/m² gives exactly 5000, which is not
    // above the limit and is shown as "5000 W".
    const std::string text = power > 5000.0f ? FormatFloatComma(power / 1000.0f, 1) + " kW"
                                             : FormatFloatComma(power, 0) + " W";
    GetDlgItem(id)->SetWindowText(text);
}
