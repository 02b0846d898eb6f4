// platform/MessageBox.cpp: the button sets of message boxes.
#include "platform/MessageBox.h"

#include <algorithm>

// Maps each button set to its answers, and derives the first button, the default and the
// membership test from that one list. A new set therefore needs its case in ButtonAnswers, and one
// in DefaultButton if its default is not the first.
IMessageBox::~IMessageBox() = default;

std::vector<MessageAnswer> ButtonAnswers(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return {MessageAnswer::Ok};
    case MessageButtons::OkCancel:
        return {MessageAnswer::Ok, MessageAnswer::Cancel};
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo:
        return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::YesNoCancel:
        return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    case MessageButtons::RetryCancel:
        return {MessageAnswer::Retry, MessageAnswer::Cancel};
    }
    // Reached only by a value outside the enumeration; the list stays non-empty, which front() in
    // FirstButton needs.
    return {MessageAnswer::Ok};
}

MessageAnswer FirstButton(MessageButtons buttons) {
    return ButtonAnswers(buttons).front();
}

MessageAnswer DefaultButton(MessageButtons buttons) {
    return buttons == MessageButtons::YesNoDefaultNo ? MessageAnswer::No : FirstButton(buttons);
}

bool HasButton(MessageButtons buttons, MessageAnswer answer) {
    const std::vector<MessageAnswer> answers = ButtonAnswers(buttons);
    return std::ranges::find(answers, answer) != answers.end();
}
