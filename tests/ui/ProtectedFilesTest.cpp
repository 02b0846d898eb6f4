// The one check of the files a writer is about to write: a file it must not replace is found
// however the path reaches it, the targets are compared with one another also before they exist,
// and the program's data files are listed with their backups where its settings place them.
#include "ui/ProtectedFiles.h"
#include "ui/ProgramDataFiles.h"

#include "platform/FileIO.h"
#include "platform/LayeredSettings.h"
#include "platform/MemorySettings.h"
#include "platform/TemporaryFolder.h"
#include "platform/TestContext.h"
#include "platform/WholeFiles.h"
#include "qt/QtFileKinds.h"

#include <gtest/gtest.h>

#include <fstream>

namespace TERVAK_TEST_UNIT {

namespace {

using whole_files::Bytes;
using whole_files::Read;
using whole_files::Write;

// "<lead>: <target> '<path>' er den samme filen som <file> '<path>', ..." as the check words it.
std::string Refusal(const CNamedFile& target, const CNamedFile& replaced,
                    std::string_view lead = kFileNotSavedText) {
    return std::string(lead) + ": " + target.what + " '" + target.path.string() +
           "' er den samme filen som " + replaced.what + " '" + replaced.path.string() +
           "', som ville blitt skrevet over. Velg et annet navn for " + target.what + ".";
}

class ProtectedFilesTest : public ::testing::Test {
protected:
    ProtectedFilesTest() {
        std::filesystem::create_directories(data / "under");
        std::filesystem::create_directories(out);
        Write(climate, climateBytes);
        files.Add("klimafilen", climate);
    }

