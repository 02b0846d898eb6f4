// The two questions about a project's stored climate location, answered by a user in their dialogs.
#include "reference/ClimateDialogs.h"
#include "reference/Climate.h"
#include "reference/ClimateMessage.h"
#include "reference/NewClimateChangeDlg.h"
#include "reference/NonExistingNewClimateDlg.h"

#include "ui/Button.h"
#include "ui/ItemsCtrl.h"
#include "ui/UiTestContext.h"

#include "ClimateTestSupport.h"
#include "DatabaseTestSupport.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace climate_test;

// Compared as the whole text of each message shown, so one changed letter in the dialog's wording
// fails the test that counts refusals.
constexpr const char* kNameTaken = "Klimastedet finnes allerede i databasen.";

// A test queues the user's actions with test.Then and then calls DoModal or Load, which runs them.
// Script().Pending() at 0 afterwards shows that the question was really asked, because a step
// nobody asked for would still be waiting.
class ClimateDialogsTest : public ::testing::Test {
protected:
    // The names are added out of alphabetical order, so a test can tell the list's order from the
    // order shown in a combo box. The store callback only counts, so a test can see that a save
    // was asked for without a climate file being involved.
    ClimateDialogsTest() {
        Add(list, Location("Oslo", 59.92f, 10.75f));
        Add(list, Location("Tromsø", 69.65f, 18.96f));
        Add(list, Location("Bergen", 60.39f, 5.32f));
        list.SetFileStore([this] { ++fileStores; });
    }

    std::vector<std::string> Shown() { return database_test::Messages(test.MessageBox()); }

    // The bytes of an element on `location`.
    Bytes Stored(CNewClimate& location) {
        // The element has no owner (nullptr) and shares the fixture's list. The default archive
        // collects what Serialize writes, and Load below feeds such bytes back through the same
        // method.
        CClimate climate(nullptr, list);
        climate.SetLocation(&location);
        CArchive ar;
        climate.Serialize(ar);
        return ar.GetBytes();
    }

    // The registry is declared before the archive that takes it, so it is destroyed after it. The
    // context has to be set before Serialize, which does the reading.
    void Load(CClimate& climate, const Bytes& bytes) {
        const CClassRegistry registry;
        CArchive ar(bytes, registry);
        ar.SetContext(&test.App());
        climate.Serialize(ar);
    }

    CUiTestContext test;
    // A reference into test's application, so it must stay declared after test: members are
    // initialised in declaration order.
    CClimateList& list = test.App().State<CClimateList>();
    int fileStores = 0;
};

// Closing only through OK is the reconciliation dialogs' shared behaviour (tested with the
// database's dialogs).
TEST_F(ClimateDialogsTest, ChangeNamesTheLocationAndUsesTheListsByDefault) {
    // Same name as the list's Bergen but other coordinates (60.4, 5.3 against 60.39, 5.32), which
    // is the conflict this dialog is about.
    const auto changed = Location("Bergen", 60.4f, 5.3f);
    CNewClimateChangeDlg dialog(test.Ui(), list, *changed);
    // Queued before DoModal, which blocks until the dialog closes and so has to find its steps
    // waiting.
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find(1182).GetWindowText(),
                  "Klimastedet Bergen er forandret etter at denne filen ble lagret, det er to (aktuelle) "
                  "løsninger på dette problemet:");
        EXPECT_EQ(user.Find<CButton>(1179).GetCheck(), 1);
        EXPECT_EQ(user.Find<CButton>(1180).GetCheck(), 0);
        EXPECT_EQ(user.Find(1181).GetWindowText(), "Bergen");
        user.Click(1767);
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetTemplate().id, 383);
    EXPECT_EQ(dialog.GetTemplate().caption, "Konflikt ved lesing av klimadata");
    EXPECT_EQ(dialog.GetChoice(), 0);
    // Choice 0 uses the list's location, so the project's own one must come out with its name
    // untouched.
    EXPECT_EQ(changed->GetName(), "Bergen");
    EXPECT_EQ(test.Help().GetTopics(), std::vector<std::string>{"TERVAK.chm::/html/climatechanged.htm"});
    EXPECT_TRUE(Shown().empty());
}

