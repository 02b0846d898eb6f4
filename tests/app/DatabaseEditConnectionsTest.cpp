// A saved edit of the component database on a project whose zones are joined by a zone connection,
// as a user makes it: an item that no element uses copied under a new name, OK, "Ja". Every side
// of the connection still holds the items it held, and the project saves, reopens and runs, starts
// anew and ends with its save question answered, on the new items.
#include "app/InsertCommands.h"
#include "envelope/ZoneConnection.h"
#include "model/ElementType.h"
#include "model/FindItemByName.h"
#include "reference/AccLayer.h"
#include "reference/Database.h"
#include "reference/DatabaseDlg.h"
#include "reference/DatabaseItemDlg.h"
#include "shell/CommandIds.h"
#include "simulation/SimPage.h"

#include "DatabaseSessionFixture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

constexpr int kFacadeList = 1370;

// What a side of a connection names of its items.
struct CSideItems {
    std::string layer;
    std::string twinLayer;
    std::string construction;
    std::string windowType;
    bool operator==(const CSideItems&) const = default;
};

class DatabaseEditConnectionsTest : public DatabaseSessionTest {
protected:
    std::vector<CZoneConnection*> Sides() { return ElementsOf<CZoneConnection>(ElementType::ZoneConnection); }

    // Each side's items, every one of them an installed item; a side with a twin holds no pending
    // layer.
    std::vector<CSideItems> SideItems() {
        std::vector<CSideItems> sides;
        for (CZoneConnection* side : Sides()) {
            EXPECT_EQ(side->GetPendingTwinLayer().layer, nullptr);
            const CDatabaseItem* items[] = {side->GetLayerSide().layer, side->GetTwinLayerSide().layer};
            for (const CDatabaseItem* item : items) {
                EXPECT_TRUE(IsDatabaseItem(item))
                    << side->GetNameText() << " in " << side->GetParent()->GetNameText();
            }
            sides.push_back({side->GetLayerName(), items[1]->GetName(), side->GetConstructionName(),
                             side->GetWindowTypeName()});
        }
        return sides;
    }

    // "Konstruksjonsdatabase...": the first facade copied under the name `name`, OK, "Ja".
    void CopyFirstFacade(const std::string& name) {
        test.Then([](CUserDriver& user) {
            user.Click(kFacadeList);
            user.SelectListItem(kDatabaseListBoxId, 0);
            user.Click(kCopyItemId);
        });
        test.Then([name](CUserDriver& item) {
            item.Type(kItemNameId, name);
            item.Click(IDOK);
        });
        test.Then([](CUserDriver& user) { user.Click(IDOK); });
        test.MessageBox().QueueAnswer(MessageAnswer::Yes);
        ASSERT_TRUE(Run(kCmdConstructionDatabase));
        ASSERT_EQ(test.PendingSteps(), 0u);
        ASSERT_EQ(test.MessageBox().GetAnswersLeft(), 0u);
    }
};

TEST_F(DatabaseEditConnectionsTest, TheConnectionKeepsItsItemsAndTheProjectSavesAndReopens) {
    ImportExample("sonekobling.xml");
    ASSERT_EQ(Sides().size(), 2u);
    const std::vector<CSideItems> before = SideItems();
    CopyFirstFacade("Kopi av yttervegg");
    EXPECT_EQ(SideItems(), before);

    const std::filesystem::path path = test.Home() / "sonekobling.tvi";
    test.FileDialogs().Answer(path.string());
    ASSERT_TRUE(Run(kCmdFileSave));
    EXPECT_FALSE(Document().IsModified());
    ASSERT_TRUE(Document().OnOpenDocument(path.string()));
    const std::vector<CSideItems> reopened = SideItems();
    ASSERT_EQ(reopened.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(reopened[i].layer, before[i].layer);
        EXPECT_EQ(reopened[i].construction, before[i].construction);
        EXPECT_EQ(reopened[i].windowType, before[i].windowType);
    }

    // It runs: a design winter day, inserted as the menu does.
    Choose(Project());
    const auto winterDay = std::ranges::find(InsertCommands(), ElementType::WinterSim, &CInsertCommand::type);
    ASSERT_NE(winterDay, InsertCommands().end());
    ASSERT_TRUE(Run(winterDay->command));
    auto* run = dynamic_cast<CSimPage*>(Current());
    ASSERT_NE(run, nullptr);
    run->SetOutputPath((test.Home() / "vinter.tvo").string());
    run->Start(app->GetRunHost());
    ASSERT_EQ(app->GetRunningSimulation(), run) << (test.Messages().empty() ? "" : test.Messages().back());
    test.Ui().Loop().ResetIdle();
    while (app->GetRunningSimulation() != nullptr) {
        test.Ui().Loop().RunIdle();
    }
    EXPECT_TRUE(std::filesystem::exists(test.Home() / "vinter.tvo"));
}

