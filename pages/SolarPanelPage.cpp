// pages/SolarPanelPage.cpp: the solar-panel page's controls, exchange and difference frames, and the
// panel's side of the exchange.
#include "pages/SolarPanelPage.h"

#include "model/Rounding.h"
#include "services/SolarPanel.h"
#include "shell/PagePictures.h"
#include "ui/DateTimeCtrl.h"

namespace {

// An id ties a control's row in kControls to its tab list, its handler and its exchange. Controls
// are looked up by id, so no two rows may share one. Labels the code never enables or reads on
// their own stand as plain numbers, such as 3721 to 3732 on the data tab.
constexpr int kTabs = 1549;
constexpr int kArea = 2563;
constexpr int kDirection = 2597;
constexpr int kTilt = 2595;
constexpr int kEfficiency = 2568;
constexpr int kInverterLoss = 3355;
constexpr int kPanelLoss = 3352;
constexpr int kSnowCover = 3350;
constexpr int kSnowStart = 3359;
constexpr int kSnowEnd = 3360;
constexpr int kSnowStartLabel = 3357;
constexpr int kSnowEndLabel = 3358;
constexpr int kExporting = 2598;
constexpr int kExportPrice = 1764;
constexpr int kExportPriceLabel = 2599;
constexpr int kExportText = 2600;
constexpr int kNameGroup = 3700; // group boxes of our own
constexpr int kSnowGroup = 3701;
constexpr int kExportGroup = 3702;
constexpr int kHorizonGroup = 3703;
constexpr int kPanelGroup = 3704;
constexpr int kSectorPicture = 3705;
constexpr int kHorizonText = 3706;
// Indexed by sector, in step with the page's horizon array. The ids do not ascend: index 2 is
// 2621, index 3 is 1070 and index 4 is 1069, so a sector's id must be looked up here and not
// computed from the first.
constexpr std::array<int, 8> kHorizonIds{1067, 1068, 2621, 1070, 1069, 1071, 2622, 1072};
// Paired by index with kHorizonIds: entry 2, 3713, labels the edit 2621.
constexpr std::array<int, 8> kHorizonLabelIds{3711, 3712, 3713, 3714, 3715, 3716, 3717, 3718};

// In the order the page checks them when it is left; the horizon follows them.
constexpr CPageFloatField<CSolarPanelPage> kFields[] = {
    {kArea, &CSolarPanelPage::area, 1, 0, 10000, 20, 0, 10000, "Areal"},
    {kDirection, &CSolarPanelPage::direction, 1, 0, 3600, 180, 0, 360, "Himmelretning"},
    {kTilt, &CSolarPanelPage::tilt, 1, 0, 90, 36, 0, 90, "Hellningsgrad"},
    {kEfficiency, &CSolarPanelPage::efficiency, 2, 0, 1, 0.2f, 0, 1, "Nominell virkningsgrad"},
    {kInverterLoss, &CSolarPanelPage::inverterLoss, 2, 0, 1, 0.9f, 0, 1, "Tapsfaktor inverter"},
    {kPanelLoss, &CSolarPanelPage::panelLoss, 2, 0, 1, 0.9f, 0, 1, "Systemtap solcellepaneler"},
    {kExportPrice, &CSolarPanelPage::exportPrice, 2, 0, 10, 1, 0, 10, "pris eksportert energi"},
};
// Upper limit both while typing and when the page is validated; the lower limit is 0 in both
// places.
constexpr float kHorizonMax = 90;     // [degrees]
constexpr float kHorizonTyped = 6;    // read for a typed angle out of range [degrees]

// Area, efficiency, panel loss, inverter loss, tilt, direction, snow, export, horizon.
constexpr CDifferenceFrame kFrames[] = {{2602, 0}, {2530, 0}, {2534, 0}, {2533, 0}, {2603, 0},
                                        {2531, 0}, {2608, 0}, {2606, 2}, {2607, 1}};

// The ids each tab shows. The difference frames are left out of these lists: ShowFrames decides on
// them, using the tab number that stands beside each frame in kFrames.
constexpr int kDataTab[] = {kPanelGroup, 3721, kArea, 3722, 3723, kEfficiency, 3724, 3725, kPanelLoss, 3726,
                            3727, kInverterLoss, 3728, 3729, kTilt, 3730, 3731, kDirection, 3732,
                            kSnowGroup, kSnowCover, kSnowStartLabel, kSnowStart, kSnowEndLabel, kSnowEnd};
// Repeats the ids of kHorizonIds and kHorizonLabelIds as numbers, so an id changed there has to be
// changed here too.
constexpr int kHorizonTab[] = {kHorizonGroup, 1067, 1068, 2621, 1070, 1069, 1071, 2622, 1072,
                               3711, 3712, 3713, 3714, 3715, 3716, 3717, 3718, kSectorPicture, kHorizonText};
constexpr int kExportTab[] = {kExportGroup, kExporting, kExportPriceLabel, kExportPrice, kExportText};
constexpr int kCommentTab[] = {PageControl::kComment};
// The position is the tab's number: 0 data, 1 horizon, 2 export, 3 comment. The rows of kControls
// and the second number in kFrames use the same numbering, so moving a tab means renumbering both.
constexpr CPageTab kPageTabs[] = {
    {"Data", kDataTab}, {"Horisont", kHorizonTab}, {"Eksport", kExportTab}, {"Kommentar", kCommentTab}};

// Expands to two table rows, label and edit, which a function call could not place in a braced
// list. The last row has no comma, so the place of use adds it. `n` counts from 0 while the
// captions count from 1: HORIZON_ROW(2, ...) gives label 3713 and edit 2621 for sector 3.
#define HORIZON_ROW(n, label)                                                                              \
    {kHorizonLabelIds[n], ControlKind::Static, label, 0, {}, 1, kHorizonGroup},                            \
        {kHorizonIds[n], ControlKind::Edit, "", 0, {}, 1, kHorizonGroup}

// The number after the empty braces is the tab a control belongs to; the name, the tab control and
// the help button belong to none. Frames start hidden and appear only when ShowFrames finds a
// difference. EnableControls and the exchange use the controls they look up directly, so each id
// they name needs a row here.
constexpr auto kControls = WithNavigation({
    {kNameGroup, ControlKind::GroupBox, "Navn"},
    {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kNameGroup},
    {kTabs, ControlKind::TabControl, ""},
    // Data
    {kPanelGroup, ControlKind::GroupBox, "", 0, {}, 0},
    {3721, ControlKind::Static, "Areal [m²]:", 0, {}, 0, kPanelGroup},
    {kArea, ControlKind::Edit, "", 0, {}, 0, kPanelGroup},
    {3722, ControlKind::Static, "Effektivt areal panel(er)", 0, {}, 0, kPanelGroup},
    {3723, ControlKind::Static, "Nominell virkningsgrad (STC):", 0, {}, 0, kPanelGroup},
    {kEfficiency, ControlKind::Edit, "", 0, {}, 0, kPanelGroup},
    {3724, ControlKind::Static, "Virkningsgrad ved standard testforhold", 0, {}, 0, kPanelGroup},
    {3725, ControlKind::Static, "Tapsfaktor panel:", 0, {}, 0, kPanelGroup},
    {kPanelLoss, ControlKind::Edit, "", 0, {}, 0, kPanelGroup},
    {3726, ControlKind::Static, "Tap pga. temperatur, solintensitet, kabling etc.", 0, {}, 0, kPanelGroup},
    {3727, ControlKind::Static, "Tapsfaktor inverter:", 0, {}, 0, kPanelGroup},
    {kInverterLoss, ControlKind::Edit, "", 0, {}, 0, kPanelGroup},
    {3728, ControlKind::Static, "Tap ved transformasjon til 230 V", 0, {}, 0, kPanelGroup},
    {3729, ControlKind::Static, "Helningsvinkel [°]:", 0, {}, 0, kPanelGroup},
    {kTilt, ControlKind::Edit, "", 0, {}, 0, kPanelGroup},
    {3730, ControlKind::Static, "0 = Horisontalt; 90 = Vertikalt", 0, {}, 0, kPanelGroup},
    {3731, ControlKind::Static, "Himmelretning  [°]:", 0, {}, 0, kPanelGroup},
    {kDirection, ControlKind::Edit, "", 0, {}, 0, kPanelGroup},
    {3732, ControlKind::Static, "0 = Nord; 90 = Øst; 180 = Sør; 270 = Vest", 0, {}, 0, kPanelGroup},
    {2602, ControlKind::Frame, "", kHidden, {}, 0, kPanelGroup},
    {2530, ControlKind::Frame, "", kHidden, {}, 0, kPanelGroup},
    {2534, ControlKind::Frame, "", kHidden, {}, 0, kPanelGroup},
    {2533, ControlKind::Frame, "", kHidden, {}, 0, kPanelGroup},
    {2603, ControlKind::Frame, "", kHidden, {}, 0, kPanelGroup},
    {2531, ControlKind::Frame, "", kHidden, {}, 0, kPanelGroup},
    {kSnowGroup, ControlKind::GroupBox, "", 0, {}, 0},
    {kSnowCover, ControlKind::CheckBox, "Panelet er dekket av snø om vinteren", 0, {}, 0, kSnowGroup},
    {kSnowStartLabel, ControlKind::Static, "Startdato for snødekke:", 0, {}, 0, kSnowGroup},
    {kSnowStart, ControlKind::DateTimePicker, "", 0, {}, 0, kSnowGroup},
    {kSnowEndLabel, ControlKind::Static, "Stoppdato for snødekke:", 0, {}, 0, kSnowGroup},
    {kSnowEnd, ControlKind::DateTimePicker, "", 0, {}, 0, kSnowGroup},
    {2608, ControlKind::Frame, "", kHidden, {}, 0, kSnowGroup},
    // Horisont
    {kHorizonGroup, ControlKind::GroupBox, "", 0, {}, 1},
    HORIZON_ROW(0, "Horisontvinkel Sektor 1 [°]:"),
    HORIZON_ROW(1, "Horisontvinkel sektor 2 [°]:"),
    HORIZON_ROW(2, "Horisontvinkel sektor 3 [°]:"),
    HORIZON_ROW(3, "Horisontvinkel sektor 4 [°]:"),
    HORIZON_ROW(4, "Horisontvinkel sektor 5 [°]:"),
    HORIZON_ROW(5, "Horisontvinkel sektor 6 [°]:"),
    HORIZON_ROW(6, "Horisontvinkel sektor 7 [°]:"),
    HORIZON_ROW(7, "Horisontvinkel sektor 8 [°]:"),
    {2607, ControlKind::Frame, "", kHidden, {}, 1, kHorizonGroup},
    {kSectorPicture, ControlKind::Bitmap, "", 0, {}, 1, 0, kSolarSectorPictureId,
     kSolarSectorPictureSize},
    {kHorizonText, ControlKind::Static,
     "Horisontvinkelen legges inn i grader i forhold til horisontalplanet. Som horisont regnes her terreng og "
     "andre faste objekter (f.eks. bygninger).",
     0, {}, 1},
    // Eksport
    {kExportGroup, ControlKind::GroupBox, "", 0, {}, 2},
    {kExporting, ControlKind::CheckBox, "Overskuddsproduksjon leveres til nettet", 0, {}, 2, kExportGroup},
    {kExportPriceLabel, ControlKind::Static, "Energipris levert til nettet [kr/kWh]:", 0, {}, 2, kExportGroup},
    {kExportPrice, ControlKind::Edit, "", 0, {}, 2, kExportGroup},
    {kExportText, ControlKind::Static,
     "Når energiproduksjonen er større enn internt energibehov i bygningen vil det resterende bli eksportert til "
     "nettet.",
     0, {}, 2, kExportGroup},
    {2606, ControlKind::Frame, "", kHidden, {}, 2, kExportGroup},
    // Kommentar
    {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn | kGroup, {}, 3},
    {PageControl::kHelp, ControlKind::PushButton, "Hjelp", kGroup},
});

#undef HORIZON_ROW

constexpr CDialogTemplate kTemplate{1183, "Solcellepanel", {345, 300}, kControls, kDialogChild};

} // namespace

