// app/ImportNoticeDlg.cpp: the notice after an import of an older program's input file.
#include "app/ImportNoticeDlg.h"

namespace {

// Lays out a fixed notice of two paragraphs, a default OK button and a help button as one constant
// template. The dialog registers no handlers of its own: it hands the template to its base class
// and then names the help topic.
constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static,
     "På grunn av forskjeller i inndatamodell mellom TERVAK og BRELK/ORV er det nødvendig å gå gjennom de "
     "importerte elementene."},
    {IDC_STATIC, ControlKind::Static,
     "I kommentarfeltet er det lagt inn importmeldinger for elementer der importerte inndata er modifisert "
     "eller ikke støttes i TERVAK."},
    {IDOK, ControlKind::DefPushButton, "OK"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{567, "Importering fullført", {260, 90}, kControls};

} // namespace

CImportNoticeDlg::CImportNoticeDlg(CUiContext& ui, CWnd* parentWindow)
    : CHlpDlg(ui, kTemplate, parentWindow) {
    AppendHelpTopic("::/html/import.htm");
}
