// The database file: its path, the default database, the shared class tags, waiting for other programs,
// damage.
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DoorType.h"
#include "reference/WindowType.h"

#include "platform/FileLock.h"
#include "platform/FolderNames.h"
#include "platform/WithoutFilePrivileges.h"

#include "DatabaseTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <sys/stat.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace database_test;

constexpr const char* kNotWritten =
    " TERVAK lagrer ikke databasen før programmet startes igjen med en databasefil som kan leses.";

// The read message with its reason, for a file that is then not written.
std::string ReadMessage(const std::filesystem::path& path, const std::string& reason) {
    return "En feil oppsto ved lesing av databasefilen (" + path.string() + "): " + reason + "." +
           kNotWritten;
}

// The read message of a missing file, which the first saved edit creates.
std::string MissingMessage(const std::filesystem::path& path) {
    return "En feil oppsto ved lesing av databasefilen (" + path.string() + "): filen finnes ikke.";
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
        EXPECT_EQ(Messages(test.MessageBox()), std::vector<std::string>{MissingMessage(DefaultPath())});
        EXPECT_TRUE(database.MaySaveFile());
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
    ASSERT_FALSE(Messages(test.MessageBox()).empty());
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

// The advice that names a backup that reads.
std::string BackupAdvice(const std::filesystem::path& backup, const std::filesystem::path& path) {
    return " En lesbar sikkerhetskopi av databasen ligger i '" + backup.string() +
           "': avslutt TERVAK og kopier den til '" + path.string() + "' for å ta den i bruk igjen.";
}

// Read access to the folders from the home down to the data folder, and write access to that,
// for everyone: a test as a user without privileges reaches the files.
void OpenToEveryone(const std::filesystem::path& home, const std::filesystem::path& dataFolder) {
    using std::filesystem::perms;
    for (std::filesystem::path folder = dataFolder; folder != home.parent_path();
         folder = folder.parent_path()) {
        std::filesystem::permissions(folder, perms::others_read | perms::others_exec,
                                     std::filesystem::perm_options::add);
    }
    std::filesystem::permissions(dataFolder, perms::others_all, std::filesystem::perm_options::add);
}

// Defaults written over a file that did not read would replace the user's database: such a file is
// never written, nor is a missing one beside a backup that reads. The read message says why and
// names the backup when it reads; a save is refused with the same names, and the folder stays as
// it was.
TEST_F(DatabaseFileTest, AFileThatDoesNotReadIsNeverWrittenAndTheBackupThatReadsIsNamed) {
    const Bytes good = CDatabase::Store(SampleLists());
    const Bytes cut(good.begin(), good.end() - 3);
    const std::string cutReason = "filen slutter midt i listen 'Uoppvarmet sone'";
    const auto cutFile = [&cut](const std::filesystem::path& path) { WriteAll(path, cut); };
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make; // what stands at the database's path
        std::optional<Bytes> backup;                            // what stands beside it
        std::string reason;
        bool named; // the messages name the backup
    };
    const Case cases[] = {
        {"a cut file beside a backup that reads", cutFile, good, cutReason, true},
        {"a cut file beside a backup that does not read", cutFile, cut, cutReason, false},
        {"a cut file without a backup", cutFile, std::nullopt, cutReason, false},
        {"no file beside a backup that reads", [](const std::filesystem::path&) {}, good, "filen finnes ikke",
         true},
        {"a folder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
         std::nullopt, "det er en mappe, ikke en fil", false},
        {"a named pipe",
         [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, std::nullopt,
         "det er en enhet eller annen spesialfil, ikke en vanlig fil", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestContext fresh;
        const std::filesystem::path folder = fresh.Paths().GetDataFolder();
        const std::filesystem::path path = folder / "TERVAK.dat";
        const std::filesystem::path backup = folder / "TERVAK-forrige.dat";
        c.make(path);
        if (c.backup) {
            WriteAll(backup, *c.backup);
        }
        const std::vector<std::string> names = FolderNames(folder);
        const std::string advice = c.named ? BackupAdvice(backup, path) : "";

        CDatabase database(fresh.Context());
        EXPECT_EQ(Messages(fresh.MessageBox()),
                  std::vector<std::string>{ReadMessage(path, c.reason) + advice});
        EXPECT_FALSE(database.MaySaveFile());
        ExpectDefaultDatabase(database);
        database.GetList(4).push_back(NamedConstruction("Betong", 0, 0.9f));
        EXPECT_FALSE(database.LoadSaveDatabase(CDatabase::FileAccess::Store));
        ASSERT_FALSE(Messages(fresh.MessageBox()).empty());
        EXPECT_EQ(Messages(fresh.MessageBox()).back(), "Databasen lagres ikke: databasefilen (" +
                                                           path.string() +
                                                           ") kunne ikke leses da TERVAK startet." + advice);

        EXPECT_EQ(FolderNames(folder), names);
        if (std::filesystem::is_regular_file(path)) {
            EXPECT_EQ(ReadAll(path), cut);
        }
        if (c.backup) {
            EXPECT_EQ(ReadAll(backup), *c.backup);
        }
    }
}

// The user's database gone from the data folder while its backup reads: the installed database
// stands in for it until the program closes, and neither an edit's save nor a second start writes
// the file, so that the backup, the user's own items, is never replaced by the installed ones.
TEST_F(DatabaseFileTest, AnInstalledDatabaseInPlaceOfAMissingFileBesideABackupIsNeverSaved) {
    const std::filesystem::path installed = test.Paths().GetMachineDataFolders().front() / "TERVAK.dat";
    const std::filesystem::path backup = test.Paths().GetDataFolder() / "TERVAK-forrige.dat";
    std::filesystem::create_directories(installed.parent_path());
    WriteAll(installed, CDatabase::Store(DefaultLists()));
    const Bytes own = CDatabase::Store(SampleLists());
    WriteAll(backup, own);
    const std::string message = "En feil oppsto ved lesing av databasefilen (" + DefaultPath().string() +
                                "): filen finnes ikke. Til TERVAK avsluttes brukes den installerte kopien '" +
                                installed.string() + "'." + kNotWritten + BackupAdvice(backup, DefaultPath());
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const auto before = static_cast<std::ptrdiff_t>(test.MessageBox().GetLog().size());
        CDatabase database(test.Context());
        const std::vector<std::string> shown = Messages(test.MessageBox());
        EXPECT_EQ(std::vector<std::string>(shown.begin() + before, shown.end()),
                  std::vector<std::string>{message});
        EXPECT_EQ(database.GetReadFailure(), message);
        EXPECT_FALSE(database.MaySaveFile());
        ExpectDefaultDatabase(database); // the installed lists
        database.GetList(4).push_back(NamedConstruction("Betong", 0, 0.9f));
        EXPECT_FALSE(database.LoadSaveDatabase(CDatabase::FileAccess::Store));
        EXPECT_FALSE(std::filesystem::exists(DefaultPath()));
        EXPECT_EQ(ReadAll(backup), own);
    }
}

// The first save of a run keeps the file the program read as the backup; the later ones replace
// only the program's own file, so the backup stays the file from before.
TEST_F(DatabaseFileTest, TwoSavesInOneRunLeaveTheFileFromBeforeAsTheBackup) {
    const Bytes before = CDatabase::Store(SampleLists());
    const std::filesystem::path backup = test.Paths().GetDataFolder() / "TERVAK-forrige.dat";
    WriteAll(DefaultPath(), before);
    CDatabase database(test.Context());
    for (const char* name : {"Betong", "Lettbetong"}) {
        SCOPED_TRACE(name);
        database.GetList(4).push_back(NamedConstruction(name, 0, 0.9f));
        ASSERT_TRUE(database.LoadSaveDatabase(CDatabase::FileAccess::Store));
        EXPECT_EQ(ReadAll(DefaultPath()), CDatabase::Store(database.GetLists()));
        EXPECT_EQ(ReadAll(backup), before);
    }
    EXPECT_TRUE(Messages(test.MessageBox()).empty());
    EXPECT_EQ(FolderNames(backup.parent_path()),
              (std::vector<std::string>{"TERVAK-forrige.dat", "TERVAK.dat"}));
}

// Two programs share the data folder. Each save that finds the file changed by the other since
// this one read or saved it goes ahead, keeps the other's file as the backup and says so; a save
// that finds its own file keeps nothing and says nothing.
TEST_F(DatabaseFileTest, AFileAnotherProgramChangedIsKeptAsTheBackupAndTheSaveSaysSo) {
    const std::filesystem::path backup = test.Paths().GetDataFolder() / "TERVAK-forrige.dat";
    WriteAll(DefaultPath(), CDatabase::Store(SampleLists()));
    CDatabase mine(test.Context());
    CLayeredSettings settings(test.UserSettings(), test.MachineSettings());
    CScriptedMessageBox otherMessages;
    CAppContext otherContext(test.Clock(), otherMessages, test.Launcher(), settings, test.Paths());
    CDatabase other(otherContext);
    const std::string note = "Filen '" + DefaultPath().string() +
                             "' er endret av et annet program etter at TERVAK leste eller lagret den. "
                             "Endringene fra det andre programmet finnes nå bare i '" +
                             backup.string() + "'.";
    struct Step {
        CDatabase& saving;
        const char* item;
        CScriptedMessageBox& messages;
        bool told; // the other program's file was found and kept
    };
    const Step steps[] = {
        {other, "Betong", otherMessages, false},
        {mine, "Lettbetong", test.MessageBox(), true},
        {mine, "Tre", test.MessageBox(), false},
        {other, "Stål", otherMessages, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.item);
        const Bytes found = ReadAll(DefaultPath());
        const Bytes backupBefore = ReadAll(backup);
        const std::size_t shown = step.messages.GetLog().size();
        step.saving.GetList(4).push_back(NamedConstruction(step.item, 0, 0.5f));
        ASSERT_TRUE(step.saving.LoadSaveDatabase(CDatabase::FileAccess::Store));
        EXPECT_EQ(ReadAll(DefaultPath()), CDatabase::Store(step.saving.GetLists()));
        if (step.told) {
            EXPECT_EQ(ReadAll(backup), found);
            ASSERT_EQ(step.messages.GetLog().size(), shown + 1);
            EXPECT_EQ(step.messages.GetLog().back().text, note);
            EXPECT_EQ(step.messages.GetLog().back().icon, MessageIcon::Information);
        } else {
            EXPECT_EQ(step.messages.GetLog().size(), shown);
        }
        if (!step.told && !backupBefore.empty()) {
            EXPECT_EQ(ReadAll(backup), backupBefore);
        }
    }
}

// A backup that cannot be written stops the save, whose message names the backup and why.
TEST_F(DatabaseFileTest, ABackupThatCannotBeWrittenIsNamedAndTheFileStaysAsItWas) {
    using std::filesystem::perms;
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        std::string reason;
    };
    const Case cases[] = {
        {"a folder", [](const std::filesystem::path& backup) { std::filesystem::create_directory(backup); },
         "det finnes en mappe med samme navn"},
        {"a read-only file",
         [](const std::filesystem::path& backup) {
             WriteAll(backup, CDatabase::Store(DefaultLists()));
             std::filesystem::permissions(backup, perms::owner_read | perms::group_read | perms::others_read);
         },
         "du har ikke skrivetillatelse"},
    };
    const Bytes saved = CDatabase::Store(SampleLists());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestContext fresh;
        const std::filesystem::path path = fresh.Paths().GetDataFolder() / "TERVAK.dat";
        const std::filesystem::path backup = fresh.Paths().GetDataFolder() / "TERVAK-forrige.dat";
        WriteAll(path, saved);
        c.make(backup);
        OpenToEveryone(fresh.GetHome(), fresh.Paths().GetDataFolder());
        CDatabase database(fresh.Context());
        database.GetList(4).push_back(NamedConstruction("Betong", 0, 0.9f));
        {
            const CWithoutFilePrivileges unprivileged;
            EXPECT_FALSE(database.LoadSaveDatabase(CDatabase::FileAccess::Store));
        }
        EXPECT_EQ(Messages(fresh.MessageBox()),
                  std::vector<std::string>{"En feil oppsto ved skriving til databasefilen (" + path.string() +
                                           "): sikkerhetskopien '" + backup.string() + "' kan ikke lagres (" +
                                           c.reason + ")."});
        EXPECT_EQ(ReadAll(path), saved);
    }
}

