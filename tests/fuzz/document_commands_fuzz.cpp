// Runs short sequences of the program's own commands on the example projects, as a user reaches
// them: an element chosen in the tree, an insert command, delete, undo, cut, copy and paste; the
// database editor with its own buttons, item dialogs, OK and question; a control on any tab of
// the page shown (fields, lists, check boxes, radio buttons, buttons and the dialogs they open);
// a zone connection's type; a measure's list of elements; the global change and list editing;
// save, the minute's backup, File → New, closing the program, the export to project XML, the
// imports and a run started from its page. Every question is answered with one of its buttons,
// every modal window worked in until it closes. Each command is tested on its own elsewhere; an
// element a command leaves behind meets the next one here.
//
// Whatever saves the project must give it back: the file reopened, the backup restored, the export
// imported, and the program started again on its file each hold, element by element, the same
// names, comments, facing zones and items in each link, to their values and the copies of them the
// elements store, as the project when it was saved (after a question answered "Nei" or "Avbryt",
// the file as it was saved last); where the load asked about an item, each link that held it holds
// what the answer took. A file the program does not take fails the input, unless the user's answer
// to a question stopped it. An imported example names each item as its file does. A database edit
// saved with OK and "Ja" leaves each link on the item it held, under the name and with the values
// the editor gave it, and none on an item it deleted; an item's dialog closed with OK gives the
// item it was opened on, or for a copy a new item, the name and values its fields held
// (ItemDialogs.h), and changes nothing else, nor anything when closed otherwise; an edit that ends
// otherwise (OK and "Nei", OK with nothing changed, "Avbryt") changes neither the database nor any
// link, to the bit, and a run changes nothing. Undo of a delete or cut gives back the project as it
// was, each item as the database edits since changed it. The items are read through the elements'
// links and, apart from them, from the project XML the elements write in both its forms, where an
// attribute that named a renamed item must give its new name. The database lists the items the
// examples name between an item whose name sorts first and one more, behind each list's default,
// so that the examples' elements hold other items than their lists' first, and this target's own
// examples hold those others.
//
// An input's first byte picks the example; each command then takes a byte, and its questions,
// windows and choices take more. A choice among named entries (examples by their file's name,
// elements, items, rows, tabs and controls by ControlName) may name its entry instead
// (CInputBytes::Pick), so that a seed stays aimed when entries are added. Every input starts a
// program of its own on fresh data files and ends it, so that inputs do not depend on each other.
#include "DatabaseNames.h"
#include "ExampleData.h"
#include "ExampleItems.h"
#include "FuzzContext.h"
#include "FuzzUser.h"
#include "InputBytes.h"
#include "ItemDialogs.h"
#include "ItemQuestions.h"
#include "ProjectRecords.h"

#include "app/ChildFrame.h"
#include "app/InputView.h"
#include "app/InsertCommands.h"
#include "app/RunningDlg.h"
#include "app/SelectInputView.h"
#include "model/ElementType.h"
#include "pages/InputPropPage.h"
#include "pages/SimPropertyPage.h"
#include "reference/Database.h"
#include "reference/DatabaseDlg.h"
#include "reference/DatabaseEditorQuestions.h"
#include "reference/DatabaseItemDlg.h"
#include "shell/CommandIds.h"
#include "shell/CommandLineInfo.h"
#include "simulation/SimPage.h"
#include "ui/DataFileText.h"
#include "ui/UserDriver.h"
#include "ui/WindowHost.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using fuzzing::CInputBytes;
using fuzzing::CItemChanges;
using fuzzing::ClimateFile;
using fuzzing::CProjectRecord;
using fuzzing::DatabaseFile;
using fuzzing::ExampleProjects;

// The municipality lists the program reads as it starts, installed beside the climate file as
// the program ships them: without them each start would show its message.
constexpr const char* kMunicipalityLists[] = {"kommunenr.xml", "kommunenr2020.xml"};

// The folder that is the programs' home, with the data files as every input starts from them.
struct CHome {
    CTemporaryFolder folder;
    CDataPaths paths{CEnvironment(CEnvironment::Variables{
        {"HOME", folder.GetPath().string()}, {"XDG_DATA_DIRS", (folder.GetPath() / "share").string()}})};
    std::vector<std::filesystem::path> examples = ExampleProjects();
    Bytes database = DatabaseFile(examples);
    Bytes climate = ClimateFile();
    std::filesystem::path project = folder.GetPath() / "prosjekt.tvi";
    std::filesystem::path exported = folder.GetPath() / "eksport.xml";

