// app/UnattendedMessageBox.h: message boxes of a start that nobody watches.
#pragma once

#include "platform/MessageBox.h"

#include <ostream>
#include <string>
#include <vector>

// Writes each box ("TERVAK: <text>", with the text's line breaks: a list stays a list) to `out`
// and answers with its default button (DefaultButton). A box with a warning or error icon
// counts as an error the run met. While held, the boxes are kept instead, so that a caller may
// still decide whether they are written or become the reason of its own message, a single line.
class CUnattendedMessageBox : public IMessageBox {
public:
    explicit CUnattendedMessageBox(std::ostream& out) : out(out) {}

    MessageAnswer Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                       MessageIcon icon) override;
    bool MetError() const { return metError; }

    // Keeps the boxes shown from now on until WriteHeld or TakeHeld.
    void Hold() { holding = true; }
    // Writes the kept boxes and ends holding.
    void WriteHeld();
    // The kept boxes' texts (one line each, line breaks as spaces, without the caption); ends
    // holding, writes nothing.
    std::vector<std::string> TakeHeld();

private:
    struct CLine {
        std::string caption;
        std::string text;
    };

    std::ostream& out;
    bool metError = false;
    bool holding = false;
    std::vector<CLine> held;
};
