// The component database as the programs leave it: whatever a project load asks and is answered,
// the file on disk stays one the programs read, the file it replaces is kept, and another
// project still runs afterwards.
#include "AppTestContext.h"
#include "ProgramRun.h"

#include "app/TERVAKDoc.h"
#include "envelope/ZoneConnection.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "platform/FolderNames.h"
#include "reference/AccLayer.h"
#include "reference/Database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

constexpr const char* kFloorLayer = "Parkett på bjelkelag";
constexpr const char* kWallLayer = "Gipsplate på stenderverk";

std::filesystem::path DatabaseFile(const CAppTestContext& test) {
    return test.Paths().ResolveDataFile(std::string(kDatabaseFileName));
}

std::unique_ptr<CAccLayer> Layer(const std::string& name, std::int32_t layerType, float heatCapacity) {
    auto layer = std::make_unique<CAccLayer>(layerType);
    layer->SetName(name);
    layer->SetHeatCapacity(heatCapacity);
    return layer;
}

// An item's layout as a project stores it, without a class tag.
Bytes StoredItem(CDatabaseItem& item) {
    CArchive ar;
    item.Serialize(ar);
    return ar.GetBytes();
}

// Every occurrence of `from` in `bytes` replaced by `to`; the number replaced.
int ReplaceAll(Bytes& bytes, const Bytes& from, const Bytes& to) {
    int replaced = 0;
    for (auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end()); at != bytes.end();
         at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end())) {
        const auto offset = at - bytes.begin();
        bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
        bytes.insert(bytes.begin() + offset, to.begin(), to.end());
        ++replaced;
    }
    return replaced;
}

// The data files of WriteDataFiles, the floor layers' list holding only kFloorLayer.
void WriteDataFilesWithFloorLayer(CAppTestContext& test) {
    test.WriteDataFiles();
    DatabaseItemLists lists;
    for (int i = 0; i < kDatabaseListCount; ++i) {
        lists[static_cast<std::size_t>(i)].push_back(MakeDefaultItem(i));
    }
    lists[3].front() = Layer(kFloorLayer, 2, 20.0f);
    WriteAll(DatabaseFile(test), CDatabase::Store(lists));
}

// A loft above a living room, the floor between them a zone connection, saved as hus.tvi; then
// every floor-side layer the file names (kFloorLayer) is made `stored`, as a project saved by an
// earlier import names a wall's layer on a floor's second side.
std::filesystem::path WriteFloorProject(CAppTestContext& test, CAccLayer& stored) {
    WriteDataFilesWithFloorLayer(test);
    const std::filesystem::path path = test.Home() / "hus.tvi";
    {
        auto app = StartApp(test);
        CTERVAKDoc& document = DocumentOf(*app);
        CZone& loft = CZone::Create(&document, *document.GetProject(), "Loft", 40, 100);
        CZone::Create(&document, *document.GetProject(), "Stue", 40, 100);
        CZoneConnection::Insert(&document, loft, -1).SetType(CZoneConnection::kFloor);
        EXPECT_TRUE(document.DoSave(path.string()));
        app->ExitInstance();
    }
    Bytes project = ReadAll(path);
    const auto floorLayer = Layer(kFloorLayer, 2, 20.0f);
    EXPECT_GE(ReplaceAll(project, StoredItem(*floorLayer), StoredItem(stored)), 1);
    WriteAll(path, project);
    return path;
}

// One heated room with a design winter day, on the database's first items.
std::filesystem::path WriteRoomProject(const CAppTestContext& test) {
    const std::filesystem::path path = test.Home() / "rom.xml";
    std::ofstream(path) << R"(<?xml version="1.0" encoding="UTF-8"?>
<tervak_project name="Rom" building_type="Kontorbygg" units="1.0">
  <climate name="Oslo"/>
  <zone name="Rom" area="20.0" volume="55.0">
    <facade name="Vegg" area="10.0" direction="180"/>
    <heating name="Ovn" capacity="60.0"/>
  </zone>
  <wintersim name="Vinterdag" sim_days="1"/>
</tervak_project>
)";
    return path;
}

CRun RunRoom(const CAppTestContext& test) {
    return RunProgram(
        test.Home(), TERVAK_RUN,
        {WriteRoomProject(test).string(), "Vinterdag", "--out", (test.Home() / "rom.tvo").string()});
}

