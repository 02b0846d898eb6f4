// app/UnattendedMessageBox.cpp: message boxes written out and answered by their default button.
#include "app/UnattendedMessageBox.h"

#include <algorithm>

MessageAnswer CUnattendedMessageBox::Show(const std::string& text, const std::string& caption,
                                          MessageButtons buttons, MessageIcon icon) {
    std::string line = text;
    std::replace(line.begin(), line.end(), '\n', ' ');
    out << caption << ": " << line << '\n' << std::flush;
    if (icon == MessageIcon::Warning || icon == MessageIcon::Error) {
        metError = true;
    }
    return FirstButton(buttons);
}
