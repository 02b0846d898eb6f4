// ui/UserScript.cpp: running the scripted user's steps.
#include "ui/UserScript.h"

#include "ui/UserDriver.h"

// Runs queued steps in order, at most one per call, from one queue for waiting loops and another
// for busy work.
void CUserScript::DeliverPendingInput(CEventLoop&) {
    if (busySteps.empty()) {
        return;
    }
    std::function<void(CUserDriver&)> step = std::move(busySteps.front());
    busySteps.pop_front();
    CUserDriver driver(ui);
    step(driver);
}

bool CUserScript::WaitForInput(CEventLoop&) {
    if (steps.empty()) {
        return false;
    }
    // Taken off the queue before it runs, since a step may open a modal loop that asks for the
    // next.
    std::function<void(CUserDriver&)> step = std::move(steps.front());
    steps.pop_front();
    CUserDriver driver(ui);
    step(driver);
    return true;
}