// Binds the controls to their handlers. Apart from the tab handler, each one brings the page's
// members up to date at once, reports the change and refreshes enabling and frames, so the
// comparison follows the user's input before anything is stored.
CSolarPanelPage::CSolarPanelPage(CUiContext& ui, IInputView& view)
    : CElementPage(ui, kTemplate, view, "solar_panel", kTabs, kPageTabs) {
    On(kTabs, Notification::SelChange, &CSolarPanelPage::OnPageTab);
    On(kSnowCover, Notification::Clicked, &CSolarPanelPage::OnSnowCover);
    On(kExporting, Notification::Clicked, &CSolarPanelPage::OnExporting);
    // A number added to kFields gets its handler, its validation and its display from the table.
    // It still needs its row in kControls, its place in a tab list, and its lines in FillPage and
    // TakeFromPage.
    for (const CPageFloatField<CSolarPanelPage>& field : kFields) {
        On(field.id, Notification::EditChange, &CSolarPanelPage::OnTyped);
    }
    for (int id : kHorizonIds) {
        On(id, Notification::EditChange, &CSolarPanelPage::OnHorizonTyped);
    }
    On(kSnowStart, Notification::DateTimeChange, &CSolarPanelPage::OnSnowDate);
    On(kSnowEnd, Notification::DateTimeChange, &CSolarPanelPage::OnSnowDate);
}