    CHome() { fuzzing::ExpectItemCheckSeesEveryElement(examples); }

    void WriteDataFiles() const {
        std::filesystem::remove_all(paths.GetDataFolder());
        std::filesystem::remove_all(paths.GetTempFolder());
        std::filesystem::create_directories(paths.GetDataFolder());
        WriteFile(paths.ResolveDataFile(std::string(kDatabaseFileName)), database);
        WriteFile(paths.ResolveDataFile(std::string(kClimateFileName)), climate);
        for (const char* list : kMunicipalityLists) {
            std::filesystem::copy_file(std::filesystem::path(TERVAK_SOURCE_DIR) / "data" / list,
                                       paths.ResolveDataFile(list));
        }
        std::filesystem::remove(project);
        std::filesystem::remove(exported);
    }
    static void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

// Which file is at a path now: a save replaces the file by another (the same path, a new inode).
using CFileStamp = std::tuple<bool, ino_t, std::int64_t, off_t>;

CFileStamp StampOf(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return {false, 0, 0, 0};
    }
    const std::int64_t modified =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return {true, status.st_ino, modified, status.st_size};
}

// A project that holds other than it should, its items changed as `changes` say, ends the run.
void ExpectAgrees(const CProjectRecord& expected, const CProjectRecord& actual, const CItemChanges& changes,
                  const char* how) {
    const CProjectRecord changed = fuzzing::Changed(expected, changes);
    if (!fuzzing::AgreesWhole(changed, actual)) {
        std::fprintf(stderr, "The project %s differs from the project expected:\n", how);
        fuzzing::ReportDifference(changed, actual, changes);
        std::abort();
    }
}

// The commands of the clipboard, and the four connection types a page offers as radio buttons.
constexpr int kClipboardCommands[] = {kCmdCopy, kCmdCut, kCmdPaste};

// A run takes a quarter hour, or a zone's step of a design day, per idle step: so many steps make
// a few days of a year run, and are asked to stop after every so many.
constexpr int kRunStepsBeforeStop = 1000;
constexpr int kMostRunSteps = 3 * kRunStepsBeforeStop;

// One program started on the home's data files, with the example the input picks imported. It
// watches the user: before each act in a modal window it notes the database editor's lists as the
// editor opens on them, and gives a question about an item its answer; and it follows the
// top-level windows, among them a run's progress window.
class CSession : private IInputSource, private IWindowHost {
public:
    CSession(const CHome& home, CInputBytes& input) : home(home), input(input) {
        home.WriteDataFiles();
        ui.Loop().SetInputSource(this);
        ui.SetHost(this);
        Start({});
        if (started) {
            aimed = ImportExample();
        }
    }
    ~CSession() {
        End();
        ui.SetHost(nullptr);
    }
    CSession(const CSession&) = delete;
    CSession& operator=(const CSession&) = delete;

    bool Started() const { return started; }
    // Whether the input named an example the program has.
    bool Aimed() const { return aimed; }

