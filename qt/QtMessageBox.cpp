// qt/QtMessageBox.cpp: icons, button texts, default and escape answers.
#include "qt/QtMessageBox.h"

#include "qt/QtConvert.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace {

// Shows a modal message box and returns the model's answer for the button chosen. Show makes long
// words breakable, adds one button per answer with the text and role from this table, and marks
// the default and escape buttons. It keeps each button paired with its answer, so that the clicked
// one can be turned back into an answer afterwards.
struct CButtonText {
    MessageAnswer answer;
    const char* text;
    QMessageBox::ButtonRole role;
};

constexpr CButtonText kButtonTexts[] = {
    {MessageAnswer::Ok, "OK", QMessageBox::AcceptRole},
    {MessageAnswer::Cancel, "Avbryt", QMessageBox::RejectRole},
    {MessageAnswer::Yes, "Ja", QMessageBox::YesRole},
    {MessageAnswer::No, "Nei", QMessageBox::NoRole},
    {MessageAnswer::Retry, "Prøv igjen", QMessageBox::AcceptRole},
};

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A word longer than this many characters, such as a long file name, may break anywhere after
// them: a box shows the whole text within its width.
constexpr qsizetype kLongestUnbrokenRun = 40;
// Invisible in the text, but a line may break at it.
constexpr char16_t kZeroWidthSpace = u'\u200B';

QString WithBreaksInLongWords(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    qsizetype run = 0;
    for (const QChar c : text) {
        // A zero-width space already in the text counts as a break, like white space, and starts
        // the count afresh.
        const bool breaks = c.isSpace() || c == kZeroWidthSpace;
        // A word of 100 letters gets breaks before its 41st and 81st letters, giving runs of 40,
        // 40 and 20. A low surrogate is never parted from the high one before it; the break then
        // waits for the next character.
        if (!breaks && run >= kLongestUnbrokenRun && !c.isLowSurrogate()) {
            shown += kZeroWidthSpace;
            run = 0;
        }
        shown += c;
        run = breaks ? 0 : run + 1;
    }
    return shown;
}

const CButtonText& TextOf(MessageAnswer answer) {
    for (const CButtonText& button : kButtonTexts) {
        if (button.answer == answer) {
            return button;
        }
    }
    // An answer missing from the table gets the OK button's text and role.
    return kButtonTexts[0];
}

} // namespace

MessageAnswer EscapeAnswer(MessageButtons buttons) {
    // The order matters: where both buttons exist, Cancel wins over No. With neither, the first
    // button answers for Escape.
    for (MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::No}) {
        if (HasButton(buttons, answer)) {
            return answer;
        }
    }
    return FirstButton(buttons);
}

MessageAnswer CQtMessageBox::Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                                  MessageIcon icon) {
    QMessageBox box(ToQtIcon(icon), ToQString(caption), WithBreaksInLongWords(ToQString(text)),
                    QMessageBox::NoButton, QApplication::activeWindow());
    // Otherwise Qt guesses the format, and a text that looks like HTML would be shown as markup
    // instead of as written.
    box.setTextFormat(Qt::PlainText);
    std::vector<std::pair<QPushButton*, MessageAnswer>> answers;
    for (MessageAnswer answer : ButtonAnswers(buttons)) {
        const CButtonText& button = TextOf(answer);
        // The box owns its buttons, so these pointers hold only as long as the box does. The
        // table's texts are read as UTF-8, which the "ø" depends on.
        answers.emplace_back(box.addButton(QString::fromUtf8(button.text), button.role), answer);
        if (answer == DefaultButton(buttons)) {
            box.setDefaultButton(answers.back().first);
        }
        if (answer == EscapeAnswer(buttons)) {
            box.setEscapeButton(answers.back().first);
        }
    }
    box.exec();
    for (const auto& [button, answer] : answers) {
        if (box.clickedButton() == button) {
            return answer;
        }
    }
    // Reached when the box closed without one of the listed buttons; the caller then gets the same
    // answer as for Escape.
    return EscapeAnswer(buttons);
}
