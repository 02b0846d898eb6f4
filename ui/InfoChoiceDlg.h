// ui/InfoChoiceDlg.h: a dialog that lists typical values with their descriptions, one of which the user
// takes.
#pragma once

#include "ui/HlpDlg.h"

#include <array>
#include <span>
#include <string_view>

class CListCtrl;

struct CInfoChoiceRow {
    const char* description;
    float value;
};

// The controls of such a dialog: the list, OK, Cancel, Help and a note below the list.
constexpr std::array<CControlTemplate, 5> InfoChoiceControls(int listId, std::string_view note) {
    return {{
        {listId, ControlKind::ListView, "", kSingleSel | kFullRowSelect | kShowSelAlways,
         Dlu(7, 7, 477, 109)},
        {IDOK, ControlKind::DefPushButton, "OK"},
        {IDCANCEL, ControlKind::PushButton, "Avbryt"},
        {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
        {IDC_STATIC, ControlKind::Static, note},
    }};
}

// What one such dialog shows.
struct CInfoChoice {
    const CDialogTemplate& dialogTemplate;
    const char* helpTopic;
    int listId;
    const char* valueHeader; // the value column's header
    std::span<const CInfoChoiceRow> rows;
    const char* noRowMessage; // shown by OK without a chosen row
};

// The list shows each row's description and its value with two decimals; OK takes the row of the
// list's selection mark (and refuses without one), Cancel changes nothing.
class CInfoChoiceDlg : public CHlpDlg {
public:
    CInfoChoiceDlg(CUiContext& ui, const CInfoChoice& choice, CWnd* parentWindow = nullptr);

    // The value of the row chosen with OK; 0 until then.
    float GetValue() const { return value; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    const CInfoChoice& choice;
    CListCtrl* list = nullptr;
    float value = 0;
};
