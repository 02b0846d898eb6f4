// reference/ReconciliationReplaceDlg.h: the question about project data the program lacks: add them, or take
// something else in their place.
#pragma once

#include "reference/ReconciliationDlg.h"

#include <string>

class CComboBox;

// The two choices, the note of the first and the combo box of the second.
constexpr int kAddChoiceId = 1185;
constexpr int kAddNoteId = 1277;
constexpr int kOtherChoiceId = 1184;
constexpr int kOtherComboId = 1183;

// Choice 0 adds the project's data to the program's; choice 1 takes what is chosen in the combo
// box instead (OK refuses without a choice there). The note of choice 0 and the combo box are
// enabled only while their choice is made. A dialog whose data cannot be added offers only
// choice 1, with its fallback entry chosen; a start that nobody watches takes that entry.
class CReconciliationReplaceDlg : public CReconciliationDlg {
protected:
    CReconciliationReplaceDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate,
                              std::vector<std::string> textValues, CWnd* parentWindow);

    // An entry of the combo box: its object and its name.
    struct CChoice {
        void* data = nullptr;
        std::string name;
    };

    // Appends what may be chosen to the combo box, each entry with its object as the data.
    virtual void FillChoices(CComboBox& choices) const = 0;
    // Whether the project's data may be added (choice 0); true unless a dialog says otherwise.
    virtual bool MayAdd() const { return true; }
    // The entry taken in place of data that cannot be added.
    virtual CChoice FallbackChoice() const { return {}; }
    // The data of the entry chosen with choice 1; null otherwise.
    void* GetChosen() const { return chosen; }

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    bool Offers(int id) const override;
    std::string TakeUnattendedAnswer() override;

private:
    void OnChoice();
    void EnableForChoice(int selected);

    CComboBox* combo = nullptr;
    void* chosen = nullptr; // link: the data of the chosen entry, not owned
};
