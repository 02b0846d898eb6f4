// reference/SaveUserDefDatabaseDlg.cpp: the path of the user-defined values' file.
#include "reference/SaveUserDefDatabaseDlg.h"

#include "ui/BrowseEdit.h"
#include "ui/DataExchange.h"
#include "ui/UiContext.h"

namespace {

// Asks for the file that is to hold the user-defined values, typed in directly or found with the
// browse button. The edit and `path` are tied together in `DoDataExchange`, and `OnOK` brings the
// text into `path` before checking it. The caller reads `path` after the dialog has returned IDOK.
constexpr int kMaxPathChars = 1048;

constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static,
     "Det er foreløpig ikke lagret noen egendefinerte verdier.\nDe egendefinerte verdiene må lagres i en "
     "fil.\nDu må legge filen på et område hvor du har skrivetillatelse (f.eks. under mine dokumenter)."},
    {IDC_STATIC, ControlKind::Static,
     "Du kan legge inn stien direkte i tekstfeltet under eller bruke søk for å navigere til ønsket katalog."},
    {IDC_STATIC, ControlKind::Static, "Sti til fil med egendefinerte verdier:"},
    {kUserDefPathId, ControlKind::Edit},
    {kUserDefBrowseId, ControlKind::PushButton, "Søk...", kSameRow},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{0, "Lagring av egendefinerte verdier", {300, 120}, kControls};

} // namespace

CSaveUserDefDatabaseDlg::CSaveUserDefDatabaseDlg(CUiContext& ui, CWnd* parentWindow)
    : CHlpDlg(ui, kTemplate, parentWindow) {
    On(kUserDefBrowseId, Notification::Clicked, &CSaveUserDefDatabaseDlg::OnBrowse);
}

void CSaveUserDefDatabaseDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kUserDefPathId, path);
    DDV_MaxChars(dx, path, kMaxPathChars);
}

void CSaveUserDefDatabaseDlg::OnBrowse() {
    // Works on the edit by its id; `path` is not passed, and gets the edit's text when `OnOK`
    // calls `UpdateData(true)`.
    BrowseIntoEdit(*this, kUserDefPathId, "DAT", "*.dat|*.dat||");
}

void CSaveUserDefDatabaseDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    // Only an empty text is refused here. A bare file name such as the initial "egendefinert.dat"
    // passes, and `CUserDefDatabase::ChooseFile` resolves it to a full path and tries to read it.
    if (path.empty()) {
        Ui().ShowMessage("Du må legge inn sti og filnavn");
        return;
    }
    EndDialog(IDOK);
}
