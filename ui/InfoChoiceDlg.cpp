// ui/InfoChoiceDlg.cpp: the dialogs of typical values to choose from.
#include "ui/InfoChoiceDlg.h"

#include "ui/DataExchange.h"
#include "ui/DecimalComma.h"
#include "ui/ListCtrl.h"
#include "ui/UiContext.h"

// Fills a two-column list from a table of rows and gives back the value of the row the user
// accepts. The list keeps the table's order, so a list index is also an index into `choice.rows`.
// `choice` is held by reference and must outlive the dialog.
CInfoChoiceDlg::CInfoChoiceDlg(CUiContext& ui, const CInfoChoice& choice, CWnd* parentWindow)
    : CHlpDlg(ui, choice.dialogTemplate, parentWindow), choice(choice) {
    AppendHelpTopic(choice.helpTopic);
}

void CInfoChoiceDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, choice.listId, list);
    // Existing columns show that the list is already filled; a second load would otherwise add the
    // rows twice.
    if (dx.saveAndValidate || list->GetColumnCount() > 0) {
        return;
    }
    list->InsertColumn(0, "Beskrivelse", ColumnAlign::Left, 500);
    list->InsertColumn(1, choice.valueHeader, ColumnAlign::Right, 140);
    int index = 0;
    for (const CInfoChoiceRow& row : choice.rows) {
        list->InsertItem(index, row.description);
        list->SetItemText(index, 1, FormatFloatComma(row.value, 2));
        ++index;
    }
}

void CInfoChoiceDlg::OnOK() {
    // The mark is -1 without a chosen row; then the dialog stays open and `value` is unchanged.
    const int mark = list ? list->GetSelectionMark() : -1;
    if (mark < 0 || mark >= static_cast<int>(choice.rows.size())) {
        Ui().ShowMessage(choice.noRowMessage);
        return;
    }
    value = choice.rows[static_cast<std::size_t>(mark)].value;
    EndDialog(IDOK);
}
