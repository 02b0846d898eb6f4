// reference/DatabaseMessage.cpp: the component database's message boxes.
#include "reference/DatabaseMessage.h"

void ShowDatabaseMessage(IMessageBox& messages, const std::string& text, MessageIcon icon) {
    messages.Show(text, "TERVAK", MessageButtons::Ok, icon);
}
