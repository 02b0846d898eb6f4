// qt/QtScrollViewBinding.h: a drawn view that scrolls itself, with its two scroll bars.
#pragma once

#include "qt/QtBinding.h"

#include "ui/View.h"

class CQtCustomWidget;
class QScrollBar;

// The view paints on a canvas beside a vertical and above a horizontal bar. The bars show the
// ranges and positions the view sets (a bar without range is disabled); a user's line, page
// and released-thumb actions, the wheel and the canvas's size go to the view, which alone
// decides where it moves. A thumb dragged but not yet released moves nothing. The canvas shows
// the pointer the view names.
class CQtScrollViewBinding : public CQtBinding {
public:
    CQtScrollViewBinding(CQtWindowHost& host, CView& view, QWidget* parentArea);

protected:
    void Sync(WndAspect aspect) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollBar* AddBar(ScrollBar bar);
    void ShowBar(ScrollBar bar);
    // A scroll-bar action of Qt's, as the view's scroll code.
    void Action(ScrollBar bar, int action);
    void Scroll(ScrollBar bar, ScrollCode code, int thumbPosition);
    CView* View() const;

    CQtCustomWidget* canvas = nullptr;
    QScrollBar* bars[2] = {};
};
