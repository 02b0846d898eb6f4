// The climate file: loading into a new list, the default location on failure, saving that keeps the old file.
#include "reference/ClimateList.h"

#include "platform/FileLock.h"
#include "platform/TestContext.h"

#include <gtest/gtest.h>

#include <fstream>

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Binary mode and stream buffer iterators keep line ends and white space as they are. A file that
// cannot be opened gives an empty result, so comparing with empty bytes does not show that the
// file exists.
Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes are in the file before the next line of a test reads it. It makes no folders and reports
// no failure, so the folder must exist beforehand.
void WriteAll(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The single changed hour gives locations different data as well as different names, so a
// comparison after a load also covers the year and not just the name.
std::unique_ptr<CNewClimate> Named(const std::string& name, float temperature) {
    auto location = std::make_unique<CNewClimate>();
    location->SetName(name);
    location->GetYear().Day(100).hours[12].temperature = temperature;
    return location;
}

// The helpers act on the list held in test's context and on path, which a test may point elsewhere
// before calling them. State builds up within a test: a list that failed to load stays that way,
// and messages and sleeps are added to those already recorded. Tests that need a clean start make
// another CTestContext.
class ClimateListTest : public ::testing::Test {
protected:
    CClimateList& List() { return test.Context().State<CClimateList>(); }
    bool Load() { return List().Load(path, test.Clock(), test.MessageBox()); }
    bool Save() { return List().Save(path, test.Clock(), test.MessageBox()); }
    // Texts in the order shown, from the start of the test. Nothing clears the log, so later
    // expectations count earlier messages too or look at the last one.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const CShownMessage& shown : test.MessageBox().GetLog()) {
            texts.push_back(shown.text);
        }
        return texts;
    }

    CTestContext test;
    // Taken from test's data folder, so it must stay declared after test.
    std::filesystem::path path = test.Paths().GetDataFolder() / "climate.dat";
};

TEST_F(ClimateListTest, MissingFileGivesOneDefaultLocationAndTheMessage) {
    EXPECT_FALSE(Load());
    // ASSERT rather than EXPECT, because the next line indexes the list.
    ASSERT_EQ(List().GetLocations().size(), 1u);
    const CNewClimate& location = *List().GetLocations()[0];
    EXPECT_EQ(location.GetName(), "Std. klima");
    EXPECT_EQ(location.GetLatitude(), 59.92f);
    EXPECT_EQ(location.GetLongitude(), 10.75f);
    EXPECT_EQ(location.GetTimeZone(), 1.0f);
    // The default location's weather is exactly what a newly constructed CNewClimate holds.
    EXPECT_FALSE(location.GetYear().IsDifferent(CNewClimate().GetYear()));
    // The text ends after the reason. The sentence about not saving, which other failures add, is
    // absent because this list may still be saved.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Kan ikke åpne klimafil for lesing (" + path.string() +
                                                   "): filen finnes ikke."});
    EXPECT_TRUE(test.Clock().GetSleeps().empty()); // a missing file is not waited for
    EXPECT_TRUE(List().MaySaveFile()) << "a missing file without a backup is made at the first save";
}

TEST_F(ClimateListTest, SavedListLoadsBackInFileOrder) {
    List().GetLocations().push_back(Named("Oslo", 1.0f));
    List().GetLocations().push_back(Named("Bergen", 2.0f));
    List().GetLocations().push_back(Named("Tromsø", 3.0f));
    ASSERT_TRUE(Save());
    // The file holds the output of Store and nothing more, which is why other tests can make
    // climate files with Store and WriteAll alone.
    EXPECT_EQ(ReadAll(path), CClimateList::Store(List().GetLocations()));

    // A second context has its own list, so what is compared below came from the file and not from
    // the list that was saved. The path still lies in the first context's folder.
    CTestContext other;
    CClimateList& loaded = other.Context().State<CClimateList>();
    ASSERT_TRUE(loaded.Load(path, other.Clock(), other.MessageBox()));
    ASSERT_EQ(loaded.GetLocations().size(), 3u);
    const char* names[] = {"Oslo", "Bergen", "Tromsø"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded.GetLocations()[i]->GetName(), names[i]);
        EXPECT_FALSE(loaded.GetLocations()[i]->IsDifferent(*List().GetLocations()[i]));
    }
    // A load that succeeds is silent.
    EXPECT_TRUE(other.MessageBox().GetLog().empty());
}

