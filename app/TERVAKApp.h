// app/TERVAKApp.h: the main program's application object: start-up, settings, data files, idle runs,
// shut-down.
#pragma once

#include "platform/ReplacedFileKeeper.h"
#include "shell/RecentFileList.h"
#include "ui/CmdTarget.h"
#include "ui/ProtectedFiles.h"
#include "ui/WindowPlacement.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CAppContext;
class CClimateDialogs;
class CClimateList;
class CConvertNotice;
class CDatabase;
class CDatabaseItem;
class CDatabaseItemDialogs;
class CExpert;
class CGbXmlDialogQuestions;
class CFrameWnd;
class CChildFrame;
class CProgramRunHost;
class CTERVAKDoc;
class CUiContext;
class IRunHost;
class IRunningSimulation;
struct CCommandLineInfo;

// The one application object of the main program. It owns what outlives a project: the
// component database, the main window and the project document. The program-wide objects live in
// the application context: the class registry, the expert values every new project copies, the
// climate list, the program's flags. It runs the start-up in a fixed order, keeps the settings,
// steps a running simulation from idle time and shuts down in a fixed order.
//
// Sources: TERVAKApp.cpp (start-up, idle processing, shut-down), TERVAKAppSettings.cpp (settings,
// window placement, instances), TERVAKAppFiles.cpp (expert-value and climate files),
// TERVAKAppDocuments.cpp (document, main window, file commands, recent files),
// TERVAKAppExchange.cpp (the commands of the project exchange and of the older layout),
// TERVAKAppCommands.cpp (the menu's other commands: auto-save, help, About),
// TERVAKAppGlobalChanges.cpp (global changes and normative values), TERVAKAppDatabases.cpp (the
// climate and component database editors).
class CTERVAKApp : public CCmdTarget {
public:
    // Registers the program's persistent classes, element readers and makers in `context` and
    // takes over the idle processing of `ui`'s event loop. Both must outlive the object.
    CTERVAKApp(CAppContext& context, CUiContext& ui);
    ~CTERVAKApp() override;
    CTERVAKApp(const CTERVAKApp&) = delete;
    CTERVAKApp& operator=(const CTERVAKApp&) = delete;

    // Start-up, idle processing, shut-down (TERVAKApp.cpp)
    // The program's life: start-up, `runLoop` (the event loop, until the program ends), shut-down.
    // The exit status: non-zero when the start failed. With "--exit-after-start" the loop ends
    // as soon as it has run once.
    int RunProgram(const CCommandLineInfo& commandLine, const std::function<void()>& runLoop);
    // False when the program may not run: the command line's project could not be opened.
    bool InitInstance(const CCommandLineInfo& commandLine);
    // Closes what is still open and saves the settings; the program's exit code.
    int ExitInstance();
    // The idle handler: true while more idle calls are wanted (a run steps once per call).
    bool OnIdle(long count);
    // The run the idle processing steps; null clears it.
    void SetRunningSimulation(IRunningSimulation* run) { runningSimulation = run; }
    IRunningSimulation* GetRunningSimulation() const { return runningSimulation; }
    // The one rule every command and page asks (IElementDocument::IsEditingBlocked): true while a
    // run is registered. The run took its zones, their elements, the climate, the expert values
    // and the database items at its start and steps them until its report is written: a changed
    // tree would leave it stepping elements that are gone or were never prepared, and a changed
    // value would be reported as if it had held all along.
    bool IsEditingBlocked() const { return runningSimulation != nullptr; }
    // Asked before what replaces or closes the project (New, Open, the replacing imports, the
    // close box): true when no run is registered, or when the user chose to stop it, which has
    // then ended as its own cancel ends it (no result file, accepted measures restored, the
    // progress window closed). False on "Nei": the run goes on and the caller does nothing.
    bool StopRunAfterQuestion();
    // What the run pages start runs with: auto-save, the progress window, this registration.
    IRunHost& GetRunHost() const;

