// qt/QtEditBinding.h: single-line and multi-line edits, and the one-line rich edit.
#pragma once

#include "qt/QtBinding.h"

class CEdit;
class CRichEditCtrl;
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

// The rich edit shows its text read-only in its character format (the title line of a page).
class CQtRichEditBinding : public CQtBinding {
public:
    CQtRichEditBinding(CQtWindowHost& host, CRichEditCtrl& edit, QWidget* parentArea);

protected:
    void Sync(WndAspect aspect) override;

private:
    CRichEditCtrl& edit;
};

// The UTF-16 position of the character (code point) `index` of `text`.
int Utf16Index(const QString& text, int index);