    void RunCommand() {
        const std::size_t command = input.Below(20);
        // What undo must give back lasts while only choices, removals, database edits and undo
        // follow.
        if (command > 6 || command == 2) {
            removal.reset();
        }
        switch (command) {
        case 0:
        case 1:
            ChooseElement();
            break;
        case 2:
            Run(InsertCommands()[input.Below(InsertCommands().size())].command);
            break;
        case 3:
            Remove(kCmdDelete);
            break;
        case 4:
            Undo();
            break;
        case 5:
            Remove(kClipboardCommands[input.Below(std::size(kClipboardCommands))]);
            break;
        case 6:
            EditDatabase();
            break;
        case 7:
        case 8:
            ActOnPage();
            break;
        case 9:
            SaveAndReopen();
            break;
        case 10:
            BackUpAndRestore();
            break;
        case 11:
            Saving([this] { Run(kCmdFileNew); });
            break;
        case 12:
            ExportAndImport();
            break;
        case 13:
            CloseAndStartAgain();
            break;
        case 14:
            ChangeConnectionType();
            break;
        case 15:
            Run(kCmdGlobalChanges);
            break;
        case 16:
            Run(kCmdListEdit);
            break;
        case 17:
            TickMeasureTarget();
            break;
        case 18:
            ImportExample();
            break;
        default:
            RunSimulation();
            break;
        }
    }

private:
    bool WaitForInput(CEventLoop& loop) override {
        CWnd& window = CUserDriver(ui).Root();
        if (watchingEditor) {
            WatchEditor(window);
        }
        questions.Answer(window);
        return user.WaitForInput(loop);
    }
    // The editor's lists as it opens on them; and each item's dialog, from its opening to the
    // editor's showing again, checked then against what the user did in it.
    void WatchEditor(const CWnd& window) {
        const CDatabaseLists& table = context.State<CDatabaseLists>();
        const CDatabase* database = table.GetDatabase();
        if (database == nullptr || table.GetPointedLists() == &database->GetLists()) {
            return;
        }
        fuzzing::CListNames working = fuzzing::NamesOf(*table.GetPointedLists());
        if (!editorOpened) {
            editorOpened = working;
        }
        if (const auto* editor = dynamic_cast<const CDatabaseDlg*>(&window)) {
            editorWindow = editor;
            if (itemDialog.Closed()) {
                itemDialog.Check(working);
            }
        } else if (dynamic_cast<const CDatabaseItemDlg*>(&window) != nullptr && editorWindow != nullptr &&
                   !itemDialog.Follows(window)) {
            itemDialog.Open(window, *editorWindow, user.ActedOn(), working);
        }
    }
    void OnTopLevelCreated(CWnd& window) override { topLevel.push_back(&window); }
    void OnTopLevelDestroyed(CWnd& window) override {
        std::erase(topLevel, &window);
        if (const auto* editor = dynamic_cast<const CDatabaseDlg*>(&window)) {
            editorResult = editor->GetResult();
            editorWindow = nullptr;
        } else if (itemDialog.Follows(window)) {
            itemDialog.Close(window, static_cast<const CDialog&>(window).GetResult());
        }
    }
    void OnPopupMenuOpened(CPopupMenu&) override {}

    CTERVAKDoc& Document() { return *program->GetDocument(); }
    CChildFrame& Frame() { return static_cast<CChildFrame&>(*program->GetMainWnd()); }

    void Start(const std::string& file) {
        program = std::make_unique<CTERVAKApp>(context, ui);
        CCommandLineInfo commandLine;
        commandLine.fileName = file;
        const fuzzing::CModalUser::CAccepting accepting(user);
        started = program->InitInstance(commandLine);
    }
    // A changed project is given up unasked.
    void End() {
        if (program == nullptr) {
            return;
        }
        if (started && program->GetDocument() != nullptr) {
            Document().SetModifiedFlag(false);
        }
        program->ExitInstance();
        program.reset();
    }

    void Run(int command) {
        if (Frame().QueryCommandState(command).IsEnabled()) {
            Frame().ExecuteCommand(command);
        }
    }

    std::vector<CInputPage*> Elements() {
        std::vector<CInputPage*> elements;
        Collect(*Document().GetClimate(), elements);
        Collect(*Document().GetProject(), elements);
        return elements;
    }
    static void Collect(CInputPage& element, std::vector<CInputPage*>& elements) {
        elements.push_back(&element);
        for (const auto& child : element.GetChildren()) {
            Collect(*child, elements);
        }
    }
    std::vector<CInputPage*> ElementsOf(int type) {
        std::vector<CInputPage*> found = Elements();
        std::erase_if(found, [type](const CInputPage* element) { return element->GetType() != type; });
        return found;
    }

    void Choose(CInputPage& element) {
        Frame().GetTreeView()->UserSelect(element.GetTreeItem(), SelectionCause::Mouse);
    }
    // One of `elements` (not empty), by its position or by its name; none for a name none bears.
    CInputPage* PickElement(const std::vector<CInputPage*>& elements) {
        const std::optional<std::size_t> picked =
            input.Pick(elements.size(), [&](std::size_t i) { return elements[i]->GetNameText(); });
        return picked ? elements[*picked] : nullptr;
    }
    // An element chosen by its position in the tree or by its name.
    void ChooseElement() {
        if (CInputPage* element = PickElement(Elements())) {
            Choose(*element);
        }
    }
    // The page of the current element, when it is shown.
    CInputPropPage* ShownPage(const CInputPage& element) {
        return Document().FindCurrentElement() == &element ? Frame().GetInputView()->GetCurrentPage() : nullptr;
    }

