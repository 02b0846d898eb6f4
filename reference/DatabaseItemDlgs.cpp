// reference/DatabaseItemDlgs.cpp: the item dialogs of number fields as data, the items' Edit, and their
// values as those dialogs name them.
#include "model/Calendar.h"
#include "reference/AccLayer.h"
#include "reference/ConstShading.h"
#include "reference/Construction.h"
#include "reference/DatabaseItemDlg.h"
#include "reference/DoorType.h"
#include "reference/EdgeInsulation.h"
#include "reference/GroundCondition.h"
#include "reference/ItemDifferences.h"
#include "reference/ThermalCapInterior.h"
#include "reference/UnheatedZone.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A value field as the template shows it: its label and edit.
struct CFieldRow {
    // The same id stands in the matching CFloatField, which ties the edit in the template to its
    // value.
    int id;
    std::string_view label;
};

constexpr std::size_t kHeadControls = 4; // name label and edit, protected flag, values group
constexpr std::size_t kTailControls = 3; // OK, Avbryt, Hjelp

// Name and protected flag, a label and an edit per field, then the buttons.
template <std::size_t N> constexpr auto ItemControls(const std::array<CFieldRow, N>& rows) {
    // Two rows give 4 + 4 + 3 = 11 controls: the rows take slots 4 to 7 and the buttons 8 to 10.
    // The arrays are built at compile time, so a write past the end does not compile, but a count
    // set too high leaves empty controls behind.
    std::array<CControlTemplate, kHeadControls + 2 * N + kTailControls> controls{};
    controls[0] = {IDC_STATIC, ControlKind::Static, "Navn:"};
    controls[1] = {kItemNameId, ControlKind::Edit};
    controls[2] = {kItemProtectedId, ControlKind::CheckBox, "Beskyttet element (kan ikke slettes av bruker)"};
    controls[3] = {IDC_STATIC, ControlKind::GroupBox, "Verdier", kGroup};
    for (std::size_t i = 0; i < N; ++i) {
        // The label goes directly before its edit, so row i takes slots 4 + 2i and 5 + 2i.
        controls[kHeadControls + 2 * i] = {IDC_STATIC, ControlKind::Static, rows[i].label};
        controls[kHeadControls + 2 * i + 1] = {rows[i].id, ControlKind::Edit};
    }
    const std::size_t tail = kHeadControls + 2 * N;
    controls[tail] = {IDOK, ControlKind::DefPushButton, "OK", kGroup};
    controls[tail + 1] = {IDCANCEL, ControlKind::PushButton, "Avbryt"};
    controls[tail + 2] = {kHelpButtonId, ControlKind::PushButton, "Hjelp"};
    return controls;
}

// Indexed by month from 0, the same order as the id arrays.
constexpr std::string_view kMonthLabels[] = {
    "Januar:", "Februar:", "Mars:",      "April:",   "Mai:",      "Juni:",
    "Juli:",   "August:",  "September:", "Oktober:", "November:", "Desember:"};

