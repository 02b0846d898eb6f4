// ui/EventLoop.h: the event loop: posted tasks, idle processing, timers and modal loops.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

class CEventLoop;
class CPopupMenu;
class CWnd;
class IClock;

// Where user input comes from. The backend waits for its toolkit's events and delivers them;
// in tests a script of user steps stands in for the user.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Waits for the next input and delivers it. False when no more input will come.
    virtual bool WaitForInput(CEventLoop& loop) = 0;
    // Delivers the input that is already waiting, without waiting for more: a long piece of work
    // that cannot step from idle time lets the user reach its cancel button through it.
    virtual void DeliverPendingInput(CEventLoop&) {}
    // The loop was told to quit. A source that runs a loop of its own (the toolkit's) ends it,
    // also when nothing else would wake it.
    virtual void OnQuit() {}
};

// A modal loop that waits for input which will never come (a test's script ran out while a
// dialog was still open).
class CModalLoopStalled : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Runs on the user-interface thread. The main loop runs posted tasks and due timers first,
// then idle processing while the idle handler asks for more (its count restarts after every
// input or task), then waits for input. Modal loops (dialogs, message boxes, file dialogs,
// popup menus) run tasks, timers and input but never idle processing. Timers read the
// injected clock and fire at most once per pass, however late.
class CEventLoop {
public:
    explicit CEventLoop(IClock& clock) : clock(clock) {}

    void SetInputSource(IInputSource* source) { input = source; }
    IInputSource* GetInputSource() const { return input; }
    // The idle handler: called with the idle count, returns true while it wants more calls.
    void SetIdleHandler(std::function<bool(long)> handler) { idleHandler = std::move(handler); }

    void Post(std::function<void()> task);

    // Timers: one per window and id; setting it again restarts it.
    void SetTimer(CWnd& window, unsigned id, unsigned elapseMs);
    void KillTimer(CWnd& window, unsigned id);
    // Kills every timer of the window.
    void KillTimers(const CWnd& window);
    // When the next timer is due [ms since 1970], for a backend that waits.
    std::optional<std::int64_t> NextTimerDue() const;

    // Single steps, for a backend that drives the loop from its own: true when something ran.
    bool DispatchPosted();
    bool FireDueTimers();
    bool RunIdle();
    // Runs posted tasks and due timers until none is left (no idle processing, no waiting).
    void ProcessPending();
    // Has the input source deliver the input waiting, then runs what it posted.
    void DeliverPendingInput();

    // The main loop, until `Quit` or until the input source has no more input.
    void Run();
    // Ends the main loop, and tells the input source.
    void Quit();
    // For a backend whose toolkit runs the main loop and calls the single steps: input was
    // delivered, so idle processing starts over with count 0; whether tasks wait; whether
    // `Quit` was called.
    void ResetIdle();
    bool HasPosted() const { return !posted.empty(); }
    bool IsQuitRequested() const { return quit; }
    // A modal loop for `window` (null for a popup menu) until `ended` says so. Throws
    // CModalLoopStalled when the input source has no more input before that.
    void RunModal(CWnd* window, const std::function<bool()>& ended);

    // Modal state. A scope marks a modal window, message box or menu as open (no idle).
    class CModalScope {
    public:
        explicit CModalScope(CEventLoop& loop, CWnd* window = nullptr);
        ~CModalScope();
        CModalScope(const CModalScope&) = delete;
        CModalScope& operator=(const CModalScope&) = delete;

    private:
        CEventLoop& loop;
    };
    bool IsModal() const { return !modalStack.empty(); }
    bool IsRunningModal(const CWnd& window) const;
    // The window a user acts on: the innermost modal window, else the main window.
    CWnd* GetActiveWindow() const;
    void SetMainWindow(CWnd* window) { mainWindow = window; }
    CWnd* GetMainWindow() const { return mainWindow; }

    // The popup menu that is open, or null.
    CPopupMenu* GetOpenPopup() const { return openPopup; }
    void SetOpenPopup(CPopupMenu* popup) { openPopup = popup; }

private:
    struct Timer {
        CWnd* window;
        unsigned id;
        unsigned period;  // [ms]
        std::int64_t due; // [ms since 1970]
    };
    std::int64_t NowMs() const;
    // Waits for input; in a modal loop running dry is an error.
    bool WaitForInput();

    IClock& clock;
    IInputSource* input = nullptr;
    std::function<bool(long)> idleHandler;
    std::deque<std::function<void()>> posted;
    std::vector<Timer> timers;
    std::vector<CWnd*> modalStack;
    CWnd* mainWindow = nullptr;
    CPopupMenu* openPopup = nullptr;
    long idleCount = 0;
    bool idleWanted = true;
    bool quit = false;
};
