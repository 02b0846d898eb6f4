// reference/ReconciliationDlg.cpp: the item named in the question, and no way out but OK.
#include "reference/ReconciliationDlg.h"

#include "reference/DatabaseItem.h"

namespace {

// Each "%s" in turn replaced by the next value; the values' own text is not searched.
std::string FillPlaceholders(std::string text, std::initializer_list<std::string_view> values) {
    std::size_t from = 0;
    for (std::string_view value : values) {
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
                                       const CDatabaseItem& projectItem, std::string_view listCaption,
                                       CWnd* parentWindow)
    : CHlpDlg(ui, dialogTemplate, parentWindow), itemName(projectItem.GetName()), listCaption(listCaption) {}

bool CReconciliationDlg::OnInitDialog() {
    CWnd* text = GetDlgItem(kReconciliationTextId);
    text->SetWindowText(FillPlaceholders(text->GetWindowText(), {itemName, listCaption}));
    return CHlpDlg::OnInitDialog();
}
