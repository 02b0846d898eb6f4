// reference/DatabaseEditorQuestions.h: what the database editors ask before they close on changes.
#pragma once

class CUiContext;

inline constexpr const char* kSaveChangesQuestion = "Vil du lagre forandringene i databasen?";

// kSaveChangesQuestion (Yes, No, Cancel): 1 save, 0 close without saving, -1 stay in the editor.
int AskToSaveChanges(CUiContext& ui);
// "Forandringene i databasen vil gå tapt, ønsker du å fortsette?" (Yes, No): true on Yes.
bool AskToDropChanges(CUiContext& ui);

// The refusal of a command that needs a selected entry.
inline constexpr const char* kChooseListEntry = "Velg et element i listeboksen";
