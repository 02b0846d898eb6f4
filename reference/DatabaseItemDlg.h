// reference/DatabaseItemDlg.h: the dialogs of the component-database items: name, protected flag and
// the item's values.
#pragma once

#include "ui/FloatFields.h"
#include "ui/HlpDlg.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CAppContext;
class CDatabaseItem;

constexpr int kItemNameId = 1111;
constexpr int kItemProtectedId = 2115;
constexpr int kCopyJanuaryId = 2073;

// The base of the item dialogs. OK reads the fields and trims the name of the blanks around it
// (no list or question shows them, so two names apart only by them could not be told apart), then
// refuses a name of blanks only ("Du må legge inn et navn på elementet": an item without a name
// would read back from clipboard text as no item) and a name that the item's list already holds
// (CDatabaseItem::IsNameUnique).
class CDatabaseItemDlg : public CHlpDlg {
public:
    std::string name;
    int isProtected = 0;

protected:
    CDatabaseItemDlg(CUiContext& ui, CAppContext& context, const CDatabaseItem& item,
                     const CDialogTemplate& dialogTemplate, CWnd* parentWindow);

    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    CAppContext& context;
    const CDatabaseItem& item;
};

// What a number-field item dialog is: its template, help topic and fields in reading order.
// `perMonth` > 0 gives it the button "Sett alle måneder lik verdiene for Januar": its fields are
// twelve months of `perMonth` values each, January first.
struct CItemDialogForm {
    const CDialogTemplate& dialogTemplate;
    std::string_view helpTopic;
    std::span<const CFloatField> fields;
    int perMonth = 0;
};

// The item dialogs whose values are number fields checked against fixed ranges: their fields
// show `values` (one per field) and read back into it.
class CDatabaseItemValuesDlg : public CDatabaseItemDlg {
public:
    CDatabaseItemValuesDlg(CUiContext& ui, CAppContext& context, const CDatabaseItem& item,
                           const CItemDialogForm& form, CWnd* parentWindow = nullptr);

    std::vector<float> values;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnCopyJanuary();

    const CItemDialogForm& form;
};
