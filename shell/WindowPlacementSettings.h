// shell/WindowPlacementSettings.h: the main window's placement in the "Window" settings, shared by
// both programs.
#pragma once

#include "ui/WindowPlacement.h"

class ISettings;

// The placement the ten "Window" keys give, each defaulting to `current`'s value; `current` whole
// when "bottom" reads 0 (nothing was ever stored). A show command that would start the program
// hidden, or that no window knows, becomes a normal one.
CWindowPlacement ReadWindowPlacement(const ISettings& settings, const CWindowPlacement& current);
// Writes the ten "Window" keys.
void WriteWindowPlacement(ISettings& settings, const CWindowPlacement& placement);
