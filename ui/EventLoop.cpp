// ui/EventLoop.cpp: posted tasks, timers, idle processing and the main and modal loops.
#include "ui/EventLoop.h"

#include "platform/Clock.h"
#include "ui/Wnd.h"

#include <algorithm>

// Runs work in a fixed order: one posted task, or else one round of due timers, and input is
// waited for only when neither is left. The main loop puts idle steps before that wait. Modal
// loops nest inside a running task, handler or input delivery and share the same queue and timers,
// while the modal stack blocks idle processing and names the active window.
std::int64_t CEventLoop::NowMs() const {
    return clock.Now().GetTime() * 1000;
}

void CEventLoop::Post(std::function<void()> task) {
    posted.push_back(std::move(task));
}

void CEventLoop::SetTimer(CWnd& window, unsigned id, unsigned elapseMs) {
    // Removing the old entry first keeps one timer per window and id. The entry holds a plain
    // pointer, so a window's timers must be killed before it is destroyed.
    KillTimer(window, id);
    timers.push_back({&window, id, elapseMs, NowMs() + elapseMs});
}

void CEventLoop::KillTimer(CWnd& window, unsigned id) {
    std::erase_if(timers, [&](const Timer& t) { return t.window == &window && t.id == id; });
}

void CEventLoop::KillTimers(const CWnd& window) {
    std::erase_if(timers, [&](const Timer& t) { return t.window == &window; });
}

std::optional<std::int64_t> CEventLoop::NextTimerDue() const {
    if (timers.empty()) {
        return std::nullopt;
    }
    return std::min_element(timers.begin(), timers.end(),
                            [](const Timer& a, const Timer& b) { return a.due < b.due; })
        ->due;
}

bool CEventLoop::DispatchPosted() {
    if (posted.empty()) {
        return false;
    }
    // The task leaves the queue before it runs, because it may post more tasks or open a modal
    // loop that dispatches this same queue and would run it again.
    std::function<void()> task = std::move(posted.front());
    posted.pop_front();
    task();
    return true;
}

bool CEventLoop::FireDueTimers() {
    const std::int64_t now = NowMs();
    // Handlers may add or remove timers, which would invalidate iterators into `timers`, so the
    // due ones are noted by window and id and looked up again.
    std::vector<std::pair<CWnd*, unsigned>> due;
    for (const Timer& t : timers) {
        if (t.due <= now) {
            due.emplace_back(t.window, t.id);
        }
    }
    for (const std::pair<CWnd*, unsigned>& timer : due) {
        // An earlier timer's handler may have killed or restarted this one.
        auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) {
            return t.window == timer.first && t.id == timer.second && t.due <= now;
        });
        if (it == timers.end()) {
            continue;
        }
        // Restarted before the call, since `it` may be invalid afterwards. Counting from `now`
        // skips missed periods: period 100, due at 1000 and seen at 1450, it fires once and is
        // next due at 1550.
        it->due = now + it->period;
        timer.first->OnTimer(timer.second);
    }
    return !due.empty();
}

bool CEventLoop::RunIdle() {
    if (!idleHandler || !idleWanted || IsModal()) {
        return false;
    }
    const bool more = idleHandler(idleCount++);
    idleWanted = more;
    return more;
}

void CEventLoop::ResetIdle() {
    idleWanted = true;
    idleCount = 0;
}

void CEventLoop::DeliverPendingInput() {
    if (input != nullptr) {
        input->DeliverPendingInput(*this);
    }
    ProcessPending();
}

void CEventLoop::ProcessPending() {
    // Timers get a turn only when the queue is empty, so tasks that keep posting tasks hold them
    // back.
    while (DispatchPosted() || FireDueTimers()) {
    }
}

bool CEventLoop::WaitForInput() {
    return input && input->WaitForInput(*this);
}

void CEventLoop::Run() {
    quit = false;
    while (!quit) {
        if (DispatchPosted() || FireDueTimers()) {
            ResetIdle();
            continue;
        }
        if (idleHandler && idleWanted && !IsModal()) {
            RunIdle();
            continue;
        }
        if (!WaitForInput()) {
            return;
        }
        ResetIdle();
    }
}

void CEventLoop::Quit() {
    quit = true;
    if (input) {
        input->OnQuit();
    }
}

void CEventLoop::RunModal(CWnd* window, const std::function<bool()>& ended) {
    CModalScope scope(*this, window);
    // `ended` is asked after each task or timer round, so nothing more runs once the window is
    // closed. `Quit` does not end this loop.
    while (!ended()) {
        if (DispatchPosted() || FireDueTimers()) {
            continue;
        }
        if (!WaitForInput()) {
            throw CModalLoopStalled("a modal window waits for input, but none will come");
        }
    }
}

CEventLoop::CModalScope::CModalScope(CEventLoop& loop, CWnd* window) : loop(loop) {
    // A null entry still counts as modal but is passed over by `GetActiveWindow`. Scopes must end
    // in reverse order of opening, as the destructor removes the last entry.
    loop.modalStack.push_back(window);
}

CEventLoop::CModalScope::~CModalScope() {
    loop.modalStack.pop_back();
}

bool CEventLoop::IsRunningModal(const CWnd& window) const {
    return std::find(modalStack.begin(), modalStack.end(), &window) != modalStack.end();
}

CWnd* CEventLoop::GetActiveWindow() const {
    for (auto it = modalStack.rbegin(); it != modalStack.rend(); ++it) {
        if (*it) {
            return *it;
        }
    }
    return mainWindow;
}
