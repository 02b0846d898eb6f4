// reference/DatabaseMessage.h: how the component database tells the user something.
#pragma once

#include "platform/MessageBox.h"

#include <string>

// A message box with the program's caption and an OK button.
void ShowDatabaseMessage(IMessageBox& messages, const std::string& text);