    // Delete, or a clipboard command: one that put an element in the undo slot notes the project
    // as it was before.
    void Remove(int command) {
        const CProjectRecord before = Record();
        const CInputPage* held = Document().GetUndoElement();
        Run(command);
        const CInputPage* now = Document().GetUndoElement();
        if (now != nullptr && now != held) {
            removal = CRemoval{before, {}};
        } else if (command != kCmdCopy) {
            removal.reset();
        }
    }
    // Undo of the last removal gives back the project as it was before it, each item changed as
    // the database edits since then changed it.
    void Undo() {
        const bool held = Document().GetUndoElement() != nullptr;
        Run(kCmdUndo);
        if (removal && held && Document().GetUndoElement() == nullptr) {
            ExpectAgrees(removal->before, Record(), removal->edits, "after an undo");
        }
        removal.reset();
    }

    // An act on a control of the page shown, on a tab the input picks; then the page is left for
    // the project's. A page that refuses its values gets a field's text back and is left then.
    void ActOnPage() {
        CInputPropPage* page = Frame().GetInputView()->GetCurrentPage();
        if (page == nullptr) {
            return;
        }
        std::vector<std::pair<CEdit*, std::string>> texts;
        KeepTexts(*page, texts);
        fuzzing::ActOnControls(*page, input);
        LeavePage(texts);
    }
    static void KeepTexts(CWnd& window, std::vector<std::pair<CEdit*, std::string>>& texts) {
        for (CWnd* child : window.GetChildren()) {
            if (auto* edit = dynamic_cast<CEdit*>(child)) {
                texts.emplace_back(edit, edit->GetWindowText());
            }
            KeepTexts(*child, texts);
        }
    }
    // A text set back as the user types it, so that the page takes it as typed.
    void LeavePage(const std::vector<std::pair<CEdit*, std::string>>& texts) {
        if (LeavePage()) {
            return;
        }
        for (const auto& [edit, text] : texts) {
            if (edit->GetWindowText() != text && edit->CanTakeInput()) {
                edit->SetSel(0, -1);
                text.empty() ? edit->UserDelete() : edit->UserType(text);
            }
        }
        LeavePage();
    }
    bool LeavePage() {
        CInputPage& project = *Document().GetProject();
        Choose(project);
        return Document().FindCurrentElement() == &project;
    }

    // A side of a zone connection chosen, and one of the radio buttons of its type picked on
    // the first tab of its page.
    void ChangeConnectionType() {
        const std::vector<CInputPage*> sides = ElementsOf(ElementType::ZoneConnection);
        if (sides.empty()) {
            return;
        }
        CInputPage* side = PickElement(sides);
        if (side == nullptr) {
            return;
        }
        Choose(*side);
        CInputPropPage* page = ShownPage(*side);
        if (page == nullptr) {
            return;
        }
        std::vector<CWnd*> controls;
        std::vector<CTabCtrl*> tabs;
        fuzzing::CollectControls(*page, controls, tabs);
        if (!tabs.empty()) {
            tabs.front()->UserSelect(0);
            controls.clear();
            fuzzing::CollectControls(*page, controls, tabs);
        }
        std::erase_if(controls, [](const CWnd* control) {
            const auto* button = dynamic_cast<const CButton*>(control);
            return button == nullptr || button->GetButtonKind() != ButtonKind::Radio;
        });
        if (CWnd* radio = controls.empty() ? nullptr : fuzzing::PickControl(controls, input)) {
            static_cast<CButton*>(radio)->UserClick();
        }
        LeavePage();
    }

    // A measure shown, one inserted when the project has none, and an element of its list
    // ticked or unticked: the measure gains or loses its copy.
    void TickMeasureTarget() {
        std::vector<CInputPage*> measures = ElementsOf(ElementType::Measure);
        if (measures.empty()) {
            Choose(*Document().GetProject());
            Run(kCmdInsertMeasure);
            measures = ElementsOf(ElementType::Measure);
            if (measures.empty()) {
                return;
            }
        }
        CInputPage* measure = PickElement(measures);
        if (measure == nullptr) {
            return;
        }
        Choose(*measure);
        if (CInputPropPage* page = ShownPage(*measure)) {
            std::vector<CWnd*> controls;
            std::vector<CTabCtrl*> tabs;
            fuzzing::CollectControls(*page, controls, tabs);
            for (CWnd* control : controls) {
                if (auto* rows = dynamic_cast<CListCtrl*>(control)) {
                    try {
                        if (const std::optional<int> row = fuzzing::PickRow(*rows, input)) {
                            rows->UserToggleCheck(*row);
                        }
                    } catch (const CUserInputRefused&) {
                    }
                    break;
                }
            }
        }
        LeavePage();
    }

