// ui/CmdTarget.cpp: command and update handler tables.
#include "ui/CmdTarget.h"

// Commands are dispatched by searching the registered id ranges from the newest entry back.
// ExecuteCommand and QueryCommandState go through the virtual OnCmdMsg, so a routing override
// decides which targets are asked, while HandleOwn searches this target alone. Both start from an
// enabled CCmdUI that an update handler may change.
bool CCmdTarget::OnCmdMsg(int id, CmdMode mode, CCmdUI* ui) {
    return HandleOwn(id, mode, ui);
}

bool CCmdTarget::HandleOwn(int id, CmdMode mode, CCmdUI* ui) {
    // Later entries first: a derived class registers after its base and overrides it.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (id < it->first || id > it->last) {
            continue;
        }
        if (mode == CmdMode::Update && it->update && ui) {
            it->update(*ui);
            return true;
        }
        if (mode == CmdMode::Execute && it->command) {
            it->command(id);
            return true;
        }
        if (mode == CmdMode::Probe && it->command) {
            return true;
        }
    }
    return false;
}

bool CCmdTarget::ExecuteCommand(int id) {
    CCmdUI state(id);
    // The result is ignored: without an update handler the state stays enabled, and the Execute
    // pass alone tells whether the command ran.
    OnCmdMsg(id, CmdMode::Update, &state);
    if (!state.IsEnabled()) {
        return false;
    }
    return OnCmdMsg(id, CmdMode::Execute, nullptr);
}

CCmdUI CCmdTarget::QueryCommandState(int id) {
    CCmdUI state(id);
    if (!OnCmdMsg(id, CmdMode::Update, &state)) {
        state.Enable(OnCmdMsg(id, CmdMode::Probe, nullptr));
    }
    return state;
}

void CCmdTarget::AddCommand(int first, int last, std::function<void(int)> handler) {
    entries.push_back({first, last, std::move(handler), {}});
}

void CCmdTarget::AddUpdate(int first, int last, std::function<void(CCmdUI&)> handler) {
    entries.push_back({first, last, {}, std::move(handler)});
}
