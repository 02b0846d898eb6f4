// reference/ClimateMessage.cpp: the climate code's message boxes.
#include "reference/ClimateMessage.h"

void ShowClimateMessage(IMessageBox& messages, const std::string& text, MessageIcon icon) {
    messages.Show(text, "TERVAK", MessageButtons::Ok, icon);
}
