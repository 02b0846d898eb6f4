// app/HeadlessProgram.cpp: the main program without a window, its services answering for nobody.
#include "app/HeadlessProgram.h"

#include "app/AppRunHost.h"
#include "app/InputCheckMode.h"
#include "app/InsertCommands.h"
#include "app/ProgramFlags.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "app/XmlImportNotice.h"
#include "evaluation/Municipality.h"
#include "import/GbXmlAllRooms.h"
#include "model/ElementCreators.h"
#include "model/GbXmlQuestions.h"
#include "model/Project.h"
#include "platform/AppContext.h"
#include "platform/FileLock.h"
#include "platform/IniSettings.h"
#include "platform/MemorySettings.h"
#include "platform/SystemClock.h"
#include "reference/ClimateList.h"
#include "reference/ClimateQuestions.h"
#include "reference/Database.h"
#include "reference/DatabaseItem.h"
#include "reference/DatabaseItemConflictDlg.h"
#include "reference/DatabaseItemQuestions.h"
#include "reference/DatabaseItemRemovedDlg.h"
#include "reference/NewClimateChangeDlg.h"
#include "reference/NonExistingNewClimateDlg.h"
#include "shell/CommandLineInfo.h"
#include "simulation/RunHost.h"
#include "simulation/RunningSimulation.h"
#include "simulation/SimPage.h"
#include "ui/Clipboard.h"
#include "ui/FileDialogs.h"
#include "ui/Help.h"
#include "ui/ImageDecoder.h"
#include "ui/InstanceDetector.h"
#include "ui/UiContext.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kProgramTitle = "TERVAK";

// Reads the settings file; a change stays in memory. A removed key reads as empty.
class CReadOnlySettings : public ISettings {
public:
    explicit CReadOnlySettings(const ISettings& file) : file(file) {}
    std::optional<std::string> Find(std::string_view section, std::string_view key) const override {
        std::optional<std::string> changed = changes.Find(section, key);
        return changed ? changed : file.Find(section, key);
    }
    bool WriteString(std::string_view section, std::string_view key, std::string_view value) override {
        return changes.WriteString(section, key, value);
    }
    bool RemoveKey(std::string_view section, std::string_view key) override {
        return changes.WriteString(section, key, "");
    }

private:
    const ISettings& file;
    CMemorySettings changes;
};

class CNoFileDialogs : public IFileDialogs {
public:
    std::optional<std::string> Show(const CFileDialogRequest&) override { return std::nullopt; }
};

class CNoHelp : public IHelp {
public:
    bool DisplayTopic(std::string_view) override { return false; }
};

class CNoViewer : public IProcessLauncher {
public:
    bool Launch(const std::filesystem::path&, const std::vector<std::string>&) override { return false; }
};

class CAlwaysAnotherInstance : public IInstanceDetector {
public:
    bool IsAnotherInstanceRunning(std::string_view) override { return true; }
};

class CSilentProgress : public IRunProgress {
public:
    int SetProgress(int) override { return 0; }
    int IsCancelRequested() const override { return 0; }
};

// The application steps the run; nothing is saved before it starts. The headers show the path
// that was opened, also when it was project XML, and the results go beside it.
class CHeadlessRunHost : public CAppRunHost {
public:
    CHeadlessRunHost(CTERVAKApp& app, std::string inputPath) : CAppRunHost(app), inputPath(std::move(inputPath)) {}

    bool IsAutoSaveOn() const override { return false; }
    bool SaveDocument() override { return false; }
    std::unique_ptr<IRunProgress> OpenProgress(const CSimPage&) override {
        return std::make_unique<CSilentProgress>();
    }

protected:
    std::string GetInputPath() const override { return inputPath; }

private:
    std::string inputPath;
};

// Why `path` cannot be opened for reading as a file; empty when it can. Non-blocking, so that a
// pipe without a writer cannot hang here.
std::string CannotOpenReason(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return std::strerror(errno);
    }
    struct stat status {};
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    const bool folder = S_ISDIR(status.st_mode);
    ::close(descriptor);
    if (regular) {
        return {};
    }
    return folder ? std::strerror(EISDIR) : "not a regular file";
}

// The texts one after the other; `fallback` when there are none.
std::string JoinTexts(const std::vector<std::string>& texts, std::string_view fallback) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += (joined.empty() ? "" : " ") + text;
    }
    return joined.empty() ? std::string(fallback) : joined;
}

// The name a new element of `type` takes when it is a run; empty for the other kinds. The element
// is made in a project of its own, which nothing else sees.
std::string DefaultRunName(const CElementCreators& creators, int type) {
    CProject scratch;
    const auto* made = dynamic_cast<const CSimPage*>(creators.Create(type, nullptr, scratch, -1));
    return made != nullptr ? made->GetNameText() : std::string();
}

