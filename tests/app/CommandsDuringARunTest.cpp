// While a run goes, what it runs stays as it was: every command of the menus and the toolbar that
// would change the project is greyed, or asks to stop the run first and does nothing on "Nei"; the
// pages show their values read-only, every page kind with every control on it, the drawn ones too,
// and get their own states back at the run's end, also when a stop is answered and the command
// that asked is then cancelled; a run whose project gained a zone all the same reports the zones
// it took at its start.
#include "app/InsertCommands.h"
#include "model/ElementType.h"
#include "model/Zone.h"
#include "pages/CalendarCtrl.h"
#include "pages/HorizonCtrl.h"
#include "pages/OpHoursCtrl.h"
#include "pages/PictureCtrl.h"
#include "pages/SimPropertyPage.h"
#include "pages/TiltakPage.h"
#include "platform/Archive.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "shell/CommandIds.h"
#include "simulation/SimPage.h"
#include "ui/Menu.h"
#include "ui/ToolBar.h"

#include "EditingFixture.h"
#include "ElementKinds.h"
#include "PageTabs.h"
#include "ProgressWindowHost.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <typeindex>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

constexpr std::string_view kStopRunQuestion = "En simulering pågår. Vil du avbryte den?";

// What a command may do while a run is registered.
enum class DuringRun {
    Greyed,    // changes the project, its elements, the expert values or the databases
    AsksFirst, // replaces or closes the project: asks to stop the run first
    Harmless,  // leaves the project as it is: offered as always
};

// Remembers the runs' progress window, and counts every window that opens.
class CWindowsSeen : public CProgressWindowHost {
public:
    void OnTopLevelCreated(CWnd& window) override {
        ++opened;
        CProgressWindowHost::OnTopLevelCreated(window);
    }
    int opened = 0;
};

// The example of two zones with its runs, opened over a saved project that the recent files list;
// a run is started from its page with its result in the home folder.
class CommandsDuringARun : public ElementKindsTest {
protected:
    CommandsDuringARun()
        : ElementKindsTest([](CAppTestContext& context) {
              context.WriteDataFiles();
              WriteProject(context, context.Home() / "hus.tvi");
          }) {
        test.Ui().SetHost(&windows);
        app->OpenDocumentFile(Saved().string());
        EXPECT_TRUE(Document().ImportXml(Example().string()));
        Document().SetModifiedFlag(false);
    }
    ~CommandsDuringARun() override { test.Ui().SetHost(nullptr); }

