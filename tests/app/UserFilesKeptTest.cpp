// No file the program writes at a path the user names replaces a file of the user's: every data
// file with its backups, the installed copy and the municipality lists, as the target of each of
// the program's writers (a run's result, certificate and hourly text file through the program's
// run host, "Lagre som", "Lagre som versjon 5.012 fil", the XML and txi exports and the climate
// editor's text export), the open project as the target of the exports, and the file an unsaved
// project was imported from as the target of the label's certificate through its run page, with
// and without the auto-save. Each is refused before anything is written, naming both files, and
// every file stays as it was. With the data files only installed and the user's data folder
// empty, as `cmake --install` leaves a new user, every place where the programs read or save their
// own files is refused to every writer all the same, whether a file is there or not.
#include "app/ProgramFlags.h"
#include "evaluation/EnergyMark.h"
#include "model/ElementType.h"
#include "model/Expert.h"
#include "pages/SimPropertyPage.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "reference/ClimateDatabaseDlg.h"
#include "reference/NewClimateDlg.h"
#include "shell/CommandIds.h"
#include "simulation/YearSimulation.h"
#include "ui/ProtectedFiles.h"

#include "EditingFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

const std::filesystem::path kExamples = std::filesystem::path(TERVAK_SOURCE_DIR) / "examples";

// The whole file; none for no file.
Bytes Content(const std::filesystem::path& path) {
    std::string error;
    return ReadFileBytes(path, std::size_t{64} << 20, error).value_or(Bytes{});
}

// "<lead>: <target> '<path>' er den samme filen som <file> '<path>', ..." as the check words it.
std::string Refusal(std::string_view lead, const CNamedFile& target, const CNamedFile& replaced) {
    return std::string(lead) + ": " + target.what + " '" + target.path.string() +
           "' er den samme filen som " + replaced.what + " '" + replaced.path.string() +
           "', som ville blitt skrevet over. Velg et annet navn for " + target.what + ".";
}

// The user's files beside the program's own data files, each with its own bytes.
std::vector<CNamedFile> UserFiles(const CAppTestContext& test) {
    const std::filesystem::path data = test.Paths().GetDataFolder();
    return {
        {"databasefilen", data / "TERVAK.dat"},
        {"klimafilen", data / "climate.dat"},
        {"ekspertverdifilen", data / "TERVAK.xp"},
        {"filen med egendefinerte verdier", data / "egne-verdier.dat"},
        {"kommunelisten", data / "kommunenr.xml"},
        {"kommunelisten", data / "kommunenr2020.xml"},
        {"en sikkerhetskopi av databasefilen", data / "TERVAK-forrige.dat"},
        {"en sikkerhetskopi av klimafilen", data / "climate.dat.bak3"},
        {"den installerte kopien av klimafilen", test.Home() / "share" / "TERVAK" / "climate.dat"},
    };
}

// The data files the program reads, the user-defined database its settings name, the
// municipality lists, a backup of the database, a copy set aside of the climate file and the
// installed copy of the climate file.
void WriteUserFiles(CAppTestContext& test) {
    test.WriteDataFiles();
    const std::filesystem::path data = test.Paths().GetDataFolder();
    CArchive expert;
    CExpert().Serialize(expert);
    WriteAll(data / "TERVAK.xp", expert.GetBytes());
    test.UserSettings().WriteString("Files", "User Def File", "egne-verdier.dat");
    WriteAll(data / "egne-verdier.dat", {'U', 'D'});
    for (const char* list : {"kommunenr.xml", "kommunenr2020.xml"}) {
        std::filesystem::copy_file(std::filesystem::path(TERVAK_SOURCE_DIR) / "data" / list, data / list);
    }
    std::filesystem::copy_file(data / "TERVAK.dat", data / "TERVAK-forrige.dat");
    WriteAll(data / "climate.dat.bak3", {'B', 'A', 'K'});
    std::filesystem::create_directories(test.Home() / "share" / "TERVAK");
    std::filesystem::copy_file(data / "climate.dat", test.Home() / "share" / "TERVAK" / "climate.dat");
}

