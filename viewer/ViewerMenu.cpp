// viewer/ViewerMenu.cpp: the viewer window's menu and accelerators as data.
#include "viewer/ViewerMenu.h"

#include "shell/CommandIds.h"
#include "shell/MainMenu.h"

namespace {

// Keeps the viewer's menu, shortcut keys and command tips as constant tables and hands them out
// through three functions. The first number of a menu entry is its depth: 0 starts a menu on the
// bar and 1 is an item in it, while an item with id 0 and no text separates groups. The key after
// a tab is only a label; the key itself works through kAccelerators, so the two must be changed
// together.
constexpr CMenuItemTemplate kMenu[] = {
    {0, 0, "&Fil"},
    {1, kCmdFileOpen, "&Åpne resultatfil...\tCtrl+O"},
    {1, 0, ""},
    {1, kCmdFilePrint, "&Utskrift\tCtrl-P"},
    {1, kCmdFilePrintPreview, "&Forhåndsvisning"},
    {1, kCmdFilePrintSetup, "&Skriveroppsett..."},
    {1, 0, ""},
    {1, kCmdFirstRecentFile, kRecentFileItem},
    {1, 0, ""},
    {1, kCmdAppExit, "&Avslutt"},
    {0, 0, "&Rediger"},
    {1, kCmdCopy, "Kopier\tCtrl-C"},
    {1, kCmdCopyAsText, "Kopier som tekst\tCtrl-X"},
    {1, kCmdFonts, "&Skrifttyper"},
    {0, 0, "&Vis"},
    {1, kCmdViewToolbar, "&Knapperad"},
    {0, 0, "&Hjelp"},
    {1, kCmdHelp, "&Innholdsfortegnelse\tF1"},
    {1, 0, ""},
    {1, kCmdAppAbout, "Om TERVAK Viewer..."},
};

// F1 opens the help's default topic, as its menu item says.
constexpr CAccelerator kAccelerators[] = {
    {LetterKey('O'), true, false, false, kCmdFileOpen}, {LetterKey('P'), true, false, false, kCmdFilePrint},
    {LetterKey('C'), true, false, false, kCmdCopy},     {LetterKey('X'), true, false, false, kCmdCopyAsText},
    {Key::F1, false, false, false, kCmdHelp},           {Key::F1, false, true, false, kCmdContextHelp},
};

// Some commands here, such as kCmdAppExit and kCmdCopyAsText, are in the menu but not on the
// toolbar.
constexpr CCommandTip kTips[] = {
    {kCmdFileOpen, "Åpne en resultatfil"},
    {kCmdFilePrint, "Utskrift"},
    {kCmdFilePrintPreview, "Forhåndsvisning"},
    {kCmdFilePrintSetup, "Skriveroppsett"},
    {kCmdAppExit, "Avslutt programmet"},
    {kCmdCopy, "Kopier til utklippstavle (Ctrl-C)"},
    {kCmdCopyAsText, "Kopier til utklippstavle som tekst"},
    {kCmdFonts, "Valg av skrifttype og størrelse"},
    {kCmdViewToolbar, "Vis/skjul knapperaden"},
    {kCmdAppAbout, "Om TERVAKViewer"},
};

} // namespace

// The span points into a constant table that lasts for the whole run, so it may be kept.
std::span<const CCommandTip> ViewerCommandTips() {
    return kTips;
}

// kMenu itself is not changed, so a new list of recent files shows only in a menu made by another
// call.
CMenu MakeViewerMenu(const std::vector<std::string>& recentFiles) {
    return MenuWithRecentFiles(kMenu, recentFiles);
}

std::span<const CAccelerator> ViewerAccelerators() {
    return kAccelerators;
}