// Project XML and gbXML, whose reader tells them apart by their root element.
bool IsXmlPath(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return extension == ".xml" || extension == ".gbxml";
}

} // namespace

// What follows a question that stopped the load: how to go on, in the place where the program's
// own start without a window writes "Valgt: <answer>". The project may be open in the program
// already, which reads it once more only after closing it.
constexpr std::string_view kUnansweredText = "Ubesvart: åpne prosjektet én gang i TERVAK, svar på spørsmålet og "
                                             "lagre det.";
constexpr std::string_view kUnansweredHeldText =
    "Ubesvart: lukk prosjektet i TERVAK, åpne det igjen, svar på spørsmålet og lagre det.";

// The questions a load asks about a project's stored database items and climate location, which
// nobody answers here. Each would choose between the project's data and the data files' or change
// a data file (an item or location that differs from the data files', an item the database or a
// location the climate file lacks): the load stops and says which question it was, as its dialog
// asks it with the answers it offers, for a missing item also which element uses it, and how to
// go on.
class CUnansweredQuestions : public IDatabaseItemQuestions, public IClimateQuestions {
public:
    // `database` asks the questions about items; none without one.
    CUnansweredQuestions(CUiContext& ui, CAppContext& context, const CDatabase* database,
                         const CClimateList& climateList)
        : ui(ui), context(context), database(database), climateList(climateList) {}

    // Whether the project being read is open in another program, which holds it.
    void SetHeldElsewhere(bool held) { heldElsewhere = held; }

    bool AskForNewName(CDatabaseItem& projectItem, const CDatabaseItem& databaseItem,
                       std::string_view listCaption, int listIndex) override {
        const CDatabaseItemConflictDlg question(ui, context, projectItem, databaseItem, listCaption,
                                                listIndex);
        std::string differences;
        for (const std::string& line : question.GetDifferences()) {
            differences += (differences.empty() ? " Forskjeller: " : "; ") + line;
        }
        Refuse(question.GetQuestionWithChoices() + (differences.empty() ? "" : differences + "."));
    }
    CDatabaseItem* AskForReplacement(const CDatabaseItem& projectItem, std::string_view listCaption,
                                     int listIndex, std::string_view elementName) override {
        Refuse(CDatabaseItemRemovedDlg(ui, *database, projectItem, listCaption, listIndex)
                   .GetQuestionWithChoices() +
               " Brukes i: " + std::string(elementName) + ".");
    }
    bool AskForNewName(CNewClimate& projectLocation) override {
        Refuse(CNewClimateChangeDlg(ui, climateList, projectLocation).GetQuestionWithChoices());
    }
    CNewClimate* AskForReplacement(const CNewClimate& projectLocation) override {
        Refuse(CNonExistingNewClimateDlg(ui, climateList, projectLocation).GetQuestionWithChoices());
    }
    // " (<question> Ubesvart: ...)" after a refusal, then empty again.
    std::string TakeReason() {
        std::string reason = refused.empty() ? std::string() : " (" + refused + ")";
        refused.clear();
        return reason;
    }

private:
    [[noreturn]] void Refuse(const std::string& question) {
        refused = question + " " + std::string(heldElsewhere ? kUnansweredHeldText : kUnansweredText);
        throw std::runtime_error(refused);
    }

    CUiContext& ui;
    CAppContext& context;
    const CDatabase* database;
    const CClimateList& climateList;
    std::string refused;
    bool heldElsewhere = false;
};

struct CHeadlessProgram::CServices {
    explicit CServices(IMessageBox& messages) : messages(messages) {}

    IMessageBox& messages;
    CEnvironment environment = CEnvironment::FromProcess();
    CDataPaths paths{environment};
    CIniSettings userFile{paths.GetUserSettingsFile(SettingsFile::Main)};
    CIniSettings machineFile{CDataPaths::GetMachineSettingsFile()};
    CReadOnlySettings userSettings{userFile};
    CLayeredSettings settings{userSettings, machineFile};
    CSystemClock clock;
    CNoViewer launcher;
    CNoFileDialogs fileDialogs;
    CMemoryClipboard clipboard;
    CNoHelp help;
    CAlwaysAnotherInstance instances;
    CNoImageDecoder imageDecoder;
    CGbXmlAllRooms allRooms;
    CAppContext context{clock, messages, launcher, settings, paths};
    CUiContext ui{
        CUiServices{clock, messages, fileDialogs, clipboard, help, launcher, instances, imageDecoder},
        kProgramTitle};
};

CHeadlessProgram::CHeadlessProgram(std::ostream& messages)
    : messageBox(messages), services(std::make_unique<CServices>(messageBox)),
      app(std::make_unique<CTERVAKApp>(services->context, services->ui)) {
    // Without a window no dialog can wait for OK; a renumbered municipality still marks the project.
    services->context.State<CMunicipalities>().notice = nullptr;
}

