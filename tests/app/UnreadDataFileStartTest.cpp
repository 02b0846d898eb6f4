// A data file that did not read, as tervak-run and the program's start without anyone to answer meet
// it: both end with the start's message, and neither writes the file, its backup or a copy.
#include "AppTestContext.h"
#include "ProgramRun.h"

#include "app/TERVAKDoc.h"
#include "model/Zone.h"
#include "platform/FolderNames.h"
#include "platform/ReplacedFileKeeper.h"
#include "reference/Climate.h"

#include <gtest/gtest.h>

#include <functional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

// A room in Bergen saved as hus.tvi, on the data files of WriteDataFiles.
std::filesystem::path WriteBergenProject(CAppTestContext& test) {
    // The data files have to exist before the app starts, because the lookup of Bergen below needs
    // the climate data.
    test.WriteDataFiles();
    const std::filesystem::path path = test.Home() / "hus.tvi";
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    // A failed check here is recorded but does not stop the helper: the ASSERT forms of GoogleTest
    // return without a value, so they cannot stand in a function that returns the path.
    EXPECT_NE(document.GetClimate()->SetLocationByName("Bergen"), 0);
    CZone::Create(&document, *document.GetProject(), "Stue", 50, 125);
    EXPECT_TRUE(document.DoSave(path.string()));
    // The app is ended before the path is handed back, so it no longer runs when the caller moves
    // or cuts the data files and notes their state.
    app->ExitInstance();
    return path;
}

TEST(UnreadDataFileStart, TheRunnerAndAnUnattendedStartEndWithTheMessageAndWriteNoDataFile) {
    // The expected message is returned by `prepare` rather than kept as a constant, since it
    // quotes paths under the home folder that each case gets anew.
    struct Case {
        const char* what;
        const char* file; // in the data folder
        // Leaves the data file as the case has it, its backup beside it; the start's message.
        std::function<std::string(const CAppTestContext&, const std::filesystem::path&,
                                  const std::filesystem::path&)>
            prepare;
    };
    // One case has no data file at all, the other has one that is there but too short, so the
    // checks at the end cover both a file that must stay absent and one that must keep its bytes.
    const Case cases[] = {
        {"a database missing beside its backup, installed for every user", "TERVAK.dat",
         [](const CAppTestContext& test, const std::filesystem::path& file,
            const std::filesystem::path& backup) {
             const std::filesystem::path installed = test.Home() / "share/TERVAK/TERVAK.dat";
             std::filesystem::create_directories(installed.parent_path());
             // The copy comes first because the rename takes its source away. That one rename both
             // makes the file missing and puts the readable backup in place.
             std::filesystem::copy_file(file, installed);
             std::filesystem::rename(file, backup);
             return "En feil oppsto ved lesing av databasefilen (" + file.string() +
                    "): filen finnes ikke. Til TERVAK avsluttes brukes den installerte kopien '" +
                    installed.string() +
                    "'. TERVAK lagrer ikke databasen før programmet startes igjen med en databasefil som kan "
                    "leses. En lesbar sikkerhetskopi av databasen ligger i '" +
                    backup.string() + "': avslutt TERVAK og kopier den til '" + file.string() +
                    "' for å ta den i bruk igjen.";
         }},
        {"a climate file cut short beside its backup", "climate.dat",
         [](const CAppTestContext&, const std::filesystem::path& file, const std::filesystem::path& backup) {
             // The backup is taken while the file is still whole; after the cut it would be just
             // as short and not the readable copy the message promises.
             std::filesystem::copy_file(file, backup);
             const Bytes whole = ReadAll(file);
             // Drops the last three bytes, so a file of 100 bytes would keep its first 97. The
             // file must hold at least three.
             WriteAll(file, Bytes(whole.begin(), whole.end() - 3));
             return "Kan ikke åpne klimafil for lesing (" + file.string() +
                    "): filen slutter for tidlig. TERVAK lagrer ikke klimadatabasen før programmet startes "
                    "igjen med en klimafil som kan leses. En lesbar sikkerhetskopi av klimadatabasen ligger "
                    "i '" +
                    backup.string() + "': avslutt TERVAK og kopier den til '" + file.string() +
                    "' for å ta den i bruk igjen.";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new context for each case keeps the damage done by one from reaching the next.
        CAppTestContext test;
        const std::filesystem::path project = WriteBergenProject(test);
        const std::filesystem::path folder = test.Paths().GetDataFolder();
        const std::filesystem::path file = folder / c.file;
        const std::filesystem::path backup = CReplacedFileKeeper::BackupPath(file);
        const std::string message = c.prepare(test, file, backup);
        // The state is noted after `prepare` and before either program runs, so that only what the
        // programs do can make a difference.
        const std::vector<std::string> names = FolderNames(folder);
        const Bytes backupBytes = ReadAll(backup);
        const bool present = std::filesystem::exists(file);
        const Bytes fileBytes = present ? ReadAll(file) : Bytes{};

        const std::filesystem::path result = test.Home() / "v.tvo";
        const CRun run = RunProgram(test.Home(), TERVAK_RUN,
                                    {project.string(), "Vintersimulering", "--out", result.string()});
        EXPECT_EQ(run.status, 1);
        // The whole error output is compared, so an extra line from the runner fails the test too.
        EXPECT_EQ(run.errors, "tervak-run: the program could not start: " + message + "\n");
        EXPECT_FALSE(std::filesystem::exists(result));

        const CRun start = RunProgram(test.Home(), TERVAK_PROGRAM, {"--exit-after-start", project.string()});
        EXPECT_EQ(start.status, 1) << start.errors;
        const std::vector<std::string> lines = MessageLines(start.errors);
        // An empty list stops the test here, as `front()` on it would be undefined.
        ASSERT_FALSE(lines.empty()) << start.errors;
        EXPECT_EQ(lines.front(), message);

        // Compared once after both runs: a write by either one fails here. A new file shows up as
        // an extra name, even if the old files are untouched.
        EXPECT_EQ(FolderNames(folder), names);
        EXPECT_EQ(ReadAll(backup), backupBytes);
        // In the missing-file case this fails if a program puts a database back, for instance from
        // the installed copy or the backup.
        EXPECT_EQ(std::filesystem::exists(file), present);
        if (present) {
            EXPECT_EQ(ReadAll(file), fileBytes);
        }
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
