// tests/qt/SampleDialog.cpp: the sample dialog's template and contents.
#include "SampleDialog.h"

#include "platform/Time.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/DateTimeCtrl.h"
#include "ui/Edit.h"
#include "ui/ItemsCtrl.h"
#include "ui/ListCtrl.h"
#include "ui/ProgressCtrl.h"
#include "ui/RichEditCtrl.h"
#include "ui/SliderCtrl.h"
#include "ui/TabCtrl.h"
#include "ui/TreeCtrl.h"

namespace sample {

namespace {

// Builds a dialog from a constant template, fills it with sample data for a building zone and logs
// the notifications it receives. The constructor passes the template to CDialog and registers Note
// for a fixed list of codes; OnInitDialog then finds the controls by id, so the ids and kinds in
// the template must agree with the casts made there. Note logs first and then closes the dialog on
// OK or Cancel. The dial member takes over one static control, paints itself and keeps the points
// clicked.
constexpr CControlTemplate kControls[] = {
    {kTitle, ControlKind::RichEdit, "Sone 1 (kontor)", kReadOnly},
    {IDC_STATIC, ControlKind::Static, "&Navn:"},
    {kName, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "&Oppvarmet areal:"},
    {kArea, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "m²"},
    {IDC_STATIC, ControlKind::Static, "&Bygningskategori:"},
    {kCategory, ControlKind::ComboBox},
    {IDC_STATIC, ControlKind::Static, "&Driftsstart:"},
    {kStart, ControlKind::DateTimePicker},
    {IDC_STATIC, ControlKind::Static, "&Settpunkt:"},
    {kSetPoint, ControlKind::Slider},
    {IDC_STATIC, ControlKind::Static, "°C"},
    {kHeating, ControlKind::GroupBox, "Oppvarming"},
    {kElectric, ControlKind::CheckBox, "&Elektrisk", 0, {}, -1, kHeating},
    {kPanels, ControlKind::RadioButton, "&Panelovner", kGroup, {}, -1, kHeating},
    {kFloor, ControlKind::RadioButton, "&Gulvvarme", 0, {}, -1, kHeating},
    {kDifference, ControlKind::Frame, "", kHidden, {}, -1, kHeating},
    {kTabs, ControlKind::TabControl, "", kGroup},
    {kZones, ControlKind::ListView, "", kFullRowSelect | kShowSelAlways | kCheckBoxes, {}, 0},
    {kCarriers, ControlKind::ListBox, "", 0, {}, 1},
    {kMonths, ControlKind::CheckListBox, "", 0, {}, 1},
    {kTree, ControlKind::TreeView, "", 0, {}, 2},
    {kNote, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, 2},
    {kIcon, ControlKind::Icon, "", 0, {}, -1, 0, 32516, {32, 32}},
    {IDC_STATIC, ControlKind::Static, "Verdiene gjelder for hele sonen og brukes i alle simuleringer."},
    {kLogo, ControlKind::Bitmap, "", 0, {}, -1, 0, 471, {48, 48}},
    {kClock, ControlKind::Static, ""},
    {IDC_STATIC, ControlKind::Static, "Framdrift:"},
    {kProgress, ControlKind::ProgressBar},
    {kCompute, ControlKind::PushButton, "Be&regn"},
    {IDOK, ControlKind::DefPushButton, "OK"},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelp, ControlKind::PushButton, "Hjelp"},
};

// Template and rows have static storage, so a dialog may refer to them for as long as it lives.
constexpr CDialogTemplate kTemplate{9000, "Egenskaper for sone", {260, 300}, kControls};

// The constructor registers a handler for these codes alone; a code added to Notification must be
// added here and to kNames in Name before it can be logged.
constexpr Notification kLogged[] = {Notification::Clicked,     Notification::EditChange,
                                    Notification::SelChanging, Notification::SelChange,
                                    Notification::DoubleClick, Notification::CheckChange,
                                    Notification::ItemChanged, Notification::ColumnClick,
                                    Notification::Scroll,      Notification::DateTimeChange};

// Turns a code into its log word by using its integer value as an index, so kNames must follow the
// order of Notification.
const char* Name(Notification code) {
    constexpr const char* kNames[] = {"none",        "clicked",     "editchange",    "selchanging",
                                      "selchange",   "doubleclick", "checkchange",   "itemchanged",
                                      "columnclick", "scroll",      "datetimechange"};
    // There is no range check: the value must lie between 0 and 10.
    return kNames[static_cast<int>(code)];
}

} // namespace

// Leaves out the labels because they share IDC_STATIC, which can't single out one control. IDOK
// and IDCANCEL are kept.
std::vector<int> TemplateIds() {
    std::vector<int> ids;
    for (const CControlTemplate& line : kControls) {
        if (line.id != IDC_STATIC) {
            ids.push_back(line.id);
        }
    }
    return ids;
}

