// The database file: its path, the default database, the shared class tags, waiting for other programs,
// damage.
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DoorType.h"
#include "reference/WindowType.h"

#include "platform/FileLock.h"

#include "DatabaseTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace database_test;

// The read message with its reason.
std::string ReadMessage(const std::filesystem::path& path, const std::string& reason) {
    return "En feil oppsto ved lesing av databasefilen (" + path.string() + "): " + reason + ".";
}

// Every list holds exactly its default item.
void ExpectDefaultDatabase(const CDatabase& database) {
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        SCOPED_TRACE(listIndex);
        const DatabaseItemList& list = database.GetLists()[static_cast<std::size_t>(listIndex)];
        ASSERT_EQ(list.size(), 1u);
        EXPECT_FALSE(list[0]->IsDifferent(*MakeDefaultItem(listIndex)));
        EXPECT_EQ(list[0]->GetListIndex(), listIndex);
    }
}

std::unique_ptr<CDatabaseItem> NamedConstruction(const std::string& name, std::int32_t type, float uValue) {
    auto item = std::make_unique<CConstruction>(type);
    item->SetName(name);
    item->SetUValue(uValue);
    return item;
}

// The default lists with two more constructions, one of them on the ceiling side of a divider.
DatabaseItemLists SampleLists() {
    DatabaseItemLists lists = DefaultLists();
    lists[4].push_back(NamedConstruction("Tegl", 0, 0.3f));
    lists[9].push_back(NamedConstruction("Himling", 3, 0.5f));
    return lists;
}

class DatabaseFileTest : public ::testing::Test {
protected:
    std::filesystem::path DefaultPath() const { return test.Paths().GetDataFolder() / "TERVAK.dat"; }

    CTestContext test;
};

TEST_F(DatabaseFileTest, MissingFileGivesTheReadMessageAndOneDefaultItemPerList) {
    {
        CDatabase database(test.Context());
        EXPECT_EQ(database.GetFilePath(), DefaultPath());
        EXPECT_EQ(Messages(test.MessageBox()),
                  std::vector<std::string>{ReadMessage(DefaultPath(), "filen finnes ikke")});
        EXPECT_EQ(database.GetReadFailure(), Messages(test.MessageBox()).front());
        ExpectDefaultDatabase(database);
        EXPECT_TRUE(test.Clock().GetSleeps().empty()); // a missing file is not waited for

        const CDatabaseLists& table = test.Context().State<CDatabaseLists>();
        EXPECT_EQ(table.GetDatabase(), &database);
        EXPECT_EQ(table.GetList(4), &database.GetList(4));
    }
    EXPECT_FALSE(std::filesystem::exists(DefaultPath()));
    const CDatabaseLists& table = test.Context().State<CDatabaseLists>();
    EXPECT_EQ(table.GetDatabase(), nullptr);
    EXPECT_EQ(table.GetList(4), nullptr);
}

TEST_F(DatabaseFileTest, TableNamesTheLatestDatabaseUntilThatOneGoes) {
    auto first = std::make_unique<CDatabase>(test.Context());
    const CDatabase second(test.Context());
    first.reset();
    const CDatabaseLists& table = test.Context().State<CDatabaseLists>();
    EXPECT_EQ(table.GetDatabase(), &second);
    EXPECT_EQ(table.GetList(0), &second.GetLists()[0]);
}

