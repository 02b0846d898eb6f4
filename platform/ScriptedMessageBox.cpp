// platform/ScriptedMessageBox.cpp: the scripted message box.
#include "platform/ScriptedMessageBox.h"

#include <stdexcept>

// Takes the answer from the front of the queue, or the default button when none is queued, and
// logs the box together with that answer.
MessageAnswer CScriptedMessageBox::Show(const std::string& text, const std::string& caption,
                                        MessageButtons buttons, MessageIcon icon) {
    MessageAnswer answer = DefaultButton(buttons);
    if (!answers.empty()) {
        answer = answers.front();
        if (!HasButton(buttons, answer)) {
            throw std::logic_error("queued answer is no button of the box \"" + text + "\"");
        }
        // Removed only after the check, so a rejected answer stays queued and its box goes
        // unlogged.
        answers.pop_front();
    }
    log.push_back({caption, text, buttons, icon, answer});
    return answer;
}
