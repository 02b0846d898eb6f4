// qt/QtRichEditBinding.cpp: the text in its character format.
#include "qt/QtRichEditBinding.h"

#include "qt/QtConvert.h"
#include "ui/RichEditCtrl.h"

#include <QLineEdit>

// Shows a rich edit's text in a read-only one-line field. Text and character format arrive as
// separate aspects, each read afresh from the control, and the other aspects go to the base class.
CQtRichEditBinding::CQtRichEditBinding(CQtWindowHost& host, CRichEditCtrl& edit, QWidget* parentArea)
    : CQtBinding(host, edit, new QLineEdit(parentArea)), edit(edit) {
    static_cast<QLineEdit*>(Widget())->setReadOnly(true);
}

void CQtRichEditBinding::Sync(WndAspect aspect) {
    auto& shown = static_cast<QLineEdit&>(*Widget());
    if (aspect == WndAspect::Text) {
        shown.setText(ToQString(edit.GetWindowText()));
        // setText leaves the cursor at the end, which would scroll the start of a long text out of
        // sight.
        shown.setCursorPosition(0);
    } else if (aspect == WndAspect::Format) {
        const CCharFormat& format = edit.GetDefaultCharFormat();
        QFont font = shown.font();
        if (format.face != "MS Shell Dlg") { // the dialog font stands for the system's own
            font.setFamily(ToQString(format.face));
        }
        // A twip is a twentieth of a point: 240 twips give 12 points.
        font.setPointSizeF(format.heightTwips / 20.0);
        font.setBold(format.bold);
        shown.setFont(font);
        QPalette palette = shown.palette();
        palette.setColor(QPalette::Text, ToQColor(format.colour));
        shown.setPalette(palette);
    } else {
        CQtBinding::Sync(aspect);
    }
}