TEST_F(ClimateListTest, SuccessfulLoadReplacesTheList) {
    CClimateList::Locations onFile;
    onFile.push_back(Named("Kristiansand", 5.0f));
    WriteAll(path, CClimateList::Store(onFile));
    // Two locations against one in the file: had Load appended or merged, the size would be 3 and
    // not 1.
    List().GetLocations().push_back(Named("Gammel", 0.0f));
    List().GetLocations().push_back(Named("Eldre", 0.0f));
    ASSERT_TRUE(Load());
    ASSERT_EQ(List().GetLocations().size(), 1u);
    EXPECT_EQ(List().GetLocations()[0]->GetName(), "Kristiansand");
}

TEST_F(ClimateListTest, DamagedFileKeepsTheListAndTheFile) {
    CClimateList::Locations onFile;
    onFile.push_back(Named("A", 1.0f));
    onFile.push_back(Named("B", 2.0f));
    // Holds both locations, and the cases below are damaged copies of it.
    const Bytes whole = CClimateList::Store(onFile);
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    Bytes wrongClass = whole;
    // Checks the offset before damaging it. The four fields before the name take eight bytes, so
    // "C" is at 8 and "N" at 9, and the change gives "CXewClimate". Should the layout move, the
    // test stops here and does not damage some other field.
    ASSERT_EQ(wrongClass[9], 'N'); // count, new-class tag, schema, name length, then "CNewClimate"
    wrongClass[9] = 'X';
    // In the first case location A can still be read in full before the data ends in B. A must not
    // reach the list even so: a load takes the whole file or nothing.
    const Case cases[] = {
        {"cut in the second location", Bytes(whole.begin(), whole.end() - 1000), "filen slutter for tidlig"},
        {"unknown class", wrongClass, "filen er skadet"},
        {"empty", Bytes{}, "filen slutter for tidlig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new context for each case, since a failed load bars its list from saving and leaves a
        // message in the log.
        CTestContext fresh;
        CClimateList& list = fresh.Context().State<CClimateList>();
        list.GetLocations().push_back(Named("Lokal", 9.0f));
        const std::filesystem::path file = fresh.Paths().GetDataFolder() / "climate.dat";
        WriteAll(file, c.bytes);
        EXPECT_FALSE(list.Load(file, fresh.Clock(), fresh.MessageBox()));
        // The default location goes in at the front and the list's earlier location stays behind
        // it. A successful load would have replaced both.
        ASSERT_EQ(list.GetLocations().size(), 2u);
        EXPECT_EQ(list.GetLocations()[0]->GetName(), "Std. klima");
        EXPECT_EQ(list.GetLocations()[1]->GetName(), "Lokal");
        ASSERT_EQ(fresh.MessageBox().GetLog().size(), 1u);
        EXPECT_EQ(
            fresh.MessageBox().GetLog()[0].text,
            "Kan ikke åpne klimafil for lesing (" + file.string() + "): " + c.reason +
                ". TERVAK lagrer ikke klimadatabasen før programmet startes igjen med en klimafil som kan "
                "leses.");
        EXPECT_FALSE(list.MaySaveFile());
        // After the refusal the damaged file must still hold the same bytes, so what can be
        // rescued from it is not lost.
        EXPECT_EQ(ReadAll(file), c.bytes);
    }
}

// A file past the limit is refused from its size, unread, with the size and the limit; the list
// and the file stay as they were.
TEST_F(ClimateListTest, AFileLargerThanTheLimitIsRefusedFromItsSizeAndKept) {
    CClimateList::Locations onFile;
    onFile.push_back(Named("A", 1.0f));
    // 256 << 20 is 268 435 456, the limit itself, so the first case is one byte over and the
    // second is 1 << 30, four times the limit. The shift is done in uintmax_t to match file sizes.
    // The second member is the size as the message groups it.
    const std::pair<std::uintmax_t, const char*> cases[] = {
        {(std::uintmax_t{256} << 20) + 1, "268 435 457"},
        {std::uintmax_t{1} << 30, "1 073 741 824"},
    };
    for (const auto& [size, shown] : cases) {
        SCOPED_TRACE(shown);
        CTestContext fresh;
        CClimateList& list = fresh.Context().State<CClimateList>();
        list.GetLocations().push_back(Named("Lokal", 9.0f));
        const std::filesystem::path file = fresh.Paths().GetDataFolder() / "climate.dat";
        // The file starts with a list that reads, so its size is what gets it refused and not its
        // first bytes.
        WriteAll(file, CClimateList::Store(onFile));
        std::filesystem::resize_file(file, size); // sparse past the location
        EXPECT_FALSE(list.Load(file, fresh.Clock(), fresh.MessageBox()));
        ASSERT_EQ(list.GetLocations().size(), 2u);
        EXPECT_EQ(list.GetLocations()[1]->GetName(), "Lokal");
        ASSERT_EQ(fresh.MessageBox().GetLog().size(), 1u);
        EXPECT_EQ(fresh.MessageBox().GetLog()[0].text,
                  "Kan ikke åpne klimafil for lesing (" + file.string() + "): filen er for stor (" + shown +
                      " byte; grensen er 268 435 456 byte). TERVAK lagrer ikke klimadatabasen før programmet "
                      "startes igjen med en klimafil som kan leses.");
        // Only the size is compared. Reading the file back would take up to 1 GiB of memory.
        EXPECT_EQ(std::filesystem::file_size(file), size);
    }
}

TEST_F(ClimateListTest, FileHeldByAnotherProgramIsWaitedForThenReported) {
    // Saved once before the lock is taken, so there is a file to hold and known bytes to compare
    // with.
    List().GetLocations().push_back(Named("Oslo", 1.0f));
    ASSERT_TRUE(Save());
    const Bytes saved = ReadAll(path);
    // Holds the file until the end of the test, so both the save and the load below meet the lock.
    CFileLock other;
    std::string error;
    ASSERT_EQ(other.TryLock(path, CFileLock::Mode::Exclusive, error), CFileLock::Result::Locked) << error;

    // Makes the list differ from the file. Without this, a save that wrongly went through would
    // leave the same bytes and go unnoticed.
    List().GetLocations().push_back(Named("Bergen", 2.0f));
    EXPECT_FALSE(Save());
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Kan ikke lagre klimafil: filen brukes av et annet program."});
    // 20 waits, the first of 100 ms; at that length throughout they come to 2 seconds before the
    // save gives up. They are read from the test's clock.
    EXPECT_EQ(test.Clock().GetSleeps().size(), 20u);
    EXPECT_EQ(test.Clock().GetSleeps().front(), std::chrono::milliseconds(100));
    EXPECT_EQ(ReadAll(path), saved);

    EXPECT_FALSE(Load());
    // The count carries on from the save: 20 + 20, so loading waits as many times as saving.
    EXPECT_EQ(test.Clock().GetSleeps().size(), 40u);
    ASSERT_FALSE(Messages().empty());
    // The last message, because the failed save's is still in the log before it.
    EXPECT_EQ(Messages().back(),
              "Kan ikke åpne klimafil for lesing (" + path.string() +
                  "): filen brukes av et annet program. TERVAK lagrer ikke klimadatabasen før "
                  "programmet startes igjen med en klimafil som kan leses.");
}

// A new user's data folder is made by the first save, as the settings make theirs; a folder that
// cannot be made, where a file of its name is, is reported.
TEST_F(ClimateListTest, SaveMakesAMissingFolderAndReportsOneThatCannotBeMade) {
    // Both "ny" and "data" are missing, so the save has to make more than one level of folder.
    path = test.GetHome() / "ny" / "data" / "climate.dat";
    List().GetLocations().push_back(Named("Oslo", 1.0f));
    EXPECT_TRUE(Save());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // Loading into the list that was just saved proves that the file reads; the size of 1 shows
    // that it replaced the list and did not add to it.
    ASSERT_TRUE(Load());
    ASSERT_EQ(List().GetLocations().size(), 1u);
    EXPECT_EQ(List().GetLocations()[0]->GetName(), "Oslo");

    // A one-byte file takes the name that the next path uses as a folder, so no folder can be made
    // there.
    WriteAll(test.GetHome() / "en-fil", {'F'});
    path = test.GetHome() / "en-fil" / "climate.dat";
    EXPECT_FALSE(Save());
    // The log was empty after the first save and the load, so this is the failed save's message
    // alone.
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Kan ikke lagre klimafil: '" + (test.GetHome() / "en-fil").string() +
                                       "' er ikke en mappe."});
}

} // namespace

