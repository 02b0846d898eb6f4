// qt/QtMessageBox.h: message boxes on the screen, with Norwegian buttons.
#pragma once

#include "platform/MessageBox.h"

// The box is modal over the window the user works in, shows the icon asked for and the
// buttons "OK", "Avbryt", "Ja", "Nei" and "Prøv igjen"; the default button is DefaultButton's, and
// Escape (or the close box) answers Cancel, else No, else OK, so that every way of closing
// the box gives one of its own answers. A word too long for a line, such as a long file name,
// is broken where it must be, so that the whole text shows within the box.
class CQtMessageBox : public IMessageBox {
public:
    MessageAnswer Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                       MessageIcon icon) override;
};

// The answer a box gives when it is closed without a button.
MessageAnswer EscapeAnswer(MessageButtons buttons);