// Name and protected flag, a row per month of `Columns` edits (ids in `ids`, month by month),
// the copy button, then the buttons.
template <std::size_t Columns>
constexpr auto MonthControls(const std::array<int, 12 * Columns>& ids,
                             std::array<std::string_view, Columns> heads) {
    // The size adds up name and flag (3), headings, twelve rows of a label and its edits, the copy
    // button and the three closing buttons: 32 controls for one column, 45 for two. The running
    // index n must end exactly there, so a control added below needs its place in this sum.
    std::array<CControlTemplate, 3 + Columns + 12 * (1 + Columns) + 1 + kTailControls> controls{};
    std::size_t n = 0;
    controls[n++] = {IDC_STATIC, ControlKind::Static, "Navn:"};
    controls[n++] = {kItemNameId, ControlKind::Edit};
    controls[n++] = {kItemProtectedId, ControlKind::CheckBox,
                     "Beskyttet element (kan ikke slettes av bruker)"};
    for (std::size_t c = 0; c < Columns; ++c) {
        // The first heading opens a new group and a second one joins its row, above the edits of
        // its column.
        controls[n++] = {IDC_STATIC, ControlKind::Static, heads[c], c == 0 ? kGroup : kSameRow};
    }
    for (std::size_t month = 0; month < 12; ++month) {
        controls[n++] = {IDC_STATIC, ControlKind::Static, kMonthLabels[month]};
        for (std::size_t c = 0; c < Columns; ++c) {
            // The ids run month by month: with two columns, March (month 2) in the second column
            // takes ids[5], which is 1045 in the movable shading.
            controls[n++] = {ids[month * Columns + c], ControlKind::Edit, "", kSameRow};
        }
    }
    // The template brings the button, but CDatabaseItemValuesDlg connects it only when the form's
    // perMonth is above 0. A form that uses these controls must therefore set it.
    controls[n++] = {kCopyJanuaryId, ControlKind::PushButton, "Sett alle måneder lik verdiene for Januar",
                     kGroup};
    controls[n++] = {IDOK, ControlKind::DefPushButton, "OK", kGroup};
    controls[n++] = {IDCANCEL, ControlKind::PushButton, "Avbryt"};
    controls[n++] = {kHelpButtonId, ControlKind::PushButton, "Hjelp"};
    return controls;
}

constexpr CSize kItemDialogSize{240, 110};
constexpr CSize kMonthDialogSize{300, 260};

// Differs from the layer field below just in its lower bound: furniture may have a heat capacity
// of 0, a layer needs at least 0.1. Both use id 1122 and so can share one set of controls.
constexpr CFloatField kHeatCapacityInteriorFields[] = {
    {1122, 1, 0.0f, 200.0f, "Varmekapasitet akkumulerende lag"}};
constexpr CFloatField kHeatCapacityLayerFields[] = {
    {1122, 1, 0.1f, 200.0f, "Varmekapasitet akkumulerende lag"}};
// Shared by constructions, door types and panes; a changed range reaches all three dialogs.
constexpr CFloatField kUValueFields[] = {{1166, 2, 0.001f, 20.0f, "U-verdi"}};
// The order of the fields is the order of the values: ValuesOf and TakeValues for the frame put
// the U-value at 0 and the edge value at 1.
constexpr CFloatField kFrameFields[] = {{1166, 2, 0.001f, 20.0f, "U-verdi"},
                                            {1352, 2, 0.01f, 10.0f, "Kuldebro"}};
constexpr CFloatField kUnheatedZoneFields[] = {{1044, 2, 0.0f, 1.0f, "Varmetapsfaktor"}};
// Id 1122 is a heat capacity per cubic metre here and per square metre in the layer dialogs, with
// another range. Ids are matched within one dialog, so the reuse does no harm.
constexpr CFloatField kGroundFields[] = {{1122, 0, 100.0f, 1000.0f, "Varmekapasitet akkumulerende lag"},
                                             {1371, 2, 0.1f, 10.0f, "Varmeledningsevne"}};
constexpr CFloatField kEdgeInsulationFields[] = {{1371, 3, 0.001f, 1.0f, "Varmeledningsevne"},
                                                     {1123, 1, 0.5f, 200.0f, "Isolasjonstykkelse"}};

// These labels carry the units for the screen. The field labels above have none, and those are
// what NamedValues uses.
constexpr auto kHeatCapacityControls = ItemControls<1>({{{1122, "Varmekapasitet [Wh/m²K]:"}}});
constexpr auto kUValueControls = ItemControls<1>({{{1166, "U-verdi [W/m²K]:"}}});
constexpr auto kFrameControls =
    ItemControls<2>({{{1166, "U-verdi [W/m²K]:"}, {1352, "Kuldebroverdi kant [W/mK]:"}}});
constexpr auto kUnheatedZoneControls = ItemControls<1>({{{1044, "Varmetapsfaktor [-]:"}}});
constexpr auto kGroundControls =
    ItemControls<2>({{{1122, "Varmekapasitet [Wh/m³K]:"}, {1371, "Varmeledningsevne [W/mK]:"}}});
