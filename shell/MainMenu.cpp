// shell/MainMenu.cpp: the main window's menu and accelerators as data.
#include "shell/MainMenu.h"

#include "shell/CommandIds.h"
#include "ui/ToolBar.h"

#include <algorithm>

namespace {

// Builds the main window's menu from a flat table and supplies the shortcut and tooltip tables
// that go with it, tied together by command id. MakeMainMenu passes kMenu to MenuWithRecentFiles,
// which swaps the recent-files line for numbered paths and hands the lines to CMenu::FromTemplate.
// MainAccelerators and MainCommandTips lend out constant tables, and SetButtonTips matches tips to
// toolbar buttons. In kMenu a level 0 line opens a menu and the level 1 lines after it belong to
// it, so moving a line can put it in another menu; id 0 with empty text parts two groups.
constexpr CMenuItemTemplate kMenu[] = {
    {0, 0, "&Fil"},
    {1, kCmdFileNew, "&Ny\tCtrl+N"},
    {1, kCmdFileOpen, "&Åpne...\tCtrl+O"},
    {1, kCmdFileSave, "&Lagre\tCtrl+S"},
    {1, kCmdFileSaveAs, "Lagre som..."},
    {1, kCmdSaveAsVersion5, "Lagre som versjon 5.012 fil"},
    {1, 0, ""},
    {1, kCmdAddZonesFromFile, "Legg til soner fra &fil..."},
    {1, kCmdToggleAutoSave, "Automatisk lagring ved simulering"},
    {1, 0, ""},
    {1, kCmdImportXml, "Importer fra XML-fil"},
    {1, kCmdExportXml, "&Eksporter til XML-fil"},
    {1, kCmdExportVersion7, "Eksporter i txi-format (v 7)"},
    {1, kCmdImportBrelk, "Importer fra &BRELK..."},
    {1, kCmdImportKlarnevik, "Importer fra &Klarnevik..."},
    {1, 0, ""},
    {1, kCmdFirstRecentFile, kRecentFileItem},
    {1, 0, ""},
    {1, kCmdAppExit, "Avslutt"},
    {0, 0, "&Rediger"},
    {1, kCmdClimateDatabase, "&Klimadatabase...\tCtrl-K"},
    {1, kCmdConstructionDatabase, "Konstruksjons&database...\tCtrl-D"},
    {1, kCmdExpertValues, "&Ekspertverdier...\tCtrl-E"},
    {1, kCmdGlobalChanges, "&Globale endringer..."},
    {1, kCmdListEdit, "Listebasert redigering..."},
    {1, 0, ""},
    {1, kCmdCut, "Klipp ut\tCtrl-X"},
    {1, kCmdCopy, "Kopier\tCtrl-C"},
    {1, kCmdPaste, "Lim inn\tCtrl-V"},
    {1, kCmdDelete, "Slett\tDel"},
    {1, kCmdUndo, "Angre\tCtrl-Z"},
    {0, 0, "&Legg inn"},
    {1, kCmdInsertZone, "Rom/&Sone"},
    {1, kCmdInsertWall, "&Fasade"},
    {1, kCmdInsertRoof, "&Tak"},
    {1, kCmdInsertFloor, "Gulv (gulv på grunn)"},
    {1, kCmdInsertPartition, "&Skillekonstruksjon"},
    {1, kCmdInsertZoneConnection, "Sonekobling"},
    {1, kCmdInsertCellar, "Kjeller"},
    {1, kCmdInsertDoor, "Ytterdør(er)"},
    {1, kCmdInsertWindow, "&Vindu(er)"},
    {1, kCmdInsertCav, "CAV &Ventilasjon"},
    {1, kCmdInsertVav, "VAV Ventilasjo&n"},
    {1, kCmdInsertWindowAiring, "Vinduslufting"},
    {1, kCmdInsertInternalGains, "&Internlaster"},
    {1, kCmdInsertHeating, "Oppvarming"},
    {1, kCmdInsertCooling, "Lokal kjøling"},
    {1, kCmdInsertSolarPanel, "Solcellepanel"},
    {1, kCmdInsertMeasure, "Tiltak"},
    {1, kCmdInsertSummerRun, "Simulering av dim. sommerforhold"},
    {1, kCmdInsertWinterRun, "Simulering av dim. vinterforhold"},
    {1, kCmdInsertYearRun, "Simulering av et helt år"},
    {1, kCmdInsertEvaluation, "Evaluering mot byggeforskrifter"},
    {1, kCmdInsertEnergyLabel, "Energimerkesimulering"},
    {1, kCmdInsertPassiveHouse, "Passivhusevaluering"},
    {1, kCmdInsertProfitability, "Lønnsomhet tiltak"},
    {0, 0, "&Vis"},
    {1, kCmdViewToolbar, "&Knapperad"},
    {0, 0, "&Hjelp"},
    {1, kCmdHelp, "&Innholdsfortegnelse\tF1"},
    {1, kCmdAppAbout, "Om TERVAK..."},
};

// The first flag is true for the shortcuts that kMenu words with Ctrl, and false for Del and F1.
// The key names in kMenu and kTips are separate text, so a changed shortcut has to be changed in
// all the tables that name it.
constexpr CAccelerator kAccelerators[] = {
    {LetterKey('N'), true, false, false, kCmdFileNew},
    {LetterKey('O'), true, false, false, kCmdFileOpen},
    {LetterKey('S'), true, false, false, kCmdFileSave},
    {LetterKey('C'), true, false, false, kCmdCopy},
    {LetterKey('X'), true, false, false, kCmdCut},
    {LetterKey('V'), true, false, false, kCmdPaste},
    {LetterKey('Z'), true, false, false, kCmdUndo},
    {Key::Delete, false, false, false, kCmdDelete},
    {LetterKey('D'), true, false, false, kCmdConstructionDatabase},
    {LetterKey('E'), true, false, false, kCmdExpertValues},
    {LetterKey('K'), true, false, false, kCmdClimateDatabase},
    {Key::F1, false, false, false, kCmdHelp},
};

// What a user hovering over a button reads: the command, with its key where it has one.
constexpr CCommandTip kTips[] = {
    {kCmdFileNew, "Nytt prosjekt (Ctrl+N)"},
    {kCmdFileOpen, "Åpne et prosjekt (Ctrl+O)"},
    {kCmdFileSave, "Lagre prosjektet (Ctrl+S)"},
    {kCmdCut, "Klipp ut (Ctrl+X)"},
    {kCmdCopy, "Kopier (Ctrl+C)"},
    {kCmdPaste, "Lim inn (Ctrl+V)"},
    {kCmdDelete, "Slett (Del)"},
    {kCmdUndo, "Angre (Ctrl+Z)"},
    {kCmdInsertZone, "Ny sone"},
    {kCmdInsertWall, "Ny fasade"},
    {kCmdInsertDoor, "Ny ytterdør"},
    {kCmdInsertWindow, "Nytt vindu"},
    {kCmdInsertRoof, "Nytt tak"},
    {kCmdInsertFloor, "Nytt gulv"},
    {kCmdInsertCellar, "Ny kjeller"},
    {kCmdInsertPartition, "Ny skillekonstruksjon"},
    {kCmdInsertZoneConnection, "Ny sonekobling"},
    {kCmdInsertCav, "Ny (CAV) ventilasjon"},
    {kCmdInsertVav, "Ny (VAV) ventilasjon"},
    {kCmdInsertWindowAiring, "Ny vinduslufting"},
    {kCmdInsertInternalGains, "Ny internlast"},
    {kCmdInsertHeating, "Ny oppvarming"},
    {kCmdInsertCooling, "Ny kjøling"},
    {kCmdInsertSolarPanel, "Nytt solcellepanel"},
    {kCmdInsertMeasure, "Nytt tiltak"},
    {kCmdInsertSummerRun, "Ny simulering av dim. sommerforhold"},
    {kCmdInsertWinterRun, "Ny simulering av dim. vinterforhold"},
    {kCmdInsertYearRun, "Ny simulering av et helt år"},
    {kCmdInsertEvaluation, "Ny evaluering mot byggeforskrifter"},
    {kCmdInsertEnergyLabel, "Ny energimerkesimulering"},
    {kCmdInsertPassiveHouse, "Ny passivhusevaluering"},
    {kCmdInsertProfitability, "Ny lønnsomhetsberegning for tiltak"},
    {kCmdHelp, "Hjelp (F1)"},
};

// "&1 /home/kari/hus.tvi": an ampersand of the path shows as itself.
std::string RecentFileText(std::size_t index, const std::string& path) {
    // The single ampersand makes the number the item's access key. Index 0 gives "&1 ", so the
    // numbers shown start at one.
    std::string text = "&";
    text += std::to_string(index + 1);
    text += ' ';
    for (char c : path) {
        // Doubling keeps a path's own ampersand from marking an access key: "a&b.tvi" becomes
        // "a&&b.tvi". The one-character string gives both branches a common type.
        text += c == '&' ? "&&" : std::string(1, c);
    }
    return text;
}

} // namespace

