// services/CalcEfficiencyDlg.cpp: the efficiency calculators' dialogs, and editing a calculator with them.
#include "services/CalcEfficiencyDlg.h"

#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"

namespace {

// Describes three calculator dialogs as tables of controls and fields, and runs them all through
// one dialog class. The dialog works on its own copy of the factors. Picking a system from a list
// stores its text and puts its number in the edit field; Recompute then reads the edit fields back
// into the factors and shows their product. EditWith hands the copy back to the calculator only
// after OK, and the three Edit methods differ just in the layout they pass.
constexpr int kProductionListId = 2494;
constexpr int kDistributionEditId = 2491;
constexpr int kDistributionListId = 2495;
constexpr int kTotalId = 2493;
// Applies to the factors as well as the total. Since Recompute reads the edit fields back, a
// factor of 0.876 becomes 0.88 once the dialog has opened.
constexpr int kShownDecimals = 2;

// Typed numbers outside these ranges give way to the fallbacks without a message.
constexpr float kMinFactor = 0.01f;
constexpr float kMaxProduction = 1000.0f;
constexpr float kProductionFallback = 1.0f;
constexpr float kFactorFallback = 0.98f;

constexpr CControlTemplate kRoomHeatingControls[] = {
    {IDC_STATIC, ControlKind::Static, "Produksjonsvirkningsgrad:"},
    {2496, ControlKind::Edit},
    {kProductionListId, ControlKind::ComboBox},
    {IDC_STATIC, ControlKind::Static, "Distribusjonsvirkningsgrad:"},
    {kDistributionEditId, ControlKind::Edit},
    {kDistributionListId, ControlKind::ComboBox},
    {IDC_STATIC, ControlKind::Static, "Romvirkningsgrad:"},
    {1766, ControlKind::Edit},
    {2490, ControlKind::ComboBox},
    {IDC_STATIC, ControlKind::Static, "Systemvirkningsgrad:"},
    {kTotalId, ControlKind::Edit, "", kReadOnly},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};
constexpr CDialogTemplate kRoomHeatingTemplate{
    404, "Beregning av systemvirkingsgrad for romoppvarming", {400, 150}, kRoomHeatingControls};

// Control ids are not shared in meaning between the dialogs: 2490 is the production edit here, but
// the emission list in the room-heating dialog. Code must reach them through the layout's fields.
constexpr CControlTemplate kTapWaterControls[] = {
    {IDC_STATIC, ControlKind::Static, "Produksjonsvirkningsgrad:"},
    {2490, ControlKind::Edit},
    {kProductionListId, ControlKind::ComboBox},
    {IDC_STATIC, ControlKind::Static, "Distribusjonsvirkningsgrad:"},
    {kDistributionEditId, ControlKind::Edit},
    {kDistributionListId, ControlKind::ComboBox},
    {IDC_STATIC, ControlKind::Static, "Systemvirkningsgrad:"},
    {kTotalId, ControlKind::Edit, "", kReadOnly},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};
constexpr CDialogTemplate kTapWaterTemplate{
    1104, "Beregning av systemvirkingsgrad for varmtvann", {400, 120}, kTapWaterControls};

// Only production has a list here; the other two factors are typed, and their texts stay as they
// came in.
constexpr CControlTemplate kHeatingCoilControls[] = {
    {IDC_STATIC, ControlKind::Static, "Produksjonsvirkningsgrad:"},
    {2490, ControlKind::Edit},
    {kProductionListId, ControlKind::ComboBox},
    {IDC_STATIC, ControlKind::Static, "Distribusjonsvirkningsgrad:"},
    {kDistributionEditId, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Avgivelsesvirkningsgrad:"},
    {2492, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Systemvirkningsgrad:"},
    {kTotalId, ControlKind::Edit, "", kReadOnly},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};
constexpr CDialogTemplate kHeatingCoilTemplate{
    1105, "Beregning av systemvirkingsgrad for varmebatterier", {400, 120}, kHeatingCoilControls};

// An editId of 0 marks a factor the dialog does not have. The loops over the fields skip it, so
// its null options and zero range are not used.
constexpr CFactorField kNoFactor{0, 0, nullptr, 0.0f, 0.0f, 0.0f};

// The members of the factors that field 0, 1 and 2 edit.
constexpr std::array<float CEfficiencyFactors::*, 3> kValues{
    &CEfficiencyFactors::production, &CEfficiencyFactors::distribution, &CEfficiencyFactors::emission};
// Must keep the order of kValues, as one field number indexes both.
constexpr std::array<std::string CEfficiencyFactors::*, 3> kTexts{&CEfficiencyFactors::productionText,
                                                                  &CEfficiencyFactors::distributionText,
                                                                  &CEfficiencyFactors::emissionText};

} // namespace

// The fields must stand in the order production, distribution, emission, because their position
// picks the member in kValues and kTexts and the handler in the constructor. The closing flag says
// whether the shown total includes emission.
const CCalcDialogLayout kRoomHeatingDialog{
    kRoomHeatingTemplate,
    "::/html/calcefficiencyrh.html",
    {{{2496, kProductionListId, &HeatingProductionOptions, kMinFactor, kMaxProduction, kProductionFallback},
      {kDistributionEditId, kDistributionListId, &HeatingDistributionOptions, kMinFactor, 1.0f,
       kFactorFallback},
      {1766, 2490, &RoomEmissionOptions, kMinFactor, 1.0f, kFactorFallback}}},
    true};

// The flag is false to agree with CCalcEfficiencyWH::GetTotal, so the dialog shows the same total
// that the calculator reports.
const CCalcDialogLayout kTapWaterDialog{
    kTapWaterTemplate,
    "::/html/calcefficiencywh.html",
    {{{2490, kProductionListId, &TapWaterProductionOptions, kMinFactor, kMaxProduction, kProductionFallback},
      {kDistributionEditId, kDistributionListId, &TapWaterDistributionOptions, kMinFactor, 1.0f,
       kFactorFallback},
      kNoFactor}},
    false};

// A listId of 0 goes with null options: FillList returns before calling them, and no pick handler
// is attached.
const CCalcDialogLayout kHeatingCoilDialog{
    kHeatingCoilTemplate,
    "::/html/calcefficiencyhc.html",
    {{{2490, kProductionListId, &HeatingProductionOptions, kMinFactor, kMaxProduction, kProductionFallback},
      {kDistributionEditId, 0, nullptr, kMinFactor, 1.0f, kFactorFallback},
      {2492, 0, nullptr, kMinFactor, 1.0f, kFactorFallback}}},
    true};

CCalcEfficiencyDlg::CCalcEfficiencyDlg(CUiContext& ui, const CCalcDialogLayout& layout, int carrier,
                                       int smallHouse, const CEfficiencyFactors& factors, CWnd* parentWindow)
    : CHlpDlg(ui, layout.dialogTemplate, parentWindow), layout(layout), carrier(carrier),
      smallHouse(smallHouse), factors(factors) {
    AppendHelpTopic(layout.helpTopic);
    using Handler = void (CCalcEfficiencyDlg::*)();
    // Handlers take no arguments, so each field needs its own to tell OnPick which list changed.
    // The order follows the fields.
    constexpr std::array<Handler, 3> kPicks{&CCalcEfficiencyDlg::OnProductionPicked,
                                            &CCalcEfficiencyDlg::OnDistributionPicked,
                                            &CCalcEfficiencyDlg::OnEmissionPicked};
    for (std::size_t f = 0; f < layout.fields.size(); ++f) {
        const CFactorField& field = layout.fields[f];
        if (field.editId != 0) {
            On(field.editId, Notification::EditChange, &CCalcEfficiencyDlg::Recompute);
        }
        if (field.listId != 0) {
            On(field.listId, Notification::SelChange, kPicks[f]);
        }
    }
}

bool CCalcEfficiencyDlg::OnInitDialog() {
    const bool focus = CHlpDlg::OnInitDialog();
    // `ready` is still false while the dialog is being set up, so a change notice cannot make
    // Recompute read half-filled fields into the factors.
    for (std::size_t f = 0; f < layout.fields.size(); ++f) {
        if (layout.fields[f].editId != 0) {
            FillList(f);
        }
    }
    ready = true;
    // Brings the factors into range at once. For a new room-heating calculator the zeros lie below
    // the minimum, so the fallbacks count: 1 * 0.98 * 0.98 = 0.9604, shown as 0.96.
    Recompute();
    return focus;
}

void CCalcEfficiencyDlg::DoDataExchange(CDataExchange& dx) {
    // Nothing to collect on saving, as Recompute has kept the factors up to date with each change.
    if (dx.saveAndValidate) {
        return;
    }
    for (std::size_t f = 0; f < layout.fields.size(); ++f) {
        if (layout.fields[f].editId != 0) {
            SetFloat(layout.fields[f].editId, factors.*kValues[f], kShownDecimals);
        }
    }
}

// The options of the dialog's carrier (or of every carrier); each item keeps its option's
// number, and the one with the factor's text is selected.
void CCalcEfficiencyDlg::FillList(std::size_t f) {
    const CFactorField& field = layout.fields[f];
    auto* list = field.listId != 0 ? dynamic_cast<CItemsCtrl*>(GetDlgItem(field.listId)) : nullptr;
    // Covers a field without a list as well as a control that is absent or of another type. It
    // must come before field.options(), which may be null.
    if (list == nullptr) {
        return;
    }
    const std::span<const CEfficiencyOption> options = field.options();
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].carrier != kAnyCarrier && options[i].carrier != carrier) {
            continue;
        }
        const int item = list->AddString(options[i].text);
        // Filtering by carrier makes list positions differ from option numbers: if only options 1
        // and 4 fit, the second item is at position 1 but keeps 4.
        list->SetItemData(item, i);
        // The stored text is matched exactly. If no option has it, nothing is selected here and
        // the factor keeps its text.
        if (factors.*kTexts[f] == options[i].text) {
            list->SetCurSel(item);
        }
    }
}

