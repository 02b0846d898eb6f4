// reference/DatabaseEditorQuestions.cpp: the editors' closing questions.
#include "reference/DatabaseEditorQuestions.h"

#include "ui/UiContext.h"

// Turns the answers to the editors' closing questions into results their callers can act on, with
// anything unclear keeping the editor open.
int AskToSaveChanges(CUiContext& ui) {
    switch (ui.ShowMessage(kSaveChangesQuestion, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        return 1;
    case MessageAnswer::No:
        return 0;
    // Only Cancel has a button here; the others are treated like it.
    case MessageAnswer::Ok:
    case MessageAnswer::Cancel:
    case MessageAnswer::Retry:
        return -1;
    }
    return -1;
}

bool AskToDropChanges(CUiContext& ui) {
    return ui.ShowMessage("Forandringene i databasen vil gå tapt, ønsker du å fortsette?",
                          MessageButtons::YesNo) == MessageAnswer::Yes;
}