constexpr auto kEdgeInsulationControls =
    ItemControls<2>({{{1371, "Varmeledningsevne [W/mK]:"}, {1123, "Isolasjonstykkelse [cm]:"}}});

// Months row by row: the fixed shading's factor; the movable shading's factor not in use, then in use.
constexpr std::array<int, 12> kConstShadingIds{1041, 1042, 1043, 1044, 1045, 1046,
                                               1047, 1048, 1049, 1050, 1051, 1052};
// Each pair is one month. Some ids also occur in the fixed shading but stand for other months:
// 1043 is March there and January here, so the two arrays cannot replace each other.
constexpr std::array<int, 24> kVarShadingIds{2075, 1043, 2077, 1044, 2079, 1045, 2081, 1046,
                                             2083, 1047, 2085, 1048, 2087, 1049, 2089, 1050,
                                             2091, 1051, 2093, 1052, 2095, 1053, 2097, 1054};

// Builds one field per id, all with the range 0 to 1, and repeats the labels column by column. N
// has to be 12 times Columns; MonthControls demands that of the same id array through its
// parameter type.
template <std::size_t N, std::size_t Columns>
constexpr std::array<CFloatField, N> MonthFields(const std::array<int, N>& ids,
                                                     const std::array<std::string_view, Columns>& labels) {
    std::array<CFloatField, N> fields{};
    for (std::size_t i = 0; i < N; ++i) {
        // With two columns, i = 5 takes label 1, the second column of March.
        fields[i] = {ids[i], 2, 0.0f, 1.0f, labels[i % Columns]};
    }
    return fields;
}

// The template arguments are spelled out because the compiler cannot deduce the column count from
// a braced list.
constexpr auto kConstShadingFields = MonthFields<12, 1>(kConstShadingIds, {"Total solfaktor"});
constexpr auto kVarShadingFields = MonthFields<24, 2>(
    kVarShadingIds, {"Total solfaktor (min. skjerming)", "Total solfaktor (maks. skjerming)"});
constexpr auto kConstShadingControls = MonthControls<1>(kConstShadingIds, {"Total solfaktor"});
constexpr auto kVarShadingControls = MonthControls<2>(kVarShadingIds, {"Min. skjerming", "Max. skjerming"});

// Shares its controls with the layer template below; the number and the title tell the two dialogs
// apart.
constexpr CDialogTemplate kThermalCapInteriorTemplate{166, "Varmekapasitet møbler/interiør", kItemDialogSize,
                                                      kHeatCapacityControls};
constexpr CDialogTemplate kAccLayerTemplate{168, "Akkumulerende sjikt (innvendig)", kItemDialogSize,
                                            kHeatCapacityControls};
// This template and those for doors and panes show the same single U-value row, so an edit to
// kUValueControls changes three dialogs.
constexpr CDialogTemplate kConstructionTemplate{167, "Konstruksjon (vegg, tak eller gulv)", kItemDialogSize,
                                                kUValueControls};
constexpr CDialogTemplate kDoorTypeTemplate{393, "Dørtype", kItemDialogSize, kUValueControls};
constexpr CDialogTemplate kWindowTypeTemplate{169, "Vindusrute", kItemDialogSize, kUValueControls};
constexpr CDialogTemplate kWindowFrameTemplate{170, "Vinduskarm/ramme", kItemDialogSize, kFrameControls};
constexpr CDialogTemplate kUnheatedZoneTemplate{534, "Uoppvarmet sone", kItemDialogSize,
                                                kUnheatedZoneControls};
constexpr CDialogTemplate kGroundTemplate{231, "Grunnforhold", kItemDialogSize, kGroundControls};
constexpr CDialogTemplate kEdgeInsulationTemplate{230, "Kantisolering", kItemDialogSize,
                                                  kEdgeInsulationControls};
constexpr CDialogTemplate kConstShadingTemplate{530, "Fast solskjerming", kMonthDialogSize,
                                                kConstShadingControls};
constexpr CDialogTemplate kVarShadingTemplate{529, "Bevegelig solskjerming", kMonthDialogSize,
                                              kVarShadingControls};