// The program on the example house, which holds an energy label and a year run.
class UserFilesKeptTest : public EditingTest {
protected:
    explicit UserFilesKeptTest(void (*writeFiles)(CAppTestContext&) = &WriteUserFiles)
        : EditingTest(writeFiles) {
        for (const CNamedFile& file : files) {
            before[file.path] = Content(file.path);
        }
        EXPECT_TRUE(Document().ImportXml((kExamples / "enebolig.xml").string()));
        for (const auto& child : Project().GetChildren()) {
            if (auto* found = dynamic_cast<CEnergyMark*>(child.get())) {
                label = found;
            }
            if (auto* found = dynamic_cast<CYearSimulation*>(child.get())) {
                year = found;
            }
        }
        Document().SetModifiedFlag(false);
        shown = test.Messages().size();
    }

    // The last message is the refusal of `target` naming `file`, and every user's file is as it was.
    void ExpectRefused(std::string_view lead, const CNamedFile& target, const CNamedFile& file) {
        const std::vector<std::string> messages = test.Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), Refusal(lead, target, file));
        for (const CNamedFile& kept : files) {
            EXPECT_EQ(Content(kept.path), before.at(kept.path)) << kept.path;
        }
    }
    // Starts `run` on the program's run host as its page's button does: it must not start.
    void ExpectNoStart(CSimPage& run) {
        run.Start(app->GetRunHost());
        EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    }
    CUserDriver User() {
        return CUserDriver(test.Ui(),
                           static_cast<CSimPropertyPage&>(View().GetPage(ElementType::EnergyMark)));
    }

    const std::vector<CNamedFile> files = UserFiles(test);
    std::map<std::filesystem::path, Bytes> before;
    CEnergyMark* label = nullptr;
    CYearSimulation* year = nullptr;
    std::size_t shown = 0; // messages shown before the test's own
};

// The run's files on each of the user's files: the result file, the label's certificate and the
// year run's hourly text file.
TEST_F(UserFilesKeptTest, NoFileOfARunReplacesAUserFile) {
    const std::string fresh = (test.Home() / "ny.tvo").string();
    for (const CNamedFile& file : files) {
        SCOPED_TRACE(file.path.string());
        label->SetOutputPath(file.path.string());
        ExpectNoStart(*label);
        ExpectRefused(kRunNotStartedText, {"resultatfilen", file.path}, file);

        label->SetOutputPath(fresh);
        CEnergyMarkValues values = label->GetValues();
        values.certificateFile = file.path.string();
        label->SetValues(values);
        ExpectNoStart(*label);
        ExpectRefused(kRunNotStartedText, {"XML-filen for energimerking", file.path}, file);

        year->SetOutputPath(fresh);
        year->SetHourlyExport(1);
        year->SetHourlyTextPath(file.path.string());
        ExpectNoStart(*year);
        ExpectRefused(kRunNotStartedText, {"tekstfilen med timeverdier", file.path}, file);
    }
}

// A run's files are compared with one another and with the project's own file.
TEST_F(UserFilesKeptTest, NoFileOfARunReplacesTheProjectOrAnotherOfItsFiles) {
    const std::filesystem::path project = test.Home() / "hus.tvi";
    ASSERT_TRUE(Document().DoSave(project.string()));
    const Bytes saved = Content(project);
    label->SetOutputPath("hus.tvi");
    ExpectNoStart(*label);
    ExpectRefused(kRunNotStartedText, {"resultatfilen", project}, {"prosjektfilen", project});

    label->SetOutputPath("samme.tvo");
    CEnergyMarkValues values = label->GetValues();
    values.certificateFile = (test.Home() / "samme.tvo").string();
    label->SetValues(values);
    ExpectNoStart(*label);
    ExpectRefused(kRunNotStartedText, {"XML-filen for energimerking", test.Home() / "samme.tvo"},
                  {"resultatfilen", test.Home() / "samme.tvo"});

    year->SetOutputPath("aar.tvo");
    year->SetHourlyExport(1);
    year->SetHourlyTextPath("./aar.tvo");
    ExpectNoStart(*year);
    ExpectRefused(kRunNotStartedText, {"tekstfilen med timeverdier", test.Home() / "aar.tvo"},
                  {"resultatfilen", test.Home() / "aar.tvo"});
    EXPECT_EQ(Content(project), saved);
    EXPECT_FALSE(std::filesystem::exists(test.Home() / "samme.tvo"));
    EXPECT_FALSE(std::filesystem::exists(test.Home() / "aar.tvo"));
}

