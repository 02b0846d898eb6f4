// qt/QtEventDriver.cpp: posted tasks, timers and idle processing from Qt's timers.
#include "qt/QtEventDriver.h"

#include "platform/Clock.h"
#include "ui/UiContext.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

#include <algorithm>
#include <climits>

namespace {

bool IsInput(QEvent::Type type) {
    constexpr QEvent::Type kInput[] = {QEvent::KeyPress,
                                       QEvent::KeyRelease,
                                       QEvent::MouseButtonPress,
                                       QEvent::MouseButtonRelease,
                                       QEvent::MouseButtonDblClick,
                                       QEvent::Wheel,
                                       QEvent::TouchBegin,
                                       QEvent::Shortcut};
    return std::find(std::begin(kInput), std::end(kInput), type) != std::end(kInput);
}

} // namespace

CQtEventDriver::CQtEventDriver(CUiContext& ui)
    : loop(ui.Loop()), clock(ui.Clock()), previous(loop.GetInputSource()) {
    loop.SetInputSource(this);
    idle.setInterval(0);
    connect(&idle, &QTimer::timeout, this, &CQtEventDriver::Pump);
    wake.setSingleShot(true);
    connect(&wake, &QTimer::timeout, this, &CQtEventDriver::Pump);
    QCoreApplication::instance()->installEventFilter(this);
    // Whenever Qt looks for events: idle processing that a modal window held up goes on once
    // the window is gone, tasks posted from outside input start the pump, and the wake-up
    // follows timers set meanwhile.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CQtEventDriver::Resume);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &CQtEventDriver::Resume);
    idle.start();
}

CQtEventDriver::~CQtEventDriver() {
    QCoreApplication::instance()->removeEventFilter(this);
    loop.SetInputSource(previous);
}

void CQtEventDriver::Run() {
    QEventLoop qtLoop;
    running = &qtLoop;
    loop.ResetIdle();
    idle.start();
    if (!loop.IsQuitRequested()) {
        qtLoop.exec();
    }
    running = nullptr;
}

bool CQtEventDriver::WaitForInput(CEventLoop&) {
    if (QCoreApplication::closingDown()) {
        return false;
    }
    ArmTimer();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return true;
}

void CQtEventDriver::DeliverPendingInput(CEventLoop&) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void CQtEventDriver::OnQuit() {
    if (running) {
        running->quit();
    }
}

bool CQtEventDriver::RunPending() {
    bool worked = false;
    while (loop.DispatchPosted() || loop.FireDueTimers()) {
        worked = true;
    }
    if (worked) {
        loop.ResetIdle(); // the idle count starts over after every task
    }
    return worked;
}

void CQtEventDriver::Pump() {
    // Tasks and timers first; idle processing on a pass that finds none, as the model's loop.
    bool busy = RunPending() || loop.RunIdle();
    if (!busy && RunPending()) {
        busy = true; // what the last idle step posted
    }
    if (busy && !idle.isActive()) {
        idle.start();
    } else if (!busy) {
        idle.stop();
        suspended = loop.IsModal();
    }
    ArmTimer();
}

void CQtEventDriver::Resume() {
    if (!loop.IsModal() && (suspended || loop.HasPosted()) && !idle.isActive()) {
        suspended = false;
        idle.start();
    }
    ArmTimer();
}

void CQtEventDriver::ArmTimer() {
    const std::optional<std::int64_t> due = loop.NextTimerDue();
    if (!due) {
        wake.stop();
        return;
    }
    const std::int64_t now = clock.Now().GetTime() * 1000;
    if (wake.isActive() && armedFor == *due && armedAt == now) {
        return; // already set for this timer, from this reading of the clock
    }
    armedFor = *due;
    armedAt = now;
    wake.start(static_cast<int>(std::clamp<std::int64_t>(*due - now, 0, INT_MAX)));
}

bool CQtEventDriver::eventFilter(QObject*, QEvent* event) {
    if (IsInput(event->type())) {
        loop.ResetIdle();
        if (!idle.isActive()) {
            idle.start();
        }
    }
    return false;
}
