// reference/ClimateMessage.h: how the climate code tells the user something.
#pragma once

#include "platform/MessageBox.h"

#include <string>

// A message box with the program's caption and an OK button.
void ShowClimateMessage(IMessageBox& messages, const std::string& text, MessageIcon icon);