TEST(DatabaseFilePath, ComesFromTheUserThenTheMachineThenTheDefault) {
    struct Case {
        const char* what;
        std::optional<std::string> user;
        std::optional<std::string> machine;
        std::string expected; // below the data folder when relative
    };
    const Case cases[] = {
        {"neither", std::nullopt, std::nullopt, "TERVAK.dat"},
        {"user", "Egen.dat", "/srv/felles/TERVAK.dat", "Egen.dat"},
        {"empty user", "", "/srv/felles/TERVAK.dat", "/srv/felles/TERVAK.dat"},
        {"empty machine value", std::nullopt, "", "TERVAK.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestContext test;
        if (c.user) {
            test.UserSettings().WriteString("Files", "Database File", *c.user);
        }
        if (c.machine) {
            test.MachineSettings().WriteString("Files", "Database File", *c.machine);
        }
        const CDatabase database(test.Context());
        EXPECT_EQ(database.GetFilePath(), test.Paths().ResolveDataFile(c.expected));
    }
}

TEST_F(DatabaseFileTest, StoredListsShareOneClassTableAndLoadBack) {
    const DatabaseItemLists lists = SampleLists();
    const Bytes bytes = CDatabase::Store(lists);

    // The first three lists: a class is named once, then referred to by its index (class 1,
    // object 2, class 3, object 4).
    CArchive expected;
    expected << std::uint16_t{1} << std::uint16_t{0xFFFF} << std::uint16_t{1} << std::uint16_t{19};
    expected.WriteRaw("CThermalCapInterior", 19);
    lists[0][0]->Serialize(expected);
    expected << std::uint16_t{1} << std::uint16_t{0xFFFF} << std::uint16_t{1} << std::uint16_t{9};
    expected.WriteRaw("CAccLayer", 9);
    lists[1][0]->Serialize(expected);
    expected << std::uint16_t{1} << std::uint16_t{0x8003};
    lists[2][0]->Serialize(expected);
    ASSERT_GE(bytes.size(), expected.GetBytes().size());
    EXPECT_TRUE(std::equal(expected.GetBytes().begin(), expected.GetBytes().end(), bytes.begin()));
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.find("CConstruction"), text.rfind("CConstruction"));

    WriteAll(DefaultPath(), bytes);
    const CDatabase database(test.Context());
    EXPECT_TRUE(test.MessageBox().GetLog().empty());
    for (std::size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(database.GetLists()[i].size(), lists[i].size());
        for (std::size_t k = 0; k < lists[i].size(); ++k) {
            EXPECT_FALSE(database.GetLists()[i][k]->IsDifferent(*lists[i][k]));
        }
    }
    EXPECT_EQ(static_cast<const CConstruction&>(*database.GetLists()[9][1]).GetConstructionType(), 3);
}

// An installed database serves a user who has none of his own; what the program stores goes to
// the user's data folder and leaves the installed file as it was.
TEST_F(DatabaseFileTest, AnInstalledDatabaseIsReadAndSavedToTheUsersDataFolder) {
    const std::filesystem::path installed = test.Paths().GetMachineDataFolders().front() / "TERVAK.dat";
    std::filesystem::create_directories(installed.parent_path());
    const Bytes shared = CDatabase::Store(SampleLists());
    WriteAll(installed, shared);

    CDatabase database(test.Context());
    EXPECT_TRUE(Messages(test.MessageBox()).empty());
    EXPECT_EQ(database.GetLists()[4].size(), 2u);
    EXPECT_EQ(database.GetFilePath(), DefaultPath());
    database.GetList(4).push_back(NamedConstruction("Betong", 0, 0.9f));
    ASSERT_TRUE(database.LoadSaveDatabase(CDatabase::FileAccess::Store));
    EXPECT_EQ(ReadAll(DefaultPath()), CDatabase::Store(database.GetLists()));
    EXPECT_EQ(ReadAll(installed), shared);

    ASSERT_TRUE(database.LoadSaveDatabase(CDatabase::FileAccess::Load)); // now the user's own
    EXPECT_EQ(database.GetLists()[4].size(), 3u);
}