    std::filesystem::path Saved() const { return test.Home() / "hus.tvi"; }
    static std::filesystem::path Example() {
        return std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "to-soner.xml";
    }
    std::filesystem::path Result() const { return test.Home() / "resultat.tvo"; }
    std::string LastMessage() const {
        const std::vector<std::string> messages = test.Messages();
        return messages.empty() ? std::string() : messages.back();
    }
    CSimPage& RunOfType(int type) {
        for (const auto& child : Project().GetChildren()) {
            if (child->GetType() == type) {
                return dynamic_cast<CSimPage&>(*child);
            }
        }
        throw std::logic_error("no run of the type");
    }
    CInputPage& FirstZone() { return *ZonesOf(Document()).at(0); }
    // As the user starts it: the start button of its page.
    CSimPage& StartFromPage(int type) {
        CSimPage& run = RunOfType(type);
        run.SetOutputPath(Result().string());
        Choose(run);
        CUserDriver(test.Ui(), *View().GetCurrentPage()).Click(SimPageControl::kStart);
        if (app->GetRunningSimulation() != &run) {
            throw std::logic_error("the run did not start");
        }
        return run;
    }
    void StepToEnd() {
        test.Ui().Loop().ResetIdle();
        while (app->GetRunningSimulation() != nullptr) {
            test.Ui().Loop().RunIdle();
        }
    }
    // The states menu and toolbar show, as the idle processing brings them up to date (without
    // the step of the run it also takes).
    void UpdateCommandStates() { Frame().UpdateCommandUI(); }
    std::set<int> MenuCommands() {
        std::set<int> commands;
        const CMenu& menu = Frame().GetMenu();
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            const CMenu* popup = menu.GetSubMenu(i);
            for (int j = 0; popup != nullptr && j < popup->GetMenuItemCount(); ++j) {
                if (const int id = popup->GetItem(j).id; id != 0) {
                    commands.insert(id);
                }
            }
        }
        return commands;
    }
    // The toolbar's button of `command`: enabled or not; nothing for a command without a button.
    std::optional<bool> ButtonEnabled(int command) {
        CToolBar& bar = Frame().GetToolBar();
        for (int i = 0; i < bar.GetButtonCount(); ++i) {
            if (bar.GetButtonCommand(i) == command) {
                return bar.IsButtonEnabled(i);
            }
        }
        return std::nullopt;
    }
    // The enabled state of each control of the page shown, by id.
    std::map<int, bool> ControlStates() {
        std::map<int, bool> states;
        for (const CWnd* control : View().GetCurrentPage()->GetChildren()) {
            states[control->GetDlgCtrlID()] = control->IsWindowEnabled();
        }
        return states;
    }
    // Every window below `window`, in tab order, those inside others too.
    static void CollectControls(CWnd& window, std::vector<CWnd*>& all) {
        for (CWnd* child : window.GetChildren()) {
            all.push_back(child);
            CollectControls(*child, all);
        }
    }
    std::vector<CWnd*> PageControls() {
        std::vector<CWnd*> all;
        CollectControls(*View().GetCurrentPage(), all);
        return all;
    }
    // The enabled state of every control of the page shown, in tab order.
    std::vector<bool> AllControlStates() {
        std::vector<bool> states;
        for (const CWnd* control : PageControls()) {
            states.push_back(control->IsWindowEnabled());
        }
        return states;
    }
    // What a page keeps usable during a run besides what only shows: the navigation, the title
    // and help, and the lists that refuse a change themselves (a run page's errors and
    // documentation, which only lead elsewhere or ask, its start, which says that a run goes,
    // and a measure's elements).
    std::set<int> KeptUsable(const CInputPropPage& page) const {
        std::set<int> ids{PageControl::kPrevious, PageControl::kNext, PageControl::kTitle,
                          page.GetHelpButtonId()};
        if (dynamic_cast<const CSimPropertyPage*>(&page) != nullptr) {
            ids.insert({SimPageControl::kErrors, SimPageControl::kDocumentation, SimPageControl::kStart});
        }
        if (dynamic_cast<const CTiltakPage*>(&page) != nullptr) {
            ids.insert(CTiltakPage::kElements);
        }
        return ids;
    }

    CWindowsSeen windows;
};

