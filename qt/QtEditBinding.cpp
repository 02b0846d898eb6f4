// qt/QtEditBinding.cpp: typing reaches the model as changes of the text.
#include "qt/QtEditBinding.h"

#include "qt/QtConvert.h"
#include "qt/QtKeys.h"
#include "ui/Edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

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

// The number of characters (code points) before UTF-16 position `position` of `text`.
int CodePointIndex(const QString& text, int position) {
    return static_cast<int>(QStringView(text).left(position).toUcs4().size());
}

// True when `after` is `before` with `removed` units at `from` replaced by `added` units.
bool IsReplacement(const QString& before, const QString& after, int from, int removed, int added) {
    if (from < 0 || removed < 0 || added < 0 || from + removed > before.size() || from + added > after.size()) {
        return false;
    }
    return QStringView(before).left(from) == QStringView(after).left(from) &&
           QStringView(before).mid(from + removed) == QStringView(after).mid(from + added);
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
        connect(line, &QLineEdit::textEdited, this, &CQtEditBinding::OnLineEdited);
        connect(line, &QLineEdit::selectionChanged, this, &CQtEditBinding::RememberSelection);
        connect(line, &QLineEdit::cursorPositionChanged, this, &CQtEditBinding::RememberSelection);
    } else {
        block->setTabChangesFocus(true);
        connect(block->document(), &QTextDocument::contentsChange, this, &CQtEditBinding::OnBlockChanged);
    }
}

bool CQtEditBinding::IsNativeKey(const QKeyEvent& event) const {
    return IsTextKey(event, block != nullptr, edit.WantsKey(CKeyEvent{Key::Enter}));
}

QString CQtEditBinding::WidgetText() const {
    return line ? line->text() : block->toPlainText();
}

void CQtEditBinding::RememberSelection() {
    if (line->hasSelectedText()) {
        selectedFrom = line->selectionStart();
        selectedTo = line->selectionEnd();
    } else {
        selectedFrom = selectedTo = line->cursorPosition();
    }
}

// The caret ends behind what was typed, or where a deletion took the text away: before the
// selection for Backspace, at it otherwise.
void CQtEditBinding::OnLineEdited() {
    const int caret = line->cursorPosition();
    const int from = std::min(selectedFrom, caret);
    const auto shrunk = static_cast<int>(ToQString(edit.GetWindowText()).size() - line->text().size());
    TakeChange(from, shrunk + caret - from, caret - from);
    RememberSelection();
}

// The document reports the changes that code makes too: those come while the widget's signals
// are blocked.
void CQtEditBinding::OnBlockChanged(int position, int removed, int added) {
    if (!block->signalsBlocked()) {
        TakeChange(position, removed, added);
    }
}

void CQtEditBinding::TakeChange(int from, int removed, int added) {
    const QString before = ToQString(edit.GetWindowText());
    const QString after = WidgetText();
    if (before == after) {
        return;
    }
    // A whole new text counts its block's end among the changed characters.
    removed = std::min(removed, static_cast<int>(before.size()) - from);
    added = std::min(added, static_cast<int>(after.size()) - from);
    if (!IsReplacement(before, after, from, removed, added)) {
        from = 0;
        removed = static_cast<int>(before.size());
        added = static_cast<int>(after.size());
    }
    const int start = CodePointIndex(before, from);
    const int end = CodePointIndex(before, from + removed);
    const QString typed = after.mid(from, added);
    UserInput(
        [&] {
            edit.SetSel(start, end);
            typed.isEmpty() ? edit.UserDelete() : edit.UserType(ToUtf8(typed));
        },
        {WndAspect::Text, WndAspect::Selection});
}

void CQtEditBinding::Sync(WndAspect aspect) {
    const QString text = ToQString(edit.GetWindowText());
    if (aspect == WndAspect::Text && WidgetText() != text) {
        line ? line->setText(text) : block->setPlainText(text);
        Sync(WndAspect::Selection); // a new text puts the caret where the model has it
    } else if (aspect == WndAspect::Selection && line) {
        const int start = Utf16Index(text, edit.GetSelStart());
        const int end = Utf16Index(text, edit.GetSelEnd());
        start == end ? line->setCursorPosition(start) : line->setSelection(start, end - start);
        RememberSelection();
    } else if (aspect == WndAspect::Selection) {
        QTextCursor cursor = block->textCursor();
        cursor.setPosition(Utf16Index(text, edit.GetSelStart()));
        cursor.setPosition(Utf16Index(text, edit.GetSelEnd()), QTextCursor::KeepAnchor);
        block->setTextCursor(cursor);
    } else if (aspect == WndAspect::Format) {
        // The model keeps the limit: code may set a longer text than the user may type.
        line ? line->setReadOnly(edit.IsReadOnly()) : block->setReadOnly(edit.IsReadOnly());
    } else {
        CQtBinding::Sync(aspect);
    }
}
