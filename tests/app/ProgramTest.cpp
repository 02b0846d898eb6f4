// The main program itself: started on the desktop backend without a display, with a project on its
// command line, it opens the project and ends as soon as it has started; and its headless runner
// on a project that names an item the database lacks.
#include "AppTestContext.h"
#include "ProgramRun.h"

#include "app/TERVAKDoc.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "platform/FileLock.h"
#include "reference/AccLayer.h"
#include "reference/ClimateList.h"
#include "reference/ConstShading.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DoorType.h"
#include "reference/EdgeInsulation.h"
#include "reference/GroundCondition.h"
#include "reference/OperatingScheme.h"
#include "reference/Person.h"
#include "reference/ThermalCapInterior.h"
#include "reference/UnheatedZone.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

TEST(Program, StartsWithTheProjectOnItsCommandLineAndEndsRightAfter) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::filesystem::path path = test.Home() / "hus.tvi";
    const Bytes written = WriteProject(test, path);

    const CRun run = RunProgram(test.Home(), TERVAK_PROGRAM, {"--exit-after-start", path.string()});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(MessageLines(run.errors).empty()) << run.errors;

    // The program opened the project: it is first among its recent files, and it was left as it was.
    std::ifstream settings(test.Home() / ".config/Ulvetrakt/TERVAK.conf");
    const std::string text((std::istreambuf_iterator<char>(settings)), {});
    EXPECT_NE(text.find("File1=" + path.string()), std::string::npos) << text;
    EXPECT_EQ(ReadAll(path), written);
    EXPECT_FALSE(IsLockedElsewhere(path));
}

// A program that may not grow its files (its settings among them) still ends in the ordinary way.
TEST(Program, EndsNormallyWhenItsFilesMayNotGrow) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::filesystem::path path = test.Home() / "hus.tvi";
    const Bytes written = WriteProject(test, path);

    EXPECT_EQ(RunProgram(test.Home(), TERVAK_PROGRAM, {"--exit-after-start", path.string()}, 0).status, 0);
    EXPECT_EQ(ReadAll(path), written);
}

TEST(Program, AFirstStartWithoutDataFilesSaysSoOnceAndEndsWithAFailure) {
    CAppTestContext test;
    const CRun run = RunProgram(test.Home(), TERVAK_PROGRAM, {"--exit-after-start"});
    EXPECT_EQ(run.status, 1) << run.errors;
    const std::string database = (test.Home() / ".local/share/TERVAK/TERVAK.dat").string();
    EXPECT_EQ(MessageLines(run.errors),
              (std::vector<std::string>{"En feil oppsto ved lesing av databasefilen (" + database +
                                            "): filen finnes ikke.",
                                        "Kan ikke åpne klimafil for lesing"}));
}

