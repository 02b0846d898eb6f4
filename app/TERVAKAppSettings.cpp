// app/TERVAKAppSettings.cpp: machine-wide defaults, the user's names, the window placement, other copies.
#include "app/TERVAKApp.h"

#include "app/ChildFrame.h"
#include "platform/AppContext.h"
#include "shell/WindowPlacementSettings.h"
#include "ui/InstanceDetector.h"
#include "ui/UiContext.h"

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

// The window's own placement is the default of every key.
void CTERVAKApp::LoadWindowPlacement() {
    const CWindowPlacement current =
        mainFrame != nullptr ? mainFrame->GetWindowPlacement() : CWindowPlacement();
    storedPlacement = ReadWindowPlacement(context.Settings(), current);
    placementKnown = true;
}

// Writes what the closing window stored; a program that never had its window (a start that
// failed) leaves the stored placement alone.
void CTERVAKApp::SaveWindowPlacement() {
    if (placementKnown) {
        WriteWindowPlacement(context.Settings(), storedPlacement);
    }
}
