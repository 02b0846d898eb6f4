// import/IFCImportCompleteDlg.cpp: the closing words of the IFC import.
#include "import/IFCImportCompleteDlg.h"

#include "ui/ItemsCtrl.h"

namespace {

// Builds the closing window of an import: fixed advice on which inputs to check, then a list of
// the entries the caller passes in. The table fixes the controls and their order, the constructor
// keeps the strings, and OnInitDialog copies them into the list box. An empty vector hides both
// the list and the label above it, so only the fixed advice stays.
constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static,
     "TERVAK henter stort sett oppbygningen av bygningskroppen fra IFC-filen. Andre inndataverdier settes til  "
     "standardverdier etter valgt bygningskategori (verdiene er i henhold til NS3031). Følgende inndataverdier bør "
     "sjekkes:"},
    {IDC_STATIC, ControlKind::Static, "Alle verdier på siden Energikilder (andeler, virkningsgrader og energipris)"},
    {IDC_STATIC, ControlKind::Static, "Infiltrasjon og driftsdager for alle rom/soner."},
    {IDC_STATIC, ControlKind::Static,
     "Konstruksjonsdata (Uverdi og varmelagringsevne) for bygningselementer (tak. vegg gulv)"},
    {IDC_STATIC, ControlKind::Static, "Uverdier og solskjermingsdata for vinduer."},
    {IDC_STATIC, ControlKind::Static,
     "Effekter, varmetilskudd og driftstid for belysning, teknisk utstyr, vannoppvarming og personer"},
    {IDC_STATIC, ControlKind::Static, "Luftmengder, komponenter og driftstid for ventilasjonsanlegg"},
    {IDC_STATIC, ControlKind::Static, "Settpunktstemperatur, effekt og driftstid for oppvarmingsanlegg"},
    {CIFCImportCompleteDlg::kMissingLabel, ControlKind::Static,
     "Følgende verdier og elementer må legges inn eller kontrolleres:"},
    {CIFCImportCompleteDlg::kMissingList, ControlKind::ListBox, ""},
    {IDOK, ControlKind::DefPushButton, "OK"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{543, "Importering fullført", {300, 260}, kControls};

} // namespace

// The strings are taken by value and moved into the member. Inside the body `missing` means the
// moved-from parameter, so code added there must use this->missing.
CIFCImportCompleteDlg::CIFCImportCompleteDlg(CUiContext& ui, CWnd* parentWindow, std::vector<std::string> missing)
    : CHlpDlg(ui, kTemplate, parentWindow), missing(std::move(missing)) {
    AppendHelpTopic("::/html/ifcimport.htm");
}

// Without missing values the list and its label are not shown.
bool CIFCImportCompleteDlg::OnInitDialog() {
    const bool result = CHlpDlg::OnInitDialog();
    // The cast relies on the kMissingList row of kControls being a ListBox, so row and cast must
    // change together.
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kMissingList));
    for (const std::string& value : missing) {
        list->AddString(value);
    }
    list->ShowWindow(!missing.empty());
    GetDlgItem(kMissingLabel)->ShowWindow(!missing.empty());
    return result;
}
