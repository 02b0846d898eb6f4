// ui/UserScript.cpp: running the scripted user's steps.
#include "ui/UserScript.h"

#include "ui/UserDriver.h"

bool CUserScript::WaitForInput(CEventLoop&) {
    if (steps.empty()) {
        return false;
    }
    std::function<void(CUserDriver&)> step = std::move(steps.front());
    steps.pop_front();
    CUserDriver driver(ui);
    step(driver);
    return true;
}