// "Lagre som", "Lagre som versjon 5.012 fil" and the two exports, each to every user's file, as
// the file dialog names it.
TEST_F(UserFilesKeptTest, NoSaveOrExportReplacesAUserFile) {
    struct CWriter {
        int command;
        const char* what;
    };
    const CWriter writers[] = {
        {kCmdFileSaveAs, "prosjektfilen"},
        {kCmdSaveAsVersion5, "prosjektfilen"},
        {kCmdExportXml, "XML-filen"},
        {kCmdExportVersion7, "txi-filen"},
    };
    for (const CWriter& writer : writers) {
        for (const CNamedFile& file : files) {
            SCOPED_TRACE(std::string(writer.what) + " " + file.path.string());
            test.FileDialogs().Answer(file.path.string());
            Run(writer.command);
            ExpectRefused(kFileNotSavedText, {writer.what, file.path}, file);
        }
    }
    EXPECT_TRUE(Document().GetPathName().empty());
}

// The exports never replace the project's own file, which "Lagre som" writes as its question
// allows; the climate editor's text export spares the user's files and the project as well.
TEST_F(UserFilesKeptTest, TheExportsNeverReplaceTheOpenProject) {
    const std::filesystem::path project = test.Home() / "hus.tvi";
    ASSERT_TRUE(Document().DoSave(project.string()));
    const Bytes saved = Content(project);
    for (const auto& [command, what] :
         {std::pair{kCmdExportXml, "XML-filen"}, {kCmdExportVersion7, "txi-filen"}}) {
        SCOPED_TRACE(what);
        test.FileDialogs().Answer(project.string());
        Run(command);
        ExpectRefused(kFileNotSavedText, {what, project}, {"prosjektfilen", project});
        EXPECT_EQ(Content(project), saved);
    }
    test.FileDialogs().Answer(project.string());
    EXPECT_TRUE(Run(kCmdFileSaveAs));
    EXPECT_EQ(Document().GetPathName(), project.string());
}

TEST_F(UserFilesKeptTest, TheClimateEditorsTextExportReplacesNoUserFileNorTheProject) {
    const std::filesystem::path project = test.Home() / "hus.tvi";
    ASSERT_TRUE(Document().DoSave(project.string()));
    std::vector<CNamedFile> spared = files;
    spared.push_back({"prosjektfilen", project});
    const Bytes saved = Content(project);
    test.Then([](CUserDriver& user) {
        user.SelectListItem(kClimateListId, 0);
        user.Click(kEditLocationId);
    });
    test.Then([&spared](CUserDriver& user) {
        for (const CNamedFile& file : spared) {
            user.Type(kTextFileNameId, file.path.string());
            user.Click(kTextExportId);
        }
        user.Click(IDCANCEL);
    });
    test.Then([](CUserDriver& user) { user.Click(IDCANCEL); });
    ASSERT_TRUE(Run(kCmdClimateDatabase));
    const std::vector<std::string> messages = test.Messages();
    ASSERT_EQ(messages.size(), shown + spared.size());
    for (std::size_t i = 0; i < spared.size(); ++i) {
        EXPECT_EQ(messages[shown + i],
                  Refusal(kFileNotSavedText, {"eksportfilen", spared[i].path}, spared[i]));
    }
    ExpectRefused(kFileNotSavedText, {"eksportfilen", project}, {"prosjektfilen", project});
    EXPECT_EQ(Content(project), saved);
}

