// app/WindowDlg.cpp: the glazing and frame chosen for several windows at once.
#include "app/WindowDlg.h"

#include "reference/WindowFrame.h"
#include "reference/WindowType.h"
#include "ui/DataExchange.h"

#include <tuple>

namespace {

// Lets the user pick or type a pane, a frame and a total U-value for one record, `data`. Three
// flags in it, ownWindowType, ownFrame and totalUValueGiven, decide which controls are enabled and
// whether the total is worked out or typed. The constructor ties the controls to their handlers. A
// choice or a typed part ends in UpdateTotal, which reads the fields back and shows a new total,
// and the handlers pass the record members concerned to Change or Typed.
constexpr int kFrames = 1910;
constexpr int kOwnFrame = 1912;
constexpr int kFrameU = 1073;
constexpr int kEdgePsi = 1074;
constexpr int kGlazings = 2034;
constexpr int kOwnGlazing = 2035;
constexpr int kGlazingU = 1071;
constexpr int kOwnTotal = 1905;
constexpr int kTotalU = 1072;
constexpr int kGlazingLabel = 1913;
constexpr int kGlazingULabel = 2036;
constexpr int kFrameLabel = 1911;
constexpr int kFrameULabel = 1172;
constexpr int kEdgeLabel = 1173;
constexpr int kTotalLabel = 1194;
constexpr int kWindowTypeList = 11;
constexpr int kFrameList = 12;

constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static, "Velg vindustype som blir gjeldende for valgte vinduselementer"},
    {kGlazingLabel, ControlKind::Static, "Type vindusrute:"},
    {kGlazings, ControlKind::ComboBox, "", kGroup | kSorted},
    {kOwnGlazing, ControlKind::CheckBox, "Egendefinert vindusrute:"},
    {kGlazingULabel, ControlKind::Static, "Uverdi vindusrute [W/m²K]:"},
    {kGlazingU, ControlKind::Edit},
    {kFrameLabel, ControlKind::Static, "Konstruksjon karm/ramme:"},
    {kFrames, ControlKind::ComboBox, "", kGroup | kSorted},
    {kOwnFrame, ControlKind::CheckBox, "Egendefinert karm/ramme"},
    {kFrameULabel, ControlKind::Static, "Uverdi [W/m²K]:"},
    {kFrameU, ControlKind::Edit},
    {kEdgeLabel, ControlKind::Static, "Kuldebroverdi randsone [W/mK]:"},
    {kEdgePsi, ControlKind::Edit},
    {kOwnTotal, ControlKind::CheckBox, "Egendefinert total Uverdi for hele vinduskonstruksjonen"},
    {kTotalLabel, ControlKind::Static, "Total Uverdi vindu [W/m²K]:"},
    {kTotalU, ControlKind::Edit},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp..."},
};

constexpr CDialogTemplate kTemplate{1093, "Vindustype", {280, 220}, kControls};

} // namespace

// `window` is kept as a reference and read at each new total, so it must outlive the dialog.
CWindowDlg::CWindowDlg(CUiContext& ui, const CDatabase* database, const CWindow& window, CWnd* parentWindow)
    : CListEditRecordDlg(ui, kTemplate, database, parentWindow), window(window) {
    AppendHelpTopic("::/html/windowedit.html");
    On(kGlazings, Notification::SelChange, &CWindowDlg::OnGlazingChosen);
    On(kFrames, Notification::SelChange, &CWindowDlg::OnFrameChosen);
    OnTicked(kOwnGlazing, &CWindowGlazing::ownWindowType, [this] { EnableControls(); });
    OnTicked(kOwnFrame, &CWindowGlazing::ownFrame, [this] { EnableControls(); });
    OnTicked(kOwnTotal, &CWindowGlazing::totalUValueGiven, [this] { OnOwnTotal(); });
    // A typed pane or frame value is that window part's own, with the total worked out from it.
    const std::tuple<int, float CWindowGlazing::*, int CWindowGlazing::*> typed[] = {
        {kGlazingU, &CWindowGlazing::uValuePane, &CWindowGlazing::ownWindowType},
        {kFrameU, &CWindowGlazing::uValueFrame, &CWindowGlazing::ownFrame},
        {kEdgePsi, &CWindowGlazing::thermalBridgeFrame, &CWindowGlazing::ownFrame}};
    for (const auto& field : typed) {
        const int id = std::get<0>(field);
        // The lambda copies `field` because `typed` is a local array, gone by the time a
        // notification arrives. Typed, which is handed the total's flag, comes before UpdateTotal,
        // which does nothing while that flag is set.
        OnNotification(id, id, Notification::EditChange, [this, field](CNotify&) {
            Typed(std::get<1>(field), std::get<2>(field), &CWindowGlazing::totalUValueGiven);
            UpdateTotal();
        });
    }
    OnTyped(kTotalU, &CWindowGlazing::uValue, &CWindowGlazing::totalUValueGiven);
}

bool CWindowDlg::OnInitDialog() {
    const bool result = CListEditRecordDlg::OnInitDialog();
    FillItems(kGlazings, kWindowTypeList, data.windowType);
    FillItems(kFrames, kFrameList, data.frame);
    // The total is worked out from what the fields show, so this waits until the base class has
    // set up the dialog.
    UpdateTotal();
    EnableControls();
    return result;
}