// Four steps for one DoModal: three names are refused, each leaving the dialog open for the next
// step, and the fourth closes it.
TEST_F(ClimateDialogsTest, ChangeKeepsAskingUntilTheNewNameIsFree) {
    const auto changed = Location("Bergen", 60.4f, 5.3f);
    CNewClimateChangeDlg dialog(test.Ui(), list, *changed);
    test.Then([](CUserDriver& user) {
        user.Click(1180);
        user.Click(IDOK); // the preset name is the list's location's
    });
    // "Tromsø" is in the fixture's list. "Dummy climate" is not, yet it must be refused with the
    // same message.
    for (const char* taken : {"Tromsø", "Dummy climate"}) {
        // The step runs later, inside DoModal, so taken is captured by value: the loop variable is
        // gone by then. The trace is set inside the step for the same reason.
        test.Then([&dialog, taken](CUserDriver& user) {
            SCOPED_TRACE(taken);
            EXPECT_TRUE(dialog.IsWindow());
            user.Type(1181, taken);
            user.Click(IDOK);
        });
    }
    test.Then([](CUserDriver& user) {
        user.Type(1181, "bergen"); // names are told apart by letter case
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetChoice(), 1);
    // The accepted name is written into the location handed to the dialog, not just kept in the
    // edit box.
    EXPECT_EQ(changed->GetName(), "bergen");
    // One message per refused OK: the preset "Bergen", then "Tromsø", then "Dummy climate".
    EXPECT_EQ(Shown(), std::vector<std::string>(3, kNameTaken));
}

// Enabling the note and the combo box by the choice, and refusing OK without a location, are the
// reconciliation dialogs' shared behaviour (tested with the database's dialog).
TEST_F(ClimateDialogsTest, UnknownLocationOffersEveryLocationOfTheList) {
    const auto missing = Location("Finse", 60.6f, 7.5f);
    CNonExistingNewClimateDlg dialog(test.Ui(), list, *missing);
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find(1182).GetWindowText(),
                  "Klimastedet (Finse) i filen du åpner finnes ikke i databasen. ");
        EXPECT_EQ(user.Find<CButton>(1185).GetCheck(), 1);
        EXPECT_FALSE(user.Find(1183).IsWindowEnabled());
        auto& combo = user.Find<CComboBox>(1183);
        // ASSERT leaves only this step, not the test, but it keeps GetLBText(0) from being asked
        // of an empty box.
        ASSERT_EQ(combo.GetCount(), 3);
        // Bergen was added last and is shown first, so the box does not follow the list's order.
        EXPECT_EQ(combo.GetLBText(0), "Bergen");
        EXPECT_EQ(combo.GetCurSel(), -1);
        // Has to come before Choose: the combo box is disabled while the preset answer 1185 is
        // checked.
        user.Click(1184);
        user.Choose(1183, "Tromsø");
        user.Click(1767);
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetTemplate().id, 384);
    EXPECT_EQ(dialog.GetTemplate().caption, "Nye klimadata");
    EXPECT_EQ(dialog.GetChoice(), 1);
    // Compares pointers: the dialog hands back the list's own location, not a copy.
    EXPECT_EQ(dialog.GetChosenLocation(), list.Find("Tromsø"));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(test.Help().GetTopics(), std::vector<std::string>{"TERVAK.chm::/html/nonexistingclimate.htm"});
}