// Runs in both directions: with saveAndValidate set, the controls are checked and read into the
// members; otherwise the members are written to the controls. The base exchange comes first in
// either case.
void CSolarPanelPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    // Filled by DDX_Control in both directions, and needed by both branches below, so the binding
    // has to stay ahead of them.
    CDateTimeCtrl* start = nullptr;
    CDateTimeCtrl* end = nullptr;
    DDX_Control(dx, kSnowStart, start);
    DDX_Control(dx, kSnowEnd, end);
    DDX_Check(dx, kSnowCover, snowCover);
    DDX_Check(dx, kExporting, exporting);
    if (dx.saveAndValidate) {
        // The numbers are checked in table order, then the horizon from sector 1 to 8, which
        // decides the fault the user is told of first.
        ValidateFloats(dx, kFields);
        for (std::size_t sector = 0; sector < horizon.size(); ++sector) {
            // Names the edit under check before a failure can be raised. The eight sectors share
            // one label, so the label alone does not tell which angle was refused.
            dx.PrepareEditCtrl(kHorizonIds[sector]);
            if (ValidateFloat(horizon[sector], kHorizonIds[sector], 0, kHorizonMax, "horisonthøyde") == 0) {
                dx.Fail();
            }
        }
        // Read even when snow cover is unticked and the pickers are disabled, so the dates survive
        // until the box is ticked again.
        snowStart = start->GetTime();
        snowEnd = end->GetTime();
        return;
    }
    WriteFloats(kFields);
    for (std::size_t sector = 0; sector < horizon.size(); ++sector) {
        SetFloatValue(horizon[sector], kHorizonIds[sector], 0);
    }
    start->SetTime(snowStart);
    end->SetTime(snowEnd);
    // Comes last because enabling, frames and tab display depend on the members just shown.
    EnableControls();
}