// A project imported from "energimerke.xml" in the documents folder has no path: its label's
// certificate, named without a folder, lands there and would replace the file it came from.
TEST_F(UserFilesKeptTest, AnUnsavedImportedProjectsCertificateNeverReplacesTheFileItCameFrom) {
    const std::filesystem::path imported = test.Home() / "energimerke.xml";
    std::filesystem::copy_file(kExamples / "enebolig.xml", imported);
    const Bytes source = Content(imported);
    ASSERT_TRUE(Document().ImportXml(imported.string()));
    Document().SetModifiedFlag(false);
    for (const auto& child : Project().GetChildren()) {
        if (auto* found = dynamic_cast<CEnergyMark*>(child.get())) {
            Choose(*found);
        }
    }
    User().Click(SimPageControl::kStart);
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    ExpectRefused(kRunNotStartedText, {"XML-filen for energimerking", imported},
                  {"filen prosjektet er importert fra", imported});
    EXPECT_EQ(Content(imported), source);
}

// With the auto-save the project never saved is saved first, and its files go beside it: the
// check is made there, where the file it was imported from lies.
TEST_F(UserFilesKeptTest, TheAutoSavedImportedProjectsCertificateIsCheckedWhereTheSaveWentBeforeItStarts) {
    const std::filesystem::path folder = test.Home() / "prosjekter";
    std::filesystem::create_directories(folder);
    const std::filesystem::path imported = folder / "energimerke.xml";
    std::filesystem::copy_file(kExamples / "enebolig.xml", imported);
    const Bytes source = Content(imported);
    ASSERT_TRUE(Document().ImportXml(imported.string()));
    test.App().State<CProgramFlags>().autoSave = 1;
    for (const auto& child : Project().GetChildren()) {
        if (auto* found = dynamic_cast<CEnergyMark*>(child.get())) {
            Choose(*found);
        }
    }
    test.FileDialogs().Answer((folder / "hus.tvi").string());
    User().Click(SimPageControl::kStart);
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    EXPECT_EQ(Document().GetPathName(), (folder / "hus.tvi").string());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "hus.tvi"));
    ExpectRefused(kRunNotStartedText, {"XML-filen for energimerking", imported},
                  {"filen prosjektet er importert fra", imported});
    EXPECT_EQ(Content(imported), source);
    EXPECT_FALSE(std::filesystem::exists(folder / "energimerke.tvo"));
}

std::filesystem::path Installed(const CAppTestContext& test) {
    return test.Home() / "share" / "TERVAK";
}

// The program's data files written, then moved to the installed folder beside the municipality
// lists; the viewer's settings name its font file and logo.
void InstallDataFiles(CAppTestContext& test) {
    test.WriteDataFiles();
    for (const char* name : {"TERVAK.dat", "climate.dat"}) {
        std::filesystem::rename(test.Paths().GetDataFolder() / name, Installed(test) / name);
    }
    const std::filesystem::path viewer = test.Paths().GetUserSettingsFile(SettingsFile::Viewer);
    std::filesystem::create_directories(viewer.parent_path());
    std::ofstream(viewer) << "[Files]\nFont File=" << (test.Home() / "skrift.fnt").string()
                          << "\nLogo File=" << (test.Home() / "firma.png").string() << "\n";
}

class ProgramPlacesKeptTest : public UserFilesKeptTest {
protected:
    ProgramPlacesKeptTest() : UserFilesKeptTest(&InstallDataFiles) {}
};

