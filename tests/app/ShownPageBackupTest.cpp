// The minute's backup keeps what the user typed on the page shown and has not left yet: the page's
// element takes it unseen (no message, focus, caret, selection and fields as the user left them,
// the page still changed), none of the page's changes when one of its values is refused, and
// nothing at all while a dialog or message is open.
#include "model/Zone.h"
#include "pages/InputPropPage.h"
#include "shell/CommandIds.h"
#include "ui/Edit.h"

#include "EditingFixture.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;
using namespace std::chrono_literals;

constexpr int kZoneArea = 1091;
constexpr int kZoneN50 = 1089;

// What a user sees of a window and everything in it: each control's text and an edit's selection,
// by the path of child indexes down to it, and the control that has the focus.
struct CSeen {
    std::map<std::vector<int>, std::string> texts;
    std::map<std::vector<int>, std::pair<int, int>> selections;
    const CWnd* focus = nullptr;
    std::map<int, std::string> treeTexts; // by element id

    bool operator==(const CSeen&) const = default;
};

void Look(const CWnd& window, std::vector<int>& at, CSeen& seen) {
    seen.texts[at] = window.GetWindowText();
    if (const auto* edit = dynamic_cast<const CEdit*>(&window)) {
        seen.selections[at] = {edit->GetSelStart(), edit->GetSelEnd()};
    }
    int index = 0;
    for (const CWnd* child : window.GetChildren()) {
        at.push_back(index++);
        Look(*child, at, seen);
        at.pop_back();
    }
}

class ShownPageBackupTest : public EditingTest {
protected:
    // The zone's page is left, so that it shows the zone's name when it is chosen again.
    ShownPageBackupTest() : zone(static_cast<CZone&>(Add(Project(), kCmdInsertZone, "Stue"))) {
        Choose(Project());
        Document().SetModifiedFlag(false);
    }

    void AMinutePasses() {
        test.Then([](CUserDriver& user) { user.Wait(60s); });
        test.Ui().Loop().Run();
    }
    // A minute passes while the page holds what the user typed: a backup is written, and the
    // user sees nothing of it.
    void AMinutePassesUnseen() {
        const CSeen seen = Seen();
        const std::size_t messages = test.Messages().size();
        AMinutePasses();
        EXPECT_FALSE(Document().GetBackupPath().empty());
        EXPECT_EQ(test.Messages().size(), messages);
        EXPECT_TRUE(Seen() == seen);
        EXPECT_TRUE(View().GetCurrentPage()->IsModified());
    }
    CSeen Seen() {
        CSeen seen;
        std::vector<int> at;
        Look(Frame(), at, seen);
        seen.focus = Frame().GetFocusWindow();
        LookInTree(*Document().GetClimate(), seen);
        LookInTree(Project(), seen);
        return seen;
    }
    void LookInTree(const CInputPage& element, CSeen& seen) {
        if (Tree().ItemExists(element.GetTreeItem())) {
            seen.treeTexts[element.GetId()] = Tree().GetItemText(element.GetTreeItem());
        }
        for (const auto& child : element.GetChildren()) {
            LookInTree(*child, seen);
        }
    }
    // The zone "Stue" of the project in the backup written last, as another copy of the program
    // restores it after this one was killed.
    CZoneValues StueInTheBackup() {
        const std::filesystem::path copy = test.Home() / "drept.MBK";
        std::filesystem::copy_file(Document().GetBackupPath(), copy,
                                   std::filesystem::copy_options::overwrite_existing);
        CAppTestContext other(test.Home());
        other.Instances().SetRunning(true);
        auto restored = StartApp(other);
        CTERVAKDoc& document = DocumentOf(*restored);
        if (!document.RestoreBackup(copy)) {
            throw std::logic_error("the backup does not restore");
        }
        document.SetModifiedFlag(false); // it ends leaving no backup of its own
        for (CZone* found : ZonesOf(document)) {
            if (found->GetNameText() == "Stue") {
                return found->GetValues();
            }
        }
        throw std::logic_error("no zone Stue in the backup");
    }

    CZone& zone;
};

TEST_F(ShownPageBackupTest, AValueLeftInItsFieldIsInTheNextBackupAndThePageStaysAsTheUserLeftIt) {
    Choose(zone);
    const CZoneValues before = zone.GetValues();
    CUserDriver user(test.Ui(), Frame());
    user.Type(kZoneN50, "3,33");
    auto& field = user.Find<CEdit>(kZoneN50);
    field.SetSel(1, 3);
    ASSERT_EQ(Frame().GetFocusWindow(), &field);
    const std::size_t messages = test.Messages().size();

    AMinutePassesUnseen();
    const CZoneValues backedUp = StueInTheBackup();
    EXPECT_FLOAT_EQ(backedUp.leakageN50, 3.33f);
    EXPECT_FLOAT_EQ(backedUp.floorArea, before.floorArea);

    // Leaving the page takes its values as ever, and the next minute renews the backup.
    user.Type(kZoneArea, "87,5");
    Choose(Project());
    EXPECT_FLOAT_EQ(zone.GetValues().floorArea, 87.5f);
    EXPECT_EQ(test.Messages().size(), messages);
    AMinutePasses();
    EXPECT_FLOAT_EQ(StueInTheBackup().floorArea, 87.5f);
}