    // The component database's editor, worked in as the input says. Only OK after "Ja" to the
    // question to save, or after the message that the changes hold until the program closes,
    // installs the editor's items: each link then holds the item it held, renamed as the editor
    // renamed it, and none an item the editor deleted. Ended otherwise (OK after "Nei", OK without
    // a change, "Avbryt"), the database keeps its items and every link what it held.
    void EditDatabase() {
        const CDatabase* database = context.State<CDatabaseLists>().GetDatabase();
        if (database == nullptr || !Frame().QueryCommandState(kCmdConstructionDatabase).IsEnabled()) {
            return;
        }
        const CProjectRecord before = Record();
        const fuzzing::CListNames installed = fuzzing::NamesOf(database->GetLists());
        editorOpened.reset();
        editorResult.reset();
        itemDialog = {};
        messages.Forget();
        watchingEditor = true;
        Run(kCmdConstructionDatabase);
        watchingEditor = false;
        const bool saved = EditSaved(*database);
        const fuzzing::CListNames after = fuzzing::NamesOf(database->GetLists());
        if (saved == (after == installed) || (saved && !editorOpened)) {
            std::fprintf(stderr, "The database editor ended %s, and the database %s.\n",
                         EditorEnding(*database), after == installed ? "kept its items" : "took others");
            std::abort();
        }
        if (!saved) {
            ExpectAgrees(before, Record(), {}, "after a database edit that was not saved");
            return;
        }
        ExpectHoldsNoDeletedItem(after);
        const CItemChanges edits = fuzzing::Edits(*editorOpened, after);
        ExpectAgrees(before, Record(), edits, "after a saved database edit");
        if (removal) {
            fuzzing::AddChanges(removal->edits, edits);
        }
    }
    bool EditSaved(const CDatabase& database) const {
        return editorResult == IDOK && (messages.AnswerTo(kSaveChangesQuestion) == MessageAnswer::Yes ||
                                        messages.AnswerTo(database.NotSavedText(kChangesUntilClosedText)));
    }
    const char* EditorEnding(const CDatabase& database) const {
        if (!editorResult) {
            return "without closing";
        }
        if (editorResult != IDOK) {
            return "with \"Avbryt\"";
        }
        if (const std::optional<MessageAnswer> answer = messages.AnswerTo(kSaveChangesQuestion)) {
            return answer == MessageAnswer::Yes ? "with OK and \"Ja\"" : "with OK and \"Nei\"";
        }
        return EditSaved(database) ? "with OK, its changes held until the program closes" : "with OK unasked";
    }
    // An item the database lacks, which a link holds, was deleted under it: the link is named before
    // anything reads the item.
    void ExpectHoldsNoDeletedItem(const fuzzing::CListNames& names) {
        for (CInputPage* element : Elements()) {
            for (const CItemLink& link : element->GetItemLinks()) {
                if (link.GetItem() != nullptr && !fuzzing::Holds(names, link.GetItem())) {
                    std::fprintf(stderr, "A link of \"%s\" (type %d) holds an item of list %d, deleted.\n",
                                 element->GetNameText().c_str(), element->GetType(), link.GetListIndex());
                    std::abort();
                }
            }
        }
    }