void CWindowDlg::DoDataExchange(CDataExchange& dx) {
    CListEditRecordDlg::DoDataExchange(dx);
    // The three flags are exchanged before the numbers because the test further down reads
    // totalUValueGiven: when saving, it must already hold the state of the box.
    DDX_Check(dx, kOwnFrame, data.ownFrame);
    DDX_Check(dx, kOwnGlazing, data.ownWindowType);
    DDX_Check(dx, kOwnTotal, data.totalUValueGiven);
    ExchangeFloats(dx, {{data.uValueFrame, kFrameU, 2, 0.01f, 10.0f, "Uverdi karm/ramme"},
                        {data.thermalBridgeFrame, kEdgePsi, 2, 0.01f, 10.0f, "Kuldebroverdi randsone"},
                        {data.uValuePane, kGlazingU, 2, 0.01f, 20.0f, "Uverdi vindusrute"}});
    // A total worked out from the fields is only shown: the record keeps its own, which the
    // windows do not use, until the user makes the total hers.
    if (!dx.saveAndValidate || data.totalUValueGiven != 0) {
        ExchangeFloats(dx, {{data.uValue, kTotalU, 2, 0.1f, 20.0f, "Total Uverdi vindu"}});
    }
}

void CWindowDlg::OnGlazingChosen() {
    auto* item = static_cast<CWindowType*>(ChosenItem(kGlazings));
    // A pane of the user's own wins over the list: while ownWindowType is set, a choice changes
    // neither the record nor the fields.
    if (item == nullptr || data.ownWindowType != 0) {
        return;
    }
    data.windowType = item;
    // The value must be in its field before UpdateTotal runs, which takes the pane's U-value from
    // the field and not from the item.
    ShowItemValue(kGlazingU, item->GetUValue(), 2);
    UpdateTotal();
    // The own-pane flag goes along with the type and its value. It is 0 here, as the test above
    // makes sure.
    Change(&CWindowGlazing::windowType, &CWindowGlazing::uValuePane, &CWindowGlazing::ownWindowType,
           &CWindowGlazing::totalUValueGiven);
}

void CWindowDlg::OnFrameChosen() {
    auto* item = static_cast<CWindowFrame*>(ChosenItem(kFrames));
    if (item == nullptr || data.ownFrame != 0) {
        return;
    }
    data.frame = item;
    ShowItemValue(kFrameU, item->GetUValue(), 2);
    // A frame brings two values, its U-value and its edge psi, and both must be shown before the
    // total is worked out.
    ShowItemValue(kEdgePsi, item->GetEdgePsi(), 2);
    UpdateTotal();
    Change(&CWindowGlazing::frame, &CWindowGlazing::uValueFrame, &CWindowGlazing::thermalBridgeFrame,
           &CWindowGlazing::ownFrame, &CWindowGlazing::totalUValueGiven);
}

// The total the field shows, worked out for the first window, is what the box makes the user's own;
// a window that stored none would otherwise take a total nobody saw. Without the box each window
// uses its own pane and frame again.
void CWindowDlg::OnOwnTotal() {
    // Only ticking the box passes on a total; unticking it just enables the other controls again.
    if (data.totalUValueGiven != 0) {
        Change(&CWindowGlazing::uValue);
    }
    EnableControls();
}

// A window without area has no total to show: the field keeps what it shows.
void CWindowDlg::UpdateTotal() {
    // Without this return, a total the user typed would be overwritten by the computed one.
    if (data.totalUValueGiven != 0) {
        return;
    }
    const float glazingU = GetFloat(kGlazingU, 0.1f, 20.0f, 1.0f);
    const float frameU = GetFloat(kFrameU, 0.1f, 20.0f, 1.0f);
    const float psi = GetFloat(kEdgePsi, 0.0f, 20.0f, 0.1f);
    float area = 0;
    float glazingArea = 0;
    float frameArea = 0;
    float edge = 0;
    window.GetAreas(area, glazingArea, frameArea, edge);
    // Written as a negated comparison so that a NaN area returns here too, as well as zero and
    // negative ones, before the division below.
    if (!(area > 0.0f)) {
        return;
    }
    // The mean of pane and frame U-values weighted by area, plus the edge loss spread over the
    // whole window. With area 2, pane 1.5 at U 1.0, frame 0.5 at U 2.0, and edge 5 at psi 0.06:
    // (1.5 + 1.0 + 0.3) / 2 = 1.4.
    ShowFloat(kTotalU, (glazingArea * glazingU + frameArea * frameU + psi * edge) / area, 2);
}

// The own total overrules the other two flags: with it set, everything about pane and frame is
// disabled, even if their own boxes are ticked. Otherwise each part has either its list or its
// typed fields enabled, never both. The box for the own total is not touched here, so the user can
// always untick it.
void CWindowDlg::EnableControls() {
    const bool total = data.totalUValueGiven != 0;
    const bool ownGlazing = data.ownWindowType != 0;
    const bool ownFrame = data.ownFrame != 0;
    for (int id : {kGlazingLabel, kOwnGlazing, kFrameLabel, kOwnFrame}) {
        Enable(id, !total);
    }
    Enable(kGlazings, !ownGlazing && !total);
    Enable(kGlazingU, ownGlazing && !total);
    Enable(kGlazingULabel, ownGlazing && !total);
    Enable(kFrames, !ownFrame && !total);
    for (int id : {kFrameU, kEdgePsi, kFrameULabel, kEdgeLabel}) {
        Enable(id, ownFrame && !total);
    }
    Enable(kTotalU, total);
    Enable(kTotalLabel, total);
}
