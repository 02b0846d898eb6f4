// The year run's page in the program on the example office: its values back to the run, the
// hourly text file, the input errors that block a start, the documented key figures, the result
// file's dialog and the start through the program's run host.
#include "app/RunningDlg.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "model/ElementType.h"
#include "model/Zone.h"
#include "pages/InputDocDlg.h"
#include "pages/SimPropertyPage.h"
#include "pages/YearSimPage.h"
#include "results/ResultFile.h"
#include "results/Table.h"
#include "simulation/YearSimulation.h"
#include "ui/ItemsCtrl.h"
#include "ui/ListCtrl.h"
#include "ui/TabCtrl.h"
#include "ui/WindowHost.h"

#include "EditingFixture.h"
#include "ProgressWindowHost.h"

#include <filesystem>
#include <regex>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

using namespace SimPageControl;

// Works the year run's page as a user does, on the imported example office, and checks what
// reaches the run, the document, the tree and the message box. Values typed or ticked stay in the
// page until it is left by choosing another element or until a start takes them, so tests act
// first, then leave or start, then look at the run. Reopen does the way back and fills the page
// from the run and the model. `run` points into the project's children, so it is valid as long as
// that project stays loaded.
class YearRunPageTest : public EditingTest {
protected:
    YearRunPageTest() {
        // EXPECT, because gtest's ASSERT macros can't be used in a constructor.
        EXPECT_TRUE(Document().ImportXml(
            (std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "kontor.xml").string()));
        // Looks at the project's direct children, and the last year run found wins. The example
        // has to hold one, as `run` is dereferenced right after the loop.
        for (const auto& child : Project().GetChildren()) {
            if (auto* found = dynamic_cast<CYearSimulation*>(child.get())) {
                run = found;
            }
        }
        Choose(*run);
        // Cleared last, so that neither the import nor the choosing of the run counts when a test
        // asks whether the document was modified.
        Document().SetModifiedFlag(false);
    }
    // The page shown again, refilled from the run and the model.
    void Reopen() {
        // Leaving the page also stores what was typed on it, so Reopen both saves pending edits
        // and shows them again as the run holds them.
        Choose(Project());
        Choose(*run);
    }
    // The cast is unchecked and relies on the view giving a CYearSimPage for this element type.
    CYearSimPage& Page() { return static_cast<CYearSimPage&>(View().GetPage(ElementType::YearSim)); }
    CUserDriver User() { return CUserDriver(test.Ui(), Page()); }
    std::string Text(int id) { return User().Find(id).GetWindowText(); }
    CListCtrl& List(int id) { return User().Find<CListCtrl>(id); }
    // The run as its own text, used as a snapshot: equal texts before and after mean that nothing
    // the run writes has changed.
    std::string RunText() {
        std::string text;
        run->WriteText(text);
        return text;
    }
    // The row of the error list whose element column reads `element`; -1 when none does.
    int ErrorRow(const std::string& element) {
        for (int row = 0; row < List(kErrors).GetItemCount(); ++row) {
            // Compares the whole text, and the first match wins when an element has several rows.
            // Column 0 tells "Feil:" from "Advarsel:".
            if (List(kErrors).GetItemText(row, 2) == element) {
                return row;
            }
        }
        return -1;
    }
    // A zone without a building body: an error that blocks every run.
    CZone& AddEmptyZone() { return CZone::Create(&Document(), Project(), "Sone 1", 100.0f, 270.0f); }

    CYearSimulation* run = nullptr;
};

TEST_F(YearRunPageTest, EveryValueOfThePageReachesTheRunWhenThePageIsLeft) {
    std::vector<std::uint8_t> results = run->GetResultFlags();
    // The expected flags are copied before the page is touched. Flipping with ^= 1 matches the
    // toggle below whether the example has the flag on or off.
    results[3] ^= 1;
    std::vector<std::uint8_t> hourly = run->GetHourlyFlags();
    // Index 13 is the last of the 14 hourly values, so the end of the list is covered too.
    hourly[13] ^= 1;
    User().Type(1111, "Årssimulering 2");
    User().SelectTab(kTabs, 4);
    User().Type(1114, "Med timeverdier");
    User().SelectTab(kTabs, 0);
    User().Type(kOutputPath, "kontor.tvo");
    // Clicked before the path and the list are used, as both are disabled until the hourly file is
    // switched on.
    User().Click(CYearSimPage::kHourlyFile);
    User().Type(CYearSimPage::kHourlyPath, "kontor.txt");
    User().ToggleCheckListItem(CYearSimPage::kHourlyValues, 13);
    User().SelectTab(kTabs, 1);
    User().ToggleCheckListItem(kResults, 3);
    // Leaving the page is what carries the values over; the checks below would see the old ones
    // without it.
    Choose(Project());

    EXPECT_EQ(run->GetNameText(), "Årssimulering 2");
    EXPECT_EQ(run->GetComment(), "Med timeverdier");
    EXPECT_EQ(run->GetOutputPath(), "kontor.tvo");
    EXPECT_EQ(run->GetHourlyExport(), 1);
    EXPECT_EQ(run->GetHourlyTextPath(), "kontor.txt");
    EXPECT_EQ(run->GetResultFlags(), results);
    EXPECT_EQ(run->GetHourlyFlags(), hourly);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(Tree().GetItemText(run->GetTreeItem()), "Årssimulering 2");
}

