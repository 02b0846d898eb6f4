// qt/QtEventDriver.h: the model's event loop run inside Qt's.
#pragma once

#include "ui/EventLoop.h"

#include <QObject>
#include <QTimer>

#include <cstdint>

class CUiContext;
class IClock;
class QEventLoop;

// Qt's loop waits for and delivers input. A zero-delay timer runs the model's posted tasks, due
// timers and idle processing: it times out only once Qt has handled the input that is pending,
// so a long run of idle steps (a simulation) never keeps the user out; it stops while the idle
// handler wants no more and no modal window is open, and input starts it again with the idle
// count at 0. The model's timers wake Qt with a timer set to the next one that falls due on the
// model's clock. Modal loops of the model (dialogs, message boxes, menus) wait through
// `WaitForInput`, which lets Qt handle one batch of events; no idle processing runs then, and it
// goes on when the modal window is gone. Each time Qt looks for events, the driver catches up
// with tasks posted and timers set outside input. The driver is the loop's input source while
// it lives; the model's quit ends Qt's loop at once, whatever asked for it (a closed window
// stops no timer that would look for it later).
class CQtEventDriver : public QObject, public IInputSource {
public:
    explicit CQtEventDriver(CUiContext& ui);
    ~CQtEventDriver() override;
    CQtEventDriver(const CQtEventDriver&) = delete;
    CQtEventDriver& operator=(const CQtEventDriver&) = delete;

    // Runs Qt's event loop until the model's loop is told to quit (or Qt quits, as when the last
    // window closed).
    void Run();
    bool WaitForInput(CEventLoop& loop) override;
    void DeliverPendingInput(CEventLoop& loop) override;
    void OnQuit() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Pump();
    void Resume();
    bool RunPending();
    void ArmTimer();

    CEventLoop& loop;
    IClock& clock;
    IInputSource* previous;
    QTimer idle;
    QTimer wake;
    std::int64_t armedFor = 0; // the due time the wake-up was set for [ms since 1970, model clock]
    std::int64_t armedAt = 0;  // the model clock when it was set [ms since 1970]
    QEventLoop* running = nullptr;
    bool suspended = false; // idle processing stopped for a modal window
};