namespace {

// The default location written over a file that did not read would replace the user's locations,
// and at the next save their backup: the file is never written while the list lives. The message
// names the file, why it did not read and the backup to copy back; a save writes nothing and
// says nothing more (the editor and the questions say it).
TEST_F(ClimateListTest, AFileThatDidNotReadIsNeverWrittenAndItsBackupIsNamed) {
    CClimateList::Locations onFile;
    onFile.push_back(Named("Oslo", 1.0f));
    const Bytes whole = CClimateList::Store(onFile);
    // Cut from the same bytes as the backup, so the file fails to read while the backup beside it
    // does.
    const Bytes cut(whole.begin(), whole.end() - 1000);
    const std::filesystem::path backup = test.Paths().GetDataFolder() / "climate-forrige.dat";
    WriteAll(path, cut);
    WriteAll(backup, whole);
    EXPECT_FALSE(Load());
    // Starts with a space because it is appended to both texts below, the load's message and
    // NotSavedText.
    const std::string advice = " En lesbar sikkerhetskopi av klimadatabasen ligger i '" + backup.string() +
                               "': avslutt TERVAK og kopier den til '" + path.string() +
                               "' for å ta den i bruk igjen.";
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Kan ikke åpne klimafil for lesing (" + path.string() +
                                       "): filen slutter for tidlig. TERVAK lagrer ikke klimadatabasen "
                                       "før programmet startes igjen med en klimafil som kan leses." +
                                       advice});
    // The caller's sentence is placed between the reason and the advice, so each caller can say
    // what its own changes amount to.
    EXPECT_EQ(List().NotSavedText("Forandringene gjelder bare til TERVAK avsluttes."),
              "Klimadatabasen lagres ikke: klimafilen (" + path.string() +
                  ") kunne ikke leses da TERVAK startet. Forandringene gjelder bare til TERVAK avsluttes." +
                  advice);
    // Twice, because a second save is the one that could have put an already overwritten file in
    // the backup's place.
    for (int save = 0; save < 2; ++save) {
        EXPECT_FALSE(Save());
    }
    // Still only the message from Load: both refused saves were silent.
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(ReadAll(path), cut);
    EXPECT_EQ(ReadAll(backup), whole);
    // The refusal comes before anything is set aside, so no ".bak" file is left beside the climate
    // file either.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".bak"));
}