TEST_F(YearRunPageTest, AnUnchangedPageLeavesTheRunAndTheDocumentAsTheyWere) {
    const std::string before = RunText();
    // A tab change marks the page modified, so leaving it here tests that a marked page with
    // unchanged values still leaves the document unmodified.
    User().SelectTab(kTabs, 1);
    Reopen();
    Choose(Project());
    EXPECT_EQ(RunText(), before);
    EXPECT_FALSE(Document().IsModified());
}

TEST_F(YearRunPageTest, ATickAloneIsTakenWhenThePageIsLeftAndByAStartRightAfterIt) {
    // Copied as plain numbers, because the run's own flags change below.
    const std::uint8_t result = run->GetResultFlags()[0];
    const std::uint8_t hourly = run->GetHourlyFlags()[2];
    User().SelectTab(kTabs, 1);
    User().ToggleCheckListItem(kResults, 0);
    Choose(Project());
    EXPECT_NE(run->GetResultFlags()[0], result);

    Choose(*run);
    User().SelectTab(kTabs, 0);
    User().Click(CYearSimPage::kHourlyFile);
    User().ToggleCheckListItem(CYearSimPage::kHourlyValues, 2);
    // The page is not left this time: the start itself has to take the tick before the run begins.
    User().Click(kStart);
    EXPECT_NE(run->GetHourlyFlags()[2], hourly);
    // The run is still registered after the click, since its work is done later from the message
    // loop.
    EXPECT_EQ(app->GetRunningSimulation(), run);
}

TEST_F(YearRunPageTest, TheTextFileControlsFollowTheHourlyFlagAndKeepTheirValues) {
    const int controls[] = {CYearSimPage::kHourlyPathLabel, CYearSimPage::kHourlyPath,
                            CYearSimPage::kSetHourlyPath, CYearSimPage::kHourlyValuesLabel,
                            CYearSimPage::kHourlyValues};
    // The example's run has the hourly export off, so the whole group starts disabled.
    for (int id : controls) {
        EXPECT_FALSE(User().Find(id).IsWindowEnabled()) << id;
    }
    // The path is shown even while its field is disabled, and switching the group on must not
    // clear or replace it.
    EXPECT_EQ(Text(CYearSimPage::kHourlyPath), "timeverdier.txt");
    User().Click(CYearSimPage::kHourlyFile);
    for (int id : controls) {
        EXPECT_TRUE(User().Find(id).IsWindowEnabled()) << id;
    }
    EXPECT_EQ(Text(CYearSimPage::kHourlyPath), "timeverdier.txt");
    EXPECT_EQ(User().Find<CCheckListBox>(CYearSimPage::kHourlyValues).GetCount(), 14);
    EXPECT_TRUE(User().Find(CYearSimPage::kHourlyFile).IsWindowEnabled());
}

TEST_F(YearRunPageTest, TheTabsShowTheirGroupsAndATabChangeMarksThePageModified) {
    // Tab 0 comes last because the page opens on it: starting with tab 1 makes every selection in
    // the loop a real change.
    const std::pair<int, std::vector<int>> shown[] = {
        {1, {kResultsLabel, kResults}},
        {2, {kDocumentationNote, kDocumentation}},
        {3, {kErrorsNote, kErrors}},
        {4, {1114}},
        {0, {CYearSimPage::kHourlyFile, CYearSimPage::kHourlyValues}},
    };
    const int all[] = {
        CYearSimPage::kHourlyFile, CYearSimPage::kHourlyValues, kResults, kDocumentation, kErrors, 1114};
    EXPECT_EQ(User().Find<CTabCtrl>(kTabs).GetItemText(2), "Dokumentasjon av inndataverdier");
    for (const auto& [tab, ids] : shown) {
        SCOPED_TRACE(tab);
        User().SelectTab(kTabs, tab);
        for (int id : all) {
            // Checked both ways: a control listed for the tab must be visible, and the others in
            // `all` must be hidden.
            const bool onTab = std::ranges::find(ids, id) != ids.end();
            EXPECT_EQ(User().Find(id).IsWindowVisible(), onTab) << id;
        }
        EXPECT_TRUE(Page().IsModified());
    }
    Reopen();
    EXPECT_EQ(User().Find<CTabCtrl>(kTabs).GetCurSel(), 0);
}

