// qt/QtFontChooser.h: the desktop's font dialog.
#pragma once

#include "ui/FontChooser.h"

class CEventLoop;
class CQtWindowHost;

class CQtFontChooser : public IFontChooser {
public:
    CQtFontChooser(CQtWindowHost& host, CEventLoop& loop) : host(host), loop(loop) {}
    std::optional<CFontChoice> ChooseFont(const CFontChoice& font, CWnd* parent) override;

private:
    CQtWindowHost& host;
    CEventLoop& loop;
};

class QFont;
// The font the dialog opens on, and the choice a font makes.
QFont ToQFont(const CFontChoice& choice);
CFontChoice ToFontChoice(const QFont& font);
