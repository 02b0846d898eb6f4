// qt/QtFontChooser.cpp: the font dialog on a choice, and its answer as a choice.
#include "qt/QtFontChooser.h"

#include "qt/QtConvert.h"
#include "qt/QtWindowHost.h"
#include "ui/EventLoop.h"

#include <QFont>
#include <QFontDialog>

namespace {

constexpr int kNormalWeight = 400;

} // namespace

// A weight of 0 is the default one: normal.
QFont ToQFont(const CFontChoice& choice) {
    QFont font(ToQString(choice.face));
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
    return ToFontChoice(chosen);
}