// As `cmake --install` leaves them: the test database and a climate file in the machine-wide data
// folder, nothing in the user's.
TEST(Program, AFirstStartWithTheInstalledDataFilesShowsNoMessage) {
    CAppTestContext test;
    const std::filesystem::path shared = test.Home() / "share/TERVAK";
    std::filesystem::create_directories(shared);
    const CRun made = RunProgram(test.Home(), TERVAK_MAKE_TEST_DATABASE, {(shared / "TERVAK.dat").string()});
    ASSERT_EQ(made.status, 0) << made.errors;
    CClimateList::Locations locations;
    locations.push_back(std::make_unique<CNewClimate>());
    WriteAll(shared / "climate.dat", CClimateList::Store(locations));

    const CRun run = RunProgram(test.Home(), TERVAK_PROGRAM, {"--exit-after-start"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(MessageLines(run.errors).empty()) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(test.Paths().GetDataFolder() / "TERVAK.dat"));
}

// The database's lists, each with its default item, the pane named "Rute 1A" with `uValue`.
DatabaseItemLists ListsWithPane(float uValue) {
    DatabaseItemLists lists;
    for (int i = 0; i < kDatabaseListCount; ++i) {
        lists[static_cast<std::size_t>(i)].push_back(MakeDefaultItem(i));
    }
    lists[11].front()->SetName("Rute 1A");
    static_cast<CWindowType&>(*lists[11].front()).SetUValue(uValue);
    return lists;
}

// A project of one zone whose facade has a window on the pane "Rute 1A", the only pane of the
// database, saved as hus.tvi; in the location `location` when one is named.
std::filesystem::path WriteProjectWithPane(CAppTestContext& test, const std::string& location = {}) {
    test.WriteDataFiles();
    WriteAll(test.Paths().ResolveDataFile(std::string(kDatabaseFileName)), CDatabase::Store(ListsWithPane(1.2f)));
    const std::filesystem::path path = test.Home() / "hus.tvi";
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    if (!location.empty()) {
        EXPECT_NE(document.GetClimate()->SetLocationByName(location), 0);
    }
    CZone& zone = CZone::Create(&document, *document.GetProject(), "Stue", 50, 125);
    CWall& facade = CWall::Create(&document, zone, "Sørvegg", 20, 180);
    CWindow::Create(&document, facade, "Vindu", 1, 1.0f, 1.2f);
    EXPECT_TRUE(document.DoSave(path.string()));
    app->ExitInstance();
    return path;
}

// The project of WriteProjectWithPane; the file then names the pane "Rute 9Z" (as long), a pane
// the database lacks.
std::filesystem::path WriteProjectWithUnknownPane(CAppTestContext& test) {
    const std::filesystem::path path = WriteProjectWithPane(test);
    const Bytes saved = ReadAll(path);
    std::string bytes(saved.begin(), saved.end());
    const std::size_t at = bytes.find("Rute 1A");
    if (at == std::string::npos) {
        ADD_FAILURE() << "the pane's name is not in the file";
        return path;
    }
    bytes.replace(at, 7, "Rute 9Z");
    WriteAll(path, Bytes(bytes.begin(), bytes.end()));
    return path;
}

std::filesystem::path DatabaseFile(const CAppTestContext& test) {
    return test.Paths().ResolveDataFile(std::string(kDatabaseFileName));
}

// Nobody answers the question of the missing pane: it takes the answer its dialog starts with,
// adding the pane, and says so.
TEST(Program, AStartThatEndsByItselfAddsAnItemTheDatabaseLacksAndSaysSo) {
    CAppTestContext test;
    const std::filesystem::path path = WriteProjectWithUnknownPane(test);
    const Bytes project = ReadAll(path);

    const CRun run = RunProgram(test.Home(), TERVAK_PROGRAM, {"--exit-after-start", path.string()});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(MessageLines(run.errors),
              (std::vector<std::string>{"Databaseelementet Rute 9Z (vindusrute/solskjerming) finnes ikke i "
                                        "databasen. Velg en av løsningene under: Valgt: Legg elementet inn i "
                                        "databasen"}))
        << run.errors;
    const DatabaseItemLists lists = CDatabase::Parse(ReadAll(DatabaseFile(test)));
    ASSERT_EQ(lists[11].size(), 2u);
    EXPECT_EQ(lists[11][1]->GetName(), "Rute 9Z");
    EXPECT_EQ(ReadAll(path), project);
}

// The runner may not change the database file: it reads no project that needs an item added, and
// says which item of which element it was.
TEST(Program, TheRunnerRefusesAProjectWithAnItemTheDatabaseLacksAndNamesIt) {
    CAppTestContext test;
    const std::filesystem::path path = WriteProjectWithUnknownPane(test);
    const Bytes database = ReadAll(DatabaseFile(test));

    const CRun run = RunProgram(test.Home(), TERVAK_RUN, {path.string(), "Årssimulering"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "tervak-run: cannot read " + path.string() +
                              ": Kan ikke åpne dokumentet. (mangler i databasen: Rute 9Z i Vindu)\n");
    EXPECT_EQ(ReadAll(DatabaseFile(test)), database);
}

// The other questions of a load (a location or an item that differs from the data files', a
// location the climate file lacks) cannot be answered by the runner either: it reads nothing,
// says which question stopped it, as its dialog asks it, and how to go on; the data files stay.
TEST(Program, TheRunnerNamesTheQuestionThatStopsItsLoadAndHowToGoOn) {
    const std::string unanswered = " Ubesvart: åpne prosjektet én gang i TERVAK, svar på spørsmålet og lagre det.";
    const auto climateFile = [](const CAppTestContext& test) {
        return test.Paths().ResolveDataFile(std::string(kClimateFileName));
    };
    const auto writeLocations = [&climateFile](const CAppTestContext& test, bool withBergen) {
        CClimateList::Locations locations;
        locations.push_back(std::make_unique<CNewClimate>());
        locations.back()->SetName("Oslo");
        if (withBergen) {
            locations.push_back(std::make_unique<CNewClimate>());
            locations.back()->SetName("Bergen");
            locations.back()->SetPosition(60.5f, 5.4f);
        }
        WriteAll(climateFile(test), CClimateList::Store(locations));
    };
    struct CCase {
        const char* what;
        std::function<void(const CAppTestContext&)> change;
        std::string question;
    };
    const CCase cases[] = {
        {"a location that differs", [&](const CAppTestContext& test) { writeLocations(test, true); },
         "Klimastedet Bergen er forandret etter at denne filen ble lagret, det er to (aktuelle) løsninger på "
         "dette problemet: 'Bruk klimadata som ligger i databasen' eller 'Forandre navn på klimadata i "
         "filen'."},
        {"a location the climate file lacks",
         [&](const CAppTestContext& test) { writeLocations(test, false); },
         "Klimastedet (Bergen) i filen du åpner finnes ikke i databasen."},
        {"an item that differs",
         [](const CAppTestContext& test) {
             WriteAll(test.Paths().ResolveDataFile(std::string(kDatabaseFileName)),
                      CDatabase::Store(ListsWithPane(2.5f)));
         },
         "Databaseelementet Rute 1A (vindusrute/solskjerming) er forandret etter at denne filen ble lagret, "
         "dette problemet kan løses på to måter: 'Bruk elementet i databasen' eller 'Legg inn et nytt navn "
         "på elementet'."},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CAppTestContext test;
        const std::filesystem::path path = WriteProjectWithPane(test, "Bergen");
        c.change(test);
        const Bytes database = ReadAll(DatabaseFile(test));
        const Bytes climate = ReadAll(climateFile(test));

        const CRun run = RunProgram(test.Home(), TERVAK_RUN, {path.string(), "Årssimulering"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, "tervak-run: cannot read " + path.string() + ": Kan ikke åpne dokumentet. (" +
                                  c.question + unanswered + ")\n");
        EXPECT_EQ(ReadAll(DatabaseFile(test)), database);
        EXPECT_EQ(ReadAll(climateFile(test)), climate);
    }
}

// A project the program has open (and holds locked) is read as it was last saved: the runner says
// so in one sentence for each fact, gives no advice of saving it elsewhere, and for a question
// that stops the load tells how to answer it in the program that has it open.
TEST(Program, TheRunnerReadsAProjectOpenInTheProgramAsLastSavedAndSaysHowToAnswerItsQuestion) {
    struct CCase {
        const char* what;
        bool itemChanged; // the database's pane differs from the project's
        int status;
    };
    const CCase cases[] = {{"no question", false, 0}, {"an item that differs", true, 1}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CAppTestContext test;
        const std::filesystem::path path = WriteProjectWithPane(test, "Bergen");
        if (c.itemChanged) {
            WriteAll(DatabaseFile(test), CDatabase::Store(ListsWithPane(2.5f)));
        }
        CFileLock heldByTheProgram;
        std::string error;
        ASSERT_EQ(heldByTheProgram.TryLock(path, CFileLock::Mode::Exclusive, error),
                  CFileLock::Result::Locked)
            << error;

        const CRun run =
            RunProgram(test.Home(), TERVAK_RUN,
                       {path.string(), "Vintersimulering", "--out", (test.Home() / "v.tvo").string()});
        EXPECT_EQ(run.status, c.status) << run.errors;
        const std::string inUse =
            "Filen '" + path.string() + "' er i bruk. Den leses slik den sist ble lagret.";
        if (c.status == 0) {
            EXPECT_TRUE(run.errors.empty()) << run.errors;
            EXPECT_NE(run.output.find("TERVAK: " + inUse + "\n"), std::string::npos) << run.output;
            continue;
        }
        EXPECT_EQ(
            run.errors,
            "tervak-run: cannot read " + path.string() + ": " + inUse +
                " Kan ikke åpne dokumentet. (Databaseelementet Rute 1A (vindusrute/solskjerming) er "
                "forandret etter at denne filen ble lagret, dette problemet kan løses på to måter: 'Bruk "
                "elementet i databasen' eller 'Legg inn et nytt navn på elementet'. Ubesvart: lukk "
                "prosjektet i TERVAK, åpne det igjen, svar på spørsmålet og lagre det.)\n");
    }
}

struct CRange {
    float low;
    float high;
};

// Each value of an item with the closed range its dialog accepts.
std::vector<std::pair<float, CRange>> RangedValues(const CDatabaseItem& item) {
    constexpr CRange kUValue{0.001f, 20}, kFactor{0, 1};
    std::vector<std::pair<float, CRange>> values;
    if (auto* interior = dynamic_cast<const CThermalCapInterior*>(&item)) {
        values = {{interior->GetHeatCapacity(), {0, 200}}};
    } else if (auto* layer = dynamic_cast<const CAccLayer*>(&item)) {
        values = {{layer->GetHeatCapacity(), {0.1f, 200}}};
    } else if (auto* construction = dynamic_cast<const CConstruction*>(&item)) {
        values = {{construction->GetUValue(), kUValue}};
    } else if (auto* door = dynamic_cast<const CDoorType*>(&item)) {
        values = {{door->GetUValue(), kUValue}};
    } else if (auto* pane = dynamic_cast<const CWindowType*>(&item)) {
        values = {{pane->GetUValue(), kUValue}};
    } else if (auto* frame = dynamic_cast<const CWindowFrame*>(&item)) {
        values = {{frame->GetUValue(), kUValue}, {frame->GetEdgePsi(), {0.01f, 10}}};
    } else if (auto* fixed = dynamic_cast<const CConstShading*>(&item)) {
        for (int month = 0; month < 12; ++month) {
            values.push_back({fixed->GetSolarFactor(month), kFactor});
        }
    } else if (auto* movable = dynamic_cast<const CVarShading*>(&item)) {
        for (int month = 0; month < 12; ++month) {
            values.push_back({movable->GetSolarFactorActive(month), kFactor});
            values.push_back({movable->GetSolarFactorInactive(month), kFactor});
        }
    } else if (auto* person = dynamic_cast<const CPerson*>(&item)) {
        for (const CPersonValues& season : {person->GetSummer(), person->GetWinter()}) {
            values.push_back({season.heatGain, {0, 1000}});
            values.push_back({season.vapour, {0, 100}});
            values.push_back({season.clothing, {0, 5}});
            values.push_back({season.activity, {0, 10}});
        }
    } else if (auto* edge = dynamic_cast<const CEdgeInsulation*>(&item)) {
        values = {{edge->GetConductivity(), {0.001f, 1}}, {edge->GetThickness(), {0.5f, 200}}};
    } else if (auto* ground = dynamic_cast<const CGroundCondition*>(&item)) {
        values = {{ground->GetHeatCapacity(), {100, 1000}}, {ground->GetConductivity(), {0.1f, 10}}};
    } else if (auto* unheated = dynamic_cast<const CUnheatedZone*>(&item)) {
        values = {{unheated->GetHeatLossFactor(), kFactor}};
    }
    return values;
}

TEST(TestDatabase, HoldsSeveralNamedItemsInEveryListWithValuesTheDialogsAccept) {
    CAppTestContext test;
    const std::filesystem::path file = test.Home() / "TERVAK.dat";
    const CRun made = RunProgram(test.Home(), TERVAK_MAKE_TEST_DATABASE, {file.string()});
    ASSERT_EQ(made.status, 0) << made.errors;
    const DatabaseItemLists lists = CDatabase::Parse(ReadAll(file));
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        SCOPED_TRACE(GetListCaption(listIndex));
        const DatabaseItemList& list = lists[static_cast<std::size_t>(listIndex)];
        EXPECT_GE(list.size(), 2u);
        std::set<std::string> names;
        for (const auto& item : list) {
            SCOPED_TRACE(item->GetName());
            EXPECT_TRUE(names.insert(item->GetName()).second);
            EXPECT_FALSE(item->GetName().starts_with("Standard"));
            EXPECT_EQ(item->GetListIndex(), listIndex);
            const auto values = RangedValues(*item);
            EXPECT_EQ(values.empty(), listIndex == 18); // operating days hold masks only
            for (const auto& [value, range] : values) {
                EXPECT_GE(value, range.low);
                EXPECT_LE(value, range.high);
            }
        }
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
