// The gbXML dialog, used as a user would: the buildings it offers and their order, the rooms of the
// one chosen, "Velg alle rom", OK and Cancel, help; and the records it reads from the file.
#include "import/GbXmlAllRooms.h"
#include "import/GbXmlDialogQuestions.h"
#include "import/gbXMLBuilding.h"
#include "import/gbXMLDlg.h"
#include "model/XmlFields.h"
#include "ui/ItemsCtrl.h"
#include "ui/UiTestContext.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Drives the gbXML import dialog with scripted users and compares what it shows and returns with
// small documents held as strings. The fixture parses its document before the test body runs, and
// each script is handed over with Then before the call that opens the dialog, since that call
// returns after the script has closed it. The same data is examined at three levels: the records
// read from the file, the dialog with its combo box and room list, and the question interface that
// turns the result into a choice. The answer that needs no dialog is compared on the same
// document.
constexpr int kBuildings = 2373;
constexpr int kRooms = 2374;
constexpr int kSelectAll = 1768;

// Two buildings whose names sort the other way round from the file order, on two campuses.
constexpr const char* kTwoBuildings =
    R"(<gbXML><Campus id="c1"><Building id="b1" buildingType="Office"><Name>Vestfløy</Name>)"
    R"(<Space id="s1" conditionType="Heated"><Name>Kontor</Name></Space><Space id="s2"><Name>Gang</Name></Space>)"
    R"(<Space id="s3" conditionType="Cooled"/></Building></Campus>)"
    R"(<Campus id="c2"><Building id="b2"><Name>Østfløy</Name><Space id="t1"><Name>Lager</Name></Space></Building>)"
    R"(<Building id="b3" buildingType="Retail"><InfiltrationFlow><BlowerDoorValue>3.5</BlowerDoorValue>)"
    R"(</InfiltrationFlow><Space id="u1"><Name>Butikk</Name></Space></Building></Campus></gbXML>)";

std::vector<std::string> Texts(const CItemsCtrl& control) {
    std::vector<std::string> texts;
    for (int i = 0; i < control.GetCount(); ++i) {
        texts.push_back(control.GetText(i));
    }
    return texts;
}

std::vector<int> Selected(const CListBox& list) {
    std::vector<int> items;
    for (int i = 0; i < list.GetCount(); ++i) {
        // GetSel gives a positive number for a selected item, 0 for an unselected one and the
        // negative LB_ERR on failure, so an error does not count as a selection.
        if (list.GetSel(i) > 0) {
            items.push_back(i);
        }
    }
    return items;
}

// Reads the flags kept in the building's records instead of the list box, so it can be used after
// the dialog has closed. The ids come in the order of the records, not in the order of the clicks.
std::vector<std::string> SelectedIds(const CgbXMLBuilding& building) {
    std::vector<std::string> ids;
    for (const auto& space : building.GetSpaces()) {
        if (space->IsSelected() != 0) {
            ids.push_back(space->GetId());
        }
    }
    return ids;
}

class gbXMLDlgTest : public ::testing::Test {
protected:
    // The default text lets TEST_F build this fixture without arguments, while a derived fixture
    // passes a document of its own.
    explicit gbXMLDlgTest(const char* text = kTwoBuildings) { xml.LoadText(text); }

    CUiTestContext test;
    XmlDoc xml;
};

TEST_F(gbXMLDlgTest, TheRecordsTakeTheirNamesTypesAndAirTightnessFromTheFile) {
    const auto buildings = ReadGbXmlBuildings(*xml.GetRoot());
    ASSERT_EQ(buildings.size(), 3u);
    EXPECT_EQ(buildings[0]->GetDisplayName(), "Vestfløy (Office)");
    EXPECT_EQ(buildings[1]->GetDisplayName(), "Østfløy"); // no type: the name alone
    EXPECT_EQ(buildings[2]->GetDisplayName(), "b3 (Retail)"); // no name: the id
    // -1 stands for a building without a blower door value in the file; b3 has one, 3.5.
    EXPECT_FLOAT_EQ(buildings[0]->GetAirTightness(), -1.0f);
    EXPECT_FLOAT_EQ(buildings[2]->GetAirTightness(), 3.5f);
    const auto& spaces = buildings[0]->GetSpaces();
    ASSERT_EQ(spaces.size(), 3u);
    EXPECT_EQ(spaces[0]->GetDisplayName(), "Kontor (Heated)");
    EXPECT_EQ(spaces[1]->GetDisplayName(), "Gang"); // no condition type: the name alone
    EXPECT_EQ(spaces[2]->GetDisplayName(), "s3 (Cooled)");
    EXPECT_EQ(spaces[0]->IsSelected(), 0);
}

