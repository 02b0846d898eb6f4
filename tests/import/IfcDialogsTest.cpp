// The IFC import's dialogs, used as a user would: the choices of dialog 452, the progress window
// with its cancel while the reader works, and the closing words.
#include "IfcTestFiles.h"

#include "import/IFCImportCompleteDlg.h"
#include "import/gbXMLDlg.h"
#include "import/IFCProgressDlg.h"
#include "import/IFCSpatial.h"
#include "import/IfcModel.h"
#include "import/ImportIFCDlg.h"
#include "reference/ClimateList.h"
#include "ui/ItemsCtrl.h"
#include "ui/Static.h"
#include "ui/UiTestContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace TERVAK_TEST_UNIT {

namespace {

// Building "Vest" with the storeys "U1" and "H1", building "Øst" with "H2".
const std::string kTwoBuildings = std::string(ifctest::kHeader) +
                                  "#1=IFCBUILDING('b',$,'Vest',$);\n#2=IFCBUILDING('b',$,'Øst',$);\n"
                                  "#3=IFCBUILDINGSTOREY('s',$,'U1',$);\n#4=IFCBUILDINGSTOREY('s',$,'H1',$);\n"
                                  "#5=IFCBUILDINGSTOREY('s',$,'H2',$);\n"
                                  "#6=IFCRELAGGREGATES('a',$,$,$,#1,(#3,#4));\n"
                                  "#7=IFCRELAGGREGATES('a',$,$,$,#2,(#5));\nENDSEC;\n";

// Reads the items by index, so the result also fixes the order in which the control shows them. An
// empty control gives an empty vector.
std::vector<std::string> Texts(const CItemsCtrl& control) {
    std::vector<std::string> texts;
    for (int i = 0; i < control.GetCount(); ++i) {
        texts.push_back(control.GetText(i));
    }
    return texts;
}

// The values are the raw check states: 1 for a checked line, as the tests below expect of storeys
// nobody has touched.
std::vector<int> Checks(const CCheckListBox& list) {
    std::vector<int> checks;
    for (int i = 0; i < list.GetCount(); ++i) {
        checks.push_back(list.GetCheck(i));
    }
    return checks;
}

// Gives each test three climates and the two resolved buildings of kTwoBuildings. The climates are
// added out of alphabetical order on purpose: Oslo is 0, Bergen 1 and Alta 2 in the list, while
// the dialog shows them sorted.
class ImportIFCDlgTest : public ::testing::Test {
protected:
    ImportIFCDlgTest() {
        for (const char* name : {"Oslo", "Bergen", "Alta"}) {
            climates.GetLocations().push_back(std::make_unique<CNewClimate>());
            climates.GetLocations().back()->SetName(name);
        }
        // Read takes the text's length as its total and returns 1 for a completed read. EXPECT is
        // used because ASSERT returns from the function, which a constructor does not allow.
        std::istringstream stream(kTwoBuildings);
        EXPECT_EQ(reader.Read(stream, kTwoBuildings.size()), 1);
        reader.ResolveModel(buildings);
    }

    // The order of these members matters: climates refers to state held by the application in
    // test, and reader is built from the same application, so test must be constructed first and
    // destroyed last.
    CUiTestContext test;
    CClimateList& climates = test.App().State<CClimateList>();
    CStepReader reader{test.App()};
    std::vector<CIFCBuilding*> buildings;
};

// Bergen is number 1 both in climates and in the sorted box, so locationIndex 1 selects it either
// way. The next test tells the two orders apart.
TEST_F(ImportIFCDlgTest, TheFirstBuildingIsCurrentWithEveryStoreyChecked) {
    CImportIFCDlg dialog(test.Ui(), climates);
    dialog.buildings = buildings;
    dialog.locationIndex = 1;
    // The steps are queued before DoModal and run while the dialog is open; the click on OK at
    // their end is what lets DoModal return.
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(Texts(user.Find<CComboBox>(CImportIFCDlg::kBuildings)), (std::vector<std::string>{"Vest", "Øst"}));
        EXPECT_EQ(user.Find<CComboBox>(CImportIFCDlg::kBuildings).GetCurSel(), 0);
        const auto& storeys = user.Find<CCheckListBox>(CImportIFCDlg::kStoreys);
        EXPECT_EQ(Texts(storeys), (std::vector<std::string>{"U1", "H1"}));
        EXPECT_EQ(Checks(storeys), (std::vector<int>{1, 1}));
        const auto& categories = user.Find<CComboBox>(CImportIFCDlg::kCategories);
        EXPECT_EQ(categories.GetCount(), 13);
        EXPECT_EQ(categories.GetText(0), "Småhus");
        EXPECT_EQ(categories.GetText(12), "Lett industri, verksteder");
        EXPECT_EQ(categories.GetCurSel(), 0);
        const auto& locations = user.Find<CComboBox>(CImportIFCDlg::kLocations);
        EXPECT_EQ(Texts(locations), (std::vector<std::string>{"Alta", "Bergen", "Oslo"}));
        EXPECT_EQ(locations.GetText(locations.GetCurSel()), "Bergen");
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.currentBuilding, buildings[0]);
}

