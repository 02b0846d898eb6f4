// The main program itself: started on the desktop backend without a display, with a project on its
// command line, it opens the project and ends as soon as it has started; and its headless runner
// on a project that names an item the database lacks.
#include "AppTestContext.h"
#include "ProgramRun.h"

#include "app/TERVAKDoc.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "envelope/ZoneConnection.h"
#include "model/InputPage.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "platform/FileLock.h"
#include "platform/Numbers.h"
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
#include "ui/MessageFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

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
    const std::string climate = (test.Home() / ".local/share/TERVAK/climate.dat").string();
    EXPECT_EQ(MessageLines(run.errors),
              (std::vector<std::string>{"En feil oppsto ved lesing av databasefilen (" + database +
                                            "): filen finnes ikke.",
                                        "Kan ikke åpne klimafil for lesing (" + climate + "): filen finnes ikke."}));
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

// The project file at `path` then names the pane "Rute 9Z" (as long), a pane the database lacks.
void RenamePane(const std::filesystem::path& path) {
    const Bytes saved = ReadAll(path);
    std::string bytes(saved.begin(), saved.end());
    const std::size_t at = bytes.find("Rute 1A");
    if (at == std::string::npos) {
        ADD_FAILURE() << "the pane's name is not in the file";
        return;
    }
    bytes.replace(at, 7, "Rute 9Z");
    WriteAll(path, Bytes(bytes.begin(), bytes.end()));
}

std::filesystem::path DatabaseFile(const CAppTestContext& test) {
    return test.Paths().ResolveDataFile(std::string(kDatabaseFileName));
}

std::filesystem::path ClimateFile(const CAppTestContext& test) {
    return test.Paths().ResolveDataFile(std::string(kClimateFileName));
}