// CThermalCapInteriorDlg, CAccLayerDlg, CConstructionDlg, CDoorTypeDlg, CWindowTypeDlg,
// CWindowFrameDlg, CUnheatedZoneDlg, CGroundConditionDlg, CEdgeInsulationDlg, CConstShadingDlg and
// CVarShadingDlg: one dialog class, each made of its data.
const CItemDialogForm kThermalCapInteriorDlg{kThermalCapInteriorTemplate, "::/html/thermal_cap_interior.htm",
                                             kHeatCapacityInteriorFields};
// A form refers to its template and its fields without copying them, so they must live as long as
// the form; as constants of this file they do. Where perMonth is left out it is 0: no copy button
// is connected and the names get no month.
const CItemDialogForm kAccLayerDlg{kAccLayerTemplate, "::/html/acc_layer.htm", kHeatCapacityLayerFields};
const CItemDialogForm kConstructionDlg{kConstructionTemplate, "::/html/construction.htm", kUValueFields};
const CItemDialogForm kDoorTypeDlg{kDoorTypeTemplate, "::/html/doortype.htm", kUValueFields};
const CItemDialogForm kWindowTypeDlg{kWindowTypeTemplate, "::/html/windowpane.htm", kUValueFields};
const CItemDialogForm kWindowFrameDlg{kWindowFrameTemplate, "::/html/windowframe.htm", kFrameFields};
const CItemDialogForm kUnheatedZoneDlg{kUnheatedZoneTemplate, "::/html/unheated_zone.htm",
                                       kUnheatedZoneFields};
const CItemDialogForm kGroundConditionDlg{kGroundTemplate, "::/html/ground.htm", kGroundFields};
const CItemDialogForm kEdgeInsulationDlg{kEdgeInsulationTemplate, "::/html/edge_insulation.htm",
                                         kEdgeInsulationFields};
// One value per month over 12 fields. perMonth drives both the copy from January and the month in
// NamedValues, so it must agree with the way the fields are laid out.
const CItemDialogForm kConstShadingDlg{kConstShadingTemplate, "::/html/const_shading.htm",
                                       kConstShadingFields, 1};
// Two values per month over 24 fields, so index divided by 2 gives the month.
const CItemDialogForm kVarShadingDlg{kVarShadingTemplate, "::/html/var_shading.htm", kVarShadingFields, 2};

