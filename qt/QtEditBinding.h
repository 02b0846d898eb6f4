// qt/QtEditBinding.h: single-line and multi-line edits.
#pragma once

#include "qt/QtBinding.h"

class CEdit;
class QLineEdit;
class QPlainTextEdit;

// The widget does the typing; each change the user makes reaches the model as the same change
// of its text (the replaced range, then the typed characters or a deletion), so that the model
// applies its limit and raises one change notification per typed character. The replaced range
// is the widget's own: what the single-line field had selected (or the caret) before the change
// and where its caret stands after it, the multi-line field's document reports it. Keys that
// edit text stay with the widget; Tab, Enter, Escape and the function keys go to the dialog.
class CQtEditBinding : public CQtBinding {
public:
    CQtEditBinding(CQtWindowHost& host, CEdit& edit, QWidget* parentArea);

    bool IsNativeKey(const QKeyEvent& event) const override;

protected:
    void Sync(WndAspect aspect) override;

private:
    QString WidgetText() const;
    // Keeps the single-line field's selection: its change signals come after its text's.
    void RememberSelection();
    void OnLineEdited();
    void OnBlockChanged(int position, int removed, int added);
    // The widget replaced `removed` characters of the model's text at `from` by the `added`
    // characters of its own text there [UTF-16 units]. A range that does not fit both texts
    // replaces the whole text: the single-line field's undo and redo move its caret before they
    // report the text, so the range taken from its remembered selection is not the change.
    void TakeChange(int from, int removed, int added);

    CEdit& edit;
    QLineEdit* line = nullptr;       // single-line
    QPlainTextEdit* block = nullptr; // multi-line
    int selectedFrom = 0;            // the single-line field's selection or caret [UTF-16 units]
    int selectedTo = 0;
};

// The UTF-16 position of the character (code point) `index` of `text`.
int Utf16Index(const QString& text, int index);
