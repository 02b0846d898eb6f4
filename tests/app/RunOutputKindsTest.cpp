// A run's files replace only a file of their own kind, through the program's run host and its pages:
// the result and the hourly text file over a file of their kind and over an empty file are written,
// each of the three over a file of another kind is refused before the run starts and every file
// stays as it was. A project imported from XML, saved, closed and opened again runs its label with
// the certificate named as the XML it came from: refused, the XML kept. A link to nothing yet
// among a run's files is the file it names.
#include "evaluation/EnergyCertificate.h"
#include "evaluation/EnergyMark.h"
#include "model/ElementType.h"
#include "model/HourlyTextFile.h"
#include "pages/SimPropertyPage.h"
#include "platform/WithoutFilePrivileges.h"
#include "results/ResultFile.h"
#include "shell/CommandIds.h"
#include "simulation/YearSimulation.h"
#include "ui/SaveFailureText.h"
#include "ui/UserFileWrites.h"

#include "DatabaseSessionFixture.h"

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

const std::filesystem::path kExamples = std::filesystem::path(TERVAK_SOURCE_DIR) / "examples";

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// A file of each kind a run writes, as it begins, and a document of the user's.
const Bytes kResultStart = Text("\x17<TERVAK Output File v4>");
const Bytes kHourlyStart = Text("Tekstfil generert av TERVAK\r\nSimuleringsnavn:\tÅr\r\n");
const Bytes kDocument = Text("PK\x03\x04 tilbud.docx");

std::string OtherKind(const CNamedFile& target) {
    return "Kjøringen startes ikke: " + target.what + " '" + target.path.string() + "' finnes og er ikke " +
           std::string(target.kind->name) + "; filen ville blitt skrevet over. Velg et annet navn for " +
           target.what + ".";
}

class RunOutputKindsTest : public DatabaseSessionTest {
protected:
    // Starts `run` on the program's run host as its page's button does and steps it to its end;
    // false when it did not start.
    bool RunToEnd(CSimPage& run) {
        run.Start(app->GetRunHost());
        if (app->GetRunningSimulation() != &run) {
            return false;
        }
        test.Ui().Loop().ResetIdle();
        while (app->GetRunningSimulation() != nullptr) {
            test.Ui().Loop().RunIdle();
        }
        return true;
    }
    std::filesystem::path At(const char* name) const { return test.Home() / name; }
    std::string LastMessage() const {
        const std::vector<std::string> shown = test.Messages();
        return shown.empty() ? std::string() : shown.back();
    }
    static void Put(const std::filesystem::path& path, const Bytes& bytes) {
        std::filesystem::remove(path);
        WriteAll(path, bytes);
    }
};