// Every command of the menu is in the table, so that a new one has to say what it does during a
// run. "Nei" to the question leaves the run, the project and the document as they were.
TEST_F(CommandsDuringARun, EveryCommandThatWouldChangeTheProjectIsGreyedOrAsksFirst) {
    const std::filesystem::path brelk = test.Home() / "eldre.bri";
    CArchive header;
    header << std::int32_t{2} << "BRELK Version 2.0 Input File";
    WriteAll(brelk, header.GetBytes());
    WriteAll(test.Home() / "eldre.kli", Bytes{0, 0, 0, 0});

    struct Case {
        int command;
        DuringRun during;
        std::filesystem::path chosenFile; // what the command's file dialog is answered with
    };
    std::vector<Case> cases{
        {kCmdFileNew, DuringRun::AsksFirst, {}},
        {kCmdFileOpen, DuringRun::AsksFirst, Saved()},
        {kCmdFirstRecentFile, DuringRun::AsksFirst, {}},
        {kCmdImportXml, DuringRun::AsksFirst, Example()},
        {kCmdImportBrelk, DuringRun::AsksFirst, brelk},
        {kCmdImportKlarnevik, DuringRun::AsksFirst, test.Home() / "eldre.kli"},
        {kCmdAppExit, DuringRun::AsksFirst, {}},
        {kCmdAddZonesFromFile, DuringRun::Greyed, {}},
        {kCmdClimateDatabase, DuringRun::Greyed, {}},
        {kCmdConstructionDatabase, DuringRun::Greyed, {}},
        {kCmdExpertValues, DuringRun::Greyed, {}},
        {kCmdGlobalChanges, DuringRun::Greyed, {}},
        {kCmdListEdit, DuringRun::Greyed, {}},
        {kCmdCut, DuringRun::Greyed, {}},
        {kCmdCopy, DuringRun::Greyed, {}},
        {kCmdPaste, DuringRun::Greyed, {}},
        {kCmdDelete, DuringRun::Greyed, {}},
        {kCmdUndo, DuringRun::Greyed, {}},
        {kCmdFileSave, DuringRun::Harmless, {}},
        {kCmdFileSaveAs, DuringRun::Harmless, {}},
        {kCmdSaveAsVersion5, DuringRun::Harmless, {}},
        {kCmdToggleAutoSave, DuringRun::Harmless, {}},
        {kCmdExportXml, DuringRun::Harmless, {}},
        {kCmdExportVersion7, DuringRun::Harmless, {}},
        {kCmdViewToolbar, DuringRun::Harmless, {}},
        {kCmdHelp, DuringRun::Harmless, {}},
        {kCmdAppAbout, DuringRun::Harmless, {}},
    };
    for (const CInsertCommand& insert : InsertCommands()) {
        cases.push_back({insert.command, DuringRun::Greyed, {}});
    }
    std::set<int> listed;
    for (const Case& c : cases) {
        listed.insert(c.command);
    }
    EXPECT_EQ(MenuCommands(), listed);

    Choose(FirstZone());
    ASSERT_TRUE(Run(kCmdCopy)); // something to paste
    CSimPage& run = StartFromPage(ElementType::YearSim);
    Choose(FirstZone());
    const std::multiset<int> ids = AllIds();
    const CProject* project = &Project();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        UpdateCommandStates();
        EXPECT_EQ(Frame().GetMenu().FindItem(c.command)->grayed, c.during == DuringRun::Greyed);
        EXPECT_NE(ButtonEnabled(c.command), std::optional(c.during == DuringRun::Greyed));
        const std::size_t shown = test.Messages().size();
        if (c.during == DuringRun::Greyed) {
            // Its handler refuses as well, reached by whatever way: no box, no dialog, no window.
            const std::size_t asked = test.FileDialogs().GetRequests().size();
            const int opened = windows.opened;
            Frame().OnCmdMsg(c.command, CmdMode::Execute, nullptr);
            EXPECT_EQ(test.Messages().size(), shown);
            EXPECT_EQ(test.FileDialogs().GetRequests().size(), asked);
            EXPECT_EQ(windows.opened, opened);
        } else if (c.during == DuringRun::AsksFirst) {
            if (!c.chosenFile.empty()) {
                test.FileDialogs().Answer(c.chosenFile.string());
            }
            EXPECT_TRUE(Run(c.command)); // Enter: the default answer keeps the run
            ASSERT_EQ(test.Messages().size(), shown + 1) << LastMessage();
            const CShownMessage& asked = test.MessageBox().GetLog().back();
            EXPECT_EQ(asked.text, kStopRunQuestion);
            EXPECT_EQ(asked.buttons, MessageButtons::YesNoDefaultNo);
            EXPECT_EQ(asked.answer, MessageAnswer::No);
        }
        EXPECT_EQ(app->GetRunningSimulation(), &run);
        EXPECT_NE(windows.progress, nullptr);
        EXPECT_EQ(&Project(), project);
        EXPECT_EQ(AllIds(), ids);
        EXPECT_TRUE(Frame().IsWindow());
        EXPECT_FALSE(Document().IsModified());
    }
}

// "Ja" ends the run as its own cancel does, with no result file, before the command goes on.
TEST_F(CommandsDuringARun, YesToTheQuestionStopsTheRunBeforeTheNewProject) {
    StartFromPage(ElementType::YearSim);
    const std::multiset<int> ids = AllIds();
    ASSERT_FALSE(Document().IsModified()) << "no question to save follows";
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(Run(kCmdFileNew));
    EXPECT_EQ(LastMessage(), kStopRunQuestion);
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    EXPECT_EQ(windows.progress, nullptr);
    EXPECT_FALSE(std::filesystem::exists(Result()));
    EXPECT_TRUE(test.Launcher().GetLaunches().empty());
    EXPECT_NE(AllIds(), ids) << "the new project";
    UpdateCommandStates();
    EXPECT_FALSE(Frame().GetMenu().FindItem(kCmdExpertValues)->grayed);
}

