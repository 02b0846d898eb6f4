// qt/QtFontChooser.h: the desktop's font dialog.
#pragma once

#include "ui/FontChooser.h"

class CEventLoop;
class CQtWindowHost;

// Opens on the face the reports are drawn with for the record's face; OK with that face kept
// gives the record's own name back, so that a size changed alone keeps "Arial" rather than
// naming the face that stands in for it.
class CQtFontChooser : public IFontChooser {
public:
    CQtFontChooser(CQtWindowHost& host, CEventLoop& loop) : host(host), loop(loop) {}
    std::optional<CFontChoice> ChooseFont(const CFontChoice& font, CWnd* parent) override;

private:
    CQtWindowHost& host;
    CEventLoop& loop;
};

class QFont;
// The font the dialog opens on (the face the reports are drawn with for the choice's face), and
// the choice a font makes.
QFont ToQFont(const CFontChoice& choice);
CFontChoice ToFontChoice(const QFont& font);