    // A run element chosen and started with its page's "Start simulering..." (the save before a
    // run answered as the input says). The run steps from idle time; one that has not ended after
    // so many steps is asked to stop from its progress window, the question answered as the input
    // says. A run that ended gives the project back as it found it.
    void RunSimulation() {
        std::vector<CInputPage*> runs = Elements();
        std::erase_if(runs, [](const CInputPage* element) {
            return dynamic_cast<const CSimPage*>(element) == nullptr;
        });
        if (runs.empty()) {
            return;
        }
        CInputPage* picked = PickElement(runs);
        if (picked == nullptr) {
            return;
        }
        CInputPage& run = *picked;
        Choose(run);
        CInputPropPage* page = ShownPage(run);
        auto* start =
            page != nullptr ? dynamic_cast<CButton*>(page->FindDescendant(SimPageControl::kStart)) : nullptr;
        if (start == nullptr || !start->CanTakeInput()) {
            LeavePage();
            return;
        }
        const CProjectRecord before = Record();
        Saving([start] { start->UserClick(); });
        StepRun();
        if (program->GetRunningSimulation() == nullptr) {
            ExpectAgrees(before, Record(), {}, "after a run");
        }
        LeavePage();
    }
    void StepRun() {
        ui.Loop().ResetIdle();
        for (int step = 0; step < kMostRunSteps && program->GetRunningSimulation() != nullptr; ++step) {
            if (step % kRunStepsBeforeStop == kRunStepsBeforeStop - 1) {
                AskToStopRun();
            }
            ui.Loop().RunIdle();
        }
    }
    void AskToStopRun() {
        for (CWnd* window : topLevel) {
            if (auto* progress = dynamic_cast<CRunningDlg*>(window)) {
                CUserDriver(ui, *progress).Click(IDCANCEL);
                return;
            }
        }
    }

    // What the project file holds, as a save made now would write it.
    CProjectRecord Record() {
        Document().AcceptCurrentPage();
        return fuzzing::RecordOf(*Document().GetProject());
    }
    // Runs `act`; when it saved the project file, the file holds the project as it was before.
    template <class Act> void Saving(Act act) {
        const CProjectRecord before = Record();
        const CFileStamp stamp = StampOf(home.project);
        act();
        if (StampOf(home.project) != stamp) {
            saved = before;
        }
    }
    // What a file gives back: a project file or a backup every link; project XML the links its
    // attributes name (fuzzing::AsExported).
    enum class FileForm { Saved, Exported };

    // `open` reads a file into the program, each question about an item answered as the input
    // says and every other one with OK. The project then holds what `expected` says, each link
    // whose item a question named holding the item its answer took.
    template <class Open>
    void ExpectOpened(const CProjectRecord& expected, const char* how, FileForm form, Open open) {
        questions.Clear();
        const int shown = messages.Shown();
        bool opened = false;
        {
            const fuzzing::CModalUser::CAccepting accepting(user);
            opened = open();
        }
        if (!opened) {
            ExpectStoppedByAnswer(how, shown);
            return;
        }
        if (program->GetDocument() == nullptr || Document().GetProject() == nullptr) {
            std::fprintf(stderr, "The project %s is not there.\n", how);
            std::abort();
        }
        const CProjectRecord actual = fuzzing::RecordOf(*Document().GetProject());
        if (form == FileForm::Exported) {
            ExpectAgrees(fuzzing::AsExported(expected), fuzzing::AsExported(actual), questions.Changes(),
                         how);
        } else {
            ExpectAgrees(expected, actual, questions.Changes(), how);
        }
    }

    // A file that the program did not take, after `shown` boxes had shown: only the user's answer
    // to a question (to save the changes, to stop a run) may have stopped it, which is then the
    // last box shown; otherwise the input fails, naming the step and what the program said.
    void ExpectStoppedByAnswer(const char* how, int shown) const {
        if (messages.Shown() > shown && messages.LastAsked()) {
            return;
        }
        std::fprintf(stderr, "The project was not %s: %s.\n", how,
                     messages.Shown() > shown ? ("\"" + messages.LastText() + "\"").c_str() : "no message");
        std::abort();
    }

    // The names of the database's items, of every list.
    std::set<std::string> DatabaseNames() {
        std::set<std::string> names;
        if (const CDatabase* database = context.State<CDatabaseLists>().GetDatabase()) {
            for (const DatabaseItemList& list : database->GetLists()) {
                for (const auto& item : list) {
                    names.insert(item->GetName());
                }
            }
        }
        return names;
    }

    // "Lagre", a name given when the project has none; the file saved is opened again.
    void SaveAndReopen() {
        Saving([this] { Run(kCmdFileSave); });
        if (saved && StampOf(home.project) != CFileStamp{}) {
            ExpectOpened(*saved, "reopened", FileForm::Saved,
                         [this] { return Document().OnOpenDocument(home.project.string()); });
        }
    }

