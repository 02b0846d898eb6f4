// shell/WindowPlacementSettings.cpp: the ten "Window" keys of a placement.
#include "shell/WindowPlacementSettings.h"

#include "platform/Settings.h"

#include <functional>

namespace {

// Reads and writes a window placement through one shared key list, ExchangePlacement, so that both
// directions use the same names. The callback decides the direction: reading assigns to the value
// it is handed, writing stores it.
constexpr const char* kWindowSection = "Window";

// Hands `exchange` each of the ten values a placement keeps, by key, in the order they are written.
void ExchangePlacement(CWindowPlacement& placement, const std::function<void(const char*, int&)>& exchange) {
    // The callback takes an int reference, so the unsigned flags pass through a local and are put
    // back at the end.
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

int ShownCommand(int showCmd) {
    return showCmd == SW_SHOWMINIMIZED || showCmd == SW_SHOWMAXIMIZED ? showCmd : SW_SHOWNORMAL;
}

} // namespace

CWindowPlacement ReadWindowPlacement(const ISettings& settings, const CWindowPlacement& current) {
    CWindowPlacement read = current;
    ExchangePlacement(read, [&settings](const char* key, int& value) {
        value = settings.GetInt(kWindowSection, key, value);
    });
    // A bottom of 0 discards all the values read, not just that one. The show command is checked
    // afterwards, so it is also corrected when `current` is used.
    CWindowPlacement placement = read.normalPosition.bottom == 0 ? current : read;
    placement.showCmd = ShownCommand(placement.showCmd);
    return placement;
}

void WriteWindowPlacement(ISettings& settings, const CWindowPlacement& placement) {
    CWindowPlacement written = placement;
    ExchangePlacement(
        written, [&settings](const char* key, int& value) { settings.WriteInt(kWindowSection, key, value); });
}