// The year run writes its result and its hourly values: one run over a result file and an empty
// file, one over an empty file and an hourly text file. Over a document either file stops the run.
TEST_F(RunOutputKindsTest, AYearRunsFilesReplaceAnEmptyFileOrOneOfTheirKindAndNoOther) {
    ImportExample("to-soner.xml");
    auto& year = *ElementsOf<CYearSimulation>(ElementType::YearSim).front();
    year.SetOutputPath(At("aar.tvo").string());
    year.SetHourlyExport(1);
    year.SetHourlyTextPath(At("timer.txt").string());
    struct CCase {
        const char* what;
        Bytes result;
        Bytes hourly;
        bool written;
    };
    const CCase cases[] = {
        {"over a result file and an empty file", kResultStart, {}, true},
        {"over an empty file and an hourly text file", {}, kHourlyStart, true},
        {"the result over a document", kDocument, kHourlyStart, false},
        {"the hourly values over a document", kResultStart, kDocument, false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        Put(At("aar.tvo"), c.result);
        Put(At("timer.txt"), c.hourly);
        EXPECT_EQ(RunToEnd(year), c.written);
        if (!c.written) {
            const bool resultRefused = c.result == kDocument;
            EXPECT_EQ(LastMessage(),
                      OtherKind(resultRefused ? CNamedFile{"resultatfilen", At("aar.tvo"), &kResultFileKind}
                                              : CNamedFile{"tekstfilen med timeverdier", At("timer.txt"),
                                                           &kHourlyTextKind}));
            EXPECT_EQ(ReadAll(At("aar.tvo")), c.result);
            EXPECT_EQ(ReadAll(At("timer.txt")), c.hourly);
            continue;
        }
        const Bytes result = ReadAll(At("aar.tvo"));
        const Bytes hourly = ReadAll(At("timer.txt"));
        EXPECT_TRUE(IsOfKind(result, kResultFileKind) && result.size() > kResultStart.size());
        EXPECT_TRUE(IsOfKind(hourly, kHourlyTextKind) && hourly.size() > kHourlyStart.size());
    }
}

// The label's certificate over a file of another kind: the project XML of another project.
TEST_F(RunOutputKindsTest, TheCertificateIsRefusedOverAFileOfAnotherKind) {
    ImportExample("enebolig.xml");
    auto& label = *ElementsOf<CEnergyMark>(ElementType::EnergyMark).front();
    std::filesystem::copy_file(kExamples / "kontor.xml", At("kollega.xml"));
    const Bytes colleague = ReadAll(At("kollega.xml"));
    label.SetOutputPath(At("merke.tvo").string());
    CEnergyMarkValues values = label.GetValues();
    values.writeCertificate = 1;
    values.certificateFile = At("kollega.xml").string();
    label.SetValues(values);
    EXPECT_FALSE(RunToEnd(label));
    EXPECT_EQ(LastMessage(),
              OtherKind({"XML-filen for energimerking", At("kollega.xml"), &kCertificateFileKind}));
    EXPECT_EQ(ReadAll(At("kollega.xml")), colleague);
    EXPECT_FALSE(std::filesystem::exists(At("merke.tvo")));
}

// Imported from "kollega.xml", saved beside it as "kollega.tvi", closed and opened again: the
// project no longer knows where it came from, and its label, started from its page, names its
// certificate "kollega.xml". The file's kind keeps it.
TEST_F(RunOutputKindsTest, AReopenedImportedProjectsCertificateNeverReplacesTheXmlItCameFrom) {
    std::filesystem::copy_file(kExamples / "enebolig.xml", At("kollega.xml"));
    const Bytes source = ReadAll(At("kollega.xml"));
    test.FileDialogs().Answer(At("kollega.xml").string());
    ASSERT_TRUE(Run(kCmdImportXml));
    ASSERT_EQ(Document().GetImportedFrom(), At("kollega.xml").string());
    // Without the building's cadastral identification, which is not the concern here.
    for (CEnergyMark* label : ElementsOf<CEnergyMark>(ElementType::EnergyMark)) {
        CEnergyMarkValues values = label->GetValues();
        values.idInputGiven = 0;
        values.writeCertificate = 1;
        values.certificateFile = "kollega.xml";
        label->SetValues(values);
    }
    ASSERT_TRUE(Document().DoSave(At("kollega.tvi").string()));
    ASSERT_TRUE(Run(kCmdFileNew));
    test.FileDialogs().Answer(At("kollega.tvi").string());
    ASSERT_TRUE(Run(kCmdFileOpen));
    ASSERT_EQ(Document().GetPathName(), At("kollega.tvi").string());
    EXPECT_EQ(Document().GetImportedFrom(), "");
    Choose(*ElementsOf<CEnergyMark>(ElementType::EnergyMark).front());
    CUserDriver(test.Ui(), static_cast<CSimPropertyPage&>(View().GetPage(ElementType::EnergyMark)))
        .Click(SimPageControl::kStart);
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    EXPECT_EQ(LastMessage(),
              OtherKind({"XML-filen for energimerking", At("kollega.xml"), &kCertificateFileKind}));
    EXPECT_EQ(ReadAll(At("kollega.xml")), source);
}

// A result file no save could put in place, or that could not be written, stops the run before it
// starts, with the reason: a folder, a pipe, a link loop, a result file that may not be read (its
// kind unknown) or written, a folder that takes no new files. Tried as a user without file
// privileges, as the superuser may read and write all.
TEST_F(RunOutputKindsTest, AResultThatCouldNotBeWrittenStopsTheRunBeforeItStarts) {
    using std::filesystem::perms;
    ImportExample("to-soner.xml");
    auto& year = *ElementsOf<CYearSimulation>(ElementType::YearSim).front();
    const std::filesystem::path out = At("ut");
    std::filesystem::create_directories(out);
    for (std::filesystem::path level = out; level != test.Home().parent_path(); level = level.parent_path()) {
        std::filesystem::permissions(level, perms::others_exec, std::filesystem::perm_options::add);
    }
    std::filesystem::permissions(out, perms::others_all, std::filesystem::perm_options::add);
    std::filesystem::create_directory(out / "mappe.tvo");
    ::mkfifo((out / "ror.tvo").c_str(), 0666);
    std::filesystem::create_symlink("b.tvo", out / "a.tvo");
    std::filesystem::create_symlink("a.tvo", out / "b.tvo");
    for (const char* name : {"lukket.tvo", "skrivebeskyttet.tvo"}) {
        WriteAll(out / name, kResultStart);
    }
    std::filesystem::permissions(out / "lukket.tvo", perms::owner_write | perms::others_write);
    std::filesystem::permissions(out / "skrivebeskyttet.tvo", perms::owner_read | perms::others_read);
    std::filesystem::create_directory(out / "stengt");
    std::filesystem::permissions(out / "stengt", perms::owner_read | perms::owner_exec | perms::others_read |
                                                     perms::others_exec);
    struct CCase {
        std::filesystem::path path;
        std::string why; // after the path
    };
    const CCase cases[] = {
        {out / "mappe.tvo", "kan ikke skrives (det finnes en mappe med samme navn)"},
        {out / "ror.tvo", "kan ikke skrives (det finnes en enhet eller annen spesialfil med samme navn)"},
        {out / "a.tvo", "kan ikke skrives (filnavnet fører gjennom for mange symbolske lenker)"},
        {out / "lukket.tvo", "finnes, men kan ikke leses (du har ikke lesetillatelse), så det kan ikke sees "
                             "om den er en resultatfil"},
        {out / "skrivebeskyttet.tvo", "kan ikke skrives (du har ikke skrivetillatelse)"},
        {out / "stengt" / "aar.tvo", "kan ikke skrives (mappen er skrivebeskyttet)"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.path.string());
        year.SetOutputPath(c.path.string());
        {
            const CWithoutFilePrivileges unprivileged;
            EXPECT_FALSE(RunToEnd(year));
        }
        EXPECT_EQ(LastMessage(), "Kjøringen startes ikke: resultatfilen '" + c.path.string() + "' " + c.why +
                                     ". Velg et annet navn for resultatfilen.");
    }
    EXPECT_EQ(ReadAll(out / "skrivebeskyttet.tvo"), kResultStart);
    EXPECT_TRUE(std::filesystem::is_empty(out / "stengt"));
    EXPECT_TRUE(std::filesystem::is_empty(out / "mappe.tvo"));
}

// The place is checked again when the result is written: a link to where the expert values would
// be saved, put at the result's path while the run goes, is not followed. The run says why, and
// nothing lands there.
TEST_F(RunOutputKindsTest, ALinkPutAtTheResultWhileTheRunGoesIsNotFollowed) {
    ImportExample("to-soner.xml");
    auto& year = *ElementsOf<CYearSimulation>(ElementType::YearSim).front();
    const std::filesystem::path expert = test.Paths().GetDataFolder() / "TERVAK.xp";
    ASSERT_FALSE(std::filesystem::exists(expert));
    year.SetOutputPath(At("aar.tvo").string());
    year.Start(app->GetRunHost());
    ASSERT_EQ(app->GetRunningSimulation(), &year);
    std::filesystem::create_symlink(expert, At("aar.tvo"));
    test.Ui().Loop().ResetIdle();
    while (app->GetRunningSimulation() != nullptr) {
        test.Ui().Loop().RunIdle();
    }
    EXPECT_FALSE(std::filesystem::exists(expert));
    EXPECT_TRUE(std::filesystem::is_symlink(At("aar.tvo")));
    EXPECT_NE(LastMessage().find(SaveFailureReason(ESTALE)), std::string::npos) << LastMessage();
}

// `ln -s aar.tvo lenke`: the hourly text file named "lenke" is the result file the link names, as
// the save would follow the link to it; the run does not start and neither file is made.
TEST_F(RunOutputKindsTest, ALinkToNothingYetAmongARunsFilesIsTheFileItNames) {
    ImportExample("to-soner.xml");
    auto& year = *ElementsOf<CYearSimulation>(ElementType::YearSim).front();
    std::filesystem::create_symlink("aar.tvo", At("lenke"));
    year.SetOutputPath(At("aar.tvo").string());
    year.SetHourlyExport(1);
    year.SetHourlyTextPath(At("lenke").string());
    EXPECT_FALSE(RunToEnd(year));
    EXPECT_EQ(LastMessage(),
              "Kjøringen startes ikke: tekstfilen med timeverdier '" + At("lenke").string() +
                  "' er den samme filen som resultatfilen '" + At("aar.tvo").string() +
                  "', som ville blitt skrevet over. Velg et annet navn for tekstfilen med timeverdier.");
    EXPECT_FALSE(std::filesystem::exists(At("aar.tvo")));
    EXPECT_TRUE(std::filesystem::is_symlink(At("lenke")));
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
