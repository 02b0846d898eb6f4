// Runs short sequences of the program's own commands on the example projects, as a user would reach
// them: an element chosen in the tree, an insert command, delete, undo, copy and paste, a saved
// edit of the component database (items copied, renamed, changed, and new ones deleted again),
// values typed and items chosen on the page shown, and save, after which the project must reopen
// with every element it stored. It is the test of sequences that cross features: each command is
// tested on its own elsewhere, but an element a command leaves behind meets the next one here.
//
// An input's first byte picks the example; each command then takes a byte, and some a second
// for what they act on. Every input starts a program of its own on fresh data files and ends it,
// so that inputs do not depend on each other.
#include "FuzzContext.h"

#include "app/ChildFrame.h"
#include "app/InputView.h"
#include "app/InsertCommands.h"
#include "app/SelectInputView.h"
#include "pages/InputPropPage.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DatabaseEditor.h"
#include "shell/CommandIds.h"
#include "shell/CommandLineInfo.h"
#include "ui/Edit.h"
#include "ui/ItemsCtrl.h"
#include "ui/UserDriver.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes of an input, each read once; zero past its end.
class CInputBytes {
public:
    explicit CInputBytes(std::span<const std::uint8_t> bytes) : bytes(bytes) {}
    bool Empty() const { return next >= bytes.size(); }
    std::uint8_t Next() { return next < bytes.size() ? bytes[next++] : 0; }
    // A number below `count`, which must not be 0.
    std::size_t Below(std::size_t count) { return Next() % count; }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t next = 0;
};

// Presses Escape in every modal window a command opens: no command here waits for an answer.
class CEscapingUser : public IInputSource {
public:
    explicit CEscapingUser(CUiContext& ui) : ui(ui) {}
    bool WaitForInput(CEventLoop&) override {
        CUserDriver(ui).Escape();
        return ++presses < kMostPresses;
    }

private:
    static constexpr int kMostPresses = 100;
    CUiContext& ui;
    int presses = 0;
};

// The example projects in project XML, by name.
std::vector<std::filesystem::path> ExampleProjects() {
    std::vector<std::filesystem::path> examples;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TERVAK_SOURCE_DIR) / "examples")) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        if (text.find("<tervak_project") != std::string::npos) {
            examples.push_back(entry.path());
        }
    }
    std::sort(examples.begin(), examples.end());
    return examples;
}

// A database of every list's default item and a second item of its kind, so that an element may
// hold another item than the first; and a climate file with the examples' location.
Bytes DatabaseFile() {
    DatabaseItemLists lists;
    for (int i = 0; i < kDatabaseListCount; ++i) {
        DatabaseItemList& list = lists[static_cast<std::size_t>(i)];
        list.push_back(MakeDefaultItem(i));
        list.push_back(list.front()->CopyOrClone());
        list.back()->SetName("Andre " + std::to_string(i));
    }
    return CDatabase::Store(lists);
}

Bytes ClimateFile() {
    CClimateList::Locations locations;
    locations.push_back(std::make_unique<CNewClimate>());
    locations.back()->SetName("Oslo");
    return CClimateList::Store(locations);
}

// The folder that is the programs' home, with the data files as every input starts from them.
struct CHome {
    CTemporaryFolder folder;
    CDataPaths paths{CEnvironment(CEnvironment::Variables{
        {"HOME", folder.GetPath().string()}, {"XDG_DATA_DIRS", (folder.GetPath() / "share").string()}})};
    Bytes database = DatabaseFile();
    Bytes climate = ClimateFile();
    std::vector<std::filesystem::path> examples = ExampleProjects();
    std::filesystem::path project = folder.GetPath() / "prosjekt.tvi";

