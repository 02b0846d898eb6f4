// qt/QtKeys.h: Qt's key presses and mouse states as the model's keys and mouse flags.
#pragma once

#include "ui/Keys.h"

class QKeyEvent;
class QMouseEvent;

// The model's key for a press, with its modifiers; Key::None for keys the model has no value
// for (punctuation, dead keys, modifiers alone), which stay with the widget.
CKeyEvent ToKeyEvent(const QKeyEvent& event);

// The buttons held and the modifiers of a mouse event, as MK_* flags.
unsigned ToMouseFlags(const QMouseEvent& event);
