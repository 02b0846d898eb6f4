// qt/QtFrameBinding.h: frame windows with their menu, toolbars, placement and close box.
#pragma once

#include "qt/QtBinding.h"

#include <QMainWindow>

class CFrameWnd;
class CQtFrameBinding;

// The frame's window: closing it is the model's close box (the model decides, and destroys
// the window or keeps it).
class CQtFrameWidget : public QMainWindow {
public:
    explicit CQtFrameWidget(CQtFrameBinding& binding) : binding(binding) {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CQtFrameBinding& binding; // outlives the widget, which it deletes
};

// The menu comes from the model's menu: a chosen command goes to the frame as the model's
// menu gives it, and a menu that opens shows the update handlers' greying and checks first.
// Toolbars dock at the top, fixed; the other children fill the window one under the other.
// The window shows itself at the model's placement (normal rectangle, maximised or minimised),
// and every move, resize or change of state goes back into the model's placement. A window
// without a placement of its own opens at two thirds of the screen, centred.
class CQtFrameBinding : public CQtBinding {
public:
    CQtFrameBinding(CQtWindowHost& host, CFrameWnd& frame, QWidget* parentArea);

    QWidget* ChildArea() const override { return area; }
    void PlaceChildren() override;
    void Reveal() override;
    void CloseByUser();

protected:
    void Sync(WndAspect aspect) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunCommand(int id);
    void ApplyPlacement();
    QRect FirstPlace() const;
    void TakePlacement();

    CFrameWnd& frame;
    CQtFrameWidget& window;
    QWidget* area;
    bool revealed = false;
    bool placing = false;
};