TEST_F(YearRunPageTest, WarningsDoNotBlockTheStart) {
    for (const auto& child : Project().GetChildren()) {
        if (child->GetType() == ElementType::Zone) {
            // Clears the name of the zone's first child, a facade in the example, which gives a
            // warning and not an error. A zone without children would break front().
            child->GetChildren().front()->SetName("");
        }
    }
    // The error list is filled when the page is shown, so a change made straight in the model
    // needs this to appear.
    Reopen();
    User().SelectTab(kTabs, 3);
    // The facade without a name is shown by its kind.
    EXPECT_GE(ErrorRow("Fasade i Kontor"), 0);
    EXPECT_EQ(List(kErrors).GetItemText(ErrorRow("Fasade i Kontor"), 0), "Advarsel:");
    User().Click(kStart);
    EXPECT_EQ(app->GetRunningSimulation(), run);
}

TEST_F(YearRunPageTest, AnErrorShowsTheErrorTabAndStartsNothing) {
    AddEmptyZone();
    Reopen();
    User().Type(kOutputPath, "endret.tvo");
    // Taken after the typing: the new path is still in the page alone, and the equal text below
    // shows that a refused start doesn't store it in the run.
    const std::string before = RunText();
    User().Click(kStart);
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    EXPECT_EQ(User().Find<CTabCtrl>(kTabs).GetCurSel(), CYearSimPage::kErrorTab);
    EXPECT_TRUE(User().Find(kErrors).IsWindowVisible());
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(), "Du må rette alle feil i inndata før du kan simulere.");
    EXPECT_EQ(RunText(), before);
    const int row = ErrorRow("Sone 1 (Rom/sone)");
    // ASSERT, as a row of -1 must not be used in the lookups that follow.
    ASSERT_GE(row, 0);
    EXPECT_EQ(List(kErrors).GetItemText(row, 0), "Feil:");
    EXPECT_EQ(List(kErrors).GetItemImage(row), 0);
}

TEST_F(YearRunPageTest, TheElementColumnNamesTheZoneOrFacadeAndARowLeadsToItsElement) {
    CZone& zone = AddEmptyZone();
    // Nested on purpose, a window in a facade in a zone, so that the three forms of the element
    // column all occur. A named parent gives "Fasade i Sone 1", while an unnamed one is replaced
    // by its kind, as in "Vindu i Fasade".
    CWall& wall = CWall::Create(&Document(), zone, 0);
    CWindow& window = CWindow::Create(&Document(), wall, 0);
    Reopen();
    User().SelectTab(kTabs, CYearSimPage::kErrorTab);
    // The new window and facade have no names: each is shown by its kind.
    ASSERT_EQ(window.GetNameText(), "");
    ASSERT_EQ(wall.GetNameText(), "");
    const std::pair<const CInputPage*, std::string> cases[] = {
        {&window, "Vindu i Fasade"},
        {&wall, "Fasade i Sone 1"},
        {&zone, "Sone 1 (Rom/sone)"},
    };
    for (const auto& [element, text] : cases) {
        SCOPED_TRACE(text);
        const int row = ErrorRow(text);
        ASSERT_GE(row, 0);
        // The row carries a pointer to its error, and that error must point to the very element,
        // not just to one with the same text.
        EXPECT_EQ(static_cast<const CTERVAKError*>(List(kErrors).GetItemDataPtr(row))->GetElement(), element);
    }
    // Comes after the loop because the click moves the selection to the window and so leaves this
    // page.
    User().ClickRow(kErrors, ErrorRow(cases[0].second));
    EXPECT_EQ(Shown(), &window);
    EXPECT_EQ(Tree().GetSelectedItem(), window.GetTreeItem());
}