    CTemporaryFolder folder;
    const std::filesystem::path data = folder.GetPath() / "data";
    const std::filesystem::path out = folder.GetPath() / "ut";
    const std::filesystem::path climate = data / "climate.dat";
    const Bytes climateBytes{'K', 'L', 'I'};
    CProtectedFiles files;
};

// Links, "..", a hard link and a link to the folder reach the file; a copy of it, another file and
// a file still to be made do not.
TEST_F(ProtectedFilesTest, AProtectedFileIsFoundWhateverPathReachesIt) {
    std::filesystem::create_symlink(climate, out / "lenke.pdf");
    std::filesystem::create_hard_link(climate, out / "hard.pdf");
    std::filesystem::create_directory_symlink(data, out / "mappe");
    std::filesystem::copy_file(climate, out / "kopi.pdf");
    struct CCase {
        const char* what;
        std::filesystem::path target;
        bool refused;
    };
    const CCase cases[] = {
        {"the file itself", climate, true},
        {"a link to it", out / "lenke.pdf", true},
        {"a way down and up again", data / "under" / ".." / "climate.dat", true},
        {"a hard link", out / "hard.pdf", true},
        {"a link to its folder", out / "mappe" / "climate.dat", true},
        {"a copy", out / "kopi.pdf", false},
        {"a file still to be made", out / "ny.pdf", false},
        {"a file still to be made beside it", data / "climate.pdf", false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CNamedFile target{"PDF-filen", c.target};
        EXPECT_EQ(files.FindReplaced(kFileNotSavedText, target),
                  c.refused ? Refusal(target, files.GetFiles().front()) : std::string());
    }
    EXPECT_EQ(Read(climate), climateBytes);
}

// A place is protected while no file is there: reached plainly, through "..", through a link to its
// folder or through a link that leads to it; another name beside it is free.
TEST_F(ProtectedFilesTest, APlaceIsProtectedWhileNoFileIsThere) {
    const std::filesystem::path database = data / "TERVAK.dat";
    files.Add("databasefilen", database);
    std::filesystem::create_directory_symlink(data, out / "mappe");
    std::filesystem::create_symlink(database, out / "lenke.pdf");
    std::filesystem::create_symlink(out / "lenke.pdf", out / "lenke-til-lenke.pdf");
    struct CCase {
        const char* what;
        std::filesystem::path target;
        bool refused;
    };
    const CCase cases[] = {
        {"the place itself", database, true},
        {"a way down and up again", data / "under" / ".." / "TERVAK.dat", true},
        {"a link to its folder", out / "mappe" / "TERVAK.dat", true},
        {"a link that leads there", out / "lenke.pdf", true},
        {"a link to that link", out / "lenke-til-lenke.pdf", true},
        {"another name beside it", data / "TERVAK.pdf", false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CNamedFile target{"PDF-filen", c.target};
        EXPECT_EQ(files.FindReplaced(kFileNotSavedText, target),
                  c.refused ? "Filen lagres ikke: PDF-filen '" + c.target.string() +
                                  "' er stedet for databasefilen '" + database.string() +
                                  "'. Velg et annet navn for PDF-filen."
                            : std::string());
    }
    EXPECT_FALSE(std::filesystem::exists(database));
}

// Two files of one writer are one file when their paths lead to the same place, whether it holds a
// file yet or not; the later one is named as the one that would replace the earlier.
TEST_F(ProtectedFilesTest, TheFilesOfOneWriterAreComparedWithOneAnother) {
    Write(out / "aar.tvo", {'T'});
    std::filesystem::create_hard_link(out / "aar.tvo", out / "hard.tvo");
    std::filesystem::create_directory_symlink(out, data / "ut-lenke");
    struct CCase {
        const char* what;
        std::filesystem::path first;
        std::filesystem::path second;
        bool refused;
    };
    const CCase cases[] = {
        {"one path twice", out / "ny.tvo", out / "ny.tvo", true},
        {"a new file by a way down and up", out / "ny.tvo", out / "x" / ".." / "ny.tvo", true},
        {"a new file through a link to its folder", out / "ny.tvo", data / "ut-lenke" / "ny.tvo", true},
        {"a hard link to a file there", out / "aar.tvo", out / "hard.tvo", true},
        {"two new files", out / "ny.tvo", out / "ny.xml", false},
        {"a file there and a new one", out / "aar.tvo", out / "ny.tvo", false},
        {"no path for the first", {}, out / "ny.tvo", false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<CNamedFile> targets{{"resultatfilen", c.first},
                                              {"XML-filen for energimerking", c.second}};
        EXPECT_EQ(files.FindReplaced(kRunNotStartedText, targets),
                  c.refused ? Refusal(targets[1], targets[0], kRunNotStartedText) : std::string());
    }
}

// The one backup beside a data file and every name of the copies set aside are the data file's.
TEST_F(ProtectedFilesTest, ADataFileBringsItsBackupAndEveryCopySetAside) {
    CProtectedFiles dataFiles;
    dataFiles.AddDataFile("databasefilen", data / "TERVAK.dat");
    const std::pair<const char*, bool> names[] = {
        {"TERVAK.dat", true},          {"TERVAK-forrige.dat", true}, {"TERVAK.dat.bak", true},
        {"TERVAK.dat.bak2", true},     {"TERVAK.dat.bak100", true},  {"TERVAK.dat.bak101", false},
        {"TERVAK-forrige.bak", false},
    };
    for (const auto& [name, refused] : names) {
        SCOPED_TRACE(name);
        const std::filesystem::path kept = data / name;
        Write(kept, {'D'});
        const std::string refusal = dataFiles.FindReplaced(kFileNotSavedText, CNamedFile{"XML-filen", kept});
        const std::string what =
            kept.filename() == "TERVAK.dat" ? "databasefilen" : "en sikkerhetskopi av databasefilen";
        EXPECT_EQ(refusal, refused ? Refusal({"XML-filen", kept}, {what, kept}) : std::string());
        std::filesystem::remove(kept);
    }
}

// Each data file is named where the settings put it: the user's own, the installed copies that
// stand in for the database and the climate file, the user-defined database only when named, and
// the municipality lists where they are read, in the user's data folder or the installed one.
TEST(ProgramDataFiles, AreWhereTheSettingsAndDataFoldersPutThem) {
    CTestContext test;
    const std::filesystem::path data = test.Paths().GetDataFolder();
    const std::filesystem::path installed = test.GetHome() / "share" / "TERVAK";
    const std::filesystem::path own = test.GetHome() / "egne";
    std::filesystem::create_directories(installed);
    std::filesystem::create_directories(own);
    test.UserSettings().WriteString("Files", "Expert File", (own / "verdier.xp").string());
    test.MachineSettings().WriteString("Files", "Climate File", "klima.dat");
    test.UserSettings().WriteString("Files", "User Def File", "egendefinert.dat");
    struct CCase {
        std::filesystem::path file;
        const char* what;
    };
    const CCase cases[] = {
        {data / "TERVAK.dat", "databasefilen"},
        {installed / "TERVAK.dat", "den installerte kopien av databasefilen"},
        {data / "klima.dat", "klimafilen"},
        {data / "klima-forrige.dat", "en sikkerhetskopi av klimafilen"},
        {installed / "klima.dat", "den installerte kopien av klimafilen"},
        {own / "verdier.xp", "ekspertverdifilen"},
        {own / "verdier.xp.bak7", "en sikkerhetskopi av ekspertverdifilen"},
        {data / "egendefinert.dat", "filen med egendefinerte verdier"},
        {data / "egendefinert-forrige.dat", "en sikkerhetskopi av filen med egendefinerte verdier"},
        {data / "kommunenr.xml", "kommunelisten"},
        {installed / "kommunenr2020.xml", "kommunelisten"},
    };
    for (const CCase& c : cases) {
        Write(c.file, {'F'});
    }
    const CProtectedFiles files = ProgramDataFiles(test.Context().Settings(), test.Paths());
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.file.string());
        const CNamedFile target{"PDF-filen", c.file};
        EXPECT_EQ(files.FindReplaced(kFileNotSavedText, target), Refusal(target, {c.what, c.file}));
    }
    for (const char* other : {"TERVAK.xp", "climate.dat"}) {
        Write(data / other, {'F'});
        EXPECT_EQ(files.FindReplaced(kFileNotSavedText, CNamedFile{"PDF-filen", data / other}), "")
            << other << " is no data file where the settings name others";
    }
    // The user's own list would be read before the installed one: its place is the list's too.
    const CNamedFile list{"PDF-filen", data / "kommunenr2020.xml"};
    Write(list.path, {'F'});
    EXPECT_EQ(files.FindReplaced(kFileNotSavedText, list), Refusal(list, {"kommunelisten", list.path}));
}

// With the data files only installed and the user's data folder empty, every place where the
// programs would read or save one of their files is refused: the data files in the user's folder
// and in every installed folder, their backups, both programs' settings files and the settings
// for all users, the main program's lock file, and the viewer's font file and logo as its
// settings name them.
TEST(ProgramFiles, AreTheirPlacesWhetherOrNotAFileIsThere) {
    CTestContext test;
    const std::filesystem::path data = test.Paths().GetDataFolder();
    const std::filesystem::path installed = test.GetHome() / "share" / "TERVAK";
    std::filesystem::create_directories(installed);
    for (const char* name : {"TERVAK.dat", "climate.dat", "kommunenr.xml", "kommunenr2020.xml"}) {
        Write(installed / name, {'I'});
    }
    CMemorySettings viewerUser;
    CMemorySettings viewerMachine;
    viewerUser.WriteString("Files", "Logo File", (test.GetHome() / "firma.png").string());
    const CProtectedFiles files =
        ProgramFiles(test.Context().Settings(), CLayeredSettings(viewerUser, viewerMachine), test.Paths());
    const std::filesystem::path settings = test.Paths().GetUserSettingsFile(SettingsFile::Main);
    struct CCase {
        std::filesystem::path place;
        const char* what;
    };
    const CCase cases[] = {
        {data / "TERVAK.dat", "databasefilen"},
        {data / "TERVAK-forrige.dat", "en sikkerhetskopi av databasefilen"},
        {data / "climate.dat", "klimafilen"},
        {data / "climate.dat.bak100", "en sikkerhetskopi av klimafilen"},
        {data / "TERVAK.xp", "ekspertverdifilen"},
        {data / "kommunenr.xml", "kommunelisten"},
        {data / "kommunenr2020.xml", "kommunelisten"},
        {settings, "innstillingsfilen"},
        {test.Paths().GetUserSettingsFile(SettingsFile::Viewer), "innstillingsfilen til resultatviseren"},
        {CDataPaths::GetMachineSettingsFile(), "innstillingsfilen for alle brukere"},
        {test.Paths().GetLockFolder() / "TERVAK.lock", "låsefilen til TERVAK"},
        {data / "TERVAK.fnt", "filen med skrifttypevalg"},
        {test.GetHome() / "firma.png", "logofilen"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.place.string());
        const CNamedFile target{"SVG-filen", c.place, &kSvgFileKind};
        // The machine's own settings for all users may be there.
        EXPECT_EQ(files.FindReplaced(kFileNotSavedText, target),
                  std::filesystem::exists(c.place)
                      ? Refusal(target, {c.what, c.place})
                      : "Filen lagres ikke: SVG-filen '" + c.place.string() + "' er stedet for " + c.what +
                            " '" + c.place.string() + "'. Velg et annet navn for SVG-filen.");
    }
    const std::pair<const char*, const char*> installedCopies[] = {
        {"TERVAK.dat", "den installerte kopien av databasefilen"},
        {"climate.dat", "den installerte kopien av klimafilen"},
        {"kommunenr.xml", "kommunelisten"},
        {"kommunenr2020.xml", "kommunelisten"},
    };
    for (const auto& [name, what] : installedCopies) {
        SCOPED_TRACE(name);
        const CNamedFile target{"SVG-filen", installed / name, &kSvgFileKind};
        EXPECT_EQ(files.FindReplaced(kFileNotSavedText, target), Refusal(target, {what, target.path}));
    }
    EXPECT_TRUE(std::filesystem::is_empty(data));
}

// The viewer and its tool read where the main program's settings put the data files.
TEST(ProgramDataFiles, AreReadFromTheMainProgramsSettingsFile) {
    CTestContext test;
    const std::filesystem::path climate = test.GetHome() / "klima" / "climate.dat";
    std::filesystem::create_directories(climate.parent_path());
    Write(climate, {'K'});
    const std::filesystem::path settings = test.Paths().GetUserSettingsFile(SettingsFile::Main);
    std::filesystem::create_directories(settings.parent_path());
    std::ofstream(settings) << "[Files]\nClimate File=" << climate.string() << "\n";
    const CNamedFile target{"SVG-filen", climate};
    EXPECT_EQ(ReadProgramFiles(test.Paths()).FindReplaced(kFileNotSavedText, target),
              Refusal(target, {"klimafilen", climate}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