// An installed copy stands in for a missing file for this run only when a backup that reads lies
// beside the missing file: the user's own locations are in that backup, which a save would
// replace at the next start. Without such a backup the installed copy is read silently and saved
// as the user's file.
TEST_F(ClimateListTest, AnInstalledCopyInPlaceOfAMissingFileBesideABackupIsNeverSaved) {
    const std::filesystem::path installed = test.GetHome() / "share" / "climate.dat";
    const std::filesystem::path backup = test.Paths().GetDataFolder() / "climate-forrige.dat";
    // WriteAll makes no folders, so this has to come first.
    std::filesystem::create_directories(installed.parent_path());
    CClimateList::Locations shipped;
    // The two lists differ in name and temperature, so the checks can tell which file was read and
    // which was kept.
    shipped.push_back(Named("Installert", 1.0f));
    CClimateList::Locations own;
    own.push_back(Named("Egen", 2.0f));
    WriteAll(installed, CClimateList::Store(shipped));
    WriteAll(backup, CClimateList::Store(own));

    // Returns true although a message is shown: the list was filled, only not from the user's
    // file. The result therefore does not tell whether the list may be saved.
    EXPECT_TRUE(List().Load(path, test.Clock(), test.MessageBox(), installed));
    ASSERT_EQ(List().GetLocations().size(), 1u);
    EXPECT_EQ(List().GetLocations()[0]->GetName(), "Installert");
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Kan ikke åpne klimafil for lesing (" + path.string() +
                              "): filen finnes ikke. Til TERVAK avsluttes brukes den installerte kopien '" +
                              installed.string() +
                              "'. TERVAK lagrer ikke klimadatabasen før programmet startes igjen med en "
                              "klimafil som kan leses. "
                              "En lesbar sikkerhetskopi av klimadatabasen ligger i '" +
                              backup.string() + "': avslutt TERVAK og kopier den til '" + path.string() +
                              "' for å ta den i bruk igjen."});
    EXPECT_FALSE(Save());
    // The path must stay empty. A file there would be read at the next start in place of the
    // message that points to the backup.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReadAll(backup), CClimateList::Store(own));

    std::filesystem::remove(backup);
    // A new list is needed, since the refusal to save belongs to the one loaded above and outlasts
    // the removal of the backup.
    CTestContext other;
    CClimateList& list = other.Context().State<CClimateList>();
    EXPECT_TRUE(list.Load(path, other.Clock(), other.MessageBox(), installed));
    EXPECT_TRUE(other.MessageBox().GetLog().empty());
    EXPECT_TRUE(list.Save(path, other.Clock(), other.MessageBox()));
    // The installed locations are now the user's file, byte for byte.
    EXPECT_EQ(ReadAll(path), CClimateList::Store(shipped));
}

