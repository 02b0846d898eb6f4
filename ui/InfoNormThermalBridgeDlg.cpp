// ui/InfoNormThermalBridgeDlg.cpp: the thermal-bridge value dialog.
#include "ui/InfoNormThermalBridgeDlg.h"

#include "ui/DataExchange.h"
#include "ui/DecimalComma.h"
#include "ui/ListCtrl.h"
#include "ui/UiContext.h"

namespace {

constexpr int kListId = 1894;

constexpr CControlTemplate kControls[] = {
    {kListId, ControlKind::ListView, "", kSingleSel | kFullRowSelect | kShowSelAlways, Dlu(7, 7, 477, 109)},
    {IDOK, ControlKind::DefPushButton, "OK"},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
    {IDC_STATIC, ControlKind::Static,
     "I utgangspunktet skal disse verdiene brukes ved evaluering mot byggeforskrifter. Verdiene er hentet "
     "fra "
     "tillegg A i NS 3031:2014. Hvis du bruker andre verdier må disse dokumenteres."},
};

constexpr CDialogTemplate kTemplate{
    552, "Standardverdier for normalisert kuldebroverdi", {491, 146}, kControls};

struct Row {
    const char* description;
    float value; // [W/(m²K)]
};

constexpr Row kRows[] = {
    {"Bygning med bæresystem i tre", 0.05f},
    {"Bygning med bæresystem i betong, mur eller stål og 10 cm kuldebrobryter i fasade", 0.09f},
    {"Bygning med bæresystem i betong, mur eller stål og 5 cm kuldebrobryter i fasade", 0.12f},
};

constexpr const char* kNoRowChosen = "Du må velge en av kuldebroverdiene over.";

} // namespace

CInfoNormThermalBridgeDlg::CInfoNormThermalBridgeDlg(CUiContext& ui, CWnd* parentWindow)
    : CHlpDlg(ui, kTemplate, parentWindow) {
    AppendHelpTopic("::/html/infothermalbridge.htm");
}

void CInfoNormThermalBridgeDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kListId, list);
    if (dx.saveAndValidate || list->GetColumnCount() > 0) {
        return;
    }
    list->InsertColumn(0, "Beskrivelse", ColumnAlign::Left, 500);
    list->InsertColumn(1, "Normalisert kuldebroverdi", ColumnAlign::Right, 140);
    int index = 0;
    for (const Row& row : kRows) {
        list->InsertItem(index, row.description);
        list->SetItemText(index, 1, FormatFloatComma(row.value, 2));
        ++index;
    }
}

void CInfoNormThermalBridgeDlg::OnOK() {
    const int mark = list ? list->GetSelectionMark() : -1;
    if (mark < 0 || mark >= static_cast<int>(std::size(kRows))) {
        Ui().ShowMessage(kNoRowChosen);
        return;
    }
    value = kRows[mark].value;
    EndDialog(IDOK);
}
