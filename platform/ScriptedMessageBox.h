// platform/ScriptedMessageBox.h: message boxes for tests: answers given in advance, every box logged.
#pragma once

#include "platform/MessageBox.h"

#include <deque>
#include <vector>

struct CShownMessage {
    std::string caption;
    std::string text;
    MessageButtons buttons;
    MessageIcon icon;
    MessageAnswer answer;
};

// Answers each box with the next queued answer; with none queued, with the box's default button.
// A queued answer that is not a button of the box throws std::logic_error: the code under test
// showed another box than the test expected.
class CScriptedMessageBox : public IMessageBox {
public:
    MessageAnswer Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                       MessageIcon icon) override;

    void QueueAnswer(MessageAnswer answer) { answers.push_back(answer); }
    const std::vector<CShownMessage>& GetLog() const { return log; }
    // Queued answers not used yet.
    std::size_t GetAnswersLeft() const { return answers.size(); }

private:
    std::deque<MessageAnswer> answers;
    std::vector<CShownMessage> log;
};
