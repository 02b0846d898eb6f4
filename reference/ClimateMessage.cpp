// reference/ClimateMessage.cpp: the climate code's message boxes.
#include "reference/ClimateMessage.h"

#include "reference/ClimateList.h"
#include "ui/Wnd.h"

// Gives climate messages one caption and an OK button, and settles a question note's text before
// its visibility.
void ShowClimateMessage(IMessageBox& messages, const std::string& text, MessageIcon icon) {
    messages.Show(text, "TERVAK", MessageButtons::Ok, icon);
}

void ShowLocationNote(CWnd& note, const CClimateList& list) {
    if (!list.MaySaveFile()) {
        note.SetWindowText(kLocationNotSavedNote);
    }
    // Tested after the text is set; an empty note is hidden.
    note.ShowWindow(!note.GetWindowText().empty());
}
