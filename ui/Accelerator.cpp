// ui/Accelerator.cpp: accelerator lookup.
#include "ui/Accelerator.h"

// Key, Ctrl, Shift and Alt must all be equal, so Ctrl+Shift+S does not trigger an entry for
// Ctrl+S.
int TranslateAccelerator(std::span<const CAccelerator> table, const CKeyEvent& key) {
    for (const CAccelerator& entry : table) {
        if (entry.key == key.key && entry.ctrl == key.ctrl && entry.shift == key.shift &&
            entry.alt == key.alt) {
            return entry.command;
        }
    }
    return 0;
}