// Nobody answers the question of the missing pane: it takes the answer its dialog starts with,
// adding the pane, and says so.
TEST(Program, AStartThatEndsByItselfAddsAnItemTheDatabaseLacksAndSaysSo) {
    CAppTestContext test;
    const std::filesystem::path path = WriteProjectWithPane(test);
    RenamePane(path);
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

// The climate file with Oslo, and Bergen elsewhere than the project's Bergen when `withBergen`.
void WriteLocations(const CAppTestContext& test, bool withBergen) {
    CClimateList::Locations locations;
    locations.push_back(std::make_unique<CNewClimate>());
    locations.back()->SetName("Oslo");
    if (withBergen) {
        locations.push_back(std::make_unique<CNewClimate>());
        locations.back()->SetName("Bergen");
        locations.back()->SetPosition(60.5f, 5.4f);
    }
    WriteAll(ClimateFile(test), CClimateList::Store(locations));
}

// The runner answers no question of a load (an item or a location that differs from the data
// files', an item the database or a location the climate file lacks): it reads nothing and changes
// no data file, and says which question stopped it, as its dialog asks it with the answers it
// offers, and how to go on, which differs where the program has the project open (and holds it
// locked). Such a project is read as it was last saved, and the runner says so, also when it may
// not be written; one that only may not be written is not in use and says nothing of it. What the
// program's start showed is written, each box with its line breaks; the failure is one line.
TEST(Program, TheRunnerSaysWhichQuestionStoppedItsLoadAndHowToGoOn) {
    const std::string askOnce =
        "Ubesvart: åpne prosjektet én gang i TERVAK, svar på spørsmålet og lagre det.";
    const std::string askInTheProgram =
        "Ubesvart: lukk prosjektet i TERVAK, åpne det igjen, svar på spørsmålet og lagre det.";
    const std::string locationMissing = "Klimastedet (Bergen) i filen du åpner finnes ikke i databasen. "
                                        "Du kan velge 'Legg klimastedet inn i databasen' eller 'Velg et "
                                        "annet klimasted i databasen'.";
    struct CQuestion {
        const char* what;
        std::function<void(const CAppTestContext&, const std::filesystem::path&)> change;
        std::string question; // empty: the project reads
        std::string startMessage;
    };
    const CQuestion questions[] = {
        {"an item that differs",
         [](const CAppTestContext& test, const std::filesystem::path&) {
             WriteAll(DatabaseFile(test), CDatabase::Store(ListsWithPane(2.5f)));
         },
         "Databaseelementet Rute 1A (vindusrute/solskjerming) er forandret etter at denne filen ble lagret, "
         "dette problemet kan løses på to måter: 'Bruk elementet i databasen' eller 'Legg inn et nytt navn "
         "på elementet'. Forskjeller: U-verdi: 1,2 i filen, 2,5 i databasen.",
         ""},
        {"an item the database lacks",
         [](const CAppTestContext&, const std::filesystem::path& path) { RenamePane(path); },
         "Databaseelementet Rute 9Z (vindusrute/solskjerming) finnes ikke i databasen. Velg en av løsningene "
         "under: 'Legg elementet inn i databasen' eller 'Velg et annet element i databasen'. Brukes i: "
         "Vindu.",
         ""},
        {"a location that differs",
         [](const CAppTestContext& test, const std::filesystem::path&) { WriteLocations(test, true); },
         "Klimastedet Bergen er forandret etter at denne filen ble lagret, det er to (aktuelle) løsninger på "
         "dette problemet: 'Bruk klimadata som ligger i databasen' eller 'Forandre navn på klimadata i "
         "filen'.",
         ""},
        {"a location the climate file lacks",
         [](const CAppTestContext& test, const std::filesystem::path&) { WriteLocations(test, false); },
         locationMissing, ""},
        {"a start without its climate file",
         [](const CAppTestContext& test, const std::filesystem::path&) {
             std::filesystem::remove(ClimateFile(test));
         },
         locationMissing, "Kan ikke åpne klimafil for lesing (%1): filen finnes ikke."},
        {"no question", [](const CAppTestContext&, const std::filesystem::path&) {}, "", ""},
    };
    struct CFileCase {
        const char* what;
        bool openInTheProgram;
        bool writeProtected;
        bool everyQuestion; // else a missing item and no question
    };
    const CFileCase files[] = {{"", false, false, true},
                               {", open in the program", true, false, true},
                               {", write-protected", false, true, true},
                               {", open in the program and write-protected", true, true, false}};
    for (const CQuestion& c : questions) {
        for (const auto& [file, openInTheProgram, writeProtected, everyQuestion] : files) {
            if (!everyQuestion && &c != &questions[1] && !c.question.empty()) {
                continue;
            }
            SCOPED_TRACE(std::string(c.what) + file);
            CAppTestContext test;
            const std::filesystem::path path = WriteProjectWithPane(test, "Bergen");
            c.change(test, path);
            const Bytes database = ReadAll(DatabaseFile(test));
            const bool climateKept = std::filesystem::exists(ClimateFile(test));
            const Bytes climate = climateKept ? ReadAll(ClimateFile(test)) : Bytes{};
            CFileLock heldByTheProgram;
            std::string error;
            if (openInTheProgram) {
                ASSERT_EQ(heldByTheProgram.TryLock(path, CFileLock::Mode::Exclusive, error),
                          CFileLock::Result::Locked)
                    << error;
            }
            if (writeProtected) {
                using std::filesystem::perms;
                std::filesystem::permissions(path,
                                             perms::owner_read | perms::group_read | perms::others_read);
            }

            const std::filesystem::path result = test.Home() / "v.tvo";
            const CRun run = RunProgram(test.Home(), TERVAK_RUN,
                                        {path.string(), "Vintersimulering", "--out", result.string()},
                                        std::nullopt, FileAccess::ByPermissionsOnly);
            const std::string inUse = "Filen '" + path.string() + "' er i bruk.";
            const std::string readAsSaved = "Den leses slik den sist ble lagret.";
            if (!c.startMessage.empty()) {
                EXPECT_TRUE(run.output.starts_with(
                    "TERVAK: " + FormatMessageText(c.startMessage, {ClimateFile(test).string()}) + "\n"))
                    << run.output;
            }
            if (c.question.empty()) {
                EXPECT_EQ(run.status, 0) << run.errors;
                EXPECT_TRUE(run.errors.empty()) << run.errors;
                EXPECT_EQ(run.output.find("TERVAK: " + inUse + "\n" + readAsSaved + "\n") !=
                              std::string::npos,
                          openInTheProgram)
                    << run.output;
                EXPECT_EQ(run.output.find("i bruk") != std::string::npos, openInTheProgram) << run.output;
                EXPECT_TRUE(std::filesystem::exists(result));
                continue;
            }
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.errors, "tervak-run: cannot read " + path.string() + ": " +
                                      (openInTheProgram ? inUse + " " + readAsSaved + " " : "") +
                                      "Kan ikke åpne dokumentet. (" + c.question + " " +
                                      (openInTheProgram ? askInTheProgram : askOnce) + ")\n");
            EXPECT_FALSE(std::filesystem::exists(result));
            EXPECT_EQ(ReadAll(DatabaseFile(test)), database);
            EXPECT_EQ(std::filesystem::exists(ClimateFile(test)), climateKept);
            if (climateKept) {
                EXPECT_EQ(ReadAll(ClimateFile(test)), climate);
            }
        }
    }
}

