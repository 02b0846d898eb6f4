// qt/QtStaticBinding.cpp: statics as labels and frames.
#include "qt/QtStaticBinding.h"

#include "qt/QtConvert.h"
#include "qt/QtImages.h"
#include "qt/QtWindowHost.h"
#include "ui/Static.h"

#include <QFrame>
#include <QLabel>

namespace {

// Shows a static as a QFrame or a QLabel, chosen once from its kind at construction. Sync then
// fills a label with text or an image, depending on that kind.
QWidget* MakeWidget(StaticKind kind, QWidget* parentArea) {
    if (kind == StaticKind::Frame) {
        auto* frame = new QFrame(parentArea);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        return frame;
    }
    auto* label = new QLabel(parentArea);
    // Plain text keeps Qt from reading markup in a caption: "<b>" appears as typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// A single "&" at the end is dropped: "A&" gives "A", and "A && B" gives "A & B".
QString PlainLabelText(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            plain += text[i];
        } else if (i + 1 < text.size()) {
            plain += text[++i]; // "&x" shows x, "&&" shows "&"
        }
    }
    return plain;
}

// For a frame the cast gives a null label, which Sync checks before it sets text or an image.
CQtStaticBinding::CQtStaticBinding(CQtWindowHost& host, CStatic& control, QWidget* parentArea)
    : CQtBinding(host, control, MakeWidget(control.GetStaticKind(), parentArea)), control(control),
      label(qobject_cast<QLabel*>(Widget())) {}

void CQtStaticBinding::Sync(WndAspect aspect) {
    if (aspect == WndAspect::Text && label && control.GetStaticKind() == StaticKind::Text) {
        const QString text = ToQString(control.GetWindowText());
        // A label with a buddy interprets "&" itself as the shortcut mark; without one QLabel
        // would display it.
        label->setText(label->buddy() ? text : PlainLabelText(text));
        return;
    }
    if (aspect == WndAspect::Image && label && control.GetStaticKind() != StaticKind::Text) {
        label->setPixmap(QPixmap::fromImage(host.Images().ToQImage(control.GetImage())));
        return;
    }
    CQtBinding::Sync(aspect);
}
