// ui/DialogKeys.h: how keys reach windows: the pre-translation chain, the dialog keyboard
// interface and help requests.
#pragma once

#include "ui/Keys.h"

class CWnd;

// Delivers a key pressed while `active` (a top-level window) is the active window: every
// window from the focus window up to `active` may take it first (`PreTranslateKey`), then the
// focus window gets it; F1 there becomes a help request.
void DispatchKey(CWnd& active, const CKeyEvent& key);

// The keyboard interface of a dialog whose controls have the focus: Tab and Shift+Tab move
// among its tab stops, arrow keys move within a group of buttons (checking radio buttons);
// when `enterAndEscape` is set, Enter clicks the focused push button or the default button
// and Escape the cancel button. Keys the focus window wants, and every other key, go to it,
// except keys with Ctrl or Alt that it does not want: those go on to the windows around the
// dialog (a frame's accelerators: Ctrl+S saves while a page's field has the focus), and reach
// the focus window only when none of them takes them. True when the key ended here.
bool HandleDialogKey(CWnd& dialog, int defaultId, bool enterAndEscape, const CKeyEvent& key);

// What Tab (`previous` false) or Shift+Tab does from `child` of `dialog`: the focus goes to the
// next or previous tab stop, a radio group counting as one stop.
void TabFrom(CWnd& dialog, const CWnd* child, bool previous);

// A key that no window took before: F1 asks for help, anything else goes to `OnKeyDown`.
void DeliverKey(CWnd& window, const CKeyEvent& key);

// A help request about `window` (F1), handed up from it until a window takes it.
bool RequestHelp(CWnd& window);
