// app/TERVAKAppSettings.cpp: machine-wide defaults, the user's names, the window placement, other copies.
#include "app/TERVAKApp.h"

#include "app/ChildFrame.h"
#include "platform/AppContext.h"
#include "ui/InstanceDetector.h"
#include "ui/UiContext.h"

#include <functional>

namespace {

constexpr const char* kWindowSection = "Window";

// Hands `exchange` each of the ten values a placement keeps, by key, in the order they are written.
void ExchangePlacement(CWindowPlacement& placement, const std::function<void(const char*, int&)>& exchange) {
    int flags = static_cast<int>(placement.flags);
    exchange("show", placement.showCmd);
    exchange("flags", flags);
    exchange("minposx", placement.minPosition.x);
    exchange("minposy", placement.minPosition.y);
    exchange("maxposx", placement.maxPosition.x);
    exchange("maxposy", placement.maxPosition.y);
    exchange("left", placement.normalPosition.left);
    exchange("top", placement.normalPosition.top);
    exchange("right", placement.normalPosition.right);
    exchange("bottom", placement.normalPosition.bottom);
    placement.flags = static_cast<unsigned>(flags);
}

// A stored show command that would start the program hidden, or that no window knows, shows it normally.
int ShownCommand(int showCmd) {
    return showCmd == SW_SHOWMINIMIZED || showCmd == SW_SHOWMAXIMIZED ? showCmd : SW_SHOWNORMAL;
}

} // namespace

std::string CTERVAKApp::GetInstalledDefault(std::string_view section, std::string_view key,
                                            std::string_view defaultValue) const {
    return context.Settings().GetInstalledDefault(section, key, defaultValue);
}

bool CTERVAKApp::IsAnotherInstanceRunning() const {
    return ui.Instances().IsAnotherInstanceRunning(ui.GetAppTitle());
}

void CTERVAKApp::SetUnregistered(std::string reason) {
    unregistered = std::move(reason);
}

bool CTERVAKApp::MayTakeBackups() const {
    return !unregistered && !IsAnotherInstanceRunning();
}

void CTERVAKApp::StoreWindowPlacement(const CWindowPlacement& placement) {
    storedPlacement = placement;
    placementKnown = true;
}

std::string CTERVAKApp::GetUserName() const {
    return context.Settings().GetString("Settings", "User Name");
}

std::string CTERVAKApp::GetCompanyName() const {
    return context.Settings().GetString("Settings", "Company Name");
}

void CTERVAKApp::LoadSettings() {
    LoadWindowPlacement();
}

void CTERVAKApp::SaveSettings() {
    SaveWindowPlacement();
}

// The window's own placement is the default of every key; a stored "bottom" of 0 means that no
// placement was ever stored.
void CTERVAKApp::LoadWindowPlacement() {
    const CWindowPlacement current =
        mainFrame != nullptr ? mainFrame->GetWindowPlacement() : CWindowPlacement();
    CWindowPlacement read = current;
    const ISettings& settings = context.Settings();
    ExchangePlacement(read, [&settings](const char* key, int& value) {
        value = settings.GetInt(kWindowSection, key, value);
    });
    storedPlacement = read.normalPosition.bottom == 0 ? current : read;
    storedPlacement.showCmd = ShownCommand(storedPlacement.showCmd);
    placementKnown = true;
}

// Writes what the closing window stored; a program that never had its window (a start that
// failed) leaves the stored placement alone.
void CTERVAKApp::SaveWindowPlacement() {
    if (!placementKnown) {
        return;
    }
    CWindowPlacement written = storedPlacement;
    ISettings& settings = context.Settings();
    ExchangePlacement(
        written, [&settings](const char* key, int& value) { settings.WriteInt(kWindowSection, key, value); });
}