CMenu MakeMainMenu(const std::vector<std::string>& recentFiles) {
    return MenuWithRecentFiles(kMenu, recentFiles);
}

// Works in two passes, first the texts and then the lines, and copies every other template line
// unchanged and in order.
CMenu MenuWithRecentFiles(std::span<const CMenuItemTemplate> menu,
                          const std::vector<std::string>& recentFiles) {
    // Paths beyond kRecentFileCount are left out, which keeps the ids given below within that many
    // consecutive values.
    const std::size_t shown = std::min(recentFiles.size(), static_cast<std::size_t>(kRecentFileCount));
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < shown; ++i) {
        texts.push_back(RecentFileText(i, recentFiles[i]));
    }
    // The lines only view their text, so `texts` must be complete before the first line refers to
    // it and must outlive `lines`; adding to it later could move the strings.
    std::vector<CMenuItemTemplate> lines;
    for (const CMenuItemTemplate& line : menu) {
        // With no recent files the placeholder line itself is kept, so the menu still has an item
        // at this place.
        if (line.id != kCmdFirstRecentFile || texts.empty()) {
            lines.push_back(line);
            continue;
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The ids run on from kCmdFirstRecentFile: the third path gets that id plus 2, so the
            // id less kCmdFirstRecentFile is the index into `recentFiles`. The level is the
            // placeholder's, which keeps the paths in the same menu.
            lines.push_back({line.level, kCmdFirstRecentFile + static_cast<int>(i), texts[i]});
        }
    }
    return CMenu::FromTemplate(lines);
}

// The span refers to a constant table with static lifetime, so callers may keep it.
std::span<const CAccelerator> MainAccelerators() {
    return kAccelerators;
}

std::span<const CCommandTip> MainCommandTips() {
    return kTips;
}

void SetButtonTips(CToolBar& toolBar, std::span<const CCommandTip> tips) {
    for (int i = 0; i < toolBar.GetButtonCount(); ++i) {
        const int command = toolBar.GetButtonCommand(i);
        // The search takes the first entry for the command, so a second entry with the same id
        // would have no effect.
        auto tip = std::find_if(tips.begin(), tips.end(),
                                [command](const CCommandTip& entry) { return entry.command == command; });
        // A button without an entry is still set, with an empty string.
        toolBar.SetButtonTip(i, tip == tips.end() ? std::string() : std::string(tip->tip));
    }
}