TEST_F(DatabaseFileTest, StoringWritesTheListsAndAFailureKeepsTheOldFile) {
    CDatabase database(test.Context());
    database.GetList(4).push_back(NamedConstruction("Tegl", 0, 0.3f));
    ASSERT_TRUE(database.LoadSaveDatabase(CDatabase::FileAccess::Store));
    const Bytes saved = ReadAll(DefaultPath());
    EXPECT_EQ(saved, CDatabase::Store(database.GetLists()));

    CFileLock other;
    std::string error;
    ASSERT_EQ(other.TryLock(DefaultPath(), CFileLock::Mode::Shared, error), CFileLock::Result::Locked)
        << error;
    database.GetList(4).push_back(NamedConstruction("Betong", 0, 0.9f));
    EXPECT_FALSE(database.LoadSaveDatabase(CDatabase::FileAccess::Store));
    EXPECT_EQ(Messages(test.MessageBox()).back(),
              "En feil oppsto ved skriving til databasefilen (" + DefaultPath().string() +
                  "): filen brukes av et annet program.");
    EXPECT_EQ(test.Clock().GetSleeps().size(), 20u);
    EXPECT_EQ(ReadAll(DefaultPath()), saved);
}

// Lists that the reader would refuse are never written: the write message says which list holds
// what, and the file (its bytes and its time) and its folder stay as they were.
TEST_F(DatabaseFileTest, ListsTheReaderWouldRefuseAreNotWrittenAndTheFileStaysAsItWas) {
    const Bytes saved = CDatabase::Store(SampleLists());
    struct Case {
        const char* what;
        std::function<void(CDatabase&)> change;
        std::string fault;
    };
    const Case cases[] = {
        {"a wall layer among the floor layers",
         [](CDatabase& database) {
             database.GetList(3).push_back(std::make_unique<CAccLayer>(0));
             database.GetList(3).back()->SetName("Gipsplate på stenderverk");
         },
         "listen 'akkumulerende sjikt gulv' har elementet 'Gipsplate på stenderverk', som hører til listen "
         "'akkumulerende sjikt vegg'"},
        {"a divider's ceiling side among the floors on the ground",
         [](CDatabase& database) { database.GetList(8).push_back(NamedConstruction("Himling", 3, 0.5f)); },
         "listen 'konstruksjon gulv på grunn' har elementet 'Himling', som hører til listen "
         "'gulvkonstruksjon (etasjeskiller)'"},
        {"a door type among the panes",
         [](CDatabase& database) { database.GetList(11).push_back(std::make_unique<CDoorType>()); },
         "listen 'vindusrute/solskjerming' har elementet 'Standard ytterdør', som hører til listen "
         "'dørtype'"},
        {"an empty list", [](CDatabase& database) { database.GetList(13).clear(); },
         "listen 'Konstant (fast) solskjerming' er tom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestContext fresh;
        const std::filesystem::path path = fresh.Paths().GetDataFolder() / "TERVAK.dat";
        WriteAll(path, saved);
        const auto time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
        std::filesystem::last_write_time(path, time);
        CDatabase database(fresh.Context());
        c.change(database);

        EXPECT_FALSE(database.LoadSaveDatabase(CDatabase::FileAccess::Store));
        EXPECT_EQ(Messages(fresh.MessageBox()),
                  std::vector<std::string>{"En feil oppsto ved skriving til databasefilen (" + path.string() +
                                           "): " + c.fault +
                                           ". Databasen er ikke lagret, og filen er som før."});
        EXPECT_EQ(ReadAll(path), saved);
        EXPECT_EQ(std::filesystem::last_write_time(path), time);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
        EXPECT_EQ(CDatabase::FindListFault(database.GetLists()), c.fault);
    }
}

// The file a save replaces is kept: a readable one as TERVAK-forrige.dat, which the read message
// of a later start names when the database cannot be read; an unreadable one beside it as .bak,
// and the backup is not named unless it reads.
TEST_F(DatabaseFileTest, TheFileASaveReplacesIsKeptAndAFailedReadNamesTheBackupThatReads) {
    const Bytes good = CDatabase::Store(SampleLists());
    const std::filesystem::path backup = test.Paths().GetDataFolder() / "TERVAK-forrige.dat";
    WriteAll(DefaultPath(), good);
    {
        CDatabase database(test.Context());
        database.GetList(4).push_back(NamedConstruction("Betong", 0, 0.9f));
        ASSERT_TRUE(database.LoadSaveDatabase(CDatabase::FileAccess::Store));
    }
    EXPECT_EQ(ReadAll(backup), good);

    const Bytes cut(good.begin(), good.end() - 3);
    struct Case {
        const char* what;
        std::optional<Bytes> backupBytes; // as it stands beside the file; none: no backup
        bool named;                       // the message names the backup
    };
    const Case cases[] = {
        {"a backup that reads", good, true},
        {"a backup that does not read", cut, false},
        {"no backup", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestContext fresh;
        const std::filesystem::path path = fresh.Paths().GetDataFolder() / "TERVAK.dat";
        const std::filesystem::path kept = fresh.Paths().GetDataFolder() / "TERVAK-forrige.dat";
        WriteAll(path, cut);
        if (c.backupBytes) {
            WriteAll(kept, *c.backupBytes);
        }
        CDatabase database(fresh.Context());
        const std::string named = " En lesbar sikkerhetskopi av databasen ligger i '" + kept.string() +
                                  "': avslutt TERVAK og kopier den til '" + path.string() +
                                  "' for å ta den i bruk igjen.";
        EXPECT_EQ(
            Messages(fresh.MessageBox()),
            std::vector<std::string>{ReadMessage(path, "filen slutter midt i listen 'Uoppvarmet sone'") +
                                     (c.named ? named : "")});

        // The next save keeps the unreadable file aside and leaves the backup as it was.
        ASSERT_TRUE(database.LoadSaveDatabase(CDatabase::FileAccess::Store));
        EXPECT_EQ(ReadAll(path.string() + ".bak"), cut);
        EXPECT_EQ(std::filesystem::exists(kept), c.backupBytes.has_value());
        if (c.backupBytes) {
            EXPECT_EQ(ReadAll(kept), *c.backupBytes);
        }
    }
}

// Sleeps pass at once; another program's lock on the file ends once `hold` has passed.
class CLockReleasingClock : public IClock {
public:
    CLockReleasingClock(CFileLock& lock, std::chrono::milliseconds hold) : lock(lock), hold(hold) {}
    CTime Now() const override { return CTime(); }
    int GetSleeps() const { return sleeps; }
    void Sleep(std::chrono::milliseconds duration) override {
        ++sleeps;
        slept += duration;
        if (slept >= hold) {
            lock.Unlock();
        }
    }

private:
    CFileLock& lock;
    std::chrono::milliseconds hold;
    std::chrono::milliseconds slept{0};
    int sleeps = 0;
};

TEST_F(DatabaseFileTest, FileHeldByAnotherProgramIsWaitedForUpToTwoSeconds) {
    WriteAll(DefaultPath(), CDatabase::Store(SampleLists()));
    for (const int holdSeconds : {1, 3}) {
        SCOPED_TRACE(holdSeconds);
        CFileLock other;
        std::string error;
        ASSERT_EQ(other.TryLock(DefaultPath(), CFileLock::Mode::Exclusive, error), CFileLock::Result::Locked)
            << error;
        CLockReleasingClock clock(other, std::chrono::seconds(holdSeconds));
        CLayeredSettings settings(test.UserSettings(), test.MachineSettings());
        CScriptedMessageBox messages;
        CAppContext context(clock, messages, test.Launcher(), settings, test.Paths());

        const CDatabase database(context);
        if (holdSeconds == 1) {
            EXPECT_TRUE(messages.GetLog().empty());
            EXPECT_EQ(database.GetLists()[4].size(), 2u);
            EXPECT_EQ(clock.GetSleeps(), 10);
        } else {
            EXPECT_EQ(Messages(messages), std::vector<std::string>{ReadMessage(
                                              DefaultPath(), "filen brukes av et annet program")});
            ExpectDefaultDatabase(database);
            EXPECT_EQ(clock.GetSleeps(), 20);
        }
    }
}

TEST_F(DatabaseFileTest, DamagedFileGivesTheReadMessageAndTheDefaultDatabase) {
    const Bytes whole = CDatabase::Store(SampleLists());
    std::string renamed(whole.begin(), whole.end());
    renamed.replace(renamed.find("CWindowFrame"), 12, "CWindowFramX");
    DatabaseItemLists wrongClass = DefaultLists();
    wrongClass[10].push_back(std::make_unique<CWindowType>());
    DatabaseItemLists emptyList = SampleLists();
    emptyList[13].clear();
    DatabaseItemLists unknownType = DefaultLists();
    unknownType[4].push_back(NamedConstruction("Ukjent", 8, 0.2f));
    DatabaseItemLists facadeInCellar = DefaultLists();
    facadeInCellar[5].push_back(NamedConstruction("Tegl", 0, 0.3f));
    DatabaseItemLists wallLayerAmongFloorLayers = DefaultLists();
    wallLayerAmongFloorLayers[3].push_back(std::make_unique<CAccLayer>(0));
    wallLayerAmongFloorLayers[3].back()->SetName("Gipsplate på stenderverk");
    struct Case {
        const char* what;
        Bytes bytes;
        std::string reason; // where the message says the file is refused
    };
    const Case cases[] = {
        {"cut in the last list", Bytes(whole.begin(), whole.end() - 3),
         "filen slutter midt i listen 'Uoppvarmet sone'"},
        {"cut after the ninth list",
         Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)),
         "filen slutter midt i listen 'karme/ramme vindu'"},
        {"unknown class", Bytes(renamed.begin(), renamed.end()),
         "filen er skadet i listen 'karme/ramme vindu'"},
        {"glazing among the door types", CDatabase::Store(wrongClass),
         "listen 'dørtype' har elementet 'Standard vindusrute', som hører til listen "
         "'vindusrute/solskjerming'"},
        {"empty list", CDatabase::Store(emptyList), "listen 'Konstant (fast) solskjerming' er tom"},
        {"construction type without a list", CDatabase::Store(unknownType),
         "filen er skadet i listen 'fasade konstruksjon'"},
        {"facade construction among the cellar walls", CDatabase::Store(facadeInCellar),
         "listen 'kjellerveggkonstruksjon' har elementet 'Tegl', som hører til listen 'fasade konstruksjon'"},
        {"wall layer among the floor layers", CDatabase::Store(wallLayerAmongFloorLayers),
         "listen 'akkumulerende sjikt gulv' har elementet 'Gipsplate på stenderverk', som hører til listen "
         "'akkumulerende sjikt vegg'"},
        {"empty file", Bytes{}, "filen er tom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestContext fresh;
        const std::filesystem::path path = fresh.Paths().GetDataFolder() / "TERVAK.dat";
        WriteAll(path, c.bytes);
        const CDatabase database(fresh.Context());
        EXPECT_EQ(Messages(fresh.MessageBox()), std::vector<std::string>{ReadMessage(path, c.reason)});
        ExpectDefaultDatabase(database);
        EXPECT_EQ(ReadAll(path), c.bytes);
    }
}

// A file past the limit is refused from its size, unread, with the size and the limit; it stays
// as it was, and the default database takes its place.
TEST_F(DatabaseFileTest, AFileLargerThanTheLimitIsRefusedFromItsSizeAndKept) {
    const Bytes whole = CDatabase::Store(SampleLists());
    const std::pair<std::uintmax_t, const char*> cases[] = {
        {(std::uintmax_t{64} << 20) + 1, "67 108 865"},
        {std::uintmax_t{1} << 30, "1 073 741 824"},
    };
    for (const auto& [size, shown] : cases) {
        SCOPED_TRACE(shown);
        CTestContext fresh;
        const std::filesystem::path path = fresh.Paths().GetDataFolder() / "TERVAK.dat";
        WriteAll(path, whole);
        std::filesystem::resize_file(path, size); // sparse past the lists
        const CDatabase database(fresh.Context());
        EXPECT_EQ(Messages(fresh.MessageBox()),
                  std::vector<std::string>{ReadMessage(path, std::string("filen er for stor (") + shown +
                                                                 " byte; grensen er 67 108 864 byte)")});
        ExpectDefaultDatabase(database);
        EXPECT_EQ(std::filesystem::file_size(path), size);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