TEST_F(ProgramPlacesKeptTest, NoWriterTakesAPlaceOfTheProgramsFilesWhereNoneIsYet) {
    std::map<std::filesystem::path, Bytes> installed;
    for (const auto& entry : std::filesystem::directory_iterator(Installed(test))) {
        installed[entry.path()] = ReadAll(entry.path());
    }
    const std::filesystem::path data = test.Paths().GetDataFolder();
    const std::filesystem::path config = test.Paths().GetUserSettingsFile(SettingsFile::Main).parent_path();
    struct CPlace {
        std::filesystem::path path;
        std::string what;
        bool fileThere;
    };
    const CPlace places[] = {
        {data / "TERVAK.dat", "databasefilen", false},
        {data / "TERVAK-forrige.dat", "en sikkerhetskopi av databasefilen", false},
        {data / "climate.dat", "klimafilen", false},
        {data / "climate.dat.bak2", "en sikkerhetskopi av klimafilen", false},
        {data / "TERVAK.xp", "ekspertverdifilen", false},
        {data / "kommunenr.xml", "kommunelisten", false},
        {data / "kommunenr2020.xml", "kommunelisten", false},
        {config / "TERVAK.conf", "innstillingsfilen", false},
        {config / "TERVAK Viewer.conf", "innstillingsfilen til resultatviseren", true},
        {test.Home() / "skrift.fnt", "filen med skrifttypevalg", false},
        {test.Home() / "firma.png", "logofilen", false},
        {Installed(test) / "TERVAK.dat", "den installerte kopien av databasefilen", true},
        {Installed(test) / "climate.dat", "den installerte kopien av klimafilen", true},
        {Installed(test) / "kommunenr2020.xml", "kommunelisten", true},
    };
    struct CWriter {
        const char* what;
        std::string_view lead;
        std::function<void(const std::filesystem::path&)> write;
    };
    const CWriter writers[] = {
        {"resultatfilen", kRunNotStartedText,
         [this](const std::filesystem::path& path) {
             label->SetOutputPath(path.string());
             ExpectNoStart(*label);
         }},
        {"XML-filen for energimerking", kRunNotStartedText,
         [this](const std::filesystem::path& path) {
             label->SetOutputPath((test.Home() / "merke.tvo").string());
             CEnergyMarkValues values = label->GetValues();
             values.writeCertificate = 1;
             values.certificateFile = path.string();
             label->SetValues(values);
             ExpectNoStart(*label);
         }},
        {"tekstfilen med timeverdier", kRunNotStartedText,
         [this](const std::filesystem::path& path) {
             year->SetOutputPath((test.Home() / "aar.tvo").string());
             year->SetHourlyExport(1);
             year->SetHourlyTextPath(path.string());
             ExpectNoStart(*year);
         }},
    };
    const std::pair<int, const char*> commands[] = {{kCmdFileSaveAs, "prosjektfilen"},
                                                    {kCmdSaveAsVersion5, "prosjektfilen"},
                                                    {kCmdExportXml, "XML-filen"},
                                                    {kCmdExportVersion7, "txi-filen"}};
    const auto expect = [this](std::string_view lead, const std::string& what, const CPlace& place) {
        const std::string taken = place.fileThere ? "' er den samme filen som " : "' er stedet for ";
        const std::string after = place.fileThere ? "', som ville blitt skrevet over." : "'.";
        ASSERT_FALSE(test.Messages().empty());
        EXPECT_EQ(test.Messages().back(), std::string(lead) + ": " + what + " '" + place.path.string() +
                                              taken + place.what + " '" + place.path.string() + after +
                                              " Velg et annet navn for " + what + ".");
    };
    for (const CPlace& place : places) {
        SCOPED_TRACE(place.path.string());
        for (const CWriter& writer : writers) {
            SCOPED_TRACE(writer.what);
            writer.write(place.path);
            expect(writer.lead, writer.what, place);
        }
        for (const auto& [command, what] : commands) {
            SCOPED_TRACE(what);
            test.FileDialogs().Answer(place.path.string());
            Run(command);
            expect(kFileNotSavedText, what, place);
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(data));
    EXPECT_FALSE(std::filesystem::exists(config / "TERVAK.conf"));
    for (const char* made : {"skrift.fnt", "firma.png", "merke.tvo", "aar.tvo"}) {
        EXPECT_FALSE(std::filesystem::exists(test.Home() / made)) << made;
    }
    for (const auto& [path, bytes] : installed) {
        EXPECT_EQ(ReadAll(path), bytes) << path;
    }
    EXPECT_TRUE(Document().GetPathName().empty());
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