// Nobody answers: the program's start takes the answer each question offers first. A floor layer
// the database lacks is added, and the file it replaces is kept as the backup; a wall's layer on
// the floor's side is not added to the floor layers. Either way the database the start leaves
// reads, and another project runs on it.
TEST(DatabaseStaysReadable, AStartOnAProjectWithItemsTheDatabaseLacksLeavesADatabaseThatReads) {
    struct Case {
        const char* what;
        std::unique_ptr<CAccLayer> stored; // on the floor's side in the project
        bool added;                        // the database gets it in the floor layers' list
    };
    const Case cases[] = {
        {"a wall's layer", Layer(kWallLayer, 0, 9.0f), false},
        {"a floor layer", Layer("Kork", 2, 12.0f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CAppTestContext test;
        const std::filesystem::path path = WriteFloorProject(test, *c.stored);
        const Bytes before = ReadAll(DatabaseFile(test));

        const CRun start = RunProgram(test.Home(), TERVAK_PROGRAM, {"--exit-after-start", path.string()});
        ASSERT_TRUE(start.status.has_value()) << start.errors;
        const DatabaseItemLists lists = CDatabase::Parse(ReadAll(DatabaseFile(test)));
        const bool added =
            std::ranges::any_of(lists[3], [&c](const auto& item) { return !item->IsDifferent(*c.stored); });
        EXPECT_EQ(added, c.added);
        const std::filesystem::path backup = test.Paths().GetDataFolder() / "TERVAK-forrige.dat";
        if (c.added) {
            EXPECT_EQ(ReadAll(backup), before);
        } else {
            EXPECT_EQ(ReadAll(DatabaseFile(test)), before);
            EXPECT_FALSE(std::filesystem::exists(backup));
        }

        const CRun run = RunRoom(test);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_TRUE(std::filesystem::exists(test.Home() / "rom.tvo"));
    }
}

// A database that does not read stops the runner before anything runs on default items. The
// program's own start without anyone to answer takes a project's stored items without a question,
// writes nothing and ends with a failure. Both say which list the file breaks off in, that the
// database will not be written, and name the backup to copy back; the file and its backup stay as
// they were.
TEST(DatabaseStaysReadable, ADatabaseThatDoesNotReadSaysWhyNamesTheBackupAndIsNeverWritten) {
    CAppTestContext test;
    const std::filesystem::path project = WriteFloorProject(test, *Layer("Kork", 2, 12.0f));
    const std::filesystem::path database = DatabaseFile(test);
    const std::filesystem::path backup = test.Paths().GetDataFolder() / "TERVAK-forrige.dat";
    std::filesystem::copy_file(database, backup);
    const Bytes readable = ReadAll(database);
    const Bytes cut(readable.begin(), readable.end() - 3);
    WriteAll(database, cut);
    const std::vector<std::string> names = FolderNames(test.Paths().GetDataFolder());
    const std::string message =
        "En feil oppsto ved lesing av databasefilen (" + database.string() +
        "): filen slutter midt i listen 'Uoppvarmet sone'. TERVAK lagrer ikke databasen før programmet "
        "startes "
        "igjen med en databasefil som kan leses. En lesbar sikkerhetskopi av databasen ligger i '" +
        backup.string() + "': avslutt TERVAK og kopier den til '" + database.string() +
        "' for å ta den i bruk igjen.";

    const CRun run = RunRoom(test);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "tervak-run: the program could not start: " + message + "\n");
    EXPECT_FALSE(std::filesystem::exists(test.Home() / "rom.tvo"));

    const CRun start = RunProgram(test.Home(), TERVAK_PROGRAM, {"--exit-after-start", project.string()});
    EXPECT_EQ(start.status, 1);
    EXPECT_EQ(MessageLines(start.errors), std::vector<std::string>{message});
    EXPECT_EQ(ReadAll(database), cut);
    EXPECT_EQ(ReadAll(backup), readable);
    EXPECT_EQ(FolderNames(test.Paths().GetDataFolder()), names);
}

// A database an earlier version wrote with a wall's layer among the floor layers starts the
// program and the runner: the layer is moved to the wall layers, and the user is told.
TEST(DatabaseStaysReadable, ADatabaseWithAWallLayerAmongTheFloorLayersStartsAndRuns) {
    CAppTestContext test;
    WriteDataFilesWithFloorLayer(test);
    DatabaseItemLists lists = CDatabase::Parse(ReadAll(DatabaseFile(test)));
    lists[3].push_back(Layer(kWallLayer, 0, 9.0f));
    WriteAll(DatabaseFile(test), CDatabase::Store(lists));

    const CRun start = RunProgram(test.Home(), TERVAK_PROGRAM, {"--exit-after-start"});
    EXPECT_EQ(start.status, 0) << start.errors;
    const std::vector<std::string> shown = MessageLines(start.errors);
    ASSERT_EQ(shown.size(), 1u) << start.errors;
    // The box keeps its line breaks: the moved items follow its first line, each on a line.
    EXPECT_NE(start.errors.find("TERVAK: " + shown[0] +
                                "\n'Gipsplate på stenderverk' er flyttet fra listen 'akkumulerende sjikt gulv' "
                                "til listen 'akkumulerende sjikt vegg'.\n"),
              std::string::npos)
        << start.errors;

    const CRun run = RunRoom(test);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(std::filesystem::exists(test.Home() / "rom.tvo"));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
