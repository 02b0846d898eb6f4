// reference/ReconciliationReplaceDlg.h: the question about project data the program lacks: add them, or take
// something else in their place.
#pragma once

#include "reference/ReconciliationDlg.h"

class CComboBox;

// The two choices, the note of the first and the combo box of the second.
constexpr int kAddChoiceId = 1185;
constexpr int kAddNoteId = 1277;
constexpr int kOtherChoiceId = 1184;
constexpr int kOtherComboId = 1183;

// Choice 0 adds the project's data to the program's; choice 1 takes what is chosen in the combo
// box instead (OK refuses without a choice there). The note of choice 0 and the combo box are
// enabled only while their choice is made.
class CReconciliationReplaceDlg : public CReconciliationDlg {
protected:
    CReconciliationReplaceDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate,
                              std::vector<std::string> textValues, CWnd* parentWindow);

    // Appends what may be chosen to the combo box, each entry with its object as the data.
    virtual void FillChoices(CComboBox& choices) const = 0;
    // The data of the entry chosen with choice 1; null otherwise.
    void* GetChosen() const { return chosen; }

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    void OnChoice();
    void EnableForChoice(int selected);

    CComboBox* combo = nullptr;
    void* chosen = nullptr; // link: the data of the chosen entry, not owned
};