// Either answer that keeps the project's location adds it to the list: while the climate file did
// not read, and so is not saved, the note under that answer says the location holds only until
// the program closes.
TEST_F(ClimateDialogsTest, WhileTheClimateFileIsNotSavedTheQuestionsSaySo) {
    const auto changed = Location("Bergen", 60.4f, 5.3f);
    const auto missing = Location("Finse", 60.6f, 7.5f);
    // The saved case must run first. The failed Load in the second pass leaves the list unsaved,
    // and nothing here undoes that.
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved" : "not saved");
        if (!saved) {
            const std::filesystem::path file = test.App().Paths().GetDataFolder() / "climate.dat";
            database_test::WriteAll(file, Bytes{1, 2, 3});
            EXPECT_FALSE(list.Load(file, test.Clock(), test.MessageBox()));
        }
        const std::string note = saved ? "" : kLocationNotSavedNote;
        CNewClimateChangeDlg change(test.Ui(), list, *changed);
        test.Then([&note](CUserDriver& user) {
            EXPECT_EQ(user.Find(1278).GetWindowText(), note);
            // Control 1278 holds nothing but the note and is hidden without one. Control 1277
            // below has an ordinary text to fall back on and so stays visible.
            EXPECT_EQ(user.Find(1278).IsWindowVisible(), !note.empty());
            user.Click(IDOK);
        });
        EXPECT_EQ(change.DoModal(), IDOK);
        CNonExistingNewClimateDlg unknown(test.Ui(), list, *missing);
        test.Then([&note](CUserDriver& user) {
            EXPECT_EQ(user.Find(1277).GetWindowText(),
                      note.empty() ? "Velges når du vil beholde klimastedet." : note);
            EXPECT_TRUE(user.Find(1277).IsWindowVisible());
            user.Click(IDOK);
        });
        EXPECT_EQ(unknown.DoModal(), IDOK);
        EXPECT_EQ(test.Script().Pending(), 0u);
    }
}

TEST_F(ClimateDialogsTest, ProjectLoadAsksOnlyAboutALocationThatDiffers) {
    CClimateDialogs dialogs(test.Ui(), list);
    // The list keeps a pointer to dialogs, which therefore has to live through both Load calls
    // below.
    list.SetQuestions(&dialogs);
    CNewClimate& bergen = *list.Find("Bergen");
    const Bytes identical = Stored(bergen);
    // The value is set just long enough to be stored and is then put back, so the bytes in changed
    // differ from the list's Bergen in this one hour: 55 against 0.
    bergen.GetYear().Day(200).hours[14].relativeHumidity = 55.0f;
    const Bytes changed = Stored(bergen);
    bergen.GetYear().Day(200).hours[14].relativeHumidity = 0.0f;

    CClimate sharing(nullptr, list);
    Load(sharing, identical);
    // No step was queued, since an equal location raises no question. The element points at the
    // list's own Bergen.
    EXPECT_EQ(sharing.GetClimateData(), &bergen);

    test.Then([](CUserDriver& user) {
        user.Click(1180);
        user.Type(1181, "Bergen 2");
        user.Click(IDOK);
    });
    CClimate renaming(nullptr, list);
    Load(renaming, changed);
    EXPECT_EQ(test.Script().Pending(), 0u);
    ASSERT_EQ(list.GetLocations().size(), 4u);
    // The renamed location is appended, so it sits at index 3 behind the fixture's three.
    CNewClimate& added = *list.GetLocations()[3];
    EXPECT_EQ(added.GetName(), "Bergen 2");
    EXPECT_EQ(added.GetYear().Day(200).hours[14].relativeHumidity, 55.0f);
    EXPECT_EQ(renaming.GetClimateData(), &added);
    EXPECT_EQ(renaming.GetNameText(), "Bergen 2");
    // One store for the two loads: sharing an equal location does not ask for a save, adding one
    // does.
    EXPECT_EQ(fileStores, 1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ClimateDialogsTest, ProjectLoadAddsAnUnknownLocationWithTheFirstChoice) {
    CClimateDialogs dialogs(test.Ui(), list);
    list.SetQuestions(&dialogs);
    // Put in the list just so Stored can write it. Taking it out again leaves bytes that name a
    // location the list does not know.
    CNewClimate& finse = Add(list, Location("Finse", 60.6f, 7.5f));
    const Bytes stored = Stored(finse);
    // Destroys the location, so finse must not be used from here on.
    list.GetLocations().pop_back();

    // OK on the preset answer, which keeps the project's location and adds it to the list.
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    CClimate loaded(nullptr, list);
    Load(loaded, stored);
    EXPECT_EQ(test.Script().Pending(), 0u);
    ASSERT_EQ(list.GetLocations().size(), 4u);
    EXPECT_EQ(loaded.GetClimateData(), list.GetLocations()[3].get());
    EXPECT_EQ(loaded.GetNameText(), "Finse");
    EXPECT_EQ(fileStores, 1);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
