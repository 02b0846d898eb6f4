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

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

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

Bytes ClimateWith(const std::string& location) {
    CClimateList::Locations locations;
    locations.push_back(std::make_unique<CNewClimate>());
    locations.back()->SetName(location);
    return CClimateList::Store(locations);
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
// saves it, a readable file another program could leave in its place, and what the start says of
// it when it does not read: its read message up to the path, and why a file cut short does not
// read. Only the database and the climate file are installed for every user: `holdsOthers` tells
// whether the running program took `others` from its installed copy.
struct CDataFileCase {
    const char* what;
    std::filesystem::path name; // in the data folder
    Bytes first;                // empty: what CAppTestContext::WriteDataFiles wrote
    std::function<void(CTERVAKApp&)> change;
    std::function<void(CTERVAKApp&)> save;
    Bytes others;
    std::string readMessage;
    std::string cutReason;
    bool installed;
    std::function<bool(CTERVAKApp&)> holdsOthers;
};

// Every data file; the user-defined database is `userDef`, which a test makes after the start.
std::vector<CDataFileCase> DataFileCases(std::unique_ptr<CUserDefDatabase>& userDef) {
    return {
        {"component database", "TERVAK.dat", DatabaseWith("Tegl"),
         [](CTERVAKApp& app) { app.GetDatabase()->GetList(4).push_back(Facade("Lettbetong")); },
         [](CTERVAKApp& app) { app.GetDatabase()->LoadSaveDatabase(CDatabase::FileAccess::Store); },
         DatabaseWith("Betong"), "En feil oppsto ved lesing av databasefilen (",
         "filen slutter midt i listen 'Uoppvarmet sone'", true,
         [](CTERVAKApp& app) {
             return std::ranges::any_of(app.GetDatabase()->GetList(4),
                                        [](const auto& item) { return item->GetName() == "Betong"; });
         }},
        {"climate file",
         "climate.dat",
         {},
         [](CTERVAKApp& app) { app.GetClimateList().GetLocations().front()->SetName("Oslo-Blindern"); },
         [](CTERVAKApp& app) { app.SaveClimateDatabase(); },
         ClimateWith("Tromsø"),
         "Kan ikke åpne klimafil for lesing (",
         "filen slutter for tidlig",
         true,
         [](CTERVAKApp& app) { return app.GetClimateList().Find("Tromsø") != nullptr; }},
        {"expert values",
         "TERVAK.xp",
         ExpertFile(ExpertValue::AirVelocity, 0.2f),
         [](CTERVAKApp& app) { app.GetExpert().Set(ExpertValue::WindowDistance, 2.5f); },
         [](CTERVAKApp& app) { app.SaveExpertValues(); },
         ExpertFile(ExpertValue::AirVelocity, 0.3f),
         "Kan ikke lese ekspertverdier (",
         "filen slutter for tidlig",
         false,
         {}},
        {"user-defined database",
         "egendefinert.dat",
         UserDefFile(1),
         [](CTERVAKApp&) {},
         [&userDef](CTERVAKApp&) { userDef->LoadSave(CUserDefDatabase::FileAccess::Store); },
         UserDefFile(2),
         "Kan ikke lese egendefinerte verdier (",
         "filen slutter for tidlig",
         false,
         {}},
    };
}

// A program on `test` with the user-defined database in `userDef`, as the data folder holds it.
std::unique_ptr<CTERVAKApp> StartWithUserDef(CAppTestContext& test,
                                             std::unique_ptr<CUserDefDatabase>& userDef) {
    test.UserSettings().WriteString("Files", "User Def File", "egendefinert.dat");
    auto app = StartApp(test);
    userDef = std::make_unique<CUserDefDatabase>(test.App());
    return app;
}

// The program reads each file, saves it twice, then finds it changed by another program twice:
// once to a file that reads, once to one that does not.
TEST(ReplacedDataFiles, EveryDataFileIsKeptByOneRuleWhenASaveReplacesIt) {
    std::unique_ptr<CUserDefDatabase> userDef;
    const std::vector<CDataFileCase> cases = DataFileCases(userDef);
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
        auto app = StartWithUserDef(test, userDef);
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
        EXPECT_EQ(test.Messages(),
                  std::vector<std::string>{changedNote +
                                           " Endringene fra det andre programmet finnes nå bare i '" +
                                           backup.string() + "'."});
        WriteAll(path, unreadable);
        c.save(*app);
        EXPECT_EQ(ReadAll(path.string() + ".bak"), unreadable);
        EXPECT_EQ(ReadAll(backup), c.others);
        ASSERT_FALSE(test.Messages().empty());
        EXPECT_EQ(test.Messages().back(), changedNote +
                                              " Endringene fra det andre programmet finnes nå bare i '" +
                                              path.string() + ".bak'.");
        EXPECT_EQ(test.MessageBox().GetLog().back().icon, MessageIcon::Information);
        userDef.reset();
    }
}

