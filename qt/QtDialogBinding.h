// qt/QtDialogBinding.h: dialogs and property pages laid out from their templates.
#pragma once

#include "qt/QtBinding.h"

#include <QDialog>
#include <QPointer>

#include <vector>

class CDialog;
class CQtDialogBinding;

// A top-level dialog's window: closing it (the title bar's close box, Alt+F4) is the dialog's
// Cancel, as Escape is; Qt's own accept and reject do nothing, the model ends the dialog.
class CQtDialogWidget : public QDialog {
public:
    CQtDialogWidget(CQtDialogBinding& binding, QWidget* parent) : QDialog(parent), binding(binding) {}

    void accept() override {}
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CQtDialogBinding& binding; // outlives the widget, which it deletes
};

// A dialog opens at the size of its template, or larger where its layout needs more, and never
// gets smaller than its layout needs; it shows itself once laid out, at the template's
// position where the template gives one, modal while the model runs it modally, and takes the
// keyboard. While it is open its owner stays enabled in Qt: modality already keeps the user
// out, and a disabled main window would grey out everything in it. A page (a child dialog)
// fills the place its sheet gives it.
class CQtDialogBinding : public CQtBinding {
public:
    CQtDialogBinding(CQtWindowHost& host, CDialog& dialog, QWidget* parentArea);

    void PlaceChildren() override;
    void Reveal() override;
    // The user closed the window: the Cancel button's click, unless it is disabled.
    void CancelByUser();

protected:
    void Sync(WndAspect aspect) override;

private:
    void PlaceOnScreen();

    CDialog& dialog;
    bool topLevel;
    bool revealed = false;
    std::vector<QPointer<QWidget>> helpers;
};

// Takes every bound child of `binding` out of the helpers of the last layout, back onto its
// child area, and deletes those helpers and the area's layout.
void ClearLayout(CQtWindowHost& host, CQtBinding& binding, std::vector<QPointer<QWidget>>& helpers);