    void WriteDataFiles() const {
        std::filesystem::remove_all(paths.GetDataFolder());
        std::filesystem::create_directories(paths.GetDataFolder());
        WriteFile(paths.ResolveDataFile(std::string(kDatabaseFileName)), database);
        WriteFile(paths.ResolveDataFile(std::string(kClimateFileName)), climate);
        std::filesystem::remove(project);
    }
    static void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

// An edit of the component database as its editor makes it on the working lists: a list and an
// item of it picked by the input, then a copy under a new name, a new name, a changed value, or
// the deletion of an item no element uses that an earlier edit added.
class CFuzzEditor : public IDatabaseEditor {
public:
    CFuzzEditor(CInputBytes& input, int& names) : input(input), names(names) {}
    bool Run(DatabaseItemLists& lists) override {
        DatabaseItemList& list = lists[input.Below(lists.size())];
        const std::size_t index = input.Below(list.size());
        CDatabaseItem& item = *list[index];
        switch (input.Below(4)) {
        case 0:
            list.push_back(item.CopyOrClone());
            list.back()->SetName("Kopi " + std::to_string(++names));
            break;
        case 1:
            item.SetName("Nytt navn " + std::to_string(++names));
            break;
        case 2:
            ChangeValue(item);
            break;
        default:
            if (index >= 2 && item.GetUserCount() == 0) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
            }
            break;
        }
        return true;
    }

private:
    void ChangeValue(CDatabaseItem& item) {
        const float value = 1.0f + static_cast<float>(input.Next()) / 8.0f;
        if (auto* layer = dynamic_cast<CAccLayer*>(&item)) {
            layer->SetHeatCapacity(value);
        } else if (auto* construction = dynamic_cast<CConstruction*>(&item)) {
            construction->SetUValue(value / 10.0f);
        }
    }

    CInputBytes& input;
    int& names;
};

// What a user may type into a field: numbers of the decimal comma, and a little text.
constexpr const char* kTypedTexts[] = {"0",   "1",     "2,5", "12,25", "100", "-1",  "0,001",
                                       "1e3", "99999", "abc", "",      "7",   "19,5"};

// One program started on the home's data files, with the example the input picks imported.
class CSession {
public:
    CSession(const CHome& home, CInputBytes& input) : home(home), input(input) {
        home.WriteDataFiles();
        ui.Loop().SetInputSource(&user);
        started = program.InitInstance(CCommandLineInfo{});
        if (started) {
            started = Document().ImportXml(home.examples[input.Below(home.examples.size())].string());
        }
    }
    ~CSession() {
        if (started) {
            Document().SetModifiedFlag(false);
        }
        program.ExitInstance();
    }
    CSession(const CSession&) = delete;
    CSession& operator=(const CSession&) = delete;

    bool Started() const { return started; }

    void RunCommand() {
        switch (input.Below(10)) {
        case 0:
        case 1:
            ChooseElement();
            break;
        case 2:
            Insert();
            break;
        case 3:
            Run(kCmdDelete);
            break;
        case 4:
            Run(kCmdUndo);
            break;
        case 5:
            Run(input.Below(2) == 0 ? kCmdCopy : kCmdPaste);
            break;
        case 6:
            EditDatabase();
            break;
        case 7:
        case 8:
            TypeOnPage();
            break;
        default:
            SaveAndReopen();
            break;
        }
    }

private:
    CTERVAKDoc& Document() { return *program.GetDocument(); }
    CChildFrame& Frame() { return static_cast<CChildFrame&>(*program.GetMainWnd()); }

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

    void ChooseElement() {
        const std::vector<CInputPage*> elements = Elements();
        CInputPage& chosen = *elements[input.Below(elements.size())];
        Frame().GetTreeView()->UserSelect(chosen.GetTreeItem(), SelectionCause::Mouse);
    }

    void Insert() {
        const std::span<const CInsertCommand> inserts = InsertCommands();
        Run(inserts[input.Below(inserts.size())].command);
    }

    void EditDatabase() {
        CFuzzEditor editor(input, names);
        program.GetDatabase()->EditDatabase(editor);
    }

