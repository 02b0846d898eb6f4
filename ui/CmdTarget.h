// ui/CmdTarget.h: objects that take menu, toolbar and accelerator commands, and their update state.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The state an update handler gives a command: enabled, check mark, text.
class CCmdUI {
public:
    explicit CCmdUI(int id) : id(id) {}

    int GetId() const { return id; }
    void Enable(bool on = true) { enabled = on; }
    void SetCheck(int check = 1) { this->check = check; }
    void SetText(std::string text) { this->text = std::move(text); }

    bool IsEnabled() const { return enabled; }
    int GetCheck() const { return check; }
    const std::optional<std::string>& GetText() const { return text; }

private:
    int id;
    bool enabled = true;
    int check = 0;
    std::optional<std::string> text;
};

// Execute runs a command; Update asks its update handler; Probe only asks whether a command
// handler exists.
enum class CmdMode { Execute, Update, Probe };

// Holds command and update handlers. `OnCmdMsg` is the routing hook: frames and views override
// it to offer a command to other targets (view, document, frame, application) in turn.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // True when a handler of the right kind took the command.
    virtual bool OnCmdMsg(int id, CmdMode mode, CCmdUI* ui);

    // Runs the command unless an update handler disables it. False when it did not run.
    bool ExecuteCommand(int id);
    // The state a menu item or toolbar button shows: as an update handler sets it; without one,
    // enabled when a command handler exists and disabled otherwise.
    CCmdUI QueryCommandState(int id);
    // Offers the command to this target's own handlers only (routing overrides call it).
    bool HandleOwn(int id, CmdMode mode, CCmdUI* ui);

protected:
    void AddCommand(int first, int last, std::function<void(int)> handler);
    void AddUpdate(int first, int last, std::function<void(CCmdUI&)> handler);

    template <class T> void OnCommand(int id, void (T::*handler)()) {
        AddCommand(id, id, [this, handler](int) { (static_cast<T*>(this)->*handler)(); });
    }
    template <class T> void OnCommandRange(int first, int last, void (T::*handler)(int)) {
        AddCommand(first, last, [this, handler](int id) { (static_cast<T*>(this)->*handler)(id); });
    }
    template <class T> void OnUpdateCommand(int id, void (T::*handler)(CCmdUI&)) {
        AddUpdate(id, id, [this, handler](CCmdUI& ui) { (static_cast<T*>(this)->*handler)(ui); });
    }

private:
    struct Entry {
        int first;
        int last;
        std::function<void(int)> command;
        std::function<void(CCmdUI&)> update;
    };
    std::vector<Entry> entries;
};
