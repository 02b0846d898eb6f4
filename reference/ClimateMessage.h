// reference/ClimateMessage.h: how the climate code tells the user something.
#pragma once

#include "platform/MessageBox.h"

#include <string>

class CClimateList;
class CWnd;

// A message box with the program's caption and an OK button.
void ShowClimateMessage(IMessageBox& messages, const std::string& text, MessageIcon icon);

// What the questions about a project's location say of the location they would add while the
// climate file is not saved.
inline constexpr const char* kLocationNotSavedNote =
    "Klimafilen kunne ikke leses da TERVAK startet og lagres ikke: klimastedet legges inn bare til TERVAK "
    "avsluttes.";
// Puts kLocationNotSavedNote in the question's `note` while `list` is not saved; `note` is shown
// only when it has a text.
void ShowLocationNote(CWnd& note, const CClimateList& list);
