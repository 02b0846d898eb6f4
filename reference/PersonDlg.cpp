// reference/PersonDlg.cpp: the person dialog, editing a person with it, and a person's values as it
// names them.
#include "reference/PersonDlg.h"

#include "reference/ItemDifferences.h"
#include "ui/FloatExchange.h"

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A season's four fields: heat gain, water vapour, clothing, activity.
struct CSeasonIds {
    // The same ids serve the template and the data exchange, so a field's number is changed in one
    // place only.
    int heatGain;
    int vapour;
    int clothing;
    int activity;
};
constexpr CSeasonIds kSummerIds{1199, 1261, 1101, 1103};
constexpr CSeasonIds kWinterIds{1200, 1262, 1102, 1104};

// The edit fields take their ids from kSummerIds and kWinterIds, which ties each field to the
// value ExchangeSeason moves through it. The labels all share IDC_STATIC and cannot be looked up
// one by one.
constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static, "Navn:"},
    {kItemNameId, ControlKind::Edit},
    {kItemProtectedId, ControlKind::CheckBox, "Beskyttet element (kan ikke slettes av bruker)"},
    {IDC_STATIC, ControlKind::GroupBox, "Sommer", kGroup},
    {IDC_STATIC, ControlKind::Static, "Varmeavgivelse [W]:"},
    {kSummerIds.heatGain, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Vanndampavgivelse [g/h]:"},
    {kSummerIds.vapour, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Bekledning [clo]:"},
    {kSummerIds.clothing, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Aktivitet [met]:"},
    {kSummerIds.activity, ControlKind::Edit},
    {IDC_STATIC, ControlKind::GroupBox, "Vinter", kGroup},
    {IDC_STATIC, ControlKind::Static, "Varmeavgivelse [W]:"},
    {kWinterIds.heatGain, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Vanndampavgivelse [g/h]:"},
    {kWinterIds.vapour, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Bekledning [clo]:"},
    {kWinterIds.clothing, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Aktivitet [met]:"},
    {kWinterIds.activity, ControlKind::Edit},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{175, "Akivitetsnivå/bekledning personer", {260, 200}, kControls};

// Each range check directly follows the exchange of its own field, the order MFC asks for, so that
// a failed check concerns the field just read. The limits include both ends and are the same for
// both seasons: heat gain 0 to 1000 W, vapour 0 to 100 g/h, clothing 0 to 5 clo, activity 0 to 10
// met.
void ExchangeSeason(CDataExchange& dx, const CSeasonIds& ids, CPersonValues& values) {
    DDX_Float(dx, ids.heatGain, values.heatGain);
    DDV_MinMaxFloat(dx, values.heatGain, 0.0f, 1000.0f);
    DDX_Float(dx, ids.vapour, values.vapour);
    DDV_MinMaxFloat(dx, values.vapour, 0.0f, 100.0f);
    DDX_Float(dx, ids.clothing, values.clothing);
    DDV_MinMaxFloat(dx, values.clothing, 0.0f, 5.0f);
    DDX_Float(dx, ids.activity, values.activity);
    DDV_MinMaxFloat(dx, values.activity, 0.0f, 10.0f);
}

// A season's values as the dialog labels them, in its order.
constexpr std::string_view kSeasonValueNames[] = {"Varmeavgivelse [W]", "Vanndampavgivelse [g/h]",
                                                  "Bekledning [clo]", "Aktivitet [met]"};

// Appends four entries to the list and leaves those already there, so the seasons can be added one
// after the other.
void NameSeason(std::string_view season, const CPersonValues& values, std::vector<CNamedValue>& named) {
    // The order must match kSeasonValueNames, since the index alone joins value and label: index 2
    // for summer gives "Sommer, Bekledning [clo]". A value added here needs a name there too, or
    // the loop reads past the names.
    const float inOrder[] = {values.heatGain, values.vapour, values.clothing, values.activity};
    for (std::size_t i = 0; i < std::size(inOrder); ++i) {
        named.push_back(
            {std::string(season) + ", " + std::string(kSeasonValueNames[i]), ItemValueText(inOrder[i])});
    }
}

} // namespace

// The dialog sets no help topic of its own: its help opens the help file's start page.
CPersonDlg::CPersonDlg(CUiContext& ui, CAppContext& context, const CDatabaseItem& item, CWnd* parentWindow)
    : CDatabaseItemDlg(ui, context, item, kTemplate, parentWindow) {}

// One routine serves both directions: the exchange object decides whether values go to the fields
// or come from them. The base's own fields go first.
void CPersonDlg::DoDataExchange(CDataExchange& dx) {
    CDatabaseItemDlg::DoDataExchange(dx);
    ExchangeSeason(dx, kSummerIds, summer);
    ExchangeSeason(dx, kWinterIds, winter);
}

// Edits copies held by the dialog, so the person is unchanged until OK. Returns 1 after OK, even
// when no value was altered, and 0 for any other ending.
int CPerson::Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) {
    CPersonDlg dialog(ui, context, *this, parentWindow);
    // The dialog's members must be filled before DoModal, because they are what its fields show;
    // summer and winter would otherwise appear as zeros.
    dialog.name = GetName();
    dialog.isProtected = GetProtected();
    dialog.summer = GetSummer();
    dialog.winter = GetWinter();
    if (dialog.DoModal() != IDOK) {
        return 0;
    }
    // Reached only after OK; all values are taken over together.
    SetName(dialog.name);
    SetProtected(dialog.isProtected);
    SetSummer(dialog.summer);
    SetWinter(dialog.winter);
    return 1;
}

// Eight entries, the four of summer first.
std::vector<CNamedValue> CPerson::GetNamedValues() const {
    std::vector<CNamedValue> named;
    NameSeason("Sommer", summer, named);
    NameSeason("Vinter", winter, named);
    return named;
}
