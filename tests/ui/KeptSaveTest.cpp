// A data file's save after keeping the file it replaces: a failed save leaves the keeper as it was,
// and each refusal says why and what to do.
#include "ui/KeptSave.h"

#include "platform/FileIO.h"
#include "platform/TemporaryFolder.h"
#include "platform/WholeFiles.h"
#include "platform/WithoutFilePrivileges.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace TERVAK_TEST_UNIT {

namespace {

using whole_files::Bytes;
using whole_files::Read;
using whole_files::Write;

constexpr CDataFileWords kWords{"Kan ikke åpne klimafil for lesing (%1)",
                                "Kan ikke lagre klimafil",
                                "klimadatabasen",
                                "klimafil",
                                "klimafilen",
                                true};

const Bytes g1{'G', '1'}, g2{'G', '2'}, x{'X'};

class KeptSaveTest : public ::testing::Test {
protected:
    CKeptSave Save(const Bytes& bytes, const DataFileSave& save = &SaveFileAtomically) {
        return SaveKeepingReplaced(keeper, file, bytes, save, kWords);
    }

    CTemporaryFolder folder;
    const std::filesystem::path file = folder.GetPath() / "climate.dat";
    const std::filesystem::path backup = folder.GetPath() / "climate-forrige.dat";
    // A file reads when it starts with 'G'.
    CReplacedFileKeeper keeper{
        1000, [](std::span<const std::uint8_t> bytes) { return !bytes.empty() && bytes.front() == 'G'; }};
};

// The save that failed wrote nothing: the next save finds the file the program read, keeps it
// silently and does not take it for another program's.
TEST_F(KeptSaveTest, ASaveThatFailedLeavesTheFileAsTheProgramKnewIt) {
    Write(file, g1);
    keeper.NoteRead(file, g1, 0, true);
    const CKeptSave failed =
        Save(g2, [](const std::filesystem::path&, std::span<const std::uint8_t>, std::string&) {
            errno = ENOSPC;
            return false;
        });
    EXPECT_FALSE(failed.saved);
    EXPECT_EQ(failed.message, "Kan ikke lagre klimafil: det er ikke nok plass på disken.");
    EXPECT_EQ(Read(file), g1);

    const CKeptSave saved = Save(g2);
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.message, "");
    EXPECT_EQ(Read(file), g2);
    EXPECT_EQ(Read(backup), g1);
}

// Every refusal leaves the file as it was and says what stops the save, naming what to act on.
TEST_F(KeptSaveTest, ARefusedSaveSaysWhyAndWhatToDo) {
    using std::filesystem::perms;
    const std::string path = file.string();
    const std::string where = folder.GetPath().string();
    struct Case {
        const char* what;
        std::function<void()> prepare; // after the program read g1, or what the case says
        Bytes file;                    // at the path after `prepare`
        std::string message;
    };
    const Case cases[] = {
        {"a file that did not read when the program read it",
         [&] {
             Write(file, x);
             Write(backup, g2);
             keeper.NoteRead(file, x, 0, false);
         },
         x,
         "Klimadatabasen lagres ikke: klimafilen (" + path +
             ") kunne ikke leses da TERVAK startet. En lesbar sikkerhetskopi av klimadatabasen ligger i '" +
             backup.string() + "': avslutt TERVAK og kopier den til '" + path +
             "' for å ta den i bruk igjen."},
        {"a file that cannot be read now", [&] { std::filesystem::permissions(file, perms::owner_write); },
         g1,
         "Kan ikke lagre klimafil: filen kan ikke leses (du har ikke lesetillatelse), og den erstattes ikke "
         "før en "
         "kopi av den er tatt vare på."},
        {"a folder where no file may be made", [] {}, g1,
         "Kan ikke lagre klimafil: sikkerhetskopien '" + backup.string() +
             "' kan ikke lagres (du har ikke skrivetillatelse i mappen '" + where + "')."},
        {"another program's file that does not read, every name for a copy used",
         [&] {
             Write(file, x);
             for (int n = 1; n <= 100; ++n) {
                 Write(path + ".bak" + (n == 1 ? std::string() : std::to_string(n)), x);
             }
         },
         x,
         "Kan ikke lagre klimafil: filen kan ikke leses, og alle navnene for kopier av den er brukt: flytt "
         "kopiene '" +
             path + ".bak' til '" + path + ".bak100' til en annen mappe for å lagre igjen."},
    };
    const perms readOnly = perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                           perms::others_read | perms::others_exec;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::permissions(folder.GetPath(), perms::all);
        for (const auto& entry : std::filesystem::directory_iterator(folder.GetPath())) {
            std::filesystem::remove(entry.path());
        }
        Write(file, g1);
        keeper.NoteRead(file, g1, 0, true);
        c.prepare();
        std::filesystem::permissions(folder.GetPath(), readOnly);
        CKeptSave result;
        {
            const CWithoutFilePrivileges unprivileged;
            result = Save(g2);
        }
        EXPECT_FALSE(result.saved);
        EXPECT_EQ(result.message, c.message);
        std::filesystem::permissions(folder.GetPath(), perms::all);
        std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
        EXPECT_EQ(Read(file), c.file);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