void CCalcEfficiencyDlg::OnPick(std::size_t f) {
    const CFactorField& field = layout.fields[f];
    const auto* list = dynamic_cast<CItemsCtrl*>(GetDlgItem(field.listId));
    const int item = list != nullptr ? list->GetCurSel() : -1;
    const std::span<const CEfficiencyOption> options = field.options();
    // A missing list gives item -1, so the first test also keeps the null pointer from being used
    // in the second.
    if (item < 0 || list->GetItemData(item) >= options.size()) {
        return;
    }
    const CEfficiencyOption& option = options[list->GetItemData(item)];
    factors.*kTexts[f] = option.text;
    // The number goes through the edit field, not straight into the factors; Recompute then reads
    // it back with the same range check as a typed one.
    SetFloat(field.editId, smallHouse != 0 ? option.smallHouse : option.value, kShownDecimals);
    Recompute();
}

// Replaces the values only: a typed number leaves the description of the last picked system in
// place. A factor without an edit field keeps the value it came with.
void CCalcEfficiencyDlg::Recompute() {
    if (!ready) {
        return;
    }
    for (std::size_t f = 0; f < layout.fields.size(); ++f) {
        const CFactorField& field = layout.fields[f];
        if (field.editId != 0) {
            factors.*kValues[f] = GetFloat(field.editId, field.minimum, field.maximum, field.fallback);
        }
    }
    // Follows the calculators' GetTotal; a change to either formula has to be made in both places.
    float total = factors.production * factors.distribution;
    if (layout.totalUsesEmission) {
        total *= factors.emission;
    }
    SetFloat(kTotalId, total, kShownDecimals);
}

bool CCalcEfficiency::EditWith(const CCalcDialogLayout& layout, CUiContext& ui, int carrier, int smallHouse,
                               CWnd* parentWindow) {
    // The dialog gets a copy of the factors, so Cancel needs no undoing.
    CCalcEfficiencyDlg dialog(ui, layout, carrier, smallHouse, factors, parentWindow);
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    factors = dialog.GetFactors();
    return true;
}

bool CCalcEfficiencyRH::Edit(CUiContext& ui, int carrier, int smallHouse, CWnd* parentWindow) {
    return EditWith(kRoomHeatingDialog, ui, carrier, smallHouse, parentWindow);
}

bool CCalcEfficiencyWH::Edit(CUiContext& ui, int carrier, int smallHouse, CWnd* parentWindow) {
    return EditWith(kTapWaterDialog, ui, carrier, smallHouse, parentWindow);
}

// This kind inherits the base GetTotal, so its layout has to count emission in the total, as
// kHeatingCoilDialog does.
bool CCalcEfficiencyHC::Edit(CUiContext& ui, int carrier, int smallHouse, CWnd* parentWindow) {
    return EditWith(kHeatingCoilDialog, ui, carrier, smallHouse, parentWindow);
}