// An earlier version stored items in lists their types do not belong to. Such a file reads: each
// item goes to its own list, or is left out where that list has an item of its name; a list left
// empty gets its default item; the user is told which. The next save writes the lists right and
// keeps the file as it was as the backup.
TEST_F(DatabaseFileTest, ItemsInAnotherTypesListMoveToTheirOwnOnReadingAndTheUserIsTold) {
    const std::filesystem::path backup = test.Paths().GetDataFolder() / "TERVAK-forrige.dat";
    DatabaseItemLists stored = SampleLists();
    stored[3].push_back(std::make_unique<CAccLayer>(0));
    stored[3].back()->SetName("Gipsplate på stenderverk");
    stored[5].front() = NamedConstruction("Tegl 2", 0, 0.25f); // the cellar walls' only item
    stored[10].push_back(std::make_unique<CWindowType>());     // named as the panes' default
    const Bytes old = CDatabase::Store(stored);
    WriteAll(DefaultPath(), old);

    CDatabase database(test.Context());
    EXPECT_EQ(
        Messages(test.MessageBox()),
        std::vector<std::string>{
            "Databasefilen (" + DefaultPath().string() +
            ") hadde elementer i lister de ikke hører til, slik tidligere versjoner av TERVAK kunne lagre "
            "dem:\n'Gipsplate på stenderverk' er flyttet fra listen 'akkumulerende sjikt gulv' til listen "
            "'akkumulerende sjikt vegg'.\n'Tegl 2' er flyttet fra listen 'kjellerveggkonstruksjon' til "
            "listen "
            "'fasade konstruksjon'.\n'Standard vindusrute' i listen 'dørtype' er utelatt: listen "
            "'vindusrute/solskjerming' har allerede et element med dette navnet.\nListen "
            "'kjellerveggkonstruksjon' ble tom og har fått standardelementet 'Standard "
            "konstruksjon'.\nDatabasen "
            "lagres slik neste gang den lagres, og filen slik den er nå tas da vare på i '" +
            backup.string() + "'."});
    ASSERT_FALSE(test.MessageBox().GetLog().empty());
    EXPECT_EQ(test.MessageBox().GetLog().front().icon, MessageIcon::Information);
    EXPECT_TRUE(database.MaySaveFile());
    EXPECT_TRUE(database.GetReadFailure().empty());
    EXPECT_EQ(CDatabase::FindListFault(database.GetLists()), "");

    const auto names = [&database](int listIndex) {
        std::vector<std::string> listed;
        for (const auto& item : database.GetLists()[static_cast<std::size_t>(listIndex)]) {
            listed.push_back(item->GetName());
        }
        return listed;
    };
    EXPECT_EQ(names(1),
              (std::vector<std::string>{"Standard akkumulerende sjikt", "Gipsplate på stenderverk"}));
    EXPECT_EQ(names(3), std::vector<std::string>{"Standard akkumulerende sjikt"});
    EXPECT_EQ(names(4), (std::vector<std::string>{"Standard konstruksjon", "Tegl", "Tegl 2"}));
    EXPECT_EQ(names(5), std::vector<std::string>{"Standard konstruksjon"});
    EXPECT_EQ(names(10), std::vector<std::string>{"Standard ytterdør"});
    EXPECT_EQ(names(11), std::vector<std::string>{"Standard vindusrute"});
    EXPECT_EQ(database.GetLists()[5][0]->GetListIndex(), 5);
    for (const int kept : {0, 2, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19}) {
        SCOPED_TRACE(kept);
        ASSERT_EQ(names(kept).size(), stored[static_cast<std::size_t>(kept)].size());
        for (std::size_t i = 0; i < names(kept).size(); ++i) {
            EXPECT_FALSE(database.GetLists()[static_cast<std::size_t>(kept)][i]->IsDifferent(
                *stored[static_cast<std::size_t>(kept)][i]));
        }
    }

    ASSERT_TRUE(database.LoadSaveDatabase(CDatabase::FileAccess::Store));
    EXPECT_EQ(ReadAll(backup), old);
    CTestContext later;
    WriteAll(later.Paths().GetDataFolder() / "TERVAK.dat", ReadAll(DefaultPath()));
    const CDatabase reread(later.Context());
    EXPECT_TRUE(Messages(later.MessageBox()).empty());
    EXPECT_EQ(CDatabase::Store(reread.GetLists()), CDatabase::Store(database.GetLists()));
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

// Damage other than an item in another type's list is refused as a whole.
TEST_F(DatabaseFileTest, DamagedFileGivesTheReadMessageAndTheDefaultDatabase) {
    const Bytes whole = CDatabase::Store(SampleLists());
    std::string renamed(whole.begin(), whole.end());
    renamed.replace(renamed.find("CWindowFrame"), 12, "CWindowFramX");
    DatabaseItemLists emptyList = SampleLists();
    emptyList[13].clear();
    DatabaseItemLists unknownType = DefaultLists();
    unknownType[4].push_back(NamedConstruction("Ukjent", 8, 0.2f));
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
        {"empty list", CDatabase::Store(emptyList), "listen 'Konstant (fast) solskjerming' er tom"},
        {"construction type without a list", CDatabase::Store(unknownType),
         "filen er skadet i listen 'fasade konstruksjon'"},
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
        EXPECT_FALSE(database.MaySaveFile());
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