// Switching tabs changes no value, so unlike the other handlers this one does not report a change.
void CSolarPanelPage::OnPageTab() {
    if (TakeSelectedTab()) {
        EnableControls();
    }
}

// Flips the member instead of reading the box. The two stay in step because the exchange sets them
// alike and each click turns both: 0 becomes 1, and any other value becomes 0.
void CSolarPanelPage::OnSnowCover() {
    snowCover = snowCover != 0 ? 0 : 1;
    EnableControls();
    OnCtrlChanged();
}

// Works as OnSnowCover does. The price keeps its value when export is unticked; only its controls
// are disabled.
void CSolarPanelPage::OnExporting() {
    exporting = exporting != 0 ? 0 : 1;
    EnableControls();
    OnCtrlChanged();
}

// Shared by the seven edits of kFields; the notification's id selects the entry to read.
void CSolarPanelPage::OnTyped(CNotify& notify) {
    ReadTypedFloat(kFields, notify.id);
    OnCtrlChanged();
    EnableControls();
}

// One changed angle re-reads all eight.
void CSolarPanelPage::OnHorizonTyped() {
    for (std::size_t sector = 0; sector < horizon.size(); ++sector) {
        // No message is given while typing: an entry of 95 is above 90 and puts 6 in the member
        // for the moment. Refusing it is left to the validating exchange, which checks the edit
        // itself.
        horizon[sector] = GetFloat(kHorizonIds[sector], 0, kHorizonMax, kHorizonTyped);
    }
    OnCtrlChanged();
    EnableControls();
}

void CSolarPanelPage::OnSnowDate(CNotify& notify) {
    // The cast holds because only the two date pickers are bound to this handler. Any id other
    // than kSnowStart is taken as the end date, so a third picker bound here would overwrite it.
    const CTime picked = static_cast<CDateTimeCtrl*>(GetDlgItem(notify.id))->GetTime();
    (notify.id == kSnowStart ? snowStart : snowEnd) = picked;
    OnCtrlChanged();
    EnableControls();
}

