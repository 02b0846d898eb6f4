// app/TERVAKApp.cpp: the application's start-up in its fixed order, idle processing and shut-down.
#include "app/TERVAKApp.h"

#include "app/AppClasses.h"
#include "app/ChildFrame.h"
#include "app/InputView.h"
#include "app/ProgramFlags.h"
#include "app/ProgramRunHost.h"
#include "app/TERVAKDoc.h"
#include "evaluation/ConvertDlg.h"
#include "import/GbXmlDialogQuestions.h"
#include "model/Expert.h"
#include "model/GbXmlQuestions.h"
#include "pages/SimPropertyPage.h"
#include "platform/AppContext.h"
#include "platform/DataFileSettings.h"
#include "platform/Numbers.h"
#include "reference/ClimateDialogs.h"
#include "reference/ClimateList.h"
#include "reference/Database.h"
#include "reference/DatabaseItemDialogs.h"
#include "shell/CommandIds.h"
#include "shell/CommandLineInfo.h"
#include "simulation/RunningSimulation.h"
#include "ui/UiContext.h"

namespace {

// Runs the program from start to exit. RunProgram calls InitInstance, then the event loop, then
// ExitInstance; while the loop is idle, OnIdle refreshes the menus and moves a registered
// simulation on one step at a time. Objects kept in the application context are linked to helpers
// owned here, and these links are cut again at shut-down. The order of start-up and shut-down
// matters, because the project uses the expert values, the climate list and the database.
constexpr std::string_view kStopRunQuestion = "En simulering pågår. Vil du avbryte den?";

// The %s takes the reason passed to SetUnregistered.
constexpr const char* kUnregistered =
    "TERVAK kan ikke registrere at programmet kjører (%s).\nAutomatisk lagrede filer fra tidligere "
    "sesjoner blir ikke tilbudt.";

} // namespace

CTERVAKApp::CTERVAKApp(CAppContext& context, CUiContext& ui)
    : runHost(std::make_unique<CProgramRunHost>(*this)), recentFiles(context.Settings(), kRecentFileCount),
      context(context), ui(ui) {
    RegisterProgramObjects(context);
    // The main window does not exist yet, so the notice gets a function that looks it up when
    // needed.
    convertNotice = std::make_unique<CConvertNotice>(ui, [this] { return GetMainWnd(); });
    context.State<CMunicipalities>().notice = convertNotice.get();
    context.State<CRunHostLink>().host = runHost.get();
    ui.Loop().SetIdleHandler([this](long count) { return OnIdle(count); });
    ui.SetProtectedFiles([this] { return GetExportProtectedFiles(); });
    AddCommands();
    AddExchangeCommands();
    AddGlobalChangeCommand();
    AddDatabaseCommands();
}

// Whatever ExitInstance did not reach goes here, the document before what its elements use.
CTERVAKApp::~CTERVAKApp() {
    // Both handlers capture `this`, so they are removed before anything they use is taken down.
    ui.Loop().SetIdleHandler({});
    ui.SetProtectedFiles({});
    CloseAtExit();
    context.State<CMunicipalities>().notice = nullptr;
    context.State<CRunHostLink>().host = nullptr;
    GetClimateList().SetQuestions(nullptr);
    GetClimateList().SetFileStore({});
    // Null once ExitInstance has run, or when the start never reached CreateDatabase.
    if (database != nullptr) {
        database->SetItemQuestions(nullptr);
    }
    context.State<CGbXmlImportQuestions>().questions = nullptr;
}

int CTERVAKApp::RunProgram(const CCommandLineInfo& commandLine, const std::function<void()>& runLoop) {
    if (!InitInstance(commandLine)) {
        // A failed start is shut down the same way, but reports 1 instead of the 0 ExitInstance
        // returns.
        ExitInstance();
        return 1;
    }
    if (commandLine.exitAfterStart) {
        // Posted rather than called, since the loop is not running yet: it quits once it handles
        // the post.
        ui.Loop().Post([this] { ui.Loop().Quit(); });
    }
    runLoop();
    return ExitInstance();
}

bool CTERVAKApp::InitInstance(const CCommandLineInfo& commandLine) {
    recentFiles.ReadList();
    // Only the exact text "Yes" turns auto-save on; any other value leaves it off.
    context.State<CProgramFlags>().autoSave =
        context.Settings().Find("Settings", "AutoSave") == "Yes" ? 1 : 0;
    CreateDatabase();
    // The defaults go in before the file is read, and the load's result is not checked: the start
    // goes on without a readable file.
    GetExpert() = CExpert();
    expertFilePath = context.Paths().ResolveDataFile(GetDataFileName(context.Settings(), kExpertFileSetting));
    SerializeExpertFile(FileAccess::Load);
    tempFolder = context.Paths().GetTempFolder();
    if (unregistered) {
        ui.ShowMessage(FormatString(kUnregistered, unregistered->c_str()));
    }
    // Expert values, database and climate list come before the project, because a new project
    // copies the expert values as it is made.
    LoadClimateDatabase();
    if (!ProcessShellCommand(commandLine)) {
        return false;
    }
    // Before the window is shown, which takes its stored placement.
    LoadSettings();
    ShowMainWindow();
    return true;
}