// The zone page, the climate element's page and a facade's: every control that takes input is
// held disabled, typing into one is refused, walking on works; the run's own page refuses a
// documentation text. At the run's end each control has the state the page's own rules gave it
// before.
TEST_F(CommandsDuringARun, ThePagesShowTheirValuesReadOnlyAndGetTheirStatesBack) {
    CZone& zone = *ZonesOf(Document()).at(0);
    CInputPage* facade = nullptr;
    for (const auto& child : zone.GetChildren()) {
        if (child->GetType() == ElementType::Wall) {
            facade = child.get();
        }
    }
    ASSERT_NE(facade, nullptr);
    const std::vector<CInputPage*> elements{&zone, Document().GetClimate(), facade};
    std::vector<std::map<int, bool>> before;
    for (CInputPage* element : elements) {
        Choose(*element);
        before.push_back(ControlStates());
    }
    const std::string name = zone.GetNameText();
    Choose(RunOfType(ElementType::YearSim));
    const std::map<int, bool> runPageStates = ControlStates();
    CSimPage& run = StartFromPage(ElementType::YearSim);

    constexpr ControlKind kInputKinds[] = {
        ControlKind::Edit,     ControlKind::CheckBox, ControlKind::RadioButton,
        ControlKind::ComboBox, ControlKind::ListBox,  ControlKind::CheckListBox,
        ControlKind::ListView, ControlKind::Slider,   ControlKind::DateTimePicker};
    for (CInputPage* element : elements) {
        SCOPED_TRACE(element->GetType());
        Choose(*element);
        int held = 0;
        for (const CWnd* control : View().GetCurrentPage()->GetChildren()) {
            if (std::ranges::find(kInputKinds, control->GetKind()) != std::end(kInputKinds)) {
                EXPECT_FALSE(control->IsWindowEnabled()) << control->GetDlgCtrlID();
                ++held;
            }
        }
        EXPECT_GT(held, 0);
    }
    Choose(zone);
    CUserDriver user(test.Ui(), *View().GetCurrentPage());
    EXPECT_THROW(user.Type(PageControl::kName, "Ny"), CUserInputRefused);
    user.Click(PageControl::kNext);
    EXPECT_NE(Shown(), &zone);
    EXPECT_THROW(CUserDriver(test.Ui(), *View().GetCurrentPage()).Type(PageControl::kName, "Ny"),
                 CUserInputRefused);
    // The run's page: the start says that a run goes, a documentation text cannot be changed.
    Choose(run);
    CUserDriver runPage(test.Ui(), *View().GetCurrentPage());
    EXPECT_TRUE(runPage.Find(SimPageControl::kStart).IsWindowEnabled());
    runPage.SelectTab(SimPageControl::kTabs, 2);
    runPage.ClickRow(SimPageControl::kDocumentation, 4);
    EXPECT_EQ(LastMessage(), kDocumentationDuringRunText);
    EXPECT_EQ(Project().GetDocumentationText(4), "");

    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    ASSERT_NE(windows.progress, nullptr);
    CUserDriver(test.Ui(), *windows.progress).Click(IDCANCEL);
    StepToEnd();
    EXPECT_EQ(ControlStates(), runPageStates) << "the page shown as the run ended";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        SCOPED_TRACE(elements[i]->GetType());
        Choose(*elements[i]);
        EXPECT_EQ(ControlStates(), before[i]);
    }
    EXPECT_EQ(zone.GetNameText(), name);
    EXPECT_FALSE(Document().IsModified());
}

// Every page kind, on each of its tabs, with a run registered: a user reaches no control that
// changes a value, whatever it is made of. The native controls a user can reach only show (labels,
// frames, group boxes, tabs); a drawn one only when it only shows (a picture): the dials with
// their adjust button, the horizon grids and the calendars are held. What only shows is not
// held. At the run's end every control of every page has its state back, and nothing entered
// the project.
TEST_F(CommandsDuringARun, NoControlThatChangesAValueTakesInputOnAnyPageKind) {
    const std::map<int, CInputPage*> kinds = OneOfEachKind();
    ASSERT_EQ(kinds.size(), static_cast<std::size_t>(ElementType::Count));
    std::map<int, std::vector<bool>> before;
    for (const auto& [type, element] : kinds) {
        Choose(*element);
        before[type] = AllControlStates();
    }
    // The archive holds the current element: it is the run's before and after.
    CSimPage& run = RunOfType(ElementType::YearSim);
    run.SetOutputPath(Result().string());
    Choose(run);
    Document().SetModifiedFlag(false);
    const std::vector<std::uint8_t> archive = Document().StoreArchive();
    StartFromPage(ElementType::YearSim);

    constexpr ControlKind kShowingKinds[] = {
        ControlKind::Static,   ControlKind::Icon,       ControlKind::Bitmap,     ControlKind::Frame,
        ControlKind::GroupBox, ControlKind::TabControl, ControlKind::ProgressBar};
    std::set<std::type_index> drawnHeld;
    for (const auto& [type, element] : kinds) {
        SCOPED_TRACE(std::string(kElementTypes.at(type).title));
        Choose(*element);
        CInputPropPage& page = *View().GetCurrentPage();
        const std::set<int> kept = KeptUsable(page);
        const auto checkShown = [&] {
            for (const CWnd* control : PageControls()) {
                const int id = control->GetDlgCtrlID();
                const bool onlyShows =
                    control->HasCustomPaint()
                        ? dynamic_cast<const CPictureCtrl*>(control) != nullptr
                        : std::ranges::find(kShowingKinds, control->GetKind()) != std::end(kShowingKinds);
                if (onlyShows || kept.contains(id)) {
                    EXPECT_FALSE(control->IsHeldDisabled()) << "control " << id << " held";
                } else if (control->CanTakeInput()) {
                    ADD_FAILURE() << "control " << id << " takes input";
                } else if (control->HasCustomPaint() && control->IsWindowVisible()) {
                    drawnHeld.insert(typeid(*control));
                }
            }
        };
        checkShown();
        std::set<CTabCtrl*> clicked;
        ClickEveryTab(page, clicked, checkShown);
        EXPECT_TRUE(page.GetDlgItem(PageControl::kNext)->CanTakeInput());
    }
    EXPECT_EQ(drawnHeld,
              (std::set<std::type_index>{typeid(COpHoursCtrl), typeid(CHorizonCtrl), typeid(CCalendarCtrl)}));

    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    ASSERT_NE(windows.progress, nullptr);
    CUserDriver(test.Ui(), *windows.progress).Click(IDCANCEL);
    StepToEnd();
    for (const auto& [type, element] : kinds) {
        SCOPED_TRACE(std::string(kElementTypes.at(type).title));
        Choose(*element);
        EXPECT_EQ(AllControlStates(), before[type]);
    }
    Choose(run);
    EXPECT_FALSE(Document().IsModified());
    EXPECT_TRUE(Document().StoreArchive() == archive) << "the project's archive changed";
}