TEST_F(gbXMLDlgTest, TheBuildingsAreSortedAndTheFirstOnesRoomsListedInFileOrder) {
    CgbXMLDlg dialog(test.Ui());
    dialog.SetRoot(*xml.GetRoot());
    test.Then([](CUserDriver& user) {
        // Upper and lower case do not decide the order: by plain bytes 'V' (0x56) would come
        // before 'b' (0x62) and put Vestfløy first. Østfløy comes last, as Ø follows Z in the
        // Norwegian alphabet.
        EXPECT_EQ(Texts(user.Find<CComboBox>(kBuildings)),
                  (std::vector<std::string>{"b3 (Retail)", "Vestfløy (Office)", "Østfløy"}));
        EXPECT_EQ(user.Find<CComboBox>(kBuildings).GetCurSel(), 0);
        EXPECT_EQ(Texts(user.Find<CListBox>(kRooms)), std::vector<std::string>{"Butikk"});
        // The index counts in the sorted list, so 1 is Vestfløy, although its record is the first
        // one read from the file.
        user.Choose(kBuildings, 1);
        EXPECT_EQ(Texts(user.Find<CListBox>(kRooms)),
                  (std::vector<std::string>{"Kontor (Heated)", "Gang", "s3 (Cooled)"}));
        EXPECT_TRUE(Selected(user.Find<CListBox>(kRooms)).empty()); // nothing until the user selects
        user.ClickListItem(kRooms, 0, 0);
        // With MK_CONTROL the click adds to the selection; a plain click would drop room 0 and
        // leave s3 alone.
        user.ClickListItem(kRooms, 2, MK_CONTROL);
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetTemplate().id, 775);
    EXPECT_EQ(dialog.GetTemplate().caption, "Importering fra gbXML-fil");
    ASSERT_NE(dialog.GetCurrentBuilding(), nullptr);
    EXPECT_EQ(dialog.GetCurrentBuilding()->GetId(), "b1");
    EXPECT_EQ(SelectedIds(*dialog.GetCurrentBuilding()), (std::vector<std::string>{"s1", "s3"}));
    // The rooms of b3 were listed when the dialog opened, yet OK marks rooms in the current
    // building alone. Records are told apart by address, as the current building is one of those
    // in the list.
    for (const auto& building : dialog.GetBuildings()) {
        if (building.get() != dialog.GetCurrentBuilding()) {
            EXPECT_TRUE(SelectedIds(*building).empty());
        }
    }
}

TEST_F(gbXMLDlgTest, SelectAllAndOkMarkEveryRoomOfTheCurrentBuilding) {
    CGbXmlDialogQuestions questions(test.Ui());
    test.Then([](CUserDriver& user) {
        user.Choose(kBuildings, "Vestfløy (Office)");
        user.Click(kSelectAll);
        // The selection is looked at before OK, so a failure here points at the button and one
        // further down at the handing over of the rooms.
        EXPECT_EQ(Selected(user.Find<CListBox>(kRooms)), (std::vector<int>{0, 1, 2}));
        user.Click(kHelpButtonId);
        user.Click(IDOK);
    });
    CGbXmlBuildingChoice choice;
    ASSERT_TRUE(questions.ChooseBuilding(*xml.GetRoot(), choice));
    EXPECT_EQ(choice.displayName, "Vestfløy (Office)");
    EXPECT_EQ(choice.buildingType, "Office");
    ASSERT_EQ(choice.rooms.size(), 3u);
    // GetName is the tag of the XML element here, not the room's name: s3 has no Name child at
    // all. The choice hands on the element itself for the import to read.
    EXPECT_EQ(choice.rooms[2].space->GetName(), "Space");
    EXPECT_FLOAT_EQ(choice.rooms[2].airTightness, -1.0f);
    EXPECT_EQ(test.Help().GetTopics(), std::vector<std::string>{"TERVAK.chm::/html/gbxml.htm"});
}

// Where no one can be asked: every room of every building, in the order the dialog lists the
// buildings, each room with its own building's air tightness; the building listed first names the
// project.
TEST_F(gbXMLDlgTest, WithoutADialogEveryRoomOfEveryBuildingIsTaken) {
    CGbXmlAllRooms answer;
    CGbXmlBuildingChoice choice;
    ASSERT_TRUE(answer.ChooseBuilding(*xml.GetRoot(), choice));
    EXPECT_EQ(choice.displayName, "b3 (Retail)");
    EXPECT_EQ(choice.buildingType, "Retail");
    std::vector<std::string> ids;
    std::vector<float> tightness;
    for (const CGbXmlRoomChoice& room : choice.rooms) {
        ids.push_back(ReadXmlString(*room.space, "id"));
        tightness.push_back(room.airTightness);
    }
    // b3 is listed first and gives u1, then Vestfløy gives s1 to s3 and Østfløy t1; within a
    // building the rooms keep their file order.
    EXPECT_EQ(ids, (std::vector<std::string>{"u1", "s1", "s2", "s3", "t1"}));
    EXPECT_EQ(tightness, (std::vector<float>{3.5f, -1.0f, -1.0f, -1.0f, -1.0f}));
    // A campus without buildings leaves nothing to choose, which is answered with false, as a
    // cancelled dialog is.
    XmlDoc empty;
    empty.LoadText("<gbXML><Campus id=\"c\"/></gbXML>");
    EXPECT_FALSE(answer.ChooseBuilding(*empty.GetRoot(), choice));
}

TEST_F(gbXMLDlgTest, OkWithoutRoomsTakesTheBuildingAloneAndCancelTakesNothing) {
    CGbXmlDialogQuestions questions(test.Ui());
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    CGbXmlBuildingChoice choice;
    ASSERT_TRUE(questions.ChooseBuilding(*xml.GetRoot(), choice));
    EXPECT_EQ(choice.displayName, "b3 (Retail)");
    EXPECT_TRUE(choice.rooms.empty());
    // The rooms are selected before Cancel, so the false below comes from the cancelling and not
    // from an empty selection. OK with no rooms was accepted just above.
    test.Then([](CUserDriver& user) {
        user.Click(kSelectAll);
        user.Click(IDCANCEL);
    });
    EXPECT_FALSE(questions.ChooseBuilding(*xml.GetRoot(), choice));
}

class gbXMLDlgOneBuildingTest : public gbXMLDlgTest {
protected:
    // Neither the building nor its rooms have names or types here, so the lists must fall back on
    // the bare ids.
    gbXMLDlgOneBuildingTest()
        : gbXMLDlgTest(R"(<gbXML><Campus><Building id="hus"><Space id="a"/><Space id="b"/></Building></Campus></gbXML>)") {}
};

TEST_F(gbXMLDlgOneBuildingTest, TheOnlyBuildingIsCurrentAtOnce) {
    CgbXMLDlg dialog(test.Ui());
    dialog.SetRoot(*xml.GetRoot());
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(Texts(user.Find<CComboBox>(kBuildings)), std::vector<std::string>{"hus"});
        EXPECT_EQ(Texts(user.Find<CListBox>(kRooms)), (std::vector<std::string>{"a", "b"}));
        // Extended selection is what makes plain and Ctrl clicks behave as the tests above expect.
        EXPECT_TRUE(user.Find<CListBox>(kRooms).HasExtendedSelection());
        user.ClickListItem(kRooms, 1, 0);
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(SelectedIds(*dialog.GetCurrentBuilding()), std::vector<std::string>{"b"});
}

} // namespace

} // namespace TERVAK_TEST_UNIT
