// reference/ReconciliationDlg.h: what the questions of a project load about its stored data share.
#pragma once

#include "ui/HlpDlg.h"

#include <string>
#include <string_view>
#include <vector>

// The static that names what the question is about.
constexpr int kReconciliationTextId = 1182;

// A question about one item or location read from a project. Its text (control 1182) holds a
// "%s" for each of the values given, in their order; they go there when the dialog opens. The
// question must be answered: Cancel and Escape do nothing, only OK ends it. A program that nobody
// watches (CUiContext::IsUnattended) does not open it: the question and its first choice offered
// go to a message box as "<question> Valgt: <choice>", and it ends with OK on that choice.
class CReconciliationDlg : public CHlpDlg {
public:
    int DoModal() override;
    // 0 or 1 as the dialog's radio buttons say; 0 until the user chose otherwise.
    int GetChoice() const { return choice; }
    // The question with its values, as the dialog asks it (without trailing blanks).
    std::string GetQuestion() const;
    // The question with the answers it offers, after the question where it ends by announcing
    // them (a colon): "... løses på to måter: 'Bruk elementet i databasen' eller 'Legg inn et nytt
    // navn på elementet'."; else after "Du kan velge": "... finnes ikke i databasen. Du kan velge
    // 'Legg klimastedet inn i databasen' eller 'Velg et annet klimasted i databasen'."
    std::string GetQuestionWithChoices() const;

protected:
    CReconciliationDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate,
                       std::vector<std::string> textValues, CWnd* parentWindow);

    bool OnInitDialog() override;
    void OnCancel() override {}
    // Whether the answer of radio button `id` is offered; all are unless a dialog says otherwise.
    // One not offered is disabled, and the dialog starts on the first that is.
    virtual bool Offers(int id) const;
    // Why the answer of radio button `id` is not offered, where the user is to be told; empty
    // otherwise.
    virtual std::string WhyNotOffered(int id) const;
    // Puts WhyNotOffered(`choiceId`), when there is a reason, in place of the note `noteId` that
    // tells what the answer does.
    void ShowWhyNotOffered(int choiceId, int noteId);
    // When nobody watches: takes the answer of `choice` and says what was taken, by default the
    // caption of its radio button.
    virtual std::string TakeUnattendedAnswer();
    // The ids of the radio buttons in the template's order: choice i is the i-th.
    std::vector<int> ChoiceIds() const;
    // The caption of control `id` in the template.
    std::string_view CaptionOf(int id) const;

    int choice = 0;

private:
    int FirstOfferedChoice() const;

    std::vector<std::string> textValues;
};
