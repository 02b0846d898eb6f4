// reference/DatabaseMessage.h: how the component database tells the user something.
#pragma once

#include "platform/MessageBox.h"

#include <string>

// A message box with the program's caption, an OK button and `icon`.
void ShowDatabaseMessage(IMessageBox& messages, const std::string& text,
                         MessageIcon icon = MessageIcon::Warning);

// Why the reconciliation questions do not offer to add an item while the database's file is not
// written.
inline constexpr const char* kNotAddedNote =
    "Kan ikke legges inn: databasefilen kunne ikke leses da TERVAK startet, og databasen lagres ikke.";
