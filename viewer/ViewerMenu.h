// viewer/ViewerMenu.h: the viewer window's menu bar and accelerator table.
#pragma once

#include "shell/MainMenu.h"
#include "ui/Accelerator.h"
#include "ui/Menu.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kCmdFilePrint = 57607;
inline constexpr int kCmdFilePrintPreview = 57609;
inline constexpr int kCmdFilePrintSetup = 57606;
inline constexpr int kCmdCopyAsText = 32866;
inline constexpr int kCmdFonts = 32794;
inline constexpr int kCmdContextHelp = 57669;

// The menu bar "&Fil", "&Rediger", "&Vis", "&Hjelp". The recent result files stand in place of
// the recent-files item, numbered from "&1" (the newest); without any the item stays.
CMenu MakeViewerMenu(const std::vector<std::string>& recentFiles);

// The keys of the menu's commands.
std::span<const CAccelerator> ViewerAccelerators();

// The tooltips of the viewer's toolbar buttons.
std::span<const CCommandTip> ViewerCommandTips();