TEST_F(YearRunPageTest, ARowOfAnOlderCheckLeadsNowhere) {
    CZone& zone = AddEmptyZone();
    Reopen();
    User().SelectTab(kTabs, CYearSimPage::kErrorTab);
    const int row = ErrorRow("Sone 1 (Rom/sone)");
    ASSERT_GE(row, 0);
    // Checks the input again behind the page's back: the list still shows the row of the earlier
    // check, and a click on it must neither follow the old error nor leave the run.
    Document().CheckInput(0);
    User().ClickRow(kErrors, row);
    EXPECT_EQ(Shown(), run);
    EXPECT_NE(Current(), &zone);
}

TEST_F(YearRunPageTest, TheDocumentationListShowsTheKeyFiguresAndTheDialogStoresOnlyOnOk) {
    User().SelectTab(kTabs, 2);
    EXPECT_EQ(List(kDocumentation).GetItemCount(), 45);
    EXPECT_EQ(List(kDocumentation).GetItemText(4, 0), "Oppvarmet bruksareal (BRA) [m²]:");
    EXPECT_EQ(List(kDocumentation).GetItemText(4, 1), "288");
    EXPECT_EQ(List(kDocumentation).GetColumn(1).heading, "Verdi");

    std::string description;
    // Queued before the row is clicked, since the click opens the dialog and returns when it is
    // closed.
    test.Then([&description](CUserDriver& user) {
        description = user.Find(CInputDocDlg::kDescriptionId).GetWindowText();
        user.Type(CInputDocDlg::kTextId, "Målt areal");
        // Cancel after typing: the text must reach neither the project nor the document's modified
        // flag.
        user.Click(IDCANCEL);
    });
    User().ClickRow(kDocumentation, 4);
    EXPECT_EQ(description, "Oppvarmet bruksareal (BRA) [m²]:");
    EXPECT_EQ(Project().GetDocumentationText(4), "");
    EXPECT_FALSE(Document().IsModified());

    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find(CInputDocDlg::kValueId).GetWindowText(), "778");
        user.Type(CInputDocDlg::kTextId, "Fra tegning");
        user.Click(IDOK);
    });
    User().ClickRow(kDocumentation, 5);
    EXPECT_EQ(Project().GetDocumentationText(5), "Fra tegning");
    // The row shows the new text at once, without the page being reopened.
    EXPECT_EQ(List(kDocumentation).GetItemText(5, 2), "Fra tegning");
    EXPECT_TRUE(Document().IsModified());

    User().ClickRow(kDocumentation, 5);
    EXPECT_EQ(test.PendingSteps(), 0u);
}

// Every row's value as the report's documentation tables show it, the window shading factors as
// four numbers.
TEST_F(YearRunPageTest, TheDocumentationListShowsEachValueAsTheReportDoes) {
    User().SelectTab(kTabs, 2);
    CResultList tables;
    run->BuildKeyFigureTables(tables);
    // ASSERT, because the loop below indexes tables 0 to 2: 45 rows are three tables of 15.
    ASSERT_EQ(tables.size(), 3u);
    for (int row = 0; row < 45; ++row) {
        // The list runs through the tables one after another, and the + 1 skips each table's
        // heading row. List row 16 is table 1, cell row 2; list row 44 is table 2, cell row 15. A
        // result of another type throws from the reference cast and fails the test.
        const auto& table = dynamic_cast<const CTable&>(*tables[static_cast<std::size_t>(row / 15)]);
        SCOPED_TRACE(table.GetCell(row % 15 + 1, 0));
        EXPECT_EQ(List(kDocumentation).GetItemText(row, 0), table.GetCell(row % 15 + 1, 0));
        EXPECT_EQ(List(kDocumentation).GetItemText(row, 1), table.GetCell(row % 15 + 1, 1));
    }
    const std::string shading = List(kDocumentation).GetItemText(44, 1);
    // regex_match has to fit the whole text, so a fifth number or a unit at the end would fail;
    // "0,50/0,45/0,40/0,55" would pass.
    EXPECT_TRUE(
        std::regex_match(shading, std::regex("[0-9],[0-9]{2}/[0-9],[0-9]{2}/[0-9],[0-9]{2}/[0-9],[0-9]{2}")))
        << shading;
}

