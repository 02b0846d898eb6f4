// A saved edit of the component database on a project whose zones are joined by a zone connection,
// as a user makes it: an item that no element uses copied under a new name, OK, "Ja". Every side
// of the connection still holds the items it held, and the project saves, reopens and runs, starts
// anew and ends with its save question answered, on the new items.
#include "app/InsertCommands.h"
#include "envelope/ZoneConnection.h"
#include "model/ElementType.h"
#include "reference/AccLayer.h"
#include "reference/Database.h"
#include "reference/DatabaseDlg.h"
#include "reference/DatabaseItemDlg.h"
#include "shell/CommandIds.h"
#include "simulation/SimPage.h"

#include "DatabaseSessionFixture.h"

#include <algorithm>
#include <filesystem>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

constexpr int kFacadeList = 1370;

// What a side of a connection names of its items.
struct CSideItems {
    std::string layer;
    std::string pendingLayer;
    std::string construction;
    std::string windowType;
    bool operator==(const CSideItems&) const = default;
};

class DatabaseEditConnectionsTest : public DatabaseSessionTest {
protected:
    std::vector<CZoneConnection*> Sides() { return ElementsOf<CZoneConnection>(ElementType::ZoneConnection); }

    // Each side's items, every one of them an installed item.
    std::vector<CSideItems> SideItems() {
        std::vector<CSideItems> sides;
        for (CZoneConnection* side : Sides()) {
            const CDatabaseItem* items[] = {side->GetLayerSide().layer, side->GetPendingTwinLayer().layer};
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

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