// Nothing of the project is kept, no backup of it either.
CHeadlessProgram::~CHeadlessProgram() {
    if (app->GetDocument() != nullptr) {
        app->GetDocument()->SetModifiedFlag(false);
    }
    app->ExitInstance();
}

// The program's start puts its dialog in place of the gbXML question's answer. A database that
// could not be read would leave the runs on its default items, and a data file that did not read
// on what stands in for it: the start fails with its message instead, and with every other box the
// start showed.
bool CHeadlessProgram::Start() {
    services->context.State<CProgramFlags>().readsOnly = 1;
    messageBox.Hold();
    const bool started = app->InitInstance(CCommandLineInfo{});
    const CDatabase* database = app->GetDatabase();
    if (!started || (database != nullptr && !database->GetReadFailure().empty()) ||
        app->HasUnsavedDataFile()) {
        startFailure = "the program could not start: " +
                       JoinTexts(messageBox.TakeHeld(), "its start failed without a message");
        return false;
    }
    messageBox.WriteHeld();
    services->context.State<CGbXmlImportQuestions>().questions = &services->allRooms;
    questions = std::make_unique<CUnansweredQuestions>(services->ui, services->context, app->GetDatabase(),
                                                       app->GetClimateList());
    if (CDatabase* database = app->GetDatabase()) {
        database->SetItemQuestions(questions.get());
    }
    app->GetClimateList().SetQuestions(questions.get());
    return true;
}

bool CHeadlessProgram::Open(const std::string& path) {
    inputPath = CTERVAKDoc::FullPath(path);
    openFailure.clear();
    if (const std::string reason = CannotOpenReason(inputPath); !reason.empty()) {
        openFailure = "cannot open " + path + ": " + reason;
        return false;
    }
    const bool xml = IsXmlPath(inputPath);
    if (questions != nullptr) {
        questions->SetHeldElsewhere(!xml && CFileLock::IsHeldElsewhere(inputPath));
    }
    messageBox.Hold();
    std::vector<CElementTookItems> tookItems;
    if (xml ? Document().ImportXml(inputPath, &tookItems) : Document().OnOpenDocument(inputPath)) {
        messageBox.WriteHeld();
        // Every element, each on a line of its own: no comment is read here.
        for (const std::string& line : XmlImportNoticeLines(tookItems, SIZE_MAX)) {
            messageBox.Show(line, kProgramTitle, MessageButtons::Ok, MessageIcon::Information);
        }
        return true;
    }
    openFailure = "cannot read " + path + ": " +
                  JoinTexts(messageBox.TakeHeld(), "the file is no project the program can read");
    if (questions != nullptr) {
        openFailure += questions->TakeReason();
    }
    return false;
}

CSimPage* CHeadlessProgram::FindRun(const std::string& name) const {
    for (const auto& child : Document().GetProject()->GetChildren()) {
        auto* run = dynamic_cast<CSimPage*>(child.get());
        if (run != nullptr && run->GetNameText() == name) {
            return run;
        }
    }
    return nullptr;
}

// Runs go to the end of the project's children; of those commands only the runs' new elements are
// runs.
CSimPage* CHeadlessProgram::InsertDefaultRun(const std::string& name) {
    const CElementCreators& creators = services->context.State<CElementCreators>();
    for (const CInsertCommand& insert : InsertCommands()) {
        if (insert.parent != InsertParent::Project || insert.position != InsertPosition::End ||
            DefaultRunName(creators, insert.type) != name) {
            continue;
        }
        if (!Document().IsInsertEnabled(insert)) {
            return nullptr;
        }
        Document().OnInsert(insert);
        return FindRun(name);
    }
    return nullptr;
}

CErrorList& CHeadlessProgram::CheckInput(const CSimPage& run) {
    return Document().CheckInput(GetInputCheckMode(run.GetType()));
}

void CHeadlessProgram::Run(CSimPage& run) {
    CHeadlessRunHost host(*app, inputPath);
    run.Start(host);
    while (app->GetRunningSimulation() != nullptr) {
        app->OnIdle(1);
    }
}

std::string CHeadlessProgram::GetResultPath(const std::string& path) const {
    return ResolveResultPath(path, CHeadlessRunHost(*app, inputPath).GetResultFolder());
}

CUserFileWrites CHeadlessProgram::CheckWrittenFiles(const CSimPage& run,
                                                    std::span<const CNamedFile> more) const {
    return run.CheckWrittenFiles(CHeadlessRunHost(*app, inputPath), more);
}

bool CHeadlessProgram::Export(const CCheckedFile& file) {
    messageBox.Hold();
    if (Document().ExportXml(file)) {
        messageBox.WriteHeld();
        return true;
    }
    exportFailure = "cannot export the project to " + file.GetPath().string() + ": " +
                    JoinTexts(messageBox.TakeHeld(), "the export failed without a message");
    return false;
}

CTERVAKDoc& CHeadlessProgram::Document() const {
    return *app->GetDocument();
}
