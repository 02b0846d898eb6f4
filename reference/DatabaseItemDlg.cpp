// reference/DatabaseItemDlg.cpp: name checks and number fields of the item dialogs.
#include "reference/DatabaseItemDlg.h"

#include "platform/TrimText.h"
#include "reference/DatabaseItem.h"
#include "ui/DataExchange.h"
#include "ui/UiContext.h"

namespace {

// The limit applies to the name as typed, before OnOK trims it.
constexpr int kMaxNameChars = 255;
constexpr int kMonths = 12;

} // namespace

CDatabaseItemDlg::CDatabaseItemDlg(CUiContext& ui, CAppContext& context, const CDatabaseItem& item,
                                   const CDialogTemplate& dialogTemplate, CWnd* parentWindow)
    : CHlpDlg(ui, dialogTemplate, parentWindow), context(context), item(item) {}

void CDatabaseItemDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kItemNameId, name);
    // The length check works on the name that the line above has just read.
    DDV_MaxChars(dx, name, kMaxNameChars);
    DDX_Check(dx, kItemProtectedId, isProtected);
}

void CDatabaseItemDlg::OnOK() {
    // The exchange is virtual, so a values dialog also reads its number fields here, ahead of the
    // name checks.
    if (!UpdateData(true)) {
        return;
    }
    // Stored back into the member, so the code that opened the dialog reads the trimmed name.
    name = TrimWhiteSpace(name);
    if (name.empty()) {
        Ui().ShowMessage("Du må legge inn et navn på elementet");
        GetDlgItem(kItemNameId)->SetFocus();
        return;
    }
    if (!item.IsNameUnique(name, context)) {
        return;
    }
    EndDialog(IDOK);
}

// The form is kept by reference and must outlive the dialog. The values start with one slot per
// field, and a caller that replaces them must keep that count.
CDatabaseItemValuesDlg::CDatabaseItemValuesDlg(CUiContext& ui, CAppContext& context,
                                               const CDatabaseItem& item, const CItemDialogForm& form,
                                               CWnd* parentWindow)
    : CDatabaseItemDlg(ui, context, item, form.dialogTemplate, parentWindow), values(form.fields.size()),
      form(form) {
    AppendHelpTopic(form.helpTopic);
    if (form.perMonth > 0) {
        On(kCopyJanuaryId, Notification::Clicked, &CDatabaseItemValuesDlg::OnCopyJanuary);
    }
}

void CDatabaseItemValuesDlg::DoDataExchange(CDataExchange& dx) {
    CDatabaseItemDlg::DoDataExchange(dx);
    DDX_FloatFields(dx, *this, form.fields, values);
}

void CDatabaseItemValuesDlg::OnCopyJanuary() {
    // Picks up a January value typed just now; if the read fails, nothing is copied.
    if (!UpdateData(true)) {
        return;
    }
    const auto perMonth = static_cast<std::size_t>(form.perMonth);
    for (std::size_t month = 1; month < kMonths; ++month) {
        // With two values per month, April (month 3) fills slots 6 and 7 from slots 0 and 1.
        for (std::size_t k = 0; k < perMonth; ++k) {
            values.at(month * perMonth + k) = values.at(k);
        }
    }
    UpdateData(false);
}
