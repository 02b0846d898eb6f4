// app/UnattendedMessageBox.cpp: message boxes written out and answered by their default button.
#include "app/UnattendedMessageBox.h"

#include <algorithm>

// Writes each box to the stream or, while holding, keeps it in a list, and answers either way with
// the default button. The error flag is set when the box is shown, so held boxes count too.
// WriteHeld and TakeHeld both empty the list and end holding.
MessageAnswer CUnattendedMessageBox::Show(const std::string& text, const std::string& caption,
                                          MessageButtons buttons, MessageIcon icon) {
    if (holding) {
        held.push_back({caption, text});
    } else {
        out << caption << ": " << text << '\n' << std::flush;
    }
    if (icon == MessageIcon::Warning || icon == MessageIcon::Error) {
        metError = true;
    }
    return DefaultButton(buttons);
}

void CUnattendedMessageBox::WriteHeld() {
    for (const CLine& line : held) {
        out << line.caption << ": " << line.text << '\n';
    }
    out << std::flush;
    held.clear();
    holding = false;
}

std::vector<std::string> CUnattendedMessageBox::TakeHeld() {
    std::vector<std::string> texts;
    for (CLine& line : held) {
        std::replace(line.text.begin(), line.text.end(), '\n', ' ');
        // The texts can be moved out because the list is cleared after the loop.
        texts.push_back(std::move(line.text));
    }
    held.clear();
    holding = false;
    return texts;
}