// Each item's values in its dialog's fields' order, and taking them back.
std::vector<float> ValuesOf(const CThermalCapInterior& item) {
    return {item.GetHeatCapacity()};
}
void TakeValues(CThermalCapInterior& item, const std::vector<float>& v) {
    // The index is not checked: the vector must hold a value for each field, as ValuesOf delivers
    // it. The same goes for the other TakeValues.
    item.SetHeatCapacity(v[0]);
}
std::vector<float> ValuesOf(const CAccLayer& item) {
    return {item.GetHeatCapacity()};
}
void TakeValues(CAccLayer& item, const std::vector<float>& v) {
    item.SetHeatCapacity(v[0]);
}
// The items whose one value is a U-value: constructions, door types and panes (the overloads
// above and below are the better match for every other class).
template <class Item> std::vector<float> ValuesOf(const Item& item) {
    // Also catches a new item class that has a U-value and further values but no overload of its
    // own; the further values would then be missing from its dialog without an error. A class
    // without GetUValue fails to compile here instead.
    return {item.GetUValue()};
}
template <class Item> void TakeValues(Item& item, const std::vector<float>& v) {
    item.SetUValue(v[0]);
}
std::vector<float> ValuesOf(const CWindowFrame& item) {
    // Same order as kFrameFields; swapping the two would show each number under the other's label
    // and check it against the other's range.
    return {item.GetUValue(), item.GetEdgePsi()};
}
void TakeValues(CWindowFrame& item, const std::vector<float>& v) {
    item.SetUValue(v[0]);
    item.SetEdgePsi(v[1]);
}
std::vector<float> ValuesOf(const CUnheatedZone& item) {
    return {item.GetHeatLossFactor()};
}
void TakeValues(CUnheatedZone& item, const std::vector<float>& v) {
    item.SetHeatLossFactor(v[0]);
}
std::vector<float> ValuesOf(const CGroundCondition& item) {
    // Heat capacity first, as in kGroundFields.
    return {item.GetHeatCapacity(), item.GetConductivity()};
}
void TakeValues(CGroundCondition& item, const std::vector<float>& v) {
    item.SetHeatCapacity(v[0]);
    item.SetConductivity(v[1]);
}
std::vector<float> ValuesOf(const CEdgeInsulation& item) {
    // Conductivity first, as in kEdgeInsulationFields. In the opposite order a thickness of 20 cm
    // would land in the conductivity field, whose upper limit is 1.
    return {item.GetConductivity(), item.GetThickness()};
}
void TakeValues(CEdgeInsulation& item, const std::vector<float>& v) {
    item.SetConductivity(v[0]);
    item.SetThickness(v[1]);
}
std::vector<float> ValuesOf(const CConstShading& item) {
    std::vector<float> values;
    for (int month = 0; month < 12; ++month) {
        // Months count from 0, so the position in the vector is the month itself.
        values.push_back(item.GetSolarFactor(month));
    }
    return values;
}
void TakeValues(CConstShading& item, const std::vector<float>& v) {
    for (int month = 0; month < 12; ++month) {
        item.SetSolarFactor(month, v[static_cast<std::size_t>(month)]);
    }
}
std::vector<float> ValuesOf(const CVarShading& item) {
    std::vector<float> values;
    for (int month = 0; month < 12; ++month) {
        // The factor for shading not in use comes first, matching the "Min. skjerming" column:
        // March (month 2) fills positions 4 and 5.
        values.push_back(item.GetSolarFactorInactive(month));
        values.push_back(item.GetSolarFactorActive(month));
    }
    return values;
}
void TakeValues(CVarShading& item, const std::vector<float>& v) {
    for (std::size_t month = 0; month < 12; ++month) {
        // The reverse of ValuesOf above: even positions hold the factor not in use, odd ones the
        // factor in use.
        item.SetSolarFactorInactive(static_cast<int>(month), v[2 * month]);
        item.SetSolarFactorActive(static_cast<int>(month), v[2 * month + 1]);
    }
}

// Edits `item` in the dialog of `form`; after OK the name, the protected flag and the values go
// back into the item: 1.
template <class Item>
int EditItem(Item& item, const CItemDialogForm& form, CAppContext& context, CUiContext& ui,
             CWnd* parentWindow) {
    // The dialog gets the item itself and not a copy, because IsNameUnique skips it by address;
    // that lets an item in the list keep its own name.
    CDatabaseItemValuesDlg dialog(ui, context, item, form, parentWindow);
    dialog.name = item.GetName();
    dialog.isProtected = item.GetProtected();
    // Replaces the zeros the dialog starts with. This has to come before DoModal, since the fields
    // are filled from the vector.
    dialog.values = ValuesOf(item);
    // Any result other than OK leaves the item as it was, because the dialog has worked on its own
    // copies.
    if (dialog.DoModal() != IDOK) {
        return 0;
    }
    // OnOK has trimmed the name and found it free before it closed the dialog. The item's users
    // are not told of the change here.
    item.SetName(dialog.name);
    item.SetProtected(dialog.isProtected);
    TakeValues(item, dialog.values);
    return 1;
}

// The item's values named by its dialog's fields; a month's field by its label and the month.
template <class Item> std::vector<CNamedValue> NamedValues(const Item& item, const CItemDialogForm& form) {
    // Goes through the same ValuesOf as the dialog, so value i belongs to field i. The loop stops
    // at the shorter of the two.
    const std::vector<float> values = ValuesOf(item);
    std::vector<CNamedValue> named;
    for (std::size_t i = 0; i < values.size() && i < form.fields.size(); ++i) {
        std::string name(form.fields[i].label);
        if (form.perMonth > 0) {
            // Integer division gives the month counted from 0: with two values per month, fields 4
            // and 5 both give 2, and the label tells them apart.
            name += ", " + LowerCaseMonthName(static_cast<int>(i) / form.perMonth);
        }
        named.push_back({std::move(name), ItemValueText(values[i])});
    }
    return named;
}

} // namespace