    // A minute passes: a changed project gets its backup, which restores to what it holds.
    void BackUpAndRestore() {
        const CProjectRecord before = Record();
        const CFileStamp stamp = StampOf(Document().GetBackupPath());
        CUserDriver(ui).Wait(std::chrono::minutes(1));
        const std::filesystem::path backup = Document().GetBackupPath();
        if (!backup.empty() && StampOf(backup) != stamp && std::filesystem::exists(backup)) {
            ExpectOpened(before, "restored from its backup", FileForm::Saved,
                         [&] { return Document().RestoreBackup(backup); });
        }
    }

    // The project exported to project XML and read back from it, after the question to save
    // changes.
    void ExportAndImport() {
        std::filesystem::remove(home.exported);
        const CProjectRecord before = Record();
        files.xml = home.exported.string();
        Run(kCmdExportXml);
        if (!std::filesystem::exists(home.exported)) {
            return;
        }
        Saving([&] {
            ExpectOpened(before, "imported from its export", FileForm::Exported,
                         [this] { return Document().ImportXml(home.exported.string()); });
        });
    }

    // An example, by position or by its file's name, read from project XML after the question to
    // save changes: the project then names each item as the file does. False when the input
    // names no example.
    bool ImportExample() {
        const std::optional<std::size_t> picked = input.Pick(
            home.examples.size(), [this](std::size_t i) { return home.examples[i].filename().string(); });
        if (!picked) {
            return false;
        }
        const std::filesystem::path& example = home.examples[*picked];
        const int shown = messages.Shown();
        bool imported = false;
        Saving([&] { imported = Document().ImportXml(example.string()); });
        if (!imported) {
            ExpectStoppedByAnswer(("imported from " + example.filename().string()).c_str(), shown);
            return true;
        }
        Document().AcceptCurrentPage();
        fuzzing::ExpectItemsOf(example, *Document().GetProject(), DatabaseNames());
        return true;
    }

    // The main window closed, its question to save changes answered: unless the user cancelled,
    // the program ends and starts again on its project file, which gives back the project as it
    // was saved last.
    void CloseAndStartAgain() {
        Saving([this] { Frame().CloseFrame(); });
        if (Document().GetProject() != nullptr) {
            return;
        }
        End();
        const bool onFile = saved && std::filesystem::exists(home.project);
        if (onFile) {
            ExpectOpened(*saved, "opened at the start", FileForm::Saved, [this] {
                Start(home.project.string());
                return started;
            });
        } else {
            Start({});
        }
        if (!started || Document().GetProject() == nullptr) {
            std::fprintf(stderr, "The program did not start again.\n");
            std::abort();
        }
    }

    const CHome& home;
    CInputBytes& input;
    CManualClock clock;
    fuzzing::CAnsweringMessageBox messages{input};
    fuzzing::CFileChooser files{input, home.project.string()};
    CRecordingProcessLauncher launcher;
    CMemorySettings userSettings;
    CMemorySettings machineSettings;
    CLayeredSettings settings{userSettings, machineSettings};
    CAppContext context{clock, messages, launcher, settings, home.paths};
    fuzzing::CSilentUi silent{clock, messages, launcher, &files};
    CUiContext& ui = silent.ui;
    fuzzing::CModalUser user{ui, input};
    fuzzing::CItemQuestions questions{input};
    // While the database editor runs: its lists as it opened on them, once it has; the editor, its
    // item dialog followed, and how the editor ended.
    bool watchingEditor = false;
    std::optional<fuzzing::CListNames> editorOpened;
    const CDatabaseDlg* editorWindow = nullptr;
    fuzzing::CItemDialogWatch itemDialog;
    std::optional<int> editorResult;
    // The top-level windows open, in the order they opened.
    std::vector<CWnd*> topLevel;
    std::unique_ptr<CTERVAKApp> program;
    bool started = false;
    bool aimed = false;
    // The project before the element in the undo slot left it, and what database edits changed
    // since.
    struct CRemoval {
        CProjectRecord before;
        CItemChanges edits;
    };
    std::optional<CRemoval> removal;
    // What the project file holds since this program last saved it.
    std::optional<CProjectRecord> saved;
};

// So many commands at most: longer sequences find little that shorter ones do not, at a high cost.
constexpr int kMostCommands = 24;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CHome home;
    CInputBytes input(std::span<const std::uint8_t>(data, size));
    CSession session(home, input);
    if (!session.Started()) {
        std::fprintf(stderr, "The program did not start.\n");
        std::abort();
    }
    for (int i = 0; i < kMostCommands && session.Aimed() && !input.Empty(); ++i) {
        session.RunCommand();
    }
    return 0;
}
