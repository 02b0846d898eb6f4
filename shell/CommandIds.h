// shell/CommandIds.h: the command ids of the main window's menu, accelerators and toolbar.
#pragma once

// "&Fil"
inline constexpr int kCmdFileNew = 57600;
// The ids are not consecutive; 57602, for one, is not defined here. Each must be non-zero and
// unique, because 0 means a separator in the toolbar's command list.
inline constexpr int kCmdFileOpen = 57601;
inline constexpr int kCmdFileSave = 57603;
inline constexpr int kCmdFileSaveAs = 57604;
inline constexpr int kCmdSaveAsVersion5 = 32905;
inline constexpr int kCmdAddZonesFromFile = 32875;
inline constexpr int kCmdToggleAutoSave = 32902;
inline constexpr int kCmdImportXml = 32889;
inline constexpr int kCmdExportXml = 32901;
inline constexpr int kCmdExportVersion7 = 32918;
inline constexpr int kCmdImportBrelk = 32849;
inline constexpr int kCmdImportKlarnevik = 32871;
inline constexpr int kCmdFirstRecentFile = 57616; // the first of eight, newest first
// The recent files take up 57616 to 57623, so no other command may use an id in that range. The
// next id defined above it is kCmdCopy, 57634, which limits the count to 18.
inline constexpr int kRecentFileCount = 8;
inline constexpr int kCmdAppExit = 57665;

// "&Rediger"
inline constexpr int kCmdClimateDatabase = 32846;
inline constexpr int kCmdConstructionDatabase = 32777;
inline constexpr int kCmdExpertValues = 32798;
inline constexpr int kCmdGlobalChanges = 32873;
inline constexpr int kCmdListEdit = 32904;
inline constexpr int kCmdCut = 57635;
// Copy is numbered below Cut although it follows it here and on the toolbar; the order of buttons
// comes from the command list, not from the ids.
inline constexpr int kCmdCopy = 57634;
inline constexpr int kCmdPaste = 57637;
inline constexpr int kCmdDelete = 32831;
inline constexpr int kCmdUndo = 57643;

// "&Legg inn": one command per kind of element the user adds
inline constexpr int kCmdInsertZone = 32799;
// The insert commands can't be recognised by a range: between the lowest, 32799, and the highest,
// 32912, lie others such as kCmdDelete, 32831, and kCmdExportXml, 32901.
inline constexpr int kCmdInsertWall = 32800;
inline constexpr int kCmdInsertRoof = 32801;
inline constexpr int kCmdInsertFloor = 32802;
inline constexpr int kCmdInsertPartition = 32803;
inline constexpr int kCmdInsertZoneConnection = 32822;
inline constexpr int kCmdInsertCellar = 32804;
inline constexpr int kCmdInsertDoor = 32848;
inline constexpr int kCmdInsertWindow = 32805;
inline constexpr int kCmdInsertCav = 32806;
inline constexpr int kCmdInsertVav = 32819;
inline constexpr int kCmdInsertWindowAiring = 32807;
inline constexpr int kCmdInsertInternalGains = 32808;
inline constexpr int kCmdInsertHeating = 32810;
inline constexpr int kCmdInsertCooling = 32811;
inline constexpr int kCmdInsertSolarPanel = 32912;
inline constexpr int kCmdInsertMeasure = 32906;
inline constexpr int kCmdInsertSummerRun = 32856;
inline constexpr int kCmdInsertWinterRun = 32860;
inline constexpr int kCmdInsertYearRun = 32862;
inline constexpr int kCmdInsertEvaluation = 32863;
inline constexpr int kCmdInsertEnergyLabel = 32879;
inline constexpr int kCmdInsertPassiveHouse = 32888;
inline constexpr int kCmdInsertProfitability = 32907;

// "&Vis" and "&Hjelp"
inline constexpr int kCmdViewToolbar = 59392;
// This is the last button of the main toolbar, after the final separator.
inline constexpr int kCmdHelp = 57670;
inline constexpr int kCmdAppAbout = 57664;
