// qt/QtEditBinding.cpp: typing reaches the model as changes of the text.
#include "qt/QtEditBinding.h"

#include "qt/QtConvert.h"
#include "qt/QtKeys.h"
#include "ui/Edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <algorithm>

namespace {

// What the widget handles itself: the field's editing keys, Enter where it makes a new line,
// and typed characters.
bool IsTextKey(const QKeyEvent& event, bool multiLine, bool wantReturn) {
    if (event.modifiers() & Qt::AltModifier) {
        return false;
    }
    if (IsTextEditingKey(ToKeyEvent(event), multiLine)) {
        return true;
    }
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        return multiLine && wantReturn;
    }
    const QString text = event.text();
    return !(event.modifiers() & Qt::ControlModifier) && !text.isEmpty() && text[0].isPrint();
}

QString CodePoints(const QList<uint>& points, qsizetype from, qsizetype count) {
    QString text;
    for (qsizetype i = from; i < from + count; ++i) {
        text += QString::fromUcs4(reinterpret_cast<const char32_t*>(&points[i]), 1);
    }
    return text;
}

} // namespace

int Utf16Index(const QString& text, int index) {
    int position = 0;
    for (int passed = 0; passed < index && position < text.size(); ++passed) {
        position += text[position].isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
    }
    return position;
}

CQtEditBinding::CQtEditBinding(CQtWindowHost& host, CEdit& edit, QWidget* parentArea)
    : CQtBinding(host, edit,
                 edit.IsMultiLine() ? static_cast<QWidget*>(new QPlainTextEdit(parentArea))
                                    : static_cast<QWidget*>(new QLineEdit(parentArea))),
      edit(edit), line(qobject_cast<QLineEdit*>(Widget())), block(qobject_cast<QPlainTextEdit*>(Widget())) {
    if (line) {
        connect(line, &QLineEdit::textEdited, this, &CQtEditBinding::OnUserEdit);
    } else {
        block->setTabChangesFocus(true);
        connect(block, &QPlainTextEdit::textChanged, this, &CQtEditBinding::OnUserEdit);
    }
}

bool CQtEditBinding::IsNativeKey(const QKeyEvent& event) const {
    return IsTextKey(event, block != nullptr, edit.WantsKey(CKeyEvent{Key::Enter}));
}

QString CQtEditBinding::WidgetText() const {
    return line ? line->text() : block->toPlainText();
}

void CQtEditBinding::OnUserEdit() {
    const QList<uint> before = ToQString(edit.GetWindowText()).toUcs4();
    const QList<uint> after = WidgetText().toUcs4();
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const qsizetype removedEnd = before.size() - suffix;
    const QString typed = CodePoints(after, prefix, after.size() - suffix - prefix);
    if (typed.isEmpty() && removedEnd == prefix) {
        return;
    }
    UserInput(
        [&] {
            edit.SetSel(static_cast<int>(prefix), static_cast<int>(removedEnd));
            typed.isEmpty() ? edit.UserDelete() : edit.UserType(ToUtf8(typed));
        },
        {WndAspect::Text, WndAspect::Selection});
}

void CQtEditBinding::Sync(WndAspect aspect) {
    const QString text = ToQString(edit.GetWindowText());
    if (aspect == WndAspect::Text && WidgetText() != text) {
        line ? line->setText(text) : block->setPlainText(text);
        Sync(WndAspect::Selection); // a new text puts the caret where the model has it
    } else if (aspect == WndAspect::Selection) {
        const int start = Utf16Index(text, edit.GetSelStart());
        const int end = Utf16Index(text, edit.GetSelEnd());
        if (line && start == end) {
            line->setCursorPosition(start);
        } else if (line) {
            line->setSelection(start, end - start);
        } else {
            QTextCursor cursor = block->textCursor();
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            block->setTextCursor(cursor);
        }
    } else if (aspect == WndAspect::Format) {
        // The model keeps the limit: code may set a longer text than the user may type.
        line ? line->setReadOnly(edit.IsReadOnly()) : block->setReadOnly(edit.IsReadOnly());
    } else {
        CQtBinding::Sync(aspect);
    }
}
