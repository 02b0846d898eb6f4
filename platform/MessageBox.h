// platform/MessageBox.h: modal message boxes, the way the program tells the user and asks.
#pragma once

#include <string>
#include <vector>

// YesNoDefaultNo: "Ja" and "Nei" as YesNo, with "Nei" the default, for a question whose "Ja"
// gives up someone's work.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoDefaultNo, YesNoCancel, RetryCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

class IMessageBox {
public:
    virtual ~IMessageBox();
    // Shows `text` (UTF-8) under `caption` and waits for one of the buttons of `buttons`.
    virtual MessageAnswer Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                               MessageIcon icon) = 0;
};

// The answers of a set of buttons, in the order they stand.
std::vector<MessageAnswer> ButtonAnswers(MessageButtons buttons);
// The answer of the first button of a set.
MessageAnswer FirstButton(MessageButtons buttons);
// The answer of the default button of a set: what Enter chooses. The first button, except "Nei"
// of YesNoDefaultNo.
MessageAnswer DefaultButton(MessageButtons buttons);
// Whether `answer` is one of the buttons of `buttons`.
bool HasButton(MessageButtons buttons, MessageAnswer answer);
