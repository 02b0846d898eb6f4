// reference/ReconciliationDlg.cpp: the question's text with its values, and no way out but OK.
#include "reference/ReconciliationDlg.h"

#include "ui/UiContext.h"

namespace {

// Each "%s" in turn replaced by the next value; the values' own text is not searched.
std::string FillPlaceholders(std::string text, const std::vector<std::string>& values) {
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t at = text.find("%s", from);
        if (at == std::string::npos) {
            break;
        }
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return text;
}

} // namespace

CReconciliationDlg::CReconciliationDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate,
                                       std::vector<std::string> textValues, CWnd* parentWindow)
    : CHlpDlg(ui, dialogTemplate, parentWindow), textValues(std::move(textValues)) {}

int CReconciliationDlg::DoModal() {
    if (!Ui().IsUnattended()) {
        return CHlpDlg::DoModal();
    }
    Ui().ShowMessage(DescribeFirstChoice(), MessageButtons::Ok, MessageIcon::Information);
    return IDOK;
}

std::string CReconciliationDlg::GetQuestion() const {
    std::string question;
    for (const CControlTemplate& control : GetTemplate().controls) {
        if (control.id == kReconciliationTextId) {
            question = FillPlaceholders(std::string(control.caption), textValues);
        }
    }
    question.erase(question.find_last_not_of(' ') + 1);
    return question;
}

std::string CReconciliationDlg::DescribeFirstChoice() const {
    std::string_view firstChoice;
    for (const CControlTemplate& control : GetTemplate().controls) {
        if (control.kind == ControlKind::RadioButton && firstChoice.empty()) {
            firstChoice = control.caption;
        }
    }
    return GetQuestion() + " Valgt: " + std::string(firstChoice);
}

bool CReconciliationDlg::OnInitDialog() {
    CWnd* text = GetDlgItem(kReconciliationTextId);
    text->SetWindowText(FillPlaceholders(text->GetWindowText(), textValues));
    return CHlpDlg::OnInitDialog();
}