// Both sides of a zone connection carry one name: the question about an item one side uses names
// that side's zone too.
TEST(Program, TheRunnerNamesTheZoneOfTheConnectionSideThatUsesAMissingItem) {
    CAppTestContext test;
    test.WriteDataFiles();
    WriteAll(DatabaseFile(test), CDatabase::Store(ListsWithPane(1.2f)));
    const std::filesystem::path path = test.Home() / "hus.tvi";
    {
        auto app = StartApp(test);
        CTERVAKDoc& document = DocumentOf(*app);
        CZone& stue = CZone::Create(&document, *document.GetProject(), "Stue", 50, 125);
        CZone::Create(&document, *document.GetProject(), "Kjøkken", 20, 50);
        CZoneConnection& door = CZoneConnection::Insert(&document, stue, -1);
        door.SetName("Dør");
        door.GetTwin()->SetName("Dør");
        EXPECT_TRUE(document.DoSave(path.string()));
        app->ExitInstance();
    }
    RenamePane(path); // the pane of the side in "Stue", the first in the file

    const CRun run = RunProgram(test.Home(), TERVAK_RUN, {path.string(), "Vintersimulering"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find(" Brukes i: Dør (Stue). Ubesvart: "), std::string::npos) << run.errors;
}

// The office example with its facades' construction renamed to one the test database lacks, and
// twenty-two more such facades, the last with a comment that leaves no room for its note, as a
// user's database of other names would read it: the run goes on with the construction each facade
// holds, and the runner says once how many elements did, then names every one on a line of its
// own, where the program's notice lists twenty, the one whose comment cannot tell first.
TEST(Program, TheRunnerNamesEveryElementOfAProjectXmlThatKeptAnItemOfAnotherName) {
    CAppTestContext test;
    test.WriteDataFiles();
    const CRun made = RunProgram(test.Home(), TERVAK_MAKE_TEST_DATABASE, {DatabaseFile(test).string()});
    ASSERT_EQ(made.status, 0) << made.errors;
    const Bytes example = ReadAll(std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "kontor.xml");
    std::string text(example.begin(), example.end());
    const std::string named = "construction=\"Yttervegg 200 mm isolasjon\"";
    const std::string unknown = "construction=\"Yttervegg 300 mm isolasjon\"";
    for (std::size_t at = text.find(named); at != std::string::npos; at = text.find(named, at)) {
        text.replace(at, named.size(), unknown);
    }
    std::string more;
    std::vector<std::string> facades{"Sørvegg", "Nordvegg", "Østvegg"};
    for (int i = 1; i <= 22; ++i) {
        facades.push_back(FormatString("Ekstra %02d", i));
        const std::string comment = i == 22 ? std::string(CInputPage::kMaxCommentChars, 'k') : "";
        more += "    <facade name=\"" + facades.back() + "\" area=\"1.0\" direction=\"90\" " + unknown +
                " comment=\"" + comment + "\"/>\n";
    }
    std::rotate(facades.begin(), facades.end() - 1, facades.end());
    text.insert(text.find("    <roof "), more);
    const std::filesystem::path path = test.Home() / "kontor.xml";
    WriteAll(path, Bytes(text.begin(), text.end()));

    const std::filesystem::path result = test.Home() / "v.tvo";
    const CRun run =
        RunProgram(test.Home(), TERVAK_RUN, {path.string(), "Vintersimulering", "--out", result.string()});
    EXPECT_EQ(run.status, 0) << run.errors;
    std::vector<std::string> said;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("TERVAK: ") && line.find("databaseelement") != std::string::npos) {
            said.push_back(line);
        }
    }
    ASSERT_EQ(said.size(), 1u) << run.output;
    std::vector<std::string> expected{
        "TERVAK: 25 elementer bruker et annet databaseelement enn XML-filen oppgir, "
        "fordi databasen ikke har elementene med de navnene:"};
    for (const std::string& facade : facades) {
        expected.push_back(
            "TERVAK: Kontor / " + facade +
            ": \"Yttervegg 300 mm isolasjon\" til \"Yttervegg 250 mm isolasjon\" (fasade konstruksjon)");
    }
    expected.push_back(
        "TERVAK: Kommentaren til hvert element sier hva XML-filen oppga og hva importen valgte, unntatt "
        "når den ikke hadde plass til hele meldingen (en kommentar kan ha 2048 tegn): det gjelder ett "
        "element, som står først i listen.");
    const std::size_t start = run.output.find(expected.front());
    ASSERT_NE(start, std::string::npos) << run.output;
    std::string told;
    for (const std::string& line : expected) {
        told += line + "\n";
    }
    EXPECT_EQ(run.output.substr(start, told.size()), told) << run.output;
    EXPECT_TRUE(std::filesystem::exists(result));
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

