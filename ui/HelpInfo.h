// ui/HelpInfo.h: a help request (F1), about a window or about a menu item.
#pragma once

class CWnd;

enum class HelpContext { Window, MenuItem };

struct CHelpInfo {
    HelpContext context = HelpContext::Window;
    int id = 0;             // control id or menu command
    CWnd* window = nullptr; // the window that had the focus; null for a menu item
};