// The floor area alone would be taken; with a wrong leakage number beside it the backup holds
// neither, and the page refuses to be left, with its message, as ever.
TEST_F(ShownPageBackupTest, AValueThePageRefusesKeepsAllOfItsChangesOutOfTheBackup) {
    Add(Project(), kCmdInsertZone, "Bad");
    Choose(zone);
    const CZoneValues before = zone.GetValues();
    CUserDriver user(test.Ui(), Frame());
    user.Type(kZoneN50, "tre");
    user.Type(kZoneArea, "87,5"); // the focus stays here, away from the field refused
    ASSERT_EQ(Frame().GetFocusWindow(), &user.Find(kZoneArea));
    const std::size_t messages = test.Messages().size();

    AMinutePassesUnseen();
    EXPECT_TRUE(zone.GetValues() == before);
    const CZoneValues backedUp = StueInTheBackup();
    EXPECT_FLOAT_EQ(backedUp.floorArea, before.floorArea);
    EXPECT_FLOAT_EQ(backedUp.leakageN50, before.leakageN50);

    Tree().UserSelect(Project().GetTreeItem(), SelectionCause::Mouse);
    EXPECT_EQ(Current(), &zone);
    EXPECT_EQ(test.Messages().size(), messages + 1);
}

// A page's values alone make a change worth a backup; a page only looked at makes none.
TEST_F(ShownPageBackupTest, AnUnchangedProjectWithAPageOnlyLookedAtGetsNoBackup) {
    Choose(zone);
    AMinutePasses();
    EXPECT_TRUE(Document().GetBackupPath().empty());
    CUserDriver(test.Ui(), Frame()).Type(kZoneN50, "3,5");
    AMinutePasses();
    EXPECT_FALSE(Document().GetBackupPath().empty());
}

// The minute falls due while the expert values' dialog is open: the backup waits for the next.
TEST_F(ShownPageBackupTest, NoBackupIsWrittenWhileADialogIsOpen) {
    Document().SetModifiedFlag();
    test.Then([](CUserDriver& user) { user.Command(kCmdExpertValues); });
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Root().GetWindowText(), "Ekspertverdier");
        user.Wait(90s);
    });
    test.Then([](CUserDriver& user) { user.Escape(); });
    test.Ui().Loop().Run();
    EXPECT_TRUE(Document().GetBackupPath().empty());
    AMinutePasses();
    EXPECT_FALSE(Document().GetBackupPath().empty());
}

// Every page the insert commands make, and the roots': a name (or a comment) typed and left is in
// the backup, and nothing the user sees has moved.
TEST_F(ShownPageBackupTest, EveryPagesTypedNameIsBackedUpWithoutAnythingSeenChanging) {
    CInputPage& wall = Add(zone, kCmdInsertWall, "F");
    Add(Project(), kCmdInsertZone, "Bad");
    std::vector<CInputPage*> elements{Document().GetClimate(), &Project(), Project().GetEnergySupply(), &zone,
                                      &wall};
    for (int command : {kCmdInsertRoof, kCmdInsertFloor, kCmdInsertPartition, kCmdInsertZoneConnection,
                        kCmdInsertCellar, kCmdInsertCav, kCmdInsertVav, kCmdInsertWindowAiring,
                        kCmdInsertInternalGains, kCmdInsertHeating, kCmdInsertCooling}) {
        elements.push_back(&Add(zone, command, "E" + std::to_string(command)));
    }
    for (int command : {kCmdInsertDoor, kCmdInsertWindow}) {
        elements.push_back(&Add(wall, command, "E" + std::to_string(command)));
    }
    for (int command : {kCmdInsertSolarPanel, kCmdInsertMeasure, kCmdInsertSummerRun, kCmdInsertWinterRun,
                        kCmdInsertYearRun, kCmdInsertEvaluation, kCmdInsertEnergyLabel,
                        kCmdInsertPassiveHouse, kCmdInsertProfitability}) {
        elements.push_back(&Add(Project(), command, "E" + std::to_string(command)));
    }
    int typed = 0;
    for (CInputPage* element : elements) {
        SCOPED_TRACE("type " + std::to_string(element->GetType()));
        Choose(*element);
        ASSERT_TRUE(Document().DoSave((test.Home() / "alle.tvi").string()));
        CUserDriver user(test.Ui(), Frame());
        const auto reachable = [this](int id) {
            const CWnd* control = View().GetCurrentPage()->GetDlgItem(id);
            return control != nullptr && control->CanTakeInput();
        };
        const int field = reachable(PageControl::kName) ? PageControl::kName : PageControl::kComment;
        if (!reachable(field)) {
            continue;
        }
        const std::string text = "skrevet " + std::to_string(element->GetType());
        user.Type(field, text);
        user.Find<CEdit>(field).SetSel(2, 5);
        AMinutePassesUnseen();
        ++typed;
        ASSERT_FALSE(Document().GetBackupPath().empty());
        const Bytes backup = ReadAll(Document().GetBackupPath());
        EXPECT_NE(std::search(backup.begin(), backup.end(), text.begin(), text.end()), backup.end());
    }
    EXPECT_GE(typed, static_cast<int>(elements.size()) - 1); // the energy supply's page has neither
}

} // namespace

} // namespace TERVAK_TEST_UNIT