// "Ja" to stopping the run, then "Avbryt" at the question whether to save: the project stays, and
// the page shown is usable at once, as before the run, with no other element chosen first.
TEST_F(CommandsDuringARun, AfterYesToStoppingAndCancelAtTheSaveQuestionThePageIsUsableAtOnce) {
    CZone& zone = *ZonesOf(Document()).at(0);
    Choose(zone);
    const std::map<int, bool> before = ControlStates();
    CUserDriver(test.Ui(), *View().GetCurrentPage()).Type(PageControl::kName, "Stue");
    StartFromPage(ElementType::YearSim);
    ASSERT_TRUE(Document().IsModified()) << "the question to save follows";
    Choose(zone);
    ASSERT_NE(ControlStates(), before) << "held during the run";
    const CProject* project = &Project();

    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    test.MessageBox().QueueAnswer(MessageAnswer::Cancel);
    Run(kCmdFileNew);
    const std::vector<CShownMessage>& asked = test.MessageBox().GetLog();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[asked.size() - 2].text, kStopRunQuestion);
    EXPECT_EQ(asked.back().answer, MessageAnswer::Cancel);
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    EXPECT_EQ(&Project(), project);
    EXPECT_EQ(Shown(), &zone);
    EXPECT_EQ(ControlStates(), before);
    ASSERT_NO_THROW(CUserDriver(test.Ui(), *View().GetCurrentPage()).Type(PageControl::kName, "Kjøkken"));
    Choose(Project());
    EXPECT_EQ(zone.GetNameText(), "Kjøkken");
}

// Forced past the rule, as nothing in the program can: the design day's report and the year's
// (in a run test) hold the zones the run took at its start, and the run ends as any run does.
TEST_F(CommandsDuringARun, ARunWhoseProjectGainedAZoneReportsTheZonesItTookAtItsStart) {
    StartFromPage(ElementType::SummerSim);
    test.Ui().Loop().ResetIdle();
    test.Ui().Loop().RunIdle(); // the run takes its zones
    std::vector<std::string> names;
    for (const CZone* zone : ZonesOf(Document())) {
        names.push_back(zone->GetNameText());
    }
    CZone::Create(&Document(), Project(), "Sone 3", 100.0f, 270.0f);
    const std::size_t shown = test.Messages().size();
    StepToEnd();

    EXPECT_EQ(test.Messages().size(), shown) << LastMessage();
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    std::string error;
    const std::optional<CResultFile> file = LoadResultFile(Result(), registry, error);
    ASSERT_TRUE(file.has_value()) << error;
    EXPECT_EQ(file->zoneCount, 2);
    ASSERT_EQ(file->sections.size(), 3u);
    EXPECT_EQ(file->sections[1].name, names.at(0));
    EXPECT_EQ(file->sections[2].name, names.at(1));
    EXPECT_EQ(test.Launcher().GetLaunches().size(), 1u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
