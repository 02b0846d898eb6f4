// pages/OperatingSchemeDlg.cpp: the operating-days dialog, and editing an operating scheme with it.
#include "pages/OperatingSchemeDlg.h"

#include "reference/OperatingScheme.h"

namespace {

// Lets the user edit an operating scheme on copies of its name, protected flag and month masks.
// Edit fills the copies before DoModal and writes them back after OK, so Cancel leaves the scheme
// untouched. OnInitDialog binds the calendar to the copied masks, so these must be set before the
// dialog opens.
constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static, "Navn:"},
    {kItemNameId, ControlKind::Edit},
    {kItemProtectedId, ControlKind::CheckBox, "Beskyttet element (kan ikke slettes av bruker)"},
    {kSchemeCalendarId,
     ControlKind::Bitmap,
     "",
     kGroup,
     {},
     -1,
     0,
     CCalendarCtrl::kSheetId,
     CCalendarCtrl::kSheetSize},
    {IDC_STATIC, ControlKind::Static,
     "Klikk på en dato for å skifte mellom driftsdag og helge/feiredag. En dato som er \"nedtrykket\" angir "
     "en driftsdag."},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{274, "Driftsdager (kalender)", {260, 230}, kControls};

} // namespace

COperatingSchemeDlg::COperatingSchemeDlg(CUiContext& ui, CAppContext& context, const CDatabaseItem& item,
                                         CWnd* parentWindow)
    : CDatabaseItemDlg(ui, context, item, kTemplate, parentWindow) {
    AppendHelpTopic("::/html/operating_scheme.htm");
}

bool COperatingSchemeDlg::OnInitDialog() {
    const bool result = CDatabaseItemDlg::OnInitDialog();
    // The base call comes first, so that the dialog's control is there when the calendar takes its
    // place.
    calendar.Init(kSchemeCalendarId, *this, masks, nullptr, 0);
    return result;
}

int COperatingScheme::Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) {
    COperatingSchemeDlg dialog(ui, context, *this, parentWindow);
    dialog.name = GetName();
    dialog.isProtected = GetProtected();
    dialog.masks = monthMasks;
    if (dialog.DoModal() != IDOK) {
        return 0;
    }
    SetName(dialog.name);
    SetProtected(dialog.isProtected);
    monthMasks = dialog.masks;
    // The answer is 1 after every OK, also when nothing was edited.
    return 1;
}
