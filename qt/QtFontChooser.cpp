// qt/QtFontChooser.cpp: the font dialog on a choice, and its answer as a choice.
#include "qt/QtFontChooser.h"

#include "qt/QtCanvas.h"
#include "qt/QtConvert.h"
#include "qt/QtWindowHost.h"
#include "ui/EventLoop.h"

#include <QFont>
#include <QFontDialog>
#include <QFontInfo>

namespace {

constexpr int kNormalWeight = 400;

// The face the reports are drawn with where a record names `face`: that face, or the one that
// stands in for it (Liberation Sans for Arial).
QString DrawnFamily(const std::string& face) {
    return QFontInfo(ToQFont(CFontSpec{face})).family();
}

} // namespace

// The face drawn; a weight of 0 is the default one: normal.
QFont ToQFont(const CFontChoice& choice) {
    QFont font(DrawnFamily(choice.face));
    if (choice.points > 0) {
        font.setPointSizeF(choice.points);
    }
    font.setWeight(static_cast<QFont::Weight>(choice.weight > 0 ? choice.weight : kNormalWeight));
    font.setItalic(choice.italic);
    font.setUnderline(choice.underline);
    font.setStrikeOut(choice.strikeOut);
    return font;
}

CFontChoice ToFontChoice(const QFont& font) {
    return {ToUtf8(font.family()), font.pointSizeF(), static_cast<int>(font.weight()),
            font.italic(),         font.underline(),  font.strikeOut()};
}

std::optional<CFontChoice> CQtFontChooser::ChooseFont(const CFontChoice& font, CWnd* parent) {
    CEventLoop::CModalScope modal(loop);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, ToQFont(font), parent ? host.WidgetOf(*parent) : nullptr);
    if (!ok) {
        return std::nullopt;
    }
    // The face the dialog opened on, left as it was, keeps the name the record gives it.
    CFontChoice choice = ToFontChoice(chosen);
    if (chosen.family() == DrawnFamily(font.face)) {
        choice.face = font.face;
    }
    return choice;
}