// Called after each change and after the members are written to the controls. The two check boxes
// are not among the controls disabled here, so the user can always tick them again.
void CSolarPanelPage::EnableControls() {
    for (int id : {kSnowStart, kSnowEnd, kSnowStartLabel, kSnowEndLabel}) {
        GetDlgItem(id)->EnableWindow(snowCover != 0);
    }
    for (int id : {kExportPrice, kExportPriceLabel, kExportText}) {
        GetDlgItem(id)->EnableWindow(exporting != 0);
    }
    ShowFrames();
    ShowTabControls();
}

// Compares the page's current members, including input not yet stored, with the values of the
// panel that the element's measure supplies.
void CSolarPanelPage::ShowFrames() {
    const CInputPage* element = GetElement();
    // The cast gives null for a missing measure as well as for one of another kind, so the single
    // test below covers these cases and a missing element.
    const auto* model = element != nullptr ? dynamic_cast<const CSolarPanel*>(element->GetMeasure()) : nullptr;
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    const CSolarPanelValues& other = model->GetValues();
    bool horizonDiffers = false;
    // All eight angles share one frame, so a difference in one sector is enough to mark it.
    for (std::size_t sector = 0; sector < horizon.size(); ++sector) {
        horizonDiffers = horizonDiffers || Differs(horizon[sector], other.horizon[sector], 1);
    }
    // Matched to kFrames by position, not by id: entry 0 is the area and frame 2602, entry 6 snow
    // and 2608, entry 7 export and 2606, entry 8 the horizon and 2607. This is not the order of
    // kFields. Dates and price count only when their box is ticked: two panels without snow cover
    // but with different dates show no difference.
    const bool differs[] = {
        Differs(area, other.area, 2),
        Differs(efficiency, other.efficiency, 2),
        Differs(panelLoss, other.panelFactor, 2),
        Differs(inverterLoss, other.inverterFactor, 2),
        Differs(tilt, other.tilt, 1),
        Differs(direction, other.direction, 1),
        snowCover != other.snowCover ||
            (snowCover != 0 && (!(snowStart == other.snowStart) || !(snowEnd == other.snowStop))),
        exporting != other.exporting || (exporting != 0 && Differs(exportPrice, other.exportPrice, 2)),
        horizonDiffers,
    };
    ShowDifferenceFrames(kFrames, differs);
}

// Copies the stored values into the page's members; a page of another kind is left untouched.
void CSolarPanel::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CSolarPanelPage*>(&page);
    if (own == nullptr) {
        return;
    }
    const CSolarPanelValues& stored = GetValues();
    own->name = GetNameText();
    own->comment = GetComment();
    own->area = stored.area;
    own->direction = stored.direction;
    own->tilt = stored.tilt;
    own->efficiency = stored.efficiency;
    // The names differ between page and panel: inverterLoss is inverterFactor, panelLoss is
    // panelFactor and snowEnd is snowStop. Both factors are floats with the range 0 to 1, so
    // neither the compiler nor the validation would notice a swap. TakeFromPage must mirror these
    // pairs.
    own->inverterLoss = stored.inverterFactor;
    own->panelLoss = stored.panelFactor;
    own->horizon = stored.horizon;
    own->snowCover = stored.snowCover;
    own->snowStart = stored.snowStart;
    own->snowEnd = stored.snowStop;
    own->exporting = stored.exporting;
    own->exportPrice = stored.exportPrice;
    // Writes the members to the controls, so it has to follow every assignment above.
    page.SafeUpdateData(false);
}

// Returns 0 only when the page refuses its values, and then the panel is unchanged. A page of
// another kind gives 1, as there is nothing to take from it.
int CSolarPanel::TakeFromPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CSolarPanelPage*>(&page);
    if (own == nullptr) {
        return 1;
    }
    // Has to precede the copying below: this exchange validates the controls and brings the
    // members up to date.
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    // Starts from a copy of the stored values, so any value without a line below keeps what it
    // had.
    CSolarPanelValues taken = GetValues();
    taken.area = own->area;
    taken.direction = own->direction;
    taken.tilt = own->tilt;
    taken.efficiency = own->efficiency;
    taken.inverterFactor = own->inverterLoss;
    taken.panelFactor = own->panelLoss;
    taken.horizon = own->horizon;
    taken.snowCover = own->snowCover;
    taken.snowStart = own->snowStart;
    taken.snowStop = own->snowEnd;
    taken.exporting = own->exporting;
    taken.exportPrice = own->exportPrice;
    // Handed over in one call once the set is complete, together with the page, since name and
    // comment are not among the values copied above.
    TakeNamedValues(*this, page, taken);
    return 1;
}
