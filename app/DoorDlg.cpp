// app/DoorDlg.cpp: the door type chosen for several doors at once.
#include "app/DoorDlg.h"

#include "reference/DoorType.h"
#include "ui/DataExchange.h"

namespace {

// Edits one record in which a flag decides whether the U-value comes from the chosen door type or
// is typed. Choosing a type copies its U-value to the record and the field; ticking the box
// switches between the list and the number field. The changed members are reported for the caller
// to pass on.
constexpr int kDoorTypes = 2651;
constexpr int kOwnDoorType = 1937;
constexpr int kUValue = 1939;
constexpr int kUValueLabel = 1938;
// The database list that fills the combo box. It must hold CDoorType items, because
// OnDoorTypeChosen casts the chosen item without a check.
constexpr int kDoorTypeList = 10;

constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static, "Velg dørtype som blir gjeldende for valgte elementer."},
    {kDoorTypes, ControlKind::ComboBox, "", kGroup | kSorted},
    {kOwnDoorType, ControlKind::CheckBox, "Egendefinert dørtype"},
    {kUValueLabel, ControlKind::Static, "Uverdi [W/m²K]:"},
    {kUValue, ControlKind::Edit},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp..."},
};

constexpr CDialogTemplate kTemplate{1330, "Ytterdør", {240, 100}, kControls};

} // namespace

CDoorDlg::CDoorDlg(CUiContext& ui, const CDatabase* database, CWnd* parentWindow)
    : CListEditRecordDlg(ui, kTemplate, database, parentWindow) {
    AppendHelpTopic("::/html/dooredit.html");
    On(kDoorTypes, Notification::SelChange, &CDoorDlg::OnDoorTypeChosen);
    OnTicked(kOwnDoorType, &CDoorData::ownUValue, [this] { EnableControls(); });
    OnTyped(kUValue, &CDoorData::uValue, &CDoorData::ownUValue);
}

bool CDoorDlg::OnInitDialog() {
    const bool result = CListEditRecordDlg::OnInitDialog();
    FillItems(kDoorTypes, kDoorTypeList, data.doorType);
    EnableControls();
    return result;
}

void CDoorDlg::DoDataExchange(CDataExchange& dx) {
    CListEditRecordDlg::DoDataExchange(dx);
    DDX_Check(dx, kOwnDoorType, data.ownUValue);
    ExchangeFloats(dx, {{data.uValue, kUValue, 2, 0.01f, 20.0f, "U-verdi"}});
}

void CDoorDlg::OnDoorTypeChosen() {
    auto* item = static_cast<CDoorType*>(ChosenItem(kDoorTypes));
    // Nothing chosen, or an own U-value in force: the type and the number both stay.
    if (item == nullptr || data.ownUValue != 0) {
        return;
    }
    data.doorType = item;
    data.uValue = item->GetUValue();
    ShowItemValue(kUValue, data.uValue, 2);
    // Type, value and flag are reported as one set, so that the value is not passed on without the
    // type it came from.
    Change(&CDoorData::doorType, &CDoorData::uValue, &CDoorData::ownUValue);
}

// Needed at opening and after each tick of the box; it reads the record's flag, not the control.
void CDoorDlg::EnableControls() {
    const bool own = data.ownUValue != 0;
    Enable(kDoorTypes, !own);
    Enable(kUValue, own);
    Enable(kUValueLabel, own);
}