// The program ends after the edit with its save question answered "Ja", or starts a new project
// with it answered "Nei": the connection goes with its project, and what was saved reopens.
TEST_F(DatabaseEditConnectionsTest, TheProjectEndsAfterTheEditWithOrWithoutBeingSaved) {
    const std::filesystem::path path = test.Home() / "avsluttet.tvi";
    struct CEnding {
        const char* what;
        int command;
        MessageAnswer answer;
    };
    for (const CEnding& ending : {CEnding{"Ny", kCmdFileNew, MessageAnswer::No},
                                  CEnding{"Avslutt", kCmdAppExit, MessageAnswer::Yes}}) {
        SCOPED_TRACE(ending.what);
        ImportExample("sonekobling.xml");
        CopyFirstFacade(std::string("Kopi før ") + ending.what);
        Document().SetModifiedFlag();
        test.MessageBox().QueueAnswer(ending.answer);
        if (ending.answer == MessageAnswer::Yes) {
            test.FileDialogs().Answer(path.string());
        }
        Run(ending.command);
        EXPECT_EQ(test.MessageBox().GetAnswersLeft(), 0u);
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    app->ExitInstance();
    app = StartApp(test, path.string());
    EXPECT_EQ(Sides().size(), 2u);
    SideItems();
}

// A floor connection read from a file, each side with a layer of its own list.
constexpr const char* kFloorConnectionXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<tervak_project name="Etasjeskiller" building_type="Kontorbygg">
  <climate name="Oslo"/>
  <zone id="sone#1" name="Stue" area="40.0" volume="100.0">
    <zone_connection name="Etasjeskiller" type="gulv" area="40.0" internal_layer="Parkett på bjelkelag"
                     internal_layer2="Gipshimling" facing="sone#2" opening_area="0.0"/>
  </zone>
  <zone id="sone#2" name="Kjeller" area="40.0" volume="100.0"/>
</tervak_project>
)";

constexpr int kPageTabs = 1549;
constexpr int kConstructionTab = 0;
constexpr int kLayerTab = 1;
constexpr int kInnerLayers = 1052;
constexpr int kWallType = 1160;
constexpr int kFloorLayerList = 1157;

// Another layer picked on one side of a floor connection, the other side visited: the layer the
// side had is no page's any more, and the editor deletes it. A side with a twin holds no layer of
// its own for the twin, before and after the type changes.
TEST_F(DatabaseEditConnectionsTest, ALayerNoPageShowsCanBeDeleted) {
    const std::filesystem::path file = test.Home() / "etasjeskiller.xml";
    WriteAll(file, Bytes(kFloorConnectionXml, kFloorConnectionXml + std::strlen(kFloorConnectionXml)));
    test.FileDialogs().Answer(file.string());
    ASSERT_TRUE(Run(kCmdImportXml));
    ASSERT_EQ(Sides().size(), 2u);
    CZoneConnection& floor = *Sides()[0];
    CZoneConnection& ceiling = *Sides()[1];
    ASSERT_EQ(floor.GetLayerName(), "Parkett på bjelkelag");
    ASSERT_EQ(ceiling.GetLayerName(), "Gipshimling");

    Choose(floor);
    CUserDriver page(test.Ui(), *View().GetCurrentPage());
    page.SelectTab(kPageTabs, kLayerTab);
    page.Choose(kInnerLayers, "Flis på betong 100 mm");
    Choose(ceiling);
    test.Then([](CUserDriver& user) {
        user.Click(kFloorLayerList);
        SelectEntry(user, "Parkett på bjelkelag");
        user.Click(kDeleteItemId);
        user.Click(IDOK);
    });
    test.MessageBox().QueueAnswer(MessageAnswer::Yes); // "Er du sikker på at ... skal slettes?"
    test.MessageBox().QueueAnswer(MessageAnswer::Yes); // save
    const std::size_t shown = test.Messages().size();
    ASSERT_TRUE(Run(kCmdConstructionDatabase));
    ASSERT_EQ(test.PendingSteps(), 0u);
    const std::vector<std::string> messages = test.Messages();
    EXPECT_EQ(std::count(messages.begin() + static_cast<std::ptrdiff_t>(shown), messages.end(),
                         "Kan ikke slette et element som er valgt i bygningsbeskrivelsen."),
              0);
    EXPECT_EQ(FindItemByName("Parkett på bjelkelag", app->GetDatabase()->GetList(3)), nullptr);
    EXPECT_EQ(floor.GetLayerName(), "Flis på betong 100 mm");
    EXPECT_EQ(ceiling.GetTwinLayerSide().layer, floor.GetLayerSide().layer);
    SideItems();

    CUserDriver shownPage(test.Ui(), *View().GetCurrentPage());
    shownPage.SelectTab(kPageTabs, kConstructionTab);
    shownPage.Click(kWallType);
    Choose(floor);
    for (CZoneConnection* side : Sides()) {
        SCOPED_TRACE(side->GetParent()->GetNameText());
        EXPECT_EQ(side->GetConnectionType(), CZoneConnection::kWall);
        for (const CItemLink& link : side->GetItemLinks()) {
            EXPECT_TRUE(link.GetItem() == nullptr || link.GetItem()->GetListIndex() == link.GetListIndex());
        }
    }
    SideItems();
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