TEST_F(YearRunPageTest, TheResultFileIsChosenInASaveDialog) {
    User().Type(kOutputPath, "gammel.tvo");
    // Stores the typed path in the run before the dialog is asked for.
    Reopen();
    // Answered without an extension, to show that the page adds one: "resultat" becomes
    // "resultat.TVO".
    test.FileDialogs().Answer((test.Home() / "resultat").string());
    User().Click(kSetPath);
    const CFileDialogRequest& request = test.FileDialogs().GetRequests().back();
    EXPECT_FALSE(request.open);
    EXPECT_EQ(request.filter, "Resultatfiler|*.tvo|Alle filer|*.*||");
    EXPECT_EQ(request.flags, OFN_OVERWRITEPROMPT);
    EXPECT_EQ(request.initialFileName, (test.Home() / "gammel.tvo").string())
        << "where the run writes it: the imported project was never saved, so in the documents";
    EXPECT_EQ(Text(kOutputPath), (test.Home() / "resultat.TVO").string());

    // A cancelled dialog must leave the path from the first one in place.
    test.FileDialogs().Cancel();
    User().Click(kSetPath);
    EXPECT_EQ(Text(kOutputPath), (test.Home() / "resultat.TVO").string());
    Choose(Project());
    EXPECT_EQ(run->GetOutputPath(), (test.Home() / "resultat.TVO").string());

    Choose(*run);
    // One character more than the field takes: of 256, 255 remain.
    User().Type(kOutputPath, std::string(256, 'a'));
    EXPECT_EQ(Text(kOutputPath).size(), 255u);
}

// A result larger than the viewer reads is not written: the program says so in its box, with the
// size and the limit, and the file the last run wrote stays.
TEST_F(YearRunPageTest, AResultTooLargeForTheViewerIsRefusedInTheProgramsBox) {
    const std::filesystem::path result = test.Home() / "kontor.tvo";
    // An older result, cut short: a file of the kind the run replaces.
    const std::string_view start = "\x17<TERVAK Output File v4>";
    const Bytes older(start.begin(), start.end());
    WriteAll(result, older);
    // Lowered before the start to a size that the example's result is sure to pass, so no huge
    // result is needed.
    test.App().State<CResultFileBounds>().maxBytes = 10000;
    User().Type(kOutputPath, result.string());
    User().Click(kStart);
    // Makes sure the run did start; otherwise the loop below would end at once and the checks
    // would say nothing about saving.
    ASSERT_EQ(app->GetRunningSimulation(), run);
    test.Ui().Loop().ResetIdle();
    // The run advances in the loop's idle calls, so the test drives them itself until the run is
    // no longer registered.
    while (app->GetRunningSimulation() != nullptr) {
        test.Ui().Loop().RunIdle();
    }
    ASSERT_FALSE(test.MessageBox().GetLog().empty());
    const CShownMessage& shown = test.MessageBox().GetLog().back();
    // The result's own size stands between the two checked parts and is left open; the limit of
    // 10000 is written with a space, as "10 000".
    EXPECT_TRUE(shown.text.starts_with("Kan ikke lagre resultatfilen '" + result.string() +
                                       "': filen blir for stor ("))
        << shown.text;
    EXPECT_TRUE(shown.text.ends_with(" byte; grensen er 10 000 byte).")) << shown.text;
    EXPECT_EQ(shown.icon, MessageIcon::Warning);
    EXPECT_EQ(ReadAll(result), older);
    // No result was written, so no viewer may be started on the older file.
    EXPECT_TRUE(test.Launcher().GetLaunches().empty());
}

TEST_F(YearRunPageTest, ThePageIsReadOnlyWhileARunIsRegistered) {
    CProgressWindowHost windows;
    // Set before the start, so that the run's progress window is caught by `windows` and can be
    // clicked below.
    test.Ui().SetHost(&windows);
    User().Click(kStart);
    ASSERT_EQ(app->GetRunningSimulation(), run);
    for (int id : {1111, kOutputPath, kSetPath, kResults, CYearSimPage::kHourlyFile}) {
        EXPECT_FALSE(User().Find(id).IsWindowEnabled()) << id;
    }
    // The start button stays enabled during a run, and a second click is answered with a message
    // instead of a second run.
    EXPECT_TRUE(User().Find(kStart).IsWindowEnabled());
    User().Click(kStart);
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(), "En simulering kjører allerede.");

    ASSERT_NE(windows.progress, nullptr);
    // The answer has to be queued first, as cancelling the progress window asks for a confirmation
    // during the click.
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    CUserDriver(test.Ui(), *windows.progress).Click(IDCANCEL);
    test.Ui().Loop().RunIdle();
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    EXPECT_TRUE(User().Find(kOutputPath).IsWindowEnabled());
    // `windows` is a local and is destroyed before the fixture, so the context must let go of it
    // here.
    test.Ui().SetHost(nullptr);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
