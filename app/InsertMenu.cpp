// app/InsertMenu.cpp: the items of the insert popup.
#include "app/InsertMenu.h"

#include "shell/CommandIds.h"

namespace {

// Lays out the whole popup as a flat list of rows and builds the menu from it. The first number of
// a row is its depth: the single row at 0 is the popup itself, and the rows at 1 are its items. A
// row with command 0 and no text parts two groups. The insert commands stand in the same order as
// in kInsertCommands, followed by the edit commands.
constexpr CMenuItemTemplate kInsertMenu[] = {
    {0, 0, "Popup"},
    {1, kCmdInsertZone, "Ny sone"},
    {1, kCmdInsertWall, "Ny fasade"},
    {1, kCmdInsertRoof, "Nytt tak"},
    {1, kCmdInsertFloor, "Nytt gulv"},
    {1, kCmdInsertPartition, "Ny skillekonstruksjon"},
    {1, kCmdInsertZoneConnection, "Ny sonekobling"},
    {1, kCmdInsertCellar, "Ny kjeller"},
    {1, kCmdInsertDoor, "Ny ytterdør"},
    {1, kCmdInsertWindow, "Nytt vindu"},
    {1, kCmdInsertCav, "Ny (CAV) ventilasjon"},
    {1, kCmdInsertVav, "Ny (VAV) ventilasjon"},
    {1, kCmdInsertWindowAiring, "Ny vinduslufting"},
    {1, kCmdInsertInternalGains, "Ny internlast"},
    {1, kCmdInsertHeating, "Ny oppvarming"},
    {1, kCmdInsertCooling, "Ny kjøling"},
    {1, kCmdInsertSolarPanel, "Nytt solcellepanel"},
    {1, 0, ""},
    {1, kCmdInsertMeasure, "Tiltak"},
    {1, 0, ""},
    {1, kCmdInsertSummerRun, "Simulering av dim. sommerforhold"},
    {1, kCmdInsertWinterRun, "Simulering av dim. vinterforhold"},
    {1, kCmdInsertYearRun, "Simulering av et helt år"},
    {1, kCmdInsertEvaluation, "Evaluering mot byggeforskrifter"},
    {1, kCmdInsertEnergyLabel, "Energimerkesimulering"},
    {1, kCmdInsertPassiveHouse, "Passivhusevaluering"},
    {1, kCmdInsertProfitability, "Lønnsomhet tiltak"},
    {1, 0, ""},
    {1, kCmdCut, "Klipp ut\tCtrl-X"},
    {1, kCmdCopy, "Kopier\tCtrl-C"},
    {1, kCmdPaste, "Lim inn\tCtrl-V"},
    {1, kCmdDelete, "Slett\tDel"},
    {1, kCmdUndo, "Angre\tCtrl-Z"},
};

} // namespace

// The menu is returned by value, so it belongs to the caller.
CMenu MakeInsertMenu() {
    return CMenu::FromTemplate(kInsertMenu);
}
