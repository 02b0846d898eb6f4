// qt/QtEditBinding.h: single-line and multi-line edits.
#pragma once

#include "qt/QtBinding.h"

class CEdit;
class QLineEdit;
class QPlainTextEdit;

// The widget does the typing; each change the user makes reaches the model as the same change
// of its text (the replaced range, then the typed characters or a deletion), so that the model
// applies its limit and raises one change notification per typed character. Keys that edit
// text stay with the widget; Tab, Enter, Escape and the function keys go to the dialog.
class CQtEditBinding : public CQtBinding {
public:
    CQtEditBinding(CQtWindowHost& host, CEdit& edit, QWidget* parentArea);

    bool IsNativeKey(const QKeyEvent& event) const override;

protected:
    void Sync(WndAspect aspect) override;

private:
    QString WidgetText() const;
    void OnUserEdit();

    CEdit& edit;
    QLineEdit* line = nullptr;       // single-line
    QPlainTextEdit* block = nullptr; // multi-line
};

// The UTF-16 position of the character (code point) `index` of `text`.
int Utf16Index(const QString& text, int index);
