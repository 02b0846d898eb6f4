// shell/MainMenu.h: the main window's menu bar and accelerator table.
#pragma once

#include "ui/Accelerator.h"
#include "ui/Menu.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CToolBar;

// A command's tooltip: the second part of its command string.
struct CCommandTip {
    int command;
    std::string_view tip;
};

// The greyed item that stands for the recent files while there are none: the framework's own
// item, as its Norwegian resources word it.
inline constexpr std::string_view kRecentFileItem = "Nylig brukt fil";

// The menu bar "&Fil", "&Rediger", "&Legg inn", "&Vis", "&Hjelp". The recent projects stand in
// place of the recent-files item, numbered from "&1" (the newest); without any the item stays.
// A command that no handler takes shows greyed.
CMenu MakeMainMenu(const std::vector<std::string>& recentFiles);

// `menu` with the recent files in place of its recent-files item, as above.
CMenu MenuWithRecentFiles(std::span<const CMenuItemTemplate> menu,
                          const std::vector<std::string>& recentFiles);

// The keys of the menu's commands.
std::span<const CAccelerator> MainAccelerators();

// The tooltips of the main window's toolbar buttons.
std::span<const CCommandTip> MainCommandTips();

// Gives every button of `toolBar` the tip of its command in `tips`; a command without one
// shows none.
void SetButtonTips(CToolBar& toolBar, std::span<const CCommandTip> tips);