// A file there that does not read is never written either way; the installed copy stands in for
// it when that reads, and the start says so. One that does not read either leaves the default
// location, and the message names the user's file, not the installed one.
TEST_F(ClimateListTest, AnInstalledCopyStandsInForAFileThatDoesNotReadOnlyWhenItReads) {
    CClimateList::Locations shipped;
    shipped.push_back(Named("Installert", 1.0f));
    const Bytes whole = CClimateList::Store(shipped);
    const Bytes cut(whole.begin(), whole.end() - 100);
    // standsIn is a std::string because it contains a path known only at run time. It also carries
    // the expected result: empty means that nothing stood in and Load returns false.
    struct Case {
        const char* what;
        Bytes installedBytes;
        const char* first; // the list's first location
        std::string standsIn;
    };
    const std::filesystem::path installed = test.GetHome() / "share" / "climate.dat";
    const Case cases[] = {
        {"an installed copy that reads", whole, "Installert",
         " Til TERVAK avsluttes brukes den installerte kopien '" + installed.string() + "'."},
        {"an installed copy cut short as well", cut, "Std. klima", ""},
    };
    std::filesystem::create_directories(installed.parent_path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestContext fresh;
        const std::filesystem::path file = fresh.Paths().GetDataFolder() / "climate.dat";
        std::filesystem::create_directories(file.parent_path());
        WriteAll(file, cut);
        // The installed file lies in the outer context's home and is written anew for each case,
        // while the user's file is in the fresh context.
        WriteAll(installed, c.installedBytes);
        CClimateList& list = fresh.Context().State<CClimateList>();
        EXPECT_EQ(list.Load(file, fresh.Clock(), fresh.MessageBox(), installed), !c.standsIn.empty());
        ASSERT_FALSE(list.GetLocations().empty());
        EXPECT_EQ(list.GetLocations()[0]->GetName(), c.first);
        ASSERT_EQ(fresh.MessageBox().GetLog().size(), 1u);
        // The reason is the same in both cases because it concerns the user's file; only standsIn
        // varies. There is no advice about a backup, since none was written here.
        EXPECT_EQ(fresh.MessageBox().GetLog()[0].text,
                  "Kan ikke åpne klimafil for lesing (" + file.string() + "): filen slutter for tidlig." +
                      c.standsIn +
                      " TERVAK lagrer ikke klimadatabasen før programmet startes igjen med en klimafil som "
                      "kan leses.");
        // Refused even when the installed copy was read and Load returned true, so the cut file
        // below keeps its bytes.
        EXPECT_FALSE(list.Save(file, fresh.Clock(), fresh.MessageBox()));
        EXPECT_EQ(ReadAll(file), cut);
        EXPECT_EQ(ReadAll(installed), c.installedBytes);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