    // A value typed into an edit field of the page shown, or an item chosen in a combo box of
    // it, on a tab the input picks; then the page is left for the project's. A page that refuses
    // its values gets the field's text back and is left then.
    void TypeOnPage() {
        CInputPropPage* page = Frame().GetInputView()->GetCurrentPage();
        if (page == nullptr) {
            return;
        }
        std::vector<CWnd*> fields;
        CollectFields(*page, fields);
        if (fields.empty()) {
            return;
        }
        CWnd& field = *fields[input.Below(fields.size())];
        CUserDriver driver(ui, *page);
        const std::string before = field.GetWindowText();
        if (auto* combo = dynamic_cast<CComboBox*>(&field)) {
            driver.Choose(combo->GetDlgCtrlID(),
                          static_cast<int>(input.Below(static_cast<std::size_t>(combo->GetCount()))));
        } else {
            driver.Type(field.GetDlgCtrlID(), kTypedTexts[input.Below(std::size(kTypedTexts))]);
        }
        if (!LeavePage() && dynamic_cast<CComboBox*>(&field) == nullptr) {
            driver.Type(field.GetDlgCtrlID(), before);
            LeavePage();
        }
    }
    // The enabled, visible edit fields and item lists of a combo box below `window`.
    static void CollectFields(CWnd& window, std::vector<CWnd*>& fields) {
        for (CWnd* child : window.GetChildren()) {
            const auto* combo = dynamic_cast<CComboBox*>(child);
            const bool usable = child->IsWindowEnabled() && child->IsWindowVisible();
            if (usable &&
                (dynamic_cast<CEdit*>(child) != nullptr || (combo != nullptr && combo->GetCount() > 0))) {
                fields.push_back(child);
            }
            CollectFields(*child, fields);
        }
    }
    bool LeavePage() {
        CInputPage& project = *Document().GetProject();
        Frame().GetTreeView()->UserSelect(project.GetTreeItem(), SelectionCause::Mouse);
        return Document().FindCurrentElement() == &project;
    }

    // A save that the program makes must reopen with every element it stored.
    void SaveAndReopen() {
        const std::string path = home.project.string();
        if (!Document().DoSave(path)) {
            return;
        }
        const std::map<int, int> saved = CountStored();
        if (!Document().OnOpenDocument(path) || CountStored() != saved) {
            std::abort();
        }
    }
    // The elements of each type that a save stores.
    std::map<int, int> CountStored() {
        std::map<int, int> counts;
        CountStored(*Document().GetClimate(), counts);
        CountStored(*Document().GetProject(), counts);
        return counts;
    }
    static void CountStored(const CInputPage& element, std::map<int, int>& counts) {
        if (element.IsLeftOutOfFiles()) {
            return;
        }
        ++counts[element.GetType()];
        for (const auto& child : element.GetChildren()) {
            CountStored(*child, counts);
        }
    }

    const CHome& home;
    CInputBytes& input;
    int names = 0;
    CManualClock clock;
    fuzzing::CSilentMessageBox messages;
    CRecordingProcessLauncher launcher;
    CMemorySettings userSettings;
    CMemorySettings machineSettings;
    CLayeredSettings settings{userSettings, machineSettings};
    CAppContext context{clock, messages, launcher, settings, home.paths};
    fuzzing::CSilentUi silent{clock, messages, launcher};
    CUiContext& ui = silent.ui;
    CEscapingUser user{ui};
    CTERVAKApp program{context, ui};
    bool started = false;
};

// So many commands at most: longer sequences find little that shorter ones do not, at a high cost.
constexpr int kMostCommands = 24;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CHome home;
    CInputBytes input(std::span<const std::uint8_t>(data, size));
    CSession session(home, input);
    if (!session.Started()) {
        std::abort();
    }
    for (int i = 0; i < kMostCommands && !input.Empty(); ++i) {
        session.RunCommand();
    }
    return 0;
}
