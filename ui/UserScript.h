// ui/UserScript.h: a scripted user: steps that run whenever the program waits for input.
#pragma once

#include "ui/EventLoop.h"

#include <deque>
#include <functional>

class CUiContext;
class CUserDriver;

// The input source of tests. Each time a loop waits (a modal dialog, a popup menu, the main
// loop), the next step runs with a driver on the window that is active then. When the steps
// run out, the main loop ends and a modal loop throws CModalLoopStalled.
class CUserScript : public IInputSource {
public:
    explicit CUserScript(CUiContext& ui) : ui(ui) {}

    void Then(std::function<void(CUserDriver&)> step) { steps.push_back(std::move(step)); }
    std::size_t Pending() const { return steps.size(); }

    bool WaitForInput(CEventLoop& loop) override;
    // A step the user takes while the program works without waiting for input: the next
    // delivery of pending input takes it, and no modal loop does.
    void WhileBusy(std::function<void(CUserDriver&)> step) { busySteps.push_back(std::move(step)); }
    std::size_t PendingWhileBusy() const { return busySteps.size(); }
    void DeliverPendingInput(CEventLoop& loop) override;

private:
    CUiContext& ui;
    std::deque<std::function<void(CUserDriver&)>> steps;
    std::deque<std::function<void(CUserDriver&)>> busySteps;
};
