// The program's data files under one rule: the file a save replaces is kept, the one the program
// read as the backup, its own save never again, and a file another program left is kept and named.
#include "AppTestContext.h"

#include "model/Expert.h"
#include "platform/Archive.h"
#include "reference/ClimateList.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/UserDefDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

Bytes ExpertFile(ExpertValue value, float setTo) {
    CExpert expert;
    expert.Set(value, setTo);
    CArchive ar;
    expert.Serialize(ar);
    return ar.GetBytes();
}

std::unique_ptr<CConstruction> Facade(const std::string& name) {
    auto construction = std::make_unique<CConstruction>(0);
    construction->SetName(name);
    return construction;
}

Bytes DatabaseWith(const std::string& facade) {
    DatabaseItemLists lists;
    for (int i = 0; i < kDatabaseListCount; ++i) {
        lists[static_cast<std::size_t>(i)].push_back(MakeDefaultItem(i));
    }
    lists[4].push_back(Facade(facade));
    return CDatabase::Store(lists);
}

Bytes UserDefFile(std::size_t values) {
    UserDefLists lists;
    for (std::size_t i = 0; i < values; ++i) {
        lists[0].push_back(MakeUserDefItem(0));
        lists[0].back()->SetName("Vegg " + std::to_string(i));
    }
    return CUserDefDatabase::Store(lists);
}

// One data file: where it lies, what it holds at the start, how the running program changes and
// saves it, and a readable file another program could leave in its place.
struct CDataFileCase {
    const char* what;
    std::filesystem::path name; // in the data folder
    Bytes first;
    std::function<void(CTERVAKApp&)> change;
    std::function<void(CTERVAKApp&)> save;
    Bytes others;
};

// The program reads each file, saves it twice, then finds it changed by another program twice:
// once to a file that reads, once to one that does not.
TEST(ReplacedDataFiles, EveryDataFileIsKeptByOneRuleWhenASaveReplacesIt) {
    std::unique_ptr<CUserDefDatabase> userDef;
    const CDataFileCase cases[] = {
        {"component database", "TERVAK.dat", DatabaseWith("Tegl"),
         [](CTERVAKApp& app) { app.GetDatabase()->GetList(4).push_back(Facade("Lettbetong")); },
         [](CTERVAKApp& app) { app.GetDatabase()->LoadSaveDatabase(CDatabase::FileAccess::Store); },
         DatabaseWith("Betong")},
        {"climate file",
         "climate.dat",
         {},
         [](CTERVAKApp& app) { app.GetClimateList().GetLocations().front()->SetName("Oslo-Blindern"); },
         [](CTERVAKApp& app) { app.SaveClimateDatabase(); },
         CClimateList::Store(CClimateList::Locations{})},
        {"expert values", "TERVAK.xp", ExpertFile(ExpertValue::AirVelocity, 0.2f),
         [](CTERVAKApp& app) { app.GetExpert().Set(ExpertValue::WindowDistance, 2.5f); },
         [](CTERVAKApp& app) { app.SaveExpertValues(); }, ExpertFile(ExpertValue::AirVelocity, 0.3f)},
        {"user-defined database", "egendefinert.dat", UserDefFile(1), [](CTERVAKApp&) {},
         [&userDef](CTERVAKApp&) { userDef->LoadSave(CUserDefDatabase::FileAccess::Store); }, UserDefFile(2)},
    };
    for (const CDataFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        CAppTestContext test;
        test.WriteDataFiles();
        const std::filesystem::path path = test.Paths().GetDataFolder() / c.name;
        const std::filesystem::path backup = CReplacedFileKeeper::BackupPath(path);
        if (!c.first.empty()) {
            WriteAll(path, c.first);
        }
        const Bytes first = ReadAll(path);
        test.UserSettings().WriteString("Files", "User Def File", "egendefinert.dat");
        auto app = StartApp(test);
        userDef = std::make_unique<CUserDefDatabase>(test.App());
        ASSERT_TRUE(test.Messages().empty());

        c.change(*app);
        for (int save = 1; save <= 2; ++save) {
            SCOPED_TRACE(save);
            c.save(*app);
            EXPECT_NE(ReadAll(path), Bytes{});
            EXPECT_EQ(ReadAll(backup), first);
            EXPECT_TRUE(test.Messages().empty());
        }
        const Bytes unreadable{1, 2, 3};
        const std::string changedNote =
            "Filen '" + path.string() +
            "' er endret av et annet program etter at TERVAK leste eller lagret den.";
        WriteAll(path, c.others);
        c.save(*app);
        EXPECT_EQ(ReadAll(backup), c.others);
        EXPECT_EQ(test.Messages(), std::vector<std::string>{changedNote + " Den er tatt vare på i '" +
                                                            backup.string() + "'."});
        WriteAll(path, unreadable);
        c.save(*app);
        EXPECT_EQ(ReadAll(path.string() + ".bak"), unreadable);
        EXPECT_EQ(ReadAll(backup), c.others);
        EXPECT_EQ(test.Messages().back(),
                  changedNote + " Den er tatt vare på i '" + path.string() + ".bak'.");
        EXPECT_EQ(test.MessageBox().GetLog().back().icon, MessageIcon::Information);
        userDef.reset();
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
