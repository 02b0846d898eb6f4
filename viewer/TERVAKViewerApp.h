// viewer/TERVAKViewerApp.h: the viewer's application object: start-up, the result file, the
// window placement, shut-down.
#pragma once

#include "shell/RecentFileList.h"
#include "ui/CmdTarget.h"
#include "ui/ProtectedFiles.h"
#include "ui/WindowPlacement.h"
#include "viewer/FontFile.h"
#include "viewer/TERVAKOutputDoc.h"
#include "viewer/ViewerServices.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class CAppContext;
class COutputChildFrame;
class CUiContext;
struct CCommandLineInfo;

// The one application object of the viewer. It owns the result document and the main window,
// opens the command line's file, keeps the recent files and the window placement (in the
// settings both programs share the code of) and carries the application's commands.
//
// Sources: TERVAKViewerApp.cpp (start-up, fonts, shut-down, placement), TERVAKViewerAppFiles.cpp
// (the result file, the file, print-setup, help and About commands, the recent files, the title).
class CTERVAKViewerApp : public CCmdTarget {
public:
    // The window title after the document's name.
    static constexpr const char* kFrameTitle = "TERVAKViewer";
    // The document's name while no file is open.
    static constexpr const char* kNewFileName = "NyFil";

    // `context`, `ui` and the services must outlive the object.
    CTERVAKViewerApp(CAppContext& context, CUiContext& ui, const CViewerServices& services);
    ~CTERVAKViewerApp() override;
    CTERVAKViewerApp(const CTERVAKViewerApp&) = delete;
    CTERVAKViewerApp& operator=(const CTERVAKViewerApp&) = delete;

    // Start-up, shut-down, placement (TERVAKViewerApp.cpp)
    // The program's life: start-up, `runLoop` (the event loop, until the program ends), shut-down.
    // Non-zero when the start failed. With "--exit-after-start" the loop ends as soon as it ran.
    int RunProgram(const CCommandLineInfo& commandLine, const std::function<void()>& runLoop);
    // False when the command line's result file could not be opened.
    bool InitInstance(const CCommandLineInfo& commandLine);
    // Closes the window and saves the settings; the program's exit code.
    int ExitInstance();
    // The idle handler: updates the window's commands once after input.
    bool OnIdle(long count);
    // The main window's placement as it was closed, written to the settings at shut-down.
    void StoreWindowPlacement(const CWindowPlacement& placement);
    const CWindowPlacement& GetStoredWindowPlacement() const { return storedPlacement; }
    virtual void LoadSettings();
    virtual void SaveSettings();
    virtual void LoadWindowPlacement();
    virtual void SaveWindowPlacement();

    // The result file, file commands, recent files (TERVAKViewerAppFiles.cpp)
    // Reads the file at `path`, also when it is the one shown (a later run may have rewritten it).
    bool OpenDocumentFile(const std::string& path);
    void OnFileOpen();
    void OnOpenRecentFile(int command);
    void OnAppExit();
    void OnHelpContents();
    void OnFilePrintSetup();
    void OnAppAbout();
    void UpdateFrameTitle();

    // Fonts (TERVAKViewerApp.cpp)
    // The font dialog; on OK the file is written (a failure, or a font file that the settings put
    // in the place of another file the programs keep, is told; the fonts apply anyway), the items
    // get the fonts and the pages are laid out again.
    void OnFonts();
    const std::filesystem::path& GetFontFilePath() const { return fontFilePath; }
    const ReportFontRecords& GetFonts() const { return fonts; }

    CTERVAKOutputDoc& GetDocument() { return document; }
    // What a print to a file must not replace (CUiContext::GetProtectedFiles): both programs' own
    // files (ProgramFiles) and the result file shown.
    CProtectedFiles GetProtectedFiles() const;
    COutputChildFrame* GetMainWnd() const { return mainFrame.get(); }
    CRecentFileList& GetRecentFiles() { return recentFiles; }

private:
    void LoadFonts();
    void WriteFonts();
    void ApplyFonts();
    void CreateFrame();
    void ShowMainWindow();
    void CloseWindow();
    void AddCommands();

    CAppContext& context;
    CUiContext& ui;
    CViewerServices services;
    CTERVAKOutputDoc document;
    std::filesystem::path fontFilePath;
    ReportFontRecords fonts = DefaultFontRecords();
    CRecentFileList recentFiles;
    CWindowPlacement storedPlacement;
    bool placementKnown = false; // read at start-up or stored by the closing window
    std::unique_ptr<COutputChildFrame> mainFrame;
};
