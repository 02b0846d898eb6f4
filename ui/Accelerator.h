// ui/Accelerator.h: accelerator tables: keys that give commands.
#pragma once

#include "ui/Keys.h"

#include <span>

struct CAccelerator {
    Key key = Key::None;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    int command = 0;
};

// The command of the first entry that matches the key with exactly its modifiers, or 0.
int TranslateAccelerator(std::span<const CAccelerator> table, const CKeyEvent& key);