// Edit and GetNamedValues of a class must use the same form, since the form supplies both the
// fields shown and the names given to the values. The pairs below follow the same pattern.
int CThermalCapInterior::Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) {
    return EditItem(*this, kThermalCapInteriorDlg, context, ui, parentWindow);
}

std::vector<CNamedValue> CThermalCapInterior::GetNamedValues() const {
    return NamedValues(*this, kThermalCapInteriorDlg);
}

// Shows the same control as the interior item, but its form refuses values under 0.1.
int CAccLayer::Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) {
    return EditItem(*this, kAccLayerDlg, context, ui, parentWindow);
}

std::vector<CNamedValue> CAccLayer::GetNamedValues() const {
    return NamedValues(*this, kAccLayerDlg);
}

// Has no ValuesOf or TakeValues of its own, so EditItem picks the U-value templates.
int CConstruction::Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) {
    return EditItem(*this, kConstructionDlg, context, ui, parentWindow);
}

std::vector<CNamedValue> CConstruction::GetNamedValues() const {
    return NamedValues(*this, kConstructionDlg);
}

// Differs from the construction dialog in template and help topic; field and range are the same.
int CDoorType::Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) {
    return EditItem(*this, kDoorTypeDlg, context, ui, parentWindow);
}

std::vector<CNamedValue> CDoorType::GetNamedValues() const {
    return NamedValues(*this, kDoorTypeDlg);
}

int CWindowType::Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) {
    return EditItem(*this, kWindowTypeDlg, context, ui, parentWindow);
}

// Yields one entry, named "U-verdi" as for constructions and doors.
std::vector<CNamedValue> CWindowType::GetNamedValues() const {
    return NamedValues(*this, kWindowTypeDlg);
}

// The overloads for CWindowFrame win over the U-value templates, which would also fit but would
// leave out the edge value.
int CWindowFrame::Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) {
    return EditItem(*this, kWindowFrameDlg, context, ui, parentWindow);
}

std::vector<CNamedValue> CWindowFrame::GetNamedValues() const {
    return NamedValues(*this, kWindowFrameDlg);
}

// The one factor is limited to the range 0 to 1.
int CUnheatedZone::Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) {
    return EditItem(*this, kUnheatedZoneDlg, context, ui, parentWindow);
}

std::vector<CNamedValue> CUnheatedZone::GetNamedValues() const {
    return NamedValues(*this, kUnheatedZoneDlg);
}

int CGroundCondition::Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) {
    return EditItem(*this, kGroundConditionDlg, context, ui, parentWindow);
}

// Yields two entries, heat capacity before conductivity.
std::vector<CNamedValue> CGroundCondition::GetNamedValues() const {
    return NamedValues(*this, kGroundConditionDlg);
}

// Overloads such as this class's ValuesOf must stand before EditItem and NamedValues; declared
// after them in the unnamed namespace, they would not be found from inside those templates.
int CEdgeInsulation::Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) {
    return EditItem(*this, kEdgeInsulationDlg, context, ui, parentWindow);
}

std::vector<CNamedValue> CEdgeInsulation::GetNamedValues() const {
    return NamedValues(*this, kEdgeInsulationDlg);
}

// perMonth is 1 here, so the button copies a single January factor to the other eleven months.
int CConstShading::Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) {
    return EditItem(*this, kConstShadingDlg, context, ui, parentWindow);
}

// Yields twelve entries with one label, which only the month appended by NamedValues keeps apart.
std::vector<CNamedValue> CConstShading::GetNamedValues() const {
    return NamedValues(*this, kConstShadingDlg);
}

// Here the button copies January's pair, so the two columns stay separate.
int CVarShading::Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) {
    return EditItem(*this, kVarShadingDlg, context, ui, parentWindow);
}

// Yields 24 entries, two in a row for each month, the factor not in use before the one in use.
std::vector<CNamedValue> CVarShading::GetNamedValues() const {
    return NamedValues(*this, kVarShadingDlg);
}