// A toggle reaches the storey at once, before OK, which is why IsSelected is checked between the
// clicks. The storeys hold their own selection, so it outlasts a change of building in the dialog.
TEST_F(ImportIFCDlgTest, TheUsersChoicesAreTakenAsTheyAreMade) {
    CImportIFCDlg dialog(test.Ui(), climates);
    dialog.buildings = buildings;
    const CIFCStorey& upper = *buildings[0]->GetStoreys()[1];
    test.Then([&upper](CUserDriver& user) {
        user.ToggleCheckListItem(CImportIFCDlg::kStoreys, 1);
        EXPECT_FALSE(upper.IsSelected());
        user.ToggleCheckListItem(CImportIFCDlg::kStoreys, 1);
        EXPECT_TRUE(upper.IsSelected());
        // U1 is left unchecked just before the building changes. The list is then refilled with
        // H2, and the checks after DoModal show that U1 and H1 kept their states.
        user.ToggleCheckListItem(CImportIFCDlg::kStoreys, 0);
        user.Choose(CImportIFCDlg::kBuildings, 1);
        EXPECT_EQ(Texts(user.Find<CCheckListBox>(CImportIFCDlg::kStoreys)), std::vector<std::string>{"H2"});
        user.Choose(CImportIFCDlg::kCategories, 3);
        user.Choose(CImportIFCDlg::kLocations, "Oslo");
        user.Type(CImportIFCDlg::kProjectName, "Nytt navn");
        user.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.currentBuilding, buildings[1]);
    EXPECT_FALSE(buildings[0]->GetStoreys()[0]->IsSelected());
    EXPECT_TRUE(buildings[0]->GetStoreys()[1]->IsSelected());
    EXPECT_EQ(dialog.categoryIndex, 3);
    // Oslo is the third line of the sorted box but number 0 in climates: locationIndex counts in
    // the climate list, not in the box.
    EXPECT_EQ(dialog.locationIndex, 0);
    EXPECT_EQ(dialog.projectName, "Nytt navn");
}

TEST(IFCImportCompleteDlgTest, ListsTheInputsToCheck) {
    CUiTestContext test;
    CIFCImportCompleteDlg dialog(test.Ui());
    std::vector<std::string> texts;
    test.Then([&texts](CUserDriver& user) {
        EXPECT_EQ(user.Root().GetWindowText(), "Importering fullført");
        for (const CWnd* child : user.Root().GetChildren()) {
            // The plain labels share the id IDC_STATIC and so cannot be told apart by it; they are
            // gathered in child order, and the indices below rely on that order.
            if (child->GetDlgCtrlID() == IDC_STATIC) {
                texts.push_back(child->GetWindowText());
            }
        }
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Stops the test here on a wrong count, since texts[7] would otherwise read past the end.
    ASSERT_EQ(texts.size(), 8u);
    // The two spaces after "til" are part of the expected text. Searching for a part leaves the
    // rest of the label free.
    EXPECT_NE(texts[0].find("Andre inndataverdier settes til  standardverdier etter valgt bygningskategori"),
              std::string::npos);
    EXPECT_EQ(texts[2], "Infiltrasjon og driftsdager for alle rom/soner.");
    EXPECT_EQ(texts[7], "Settpunktstemperatur, effekt og driftstid for oppvarmingsanlegg");
}

// The values the model did not give are listed below the inputs to check; without any, the list
// and its words are not shown.
TEST(IFCImportCompleteDlgTest, ListsTheValuesToEnterOnlyWhenThereAreAny) {
    for (const std::vector<std::string>& missing :
         {std::vector<std::string>{}, std::vector<std::string>{"Areal for 'Vegg' (#30)", "Volum for etasjen #12"}}) {
        SCOPED_TRACE(missing.size());
        CUiTestContext test;
        CIFCImportCompleteDlg dialog(test.Ui(), nullptr, missing);
        test.Then([&missing](CUserDriver& user) {
            const auto& list = user.Find<CListBox>(CIFCImportCompleteDlg::kMissingList);
            const CWnd& label = *user.Root().GetDlgItem(CIFCImportCompleteDlg::kMissingLabel);
            // The label's words are the same in both cases; with no missing values it is hidden,
            // not emptied.
            EXPECT_EQ(label.GetWindowText(),
                      "F\xC3\xB8lgende verdier og elementer m\xC3\xA5 legges inn eller kontrolleres:");
            EXPECT_EQ(Texts(list), missing);
            EXPECT_EQ(list.IsWindowVisible(), !missing.empty());
            EXPECT_EQ(label.IsWindowVisible(), !missing.empty());
            user.Click(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
}

// "Hjelp" of each import dialog opens a page that the program's help holds.
TEST(ImportHelpTest, EveryImportDialogsTopicHasItsPage) {
    CUiTestContext test;
    const CClimateList climates;
    const CgbXMLDlg gbXml(test.Ui());
    const CImportIFCDlg choice(test.Ui(), climates);
    const CIFCImportCompleteDlg complete(test.Ui());
    // The element type is written out because the three addresses have different types, from which
    // no common one would be deduced.
    for (const CHlpDlg* dialog : std::initializer_list<const CHlpDlg*>{&gbXml, &choice, &complete}) {
        const std::string& path = dialog->GetHelpPath();
        SCOPED_TRACE(path);
        const std::size_t topic = path.find("::/");
        // Without this stop, npos + 3 would wrap round to 2 and substr would quietly give a wrong
        // page.
        ASSERT_NE(topic, std::string::npos);
        // For "a.chm::/b/c.htm" the mark is at 5, and substr(8) gives "b/c.htm". The slash must go
        // too, as joining a path that starts with one would discard the source folder.
        const std::filesystem::path page =
            std::filesystem::path(TERVAK_SOURCE_DIR) / "data" / "help" / "TERVAK" / path.substr(topic + 3);
        EXPECT_TRUE(std::filesystem::is_regular_file(page)) << page;
    }
}

// The percent is rounded down and held at 100: 199 of 200 is 99.5 and shows 99, 400 of 200 shows
// 100. A total of 0 gives 0 whatever is done.
TEST(IFCProgressDlgTest, ShowsTheWholePercentWhenItChanges) {
    CUiTestContext test;
    struct Case {
        std::uint64_t total;
        std::uint64_t done;
        int percent;
    };
    const Case cases[] = {
        {200, 0, 0}, {200, 1, 0}, {200, 2, 1}, {200, 199, 99}, {200, 200, 100}, {200, 400, 100}, {0, 0, 0}, {0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.done << " of " << c.total);
        CIFCProgressDlg dialog(test.Ui(), nullptr, c.total);
        // A marker text shows whether SetProgress wrote to the label. The shown percent starts at
        // 0, so a result of 0 is no change and the marker stays.
        dialog.GetDlgItem(CIFCProgressDlg::kPercentId)->SetWindowText("unchanged");
        EXPECT_FALSE(dialog.SetProgress(c.done));
        EXPECT_EQ(dialog.GetShownPercent(), c.percent);
        EXPECT_EQ(dialog.GetDlgItem(CIFCProgressDlg::kPercentId)->GetWindowText(),
                  c.percent == 0 ? "unchanged" : std::to_string(c.percent));
        dialog.DestroyWindow();
    }
}

// The user clicks the cancel button when the first percent shows and answers the question.
TEST(IFCProgressDlgTest, YesStopsTheReaderAtTheNextEntityAndNoGoesOn) {
    std::string text = ifctest::kHeader;
    // With 200 entities of similar length, one percent of the text is about two of them, so most
    // are still unread when the user cancels.
    for (int i = 1; i <= 200; ++i) {
        text.append("#").append(std::to_string(i)).append("=IFCSITE('s',$,'Tomt',$);\n");
    }
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        SCOPED_TRACE(answer == MessageAnswer::Yes ? "Yes" : "No");
        CUiTestContext test;
        CStepReader reader(test.App());
        CIFCProgressDlg progress(test.Ui(), nullptr, text.size());
        // The answer is queued before the click, because the click itself opens the question. The
        // driver passed in is left unused; a new one is made for the progress window, which is not
        // modal.
        test.Script().WhileBusy([&test, &progress, answer](CUserDriver&) {
            test.MessageBox().QueueAnswer(answer);
            CUserDriver(test.Ui(), progress).Click(IDCANCEL);
        });
        std::istringstream stream(text);
        const int result = reader.Read(stream, text.size(), &progress);
        // Shows that the cancel step really ran during the read and was not left waiting.
        EXPECT_EQ(test.Script().PendingWhileBusy(), 0u);
        ASSERT_EQ(test.MessageBox().GetLog().size(), 1u);
        EXPECT_EQ(test.MessageBox().GetLog()[0].text, "Vil du avslutte importeringen?");
        EXPECT_TRUE(progress.IsWindowVisible());
        const std::size_t sites = test.App().State<CIfcModel>().Count(IfcKeyword::Site);
        if (answer == MessageAnswer::Yes) {
            EXPECT_EQ(result, 0);
            // The exact number depends on where in the text the first percent falls, so the test
            // asks just for fewer than all 200.
            EXPECT_LT(sites, 200u);
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(sites, 200u);
        }
        // The reader leaves the window open after either answer, so closing it is up to the
        // caller.
        progress.DestroyWindow();
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