void CDial::OnPaint(CCanvas& canvas) {
    const CRect face = GetClientRect();
    canvas.SelectPen(CPen{PenStyle::Solid, 2, RGB(60, 60, 60)});
    canvas.SelectBrush(CBrush{BrushStyle::Solid, RGB(250, 250, 235)});
    // The pale face uses one point for both start and end, and comes before the red sector so that
    // the sector lies on top.
    canvas.DrawPie(face, CPoint(face.right, face.Height() / 2), CPoint(face.right, face.Height() / 2));
    canvas.SelectBrush(CBrush{BrushStyle::Solid, RGB(200, 60, 60)});
    const CPoint centre(face.Width() / 2, face.Height() / 2);
    // In a 64 by 64 client area the centre is (32, 32), and the sector's two points are (64, 32)
    // and (32, 0).
    canvas.DrawPie(face, CPoint(face.right, centre.y), CPoint(centre.x, face.top));
}

// Keeps the points in click order, repeats included, and asks for a repaint.
void CDial::OnLButtonDown(CPoint point, unsigned) {
    clicks.push_back(point);
    Invalidate();
}

CSampleDialog::CSampleDialog(CUiContext& ui, CWnd* parentWindow) : CDialog(ui, kTemplate, parentWindow) {
    for (Notification code : kLogged) {
        // The range 0 to 0xFFFF lets one registration per code serve all the template's ids. The
        // handler captures this, so it may run only while the dialog exists.
        OnNotification(0, 0xFFFF, code, [this](CNotify& notify) { Note(notify); });
    }
}

// The entry is written before the dialog closes, so the closing click is logged too. A click on
// kCompute becomes "1050 clicked".
void CSampleDialog::Note(CNotify& notify) {
    log.push_back(std::to_string(notify.id) + " " + Name(notify.code));
    if (notify.id == IDOK && notify.code == Notification::Clicked) {
        OnOK();
    } else if (notify.id == IDCANCEL && notify.code == Notification::Clicked) {
        OnCancel();
    }
}

bool CSampleDialog::OnInitDialog() {
    // The dial is attached to the kClock control before it is given its size.
    dial.SubclassDlgItem(kClock, *this);
    dial.SetClientSize({64, 64});
    // The casts here are unchecked: changing a control's kind in kControls means changing its cast
    // as well.
    auto& category = static_cast<CComboBox&>(*GetDlgItem(kCategory));
    for (const char* name : {"Småhus", "Boligblokk", "Kontorbygg", "Skolebygg"}) {
        category.AddString(name);
    }
    // Indexes count from zero, so 2 is Kontorbygg.
    category.SetCurSel(2);
    static_cast<CEdit&>(*GetDlgItem(kName)).SetWindowText("Kontorfløy");
    static_cast<CEdit&>(*GetDlgItem(kArea)).SetWindowText("1250,0");
    static_cast<CDateTimeCtrl&>(*GetDlgItem(kStart)).SetTime(CTime::FromLocal(2025, 1, 6, 7, 0, 0));
    auto& setPoint = static_cast<CSliderCtrl&>(*GetDlgItem(kSetPoint));
    // The range comes before the position, so that 21 falls inside 15 to 25 when it is set.
    setPoint.SetRange(15, 25);
    setPoint.SetPageSize(2);
    setPoint.SetPos(21);
    static_cast<CButton&>(*GetDlgItem(kPanels)).SetCheck(1);
    auto& tabs = static_cast<CTabCtrl&>(*GetDlgItem(kTabs));
    for (const char* name : {"Soner", "Energibærere", "Struktur"}) {
        // Using the current count as index appends the tab. The tabs get 0, 1 and 2, the numbers
        // that the rows from kZones to kNote carry in the template.
        tabs.InsertItem(tabs.GetItemCount(), name);
    }
    auto& zones = static_cast<CListCtrl&>(*GetDlgItem(kZones));
    zones.InsertColumn(0, "Sone", ColumnAlign::Left, 160);
    zones.InsertColumn(1, "Areal [m²]", ColumnAlign::Right, 90);
    // Only the first entry names std::pair: it fixes the element type, and the other braces
    // convert to it.
    for (const auto& [name, area] :
         {std::pair{"Kontorfløy", "1250,0"}, {"Kantine", "310,5"}, {"Lager", "95,0"}}) {
        const int row = zones.InsertItem(zones.GetItemCount(), name);
        zones.SetItemText(row, 1, area);
        // Rows 0 and 1 are checked and row 2, Lager, is not, so both states occur.
        zones.SetCheck(row, row != 2);
    }
    auto& carriers = static_cast<CListBox&>(*GetDlgItem(kCarriers));
    for (const char* name : {"Elektrisitet", "Fjernvarme", "Bioenergi"}) {
        carriers.AddString(name);
    }
    auto& months = static_cast<CCheckListBox&>(*GetDlgItem(kMonths));
    for (const char* name : {"Januar", "Februar", "Mars"}) {
        months.AddString(name);
    }
    months.SetCheck(1, 1);
    auto& tree = static_cast<CTreeCtrl&>(*GetDlgItem(kTree));
    const HTREEITEM project = tree.InsertItem("Prosjekt");
    const HTREEITEM zone = tree.InsertItem("Sone 1", project);
    tree.InsertItem("Yttervegg mot sør", zone);
    tree.InsertItem("Vindu 1", zone);
    tree.InsertItem("Sone 2", project);
    // Only the project is expanded; the wall and window under Sone 1 stay folded away.
    tree.Expand(project, TreeExpand::Expand);
    auto& progress = static_cast<CProgressCtrl&>(*GetDlgItem(kProgress));
    progress.SetPos(40);
    return CDialog::OnInitDialog();
}

} // namespace sample
