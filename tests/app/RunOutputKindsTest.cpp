// A run's files replace only a file of their own kind, through the program's run host and its pages:
// the result and the hourly text file over a file of their kind and over an empty file are written,
// each of the three over a file of another kind is refused before the run starts and every file
// stays as it was. A project imported from XML, saved, closed and opened again runs its label with
// the certificate named as the XML it came from: refused, the XML kept. A link to nothing yet
// among a run's files is the file it names.
#include "evaluation/EnergyMark.h"
#include "model/ElementType.h"
#include "pages/SimPropertyPage.h"
#include "shell/CommandIds.h"
#include "simulation/YearSimulation.h"
#include "ui/UserFileWrites.h"

#include "DatabaseSessionFixture.h"

#include <filesystem>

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
           std::string(FileKindName(*target.kind)) +
           "; filen ville blitt skrevet over. Velg et annet navn for " + target.what + ".";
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
                      OtherKind(resultRefused ? CNamedFile{"resultatfilen", At("aar.tvo"), FileKind::Result}
                                              : CNamedFile{"tekstfilen med timeverdier", At("timer.txt"),
                                                           FileKind::HourlyText}));
            EXPECT_EQ(ReadAll(At("aar.tvo")), c.result);
            EXPECT_EQ(ReadAll(At("timer.txt")), c.hourly);
            continue;
        }
        const Bytes result = ReadAll(At("aar.tvo"));
        const Bytes hourly = ReadAll(At("timer.txt"));
        EXPECT_TRUE(IsOfKind(result, FileKind::Result) && result.size() > kResultStart.size());
        EXPECT_TRUE(IsOfKind(hourly, FileKind::HourlyText) && hourly.size() > kHourlyStart.size());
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
              OtherKind({"XML-filen for energimerking", At("kollega.xml"), FileKind::Certificate}));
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
              OtherKind({"XML-filen for energimerking", At("kollega.xml"), FileKind::Certificate}));
    EXPECT_EQ(ReadAll(At("kollega.xml")), source);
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