// A file cut short, or one missing while its backup reads, is never written while the program
// runs: not by a save, not from an installed copy, and so not at the next start either, which says
// so again. The installed copy stands in for either until the program closes. The start says which
// file, why, which installed copy stands in, that the file is not written, and which backup to
// copy back.
TEST(ReplacedDataFiles, AFileThatDidNotReadIsNeverWrittenWhateverAnInstalledCopyHolds) {
    std::unique_ptr<CUserDefDatabase> userDef;
    for (const CDataFileCase& c : DataFileCases(userDef)) {
        for (const bool cut : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (cut ? ", cut short" : ", missing"));
            CAppTestContext test;
            test.WriteDataFiles();
            const std::filesystem::path path = test.Paths().GetDataFolder() / c.name;
            const std::filesystem::path backup = CReplacedFileKeeper::BackupPath(path);
            const std::filesystem::path installed = test.Home() / "share/TERVAK" / c.name;
            if (!c.first.empty()) {
                WriteAll(path, c.first);
            }
            const Bytes good = ReadAll(path);
            std::filesystem::rename(path, backup);
            if (cut) {
                WriteAll(path, Bytes(good.begin(), good.end() - 3));
            }
            if (c.installed) {
                std::filesystem::create_directories(installed.parent_path());
                WriteAll(installed, c.others);
            }
            const std::optional<Bytes> atPath = cut ? std::optional(ReadAll(path)) : std::nullopt;
            const bool standsIn = c.installed;
            const std::string message =
                c.readMessage + path.string() + "): " + (cut ? c.cutReason : "filen finnes ikke") + "." +
                (standsIn
                     ? " Til TERVAK avsluttes brukes den installerte kopien '" + installed.string() + "'."
                     : "");
            for (int start = 1; start <= 2; ++start) {
                SCOPED_TRACE(start);
                const std::size_t before = test.Messages().size();
                auto app = StartWithUserDef(test, userDef);
                const std::vector<std::string> shown = test.Messages();
                ASSERT_EQ(shown.size(), before + 1);
                EXPECT_TRUE(shown.back().starts_with(message + " TERVAK lagrer ikke ")) << shown.back();
                EXPECT_TRUE(shown.back().ends_with("': avslutt TERVAK og kopier den til '" + path.string() +
                                                   "' for å ta den i bruk igjen."))
                    << shown.back();
                EXPECT_NE(shown.back().find("ligger i '" + backup.string() + "'"), std::string::npos);
                EXPECT_EQ(app->HasUnsavedDataFile(), c.name != "egendefinert.dat"); // reached by no command
                if (standsIn) {
                    EXPECT_TRUE(c.holdsOthers(*app));
                }
                c.change(*app);
                c.save(*app);
                c.save(*app);
                EXPECT_EQ(std::filesystem::exists(path), atPath.has_value());
                if (atPath) {
                    EXPECT_EQ(ReadAll(path), *atPath);
                }
                EXPECT_EQ(ReadAll(backup), good);
                EXPECT_FALSE(std::filesystem::exists(path.string() + ".bak"));
                userDef.reset();
            }
            if (standsIn) {
                EXPECT_EQ(ReadAll(installed), c.others);
            }
        }
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
