// qt/QtKeys.cpp: the key table between Qt and the model.
#include "qt/QtKeys.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace {

// Turns Qt key presses and mouse events into the model's key values and MK_* flags. ToKeyEvent
// passes the key code to ToKey, which computes letters, digits and function keys and looks the
// others up in this table, where several Qt keys may share one model key. No state is kept between
// calls.
constexpr std::pair<int, Key> kKeys[] = {
    {Qt::Key_Backspace, Key::Back}, {Qt::Key_Tab, Key::Tab},       {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Return, Key::Enter},   {Qt::Key_Enter, Key::Enter},   {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Space, Key::Space},    {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_End, Key::End},        {Qt::Key_Home, Key::Home},     {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},          {Qt::Key_Right, Key::Right},   {Qt::Key_Down, Key::Down},
    {Qt::Key_Insert, Key::Insert},  {Qt::Key_Delete, Key::Delete},
};

Key ToKey(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return static_cast<Key>(qtKey); // both use the upper-case character
    }
    // Relies on Key::F1 to Key::F12 being consecutive, as Qt's are: Qt::Key_F5 is 4 past
    // Qt::Key_F1 and becomes Key::F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (qtKey - Qt::Key_F1));
    }
    for (const auto& [qt, key] : kKeys) {
        if (qt == qtKey) {
            return key;
        }
    }
    return Key::None;
}

} // namespace

CKeyEvent ToKeyEvent(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    CKeyEvent key{ToKey(event.key()), (modifiers & Qt::ControlModifier) != 0,
                  (modifiers & Qt::ShiftModifier) != 0, (modifiers & Qt::AltModifier) != 0};
    // The table has already made Backtab a Key::Tab, so only the shift flag tells the model to go
    // backwards.
    if (event.key() == Qt::Key_Backtab) {
        key.shift = true; // Qt names Shift+Tab apart
    }
    return key;
}

unsigned ToMouseFlags(const QMouseEvent& event) {
    unsigned flags = 0;
    // On a release, buttons() no longer holds the button that went up, so its flag is absent then.
    flags |= (event.buttons() & Qt::LeftButton) ? MK_LBUTTON : 0u;
    flags |= (event.buttons() & Qt::RightButton) ? MK_RBUTTON : 0u;
    flags |= (event.modifiers() & Qt::ShiftModifier) ? MK_SHIFT : 0u;
    flags |= (event.modifiers() & Qt::ControlModifier) ? MK_CONTROL : 0u;
    return flags;
}
