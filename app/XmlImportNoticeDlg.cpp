// app/XmlImportNoticeDlg.cpp: the notice on the items a project-XML import took.
#include "app/XmlImportNoticeDlg.h"

#include "ui/ItemsCtrl.h"

namespace {

// Builds the import notice from a fixed control template; the constructor keeps the lines, and
// OnInitDialog spreads them over the controls after the base class has run.
constexpr CControlTemplate kControls[] = {
    {CXmlImportNoticeDlg::kHeading, ControlKind::Static, ""},
    {CXmlImportNoticeDlg::kElementList, ControlKind::ListBox, ""},
    {CXmlImportNoticeDlg::kCommentsText, ControlKind::Static, ""},
    {IDOK, ControlKind::DefPushButton, "OK"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{568, "Importering fullført", {420, 220}, kControls};

} // namespace

CXmlImportNoticeDlg::CXmlImportNoticeDlg(CUiContext& ui, CWnd* parentWindow, std::vector<std::string> lines)
    : CHlpDlg(ui, kTemplate, parentWindow), lines(std::move(lines)) {
    AppendHelpTopic("::/html/xmlimport.htm");
}

bool CXmlImportNoticeDlg::OnInitDialog() {
    const bool result = CHlpDlg::OnInitDialog();
    // With one line, front() and back() would be the same text, and with none both calls would be
    // undefined, so the controls keep their template texts.
    if (lines.size() < 2) {
        return result;
    }
    GetDlgItem(kHeading)->SetWindowText(lines.front());
    GetDlgItem(kCommentsText)->SetWindowText(lines.back());
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kElementList));
    // Skips the first and last line: of five lines, indexes 1 to 3 go in the list.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        list->AddString(lines[i]);
    }
    return result;
}