// What the shadings for one pane let in of the sun, every month.
struct CPaneShadings {
    std::vector<float> fixed;
    std::vector<float> inUse;
    std::vector<float> notInUse;
};

// Each shading is for one pane, named "<shading>, <pane in short>", so that its factors can be the
// total solar factors of the two together: withdrawn, a movable shading lets in what the pane lets
// in alone, which is the most any shading for the pane lets in, and is less than the whole sun.
TEST(TestDatabase, EveryShadingIsForOnePaneAndLetsInNoMoreOfTheSunThanThePane) {
    CAppTestContext test;
    const std::filesystem::path file = test.Home() / "TERVAK.dat";
    ASSERT_EQ(RunProgram(test.Home(), TERVAK_MAKE_TEST_DATABASE, {file.string()}).status, 0);
    const DatabaseItemLists lists = CDatabase::Parse(ReadAll(file));
    std::map<std::string, CPaneShadings> panes;
    for (const auto& pane : lists[11]) {
        panes[pane->GetName()];
    }
    const auto paneOf = [&panes](const std::string& shading) -> CPaneShadings* {
        const std::size_t comma = shading.find(", ");
        CPaneShadings* found = nullptr;
        for (auto& [name, shadings] : panes) {
            if (comma != std::string::npos && name.starts_with(shading.substr(comma + 2))) {
                EXPECT_EQ(found, nullptr) << "for more than one pane";
                found = &shadings;
            }
        }
        return found;
    };
    for (int listIndex : {13, 14}) {
        for (const auto& item : lists[static_cast<std::size_t>(listIndex)]) {
            SCOPED_TRACE(item->GetName());
            CPaneShadings* shadings = paneOf(item->GetName());
            ASSERT_NE(shadings, nullptr);
            for (int month = 0; month < 12; ++month) {
                if (auto* fixed = dynamic_cast<const CConstShading*>(item.get())) {
                    shadings->fixed.push_back(fixed->GetSolarFactor(month));
                } else {
                    const auto& movable = dynamic_cast<const CVarShading&>(*item);
                    shadings->inUse.push_back(movable.GetSolarFactorActive(month));
                    shadings->notInUse.push_back(movable.GetSolarFactorInactive(month));
                }
            }
        }
    }
    for (const auto& [name, shadings] : panes) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(shadings.fixed.empty());
        ASSERT_FALSE(shadings.notInUse.empty());
        const float pane = shadings.notInUse.front();
        EXPECT_GE(pane, 0.3f);
        EXPECT_LE(pane, 0.8f);
        for (const float factor : shadings.notInUse) {
            EXPECT_EQ(factor, pane);
        }
        EXPECT_EQ(*std::max_element(shadings.fixed.begin(), shadings.fixed.end()), pane);
        for (const std::vector<float>* factors : {&shadings.fixed, &shadings.inUse}) {
            for (const float factor : *factors) {
                EXPECT_GT(factor, 0.0f);
                EXPECT_LE(factor, pane);
            }
        }
        EXPECT_LT(*std::max_element(shadings.inUse.begin(), shadings.inUse.end()), pane);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
