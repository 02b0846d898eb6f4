// ui/Keys.h: keys as the controls, dialogs and accelerator tables see them.
#pragma once

// Virtual-key values; letters and digits are their upper-case characters ('A', '0').
enum class Key : int {
    None = 0,
    Back = 0x08,
    Tab = 0x09,
    Enter = 0x0D,
    Escape = 0x1B,
    Space = 0x20,
    PageUp = 0x21,
    PageDown = 0x22,
    End = 0x23,
    Home = 0x24,
    Left = 0x25,
    Up = 0x26,
    Right = 0x27,
    Down = 0x28,
    Insert = 0x2D,
    Delete = 0x2E,
    F1 = 0x70,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

constexpr Key LetterKey(char upper) {
    return static_cast<Key>(upper);
}

struct CKeyEvent {
    Key key = Key::None;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;

    bool IsPlain() const { return !ctrl && !shift && !alt; }
    friend bool operator==(const CKeyEvent&, const CKeyEvent&) = default;
};

// Mouse buttons and the modifier state that comes with a mouse event.
enum MouseFlags : unsigned { MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8 };
