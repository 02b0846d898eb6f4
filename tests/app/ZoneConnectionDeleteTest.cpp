// A zone whose connection has its other side in another zone, deleted and brought back on the
// example of an office and its corridor: the question names the other side, which leaves the
// screen with the zone, so that the input check, the saved file and a reopen agree with what the
// tree shows; undo brings both sides back, paired, into the screen and the file.
#include "envelope/ZoneConnection.h"
#include "model/ValidationMessages.h"
#include "model/Zone.h"
#include "shell/CommandIds.h"

#include "EditingFixture.h"

#include <algorithm>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

class ZoneConnectionDeleteTest : public EditingTest {
protected:
    ZoneConnectionDeleteTest() {
        EXPECT_TRUE(Document().ImportXml(
            (std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "sonekobling.xml").string()));
        Document().SetModifiedFlag(false);
    }
    CZone& ZoneNamed(const std::string& name) {
        for (CZone* zone : ZonesOf(Document())) {
            if (zone->GetNameText() == name) {
                return *zone;
            }
        }
        throw std::logic_error("no zone " + name);
    }
    // The connections among the zone's children, as the tree shows them.
    static std::vector<CZoneConnection*> Connections(const CZone& zone) {
        std::vector<CZoneConnection*> found;
        for (const auto& child : zone.GetChildren()) {
            if (auto* connection = dynamic_cast<CZoneConnection*>(child.get())) {
                found.push_back(connection);
            }
        }
        return found;
    }
    bool RefusedForADeletedZone() {
        const CErrorList& findings = Document().CheckInput(2);
        return std::any_of(findings.begin(), findings.end(), [](const auto& finding) {
            return finding->GetMessageId() == ZoneConnectionMessage::kZoneDeleted.id;
        });
    }
    // Saves, restarts the program on the file and says what its zones hold: "zone: connections".
    std::vector<std::string> SavedAndReopened() {
        const std::filesystem::path path = test.Home() / "sonekobling.tvi";
        EXPECT_TRUE(Document().DoSave(path.string()));
        app->ExitInstance();
        app = StartApp(test, path.string());
        std::vector<std::string> zones;
        for (CZone* zone : ZonesOf(Document())) {
            std::string line = zone->GetNameText() + ":";
            for (CZoneConnection* connection : Connections(*zone)) {
                line += " " + connection->GetNameText();
                EXPECT_NE(connection->GetTwin(), nullptr) << line;
            }
            zones.push_back(line);
        }
        return zones;
    }
};

TEST_F(ZoneConnectionDeleteTest, TheOtherSideGoesWithTheZoneOnScreenAndInTheFileAndUndoBringsBoth) {
    CZone& office = ZoneNamed("Kontor");
    ASSERT_EQ(Connections(office).size(), 1u);
    CZoneConnection& wall = *Connections(office)[0];
    ASSERT_EQ(wall.GetNameText(), "Vegg mot gang");

    Choose(ZoneNamed("Gang"));
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(Run(kCmdDelete));
    EXPECT_EQ(test.Messages().back(),
              "Vil du slette Gang?\nAdvarsel: underelementer vil også bli slettet."
              "\nSonekoblinger i andre soner som også blir slettet: Vegg mot gang i Kontor");
    EXPECT_TRUE(Connections(office).empty());
    EXPECT_EQ(wall.IsDeleted(), 1);
    EXPECT_FALSE(RefusedForADeletedZone());

    ASSERT_TRUE(Run(kCmdUndo));
    ASSERT_EQ(Connections(office), std::vector<CZoneConnection*>{&wall});
    ASSERT_NE(wall.GetTwin(), nullptr);
    EXPECT_EQ(wall.GetTwin()->GetParent(), &ZoneNamed("Gang"));
    EXPECT_FALSE(RefusedForADeletedZone());
    EXPECT_EQ(SavedAndReopened(), (std::vector<std::string>{"Kontor: Vegg mot gang", "Gang: Vegg mot gang"}));

    Choose(ZoneNamed("Gang"));
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(Run(kCmdDelete));
    EXPECT_EQ(SavedAndReopened(), std::vector<std::string>{"Kontor:"});
}

// A cut asks nothing, as before, but names the other sides that leave with it, as the delete's
// question does; undo brings both sides back, paired, and so does a paste of the cut zone.
TEST_F(ZoneConnectionDeleteTest, ACutNamesTheOtherSidesThatGoWithItAndUndoOrPasteBringsThemBack) {
    CZone& office = ZoneNamed("Kontor");
    CZoneConnection& wall = *Connections(office).at(0);
    struct Case {
        const char* name;
        CInputPage& element;
        const char* notice; // null: none
    };
    const Case cases[] = {
        {"the corridor", ZoneNamed("Gang"),
         "Sonekoblinger i andre soner som også blir slettet: Vegg mot gang i Kontor"},
        {"the office's side", wall,
         "Sonekoblinger i andre soner som også blir slettet: Vegg mot gang i Gang"},
        {"a facade of the corridor", *ZoneNamed("Gang").GetChildren().at(0), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.element);
        const std::size_t shown = test.MessageBox().GetLog().size();
        ASSERT_TRUE(Run(kCmdCut));
        EXPECT_EQ(Document().GetUndoElement(), &c.element);
        ASSERT_EQ(test.MessageBox().GetLog().size(), shown + (c.notice != nullptr ? 1 : 0));
        if (c.notice != nullptr) {
            const CShownMessage& notice = test.MessageBox().GetLog().back();
            EXPECT_EQ(notice.text, c.notice);
            EXPECT_EQ(notice.buttons, MessageButtons::Ok);
            EXPECT_EQ(notice.icon, MessageIcon::Information);
            EXPECT_TRUE(Connections(office).empty());
        }
        ASSERT_TRUE(Run(kCmdUndo));
        ASSERT_EQ(Connections(office), std::vector<CZoneConnection*>{&wall});
        ASSERT_NE(wall.GetTwin(), nullptr);
        EXPECT_EQ(wall.GetTwin()->GetParent(), &ZoneNamed("Gang"));
    }

    Choose(ZoneNamed("Gang"));
    ASSERT_TRUE(Run(kCmdCut));
    Choose(Project());
    ASSERT_TRUE(Run(kCmdPaste));
    ASSERT_EQ(Connections(office).size(), 1u);
    ASSERT_NE(Connections(office)[0]->GetTwin(), nullptr);
    EXPECT_EQ(Connections(office)[0]->GetTwin()->GetParent(), &ZoneNamed("Gang"));
    EXPECT_FALSE(RefusedForADeletedZone());
    EXPECT_EQ(SavedAndReopened(), (std::vector<std::string>{"Kontor: Vegg mot gang", "Gang: Vegg mot gang"}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