void CTERVAKApp::CreateDatabase() {
    database = std::make_unique<CDatabase>(context);
    // The dialogs hold on to the database, so it is made first; the database then gets a plain
    // pointer back to them, which it does not own.
    itemDialogs = std::make_unique<CDatabaseItemDialogs>(ui, context, *database);
    database->SetItemQuestions(itemDialogs.get());
    gbXmlDialogs = std::make_unique<CGbXmlDialogQuestions>(ui);
    context.State<CGbXmlImportQuestions>().questions = gbXmlDialogs.get();
}

bool CTERVAKApp::ProcessShellCommand(const CCommandLineInfo& commandLine) {
    // Both paths below need a document and a frame to work on. Without a file name the program
    // starts with a new project; a named file that does not open ends the start.
    CreateDocumentAndFrame();
    if (commandLine.fileName.empty()) {
        return OnFileNew();
    }
    return OpenDocumentFile(commandLine.fileName) != nullptr;
}

void CTERVAKApp::ShowMainWindow() {
    mainFrame->SetWindowPlacement(storedPlacement);
    mainFrame->ShowWindow(true);
}

int CTERVAKApp::ExitInstance() {
    // The project and window close first: the window's placement is stored as it closes and has to
    // be there when the settings are saved, and the database goes last because the project's
    // elements use it.
    CloseAtExit();
    SaveSettings();
    CClimateList& climateList = GetClimateList();
    climateList.SetQuestions(nullptr);
    climateList.SetFileStore({});
    climateList.GetLocations().clear();
    database.reset();
    return 0;
}

// Runs from ExitInstance and again from the destructor; the null checks make the second call do
// nothing. The window is destroyed and its frame released before the document.
void CTERVAKApp::CloseAtExit() {
    if (document != nullptr) {
        document->CloseAtExit();
    }
    if (mainFrame != nullptr) {
        mainFrame->DestroyWindow();
    }
    mainFrame.reset();
    ownedDocument.reset();
}

// After input the menu (with the recent projects) and the toolbar states are brought up to date,
// with one more call to follow; a running simulation then takes one step per call.
bool CTERVAKApp::OnIdle(long count) {
    // Count 0 is the first idle call after input, so the menu is not rebuilt on each step of a
    // long run.
    if (count == 0 && mainFrame != nullptr && mainFrame->IsWindow()) {
        mainFrame->ShowRecentFiles(recentFiles.GetEntries());
        mainFrame->UpdateCommandUI();
    }
    // Without a run, call 0 asks for one more and call 1 ends the idling.
    const bool more = count < 1;
    if (runningSimulation == nullptr) {
        return more;
    }
    // Non-zero means the run has steps left, so another idle call is wanted whatever the count.
    if (runningSimulation->Step(1) != 0) {
        return true;
    }
    // Cleared before the refresh, because IsEditingBlocked reads this pointer and the commands
    // would otherwise stay greyed.
    runningSimulation = nullptr;
    RefreshAfterRun();
    return more;
}

// The run's own step ends it, so that it puts back what it applied as its cancel does.
bool CTERVAKApp::StopRunAfterQuestion() {
    if (runningSimulation == nullptr) {
        return true;
    }
    // No is the default, and any answer but Yes leaves the run going.
    if (ui.ShowMessage(kStopRunQuestion, MessageButtons::YesNoDefaultNo) != MessageAnswer::Yes) {
        return false;
    }
    runningSimulation->Cancel();
    runningSimulation->Step(1);
    runningSimulation = nullptr;
    RefreshAfterRun();
    return true;
}

// The loop stays idle after the run's last step until the next input, so the commands a run
// greyed are enabled here rather than on that input.
void CTERVAKApp::RefreshAfterRun() {
    if (mainFrame == nullptr || !mainFrame->IsWindow()) {
        return;
    }
    mainFrame->UpdateCommandUI();
    CInputView* view = mainFrame->GetInputView();
    if (view != nullptr) {
        view->UpdateReadOnly();
    }
    // Null when there is no view or another kind of page is shown; only a simulation page has run
    // controls to refresh.
    if (auto* page = view != nullptr ? dynamic_cast<CSimPropertyPage*>(view->GetCurrentPage()) : nullptr) {
        page->RefreshControls();
    }
}

IRunHost& CTERVAKApp::GetRunHost() const {
    return *runHost;
}

CExpert& CTERVAKApp::GetExpert() const {
    return ProgramExpertValues(context);
}

CClimateList& CTERVAKApp::GetClimateList() const {
    return context.State<CClimateList>();
}