    // Settings, window placement, instances (TERVAKAppSettings.cpp)
    // The machine-wide value of a setting, or `defaultValue`.
    std::string GetInstalledDefault(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const;
    // True when another copy of the program runs.
    bool IsAnotherInstanceRunning() const;
    // Tells that this copy could not register as running (`reason`): other copies cannot see it
    // and may take its backups. It says so once at start-up and takes no backup of another.
    void SetUnregistered(std::string reason);
    // Whether this copy may offer, and then delete, the backups in the temporary folder: it is
    // registered and no other copy runs.
    bool MayTakeBackups() const;
    // The folder of the auto-save backups, fixed at start-up; not created until a backup is written.
    const std::filesystem::path& GetTempFolder() const { return tempFolder; }
    const CWindowPlacement& GetStoredWindowPlacement() const { return storedPlacement; }
    // The main window's placement as it was closed, written to the settings at shut-down.
    void StoreWindowPlacement(const CWindowPlacement& placement);
    // "Settings"/"User Name" and "Settings"/"Company Name".
    std::string GetUserName() const;
    std::string GetCompanyName() const;
    virtual void LoadSettings();
    virtual void SaveSettings();
    virtual void LoadWindowPlacement();
    virtual void SaveWindowPlacement();

    // Expert-value and climate files (TERVAKAppFiles.cpp)
    enum class FileAccess { Load, Store };
    // Loads or stores the program's expert values at the expert file's path: 1 done, 0 failed
    // (a failed store says "Kan ikke lagre ekspertverdier!", a failed load of a missing file
    // nothing, of another "Kan ikke lese ekspertverdier (%1)" with why). A file that did not read,
    // or a missing one beside a backup that reads, is not written while the program runs
    // (CReplacedFileKeeper's rule). A store keeps the file it replaces (a readable one as
    // TERVAK-forrige.xp).
    int SerializeExpertFile(FileAccess access);
    int SaveExpertValues() { return SerializeExpertFile(FileAccess::Store); }
    void LoadClimateDatabase();
    // Saves the climate list to the file it was loaded from.
    void SaveClimateDatabase();
    const std::filesystem::path& GetExpertFilePath() const { return expertFilePath; }
    const std::filesystem::path& GetClimateFilePath() const { return climateFilePath; }
    // True when the start could not read one of the data files (the component database, the
    // climate file, the expert values), which the program then does not write while it runs.
    bool HasUnsavedDataFile() const;
    // The places of the data files, with their backups, the municipality lists, both programs'
    // settings files and the viewer's font file and logo, as the settings place them now
    // (ProgramFiles): no file the program writes at a path the user names takes them.
    CProtectedFiles GetProgramFiles() const;
    // What the exports and the dialogs' files must not replace (CUiContext::GetProtectedFiles):
    // the program's files and the open project's file.
    CProtectedFiles GetExportProtectedFiles() const;

    // Document, main window, file commands, recent files (TERVAKAppDocuments.cpp)
    CTERVAKDoc* GetDocument() const { return document; }
    // Called by the document when it is made and destroyed.
    void SetDocument(CTERVAKDoc* linked) { document = linked; }
    CFrameWnd* GetMainWnd() const;
    CRecentFileList& GetRecentFiles() { return recentFiles; }
    // Opens the project at `path` after the questions to stop a registered run and to save
    // changes; the document, or null when the user kept the run or cancelled or the file could
    // not be opened (the open project is then as it was).
    CTERVAKDoc* OpenDocumentFile(const std::string& path);
    // A new project after the questions to stop a registered run and to save changes: false
    // when the user kept the run or cancelled.
    bool OnFileNew();
    void OnFileOpen();
    void OnOpenRecentFile(int command);
    void OnAppExit();
    // The main window's title: the document's title and the program's.
    void UpdateFrameTitle();

    // Commands of the project exchange (TERVAKAppExchange.cpp): each asks for the file, hands it
    // to the document and tells of success. Nothing without a document or after a cancel. The
    // imports that replace the project ask to stop a registered run (ImportReplacing); adding
    // zones from a file is greyed while one is registered (IsEditingBlocked).
    void OnImportXml();
    void OnExportXml();
    void OnExportVersion7();
    void OnImportBRELK();
    void OnImportKlarnevik();
    void OnAddZonesFromFile();
    // "Lagre som versjon 5.012 fil": the project in program version 5.012's layout to the chosen
    // file, which the document then holds; its own path and title stay.
    void OnSaveAsVersion5();

    // The menu's other commands (TERVAKAppCommands.cpp)
    // "Automatisk lagring ved simulering": turns auto-save on or off and writes
    // "Settings"/"AutoSave"; the menu item is checked while it is on.
    void OnToggleAutoSave();
    // F1: the program's help at its start page.
    void OnHelp();
    // The About dialog with the program's version.
    void OnAppAbout();

    // The database editors (TERVAKAppDatabases.cpp), greyed while a run is registered: its
    // elements and its standard-conditions location must not be replaced under it.
    // "&Klimadatabase...": the dialog on copies of every location; saved copies replace the
    // list, the climate elements follow them, the pages are told and the climate file written.
    void OnClimateDatabase();
    // "Konstruksjons&database...": the component database's editor.
    void OnConstructionDatabase();

    // Global changes (TERVAKAppGlobalChanges.cpp)
    // "&Globale endringer...": once the shown page accepted its values, the dialog. Greyed while
    // a run is registered (IsEditingBlocked) and while an element holds a measure's values, which
    // the end of its run puts back over any change.
    void OnGlobalChanges();
    // The number of values in the project tree that match: value kind, field, old and new
    // database item (null for a change by value), the value before and after, a second value
    // before and after.
    int CountGlobalChange(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                          float newValue, float oldValue2, float newValue2) const;
    // The shown page takes the change first, so that it does not write the old value back;
    // then the project tree. The number replaced in the tree.
    int ApplyGlobalChange(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                          float newValue, float oldValue2, float newValue2);
    // The project and the climate element take their standard values; then the shown page.
    void SetNormativeValues();

    // Program-wide objects
    CAppContext& Context() const { return context; }
    CUiContext& Ui() const { return ui; }
    CDatabase* GetDatabase() const { return database.get(); }
    CExpert& GetExpert() const;
    CClimateList& GetClimateList() const;

private:
    // TERVAKApp.cpp
    void CreateDatabase();
    // TERVAKAppFiles.cpp
    static CReplacedFileKeeper MakeExpertFileKeeper();
    int LoadExpertFile();
    int StoreExpertFile();
    bool ProcessShellCommand(const CCommandLineInfo& commandLine);
    void ShowMainWindow();
    // Once a run has ended: the commands it greyed and the shown run page take their states again.
    void RefreshAfterRun();
    void CloseAtExit();
    // TERVAKAppDocuments.cpp
    void CreateDocumentAndFrame();
    // TERVAKAppCommands.cpp
    void AddCommands();
    // TERVAKAppGlobalChanges.cpp
    void AddGlobalChangeCommand();
    // TERVAKAppDatabases.cpp
    void AddDatabaseCommands();
    // TERVAKAppExchange.cpp
    void AddExchangeCommands();
    // The file the user chose in the dialog of one exchange command; empty after a cancel.
    std::string AskExchangeFile(bool open, std::string_view extension, unsigned flags,
                                std::string_view filter);
    bool IsOpenProject(const std::string& fullPath) const;
    // Opens the project once the user has been asked about the open one's changes.
    bool OpenAfterQuestion(const std::string& fullPath);

    IRunningSimulation* runningSimulation = nullptr; // link: an element of the document's tree
    std::unique_ptr<CProgramRunHost> runHost;        // outlives the document, whose runs use it
    std::unique_ptr<CDatabase> database;
    std::filesystem::path expertFilePath;
    std::filesystem::path climateFilePath;
    std::filesystem::path tempFolder;
    CWindowPlacement storedPlacement;
    bool placementKnown = false;             // read at start-up or stored by the closing window
    std::optional<std::string> unregistered; // why this copy could not register as running
    CRecentFileList recentFiles;
    CReplacedFileKeeper replacedExpertFile{MakeExpertFileKeeper()};

    CAppContext& context;
    CUiContext& ui;
    std::unique_ptr<CClimateDialogs> climateDialogs;
    std::unique_ptr<CDatabaseItemDialogs> itemDialogs;
    std::unique_ptr<CGbXmlDialogQuestions> gbXmlDialogs; // the building and rooms of a gbXML import
    std::unique_ptr<CConvertNotice> convertNotice; // of renumbered municipalities
    std::unique_ptr<CChildFrame> mainFrame;
    std::unique_ptr<CTERVAKDoc> ownedDocument;
    CTERVAKDoc* document = nullptr; // the document while it exists
};
