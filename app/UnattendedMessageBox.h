// app/UnattendedMessageBox.h: message boxes of a start that nobody watches.
#pragma once

#include "platform/MessageBox.h"

#include <ostream>

// Writes each box as one line ("TERVAK: <text>", line breaks of the text as spaces) to `out`
// and answers with its default button, the first of its set. A box with a warning or error icon
// counts as an error the run met.
class CUnattendedMessageBox : public IMessageBox {
public:
    explicit CUnattendedMessageBox(std::ostream& out) : out(out) {}

    MessageAnswer Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                       MessageIcon icon) override;
    bool MetError() const { return metError; }

private:
    std::ostream& out;
    bool metError = false;
};
