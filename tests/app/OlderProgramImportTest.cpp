// The input files of the two older programs: a file built here from the records the elements
// read, imported through the commands with their file dialogs and notice; files of another
// kind, damaged files and ids that collide.
#include "model/OlderProgramImport.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "model/ElementType.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "reference/NewClimate.h"
#include "simulation/OlderRunRecords.h"
#include "simulation/SummerSim.h"
#include "simulation/WinterSim.h"
#include "ui/HlpDlg.h"

#include "AppTestContext.h"
#include "FakeViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

// Looks at direct children and returns the first of the type, or null when there is none, so
// callers must check the result before using it.
const CInputPage* FirstChildOfType(const CInputPage& parent, int type) {
    for (const auto& child : parent.GetChildren()) {
        if (child->GetType() == type) {
            return child.get();
        }
    }
    return nullptr;
}

constexpr int kImportBrelk = 32849;
constexpr int kImportKlarnevik = 32871;

// The same text answers a wrong version, a file of the other program and an empty file.
constexpr const char* kNotBrelkFile = "Ukjent filtype (kan bare importere inndatafiler fra BRELK v. 2)";

// An element record of an older program under the class name the project's list holds it by.
class CStoredRecord : public CObject {
public:
    // The class description is held by reference and must outlive the record; the two used here
    // are constants at namespace scope.
    CStoredRecord(const CRuntimeClass& runtimeClass, Bytes bytes)
        : runtimeClass(runtimeClass), bytes(std::move(bytes)) {}
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    // Writes the prepared bytes as they are, with no length in front, so the reader has to take
    // exactly as many as the record holds.
    void Serialize(CArchive& ar) override { ar.WriteRaw(bytes.data(), bytes.size()); }

private:
    const CRuntimeClass& runtimeClass;
    Bytes bytes;
};

// These descriptions carry the class names the reader looks up, while the contents come from
// CStoredRecord. That way the file can hold the old record layout instead of what today's CClimate
// and CZone would write.
const CRuntimeClass kClimateRecord{"CClimate", 1, &CObject::runtimeClass, nullptr};
const CRuntimeClass kZoneRecord{"CZone", 1, &CObject::runtimeClass, nullptr};

struct CZoneRecord {
    std::string name;
    // The id as the file stores it; the import makes it one higher, so 4 becomes 5.
    std::int32_t id = 0;
};

// What the tests vary of an older program's input file.
struct COlderFile {
    // A BRELK file opens with a number and a version text. A Klarnevik file has neither and begins
    // directly with the run records.
    bool brelkHeader = true;
    std::vector<CZoneRecord> zones{{"Stue", 4}};
    // The file's own counter for new ids. It may lag behind the zones' ids, which the import has
    // to cope with.
    std::int32_t nextId = 5;
    std::size_t dayRecords = 0; // in the winter day's record

    // The order of the writes is the file format: header, run records, expert values, the project
    // with its list of elements, person and comment, and last the counters. Nothing in the file
    // names its fields, so a value moved or left out shifts everything after it.
    Bytes Write() const {
        CArchive ar;
        if (brelkHeader) {
            ar << std::int32_t{2} << "BRELK Version 2.0 Input File";
        }
        WriteRunRecords(ar);
        // Writes 0.01 up to 0.11, so each value tells its position: the ninth is 0.09, which the
        // import test expects as the air velocity.
        for (int i = 1; i <= 11; ++i) {
            ar << static_cast<float>(i) / 100.0f; // expert values, the ninth (air velocity) in its range
        }
        ar << "Enebolig" << std::int32_t{0};
        // The climate counts as an element too and comes first: with one zone the count is 2.
        ar.WriteCount(1 + zones.size());
        const CStoredRecord climate(kClimateRecord, ClimateRecord());
        ar.WriteObject(&climate);
        for (const CZoneRecord& zone : zones) {
            const CStoredRecord record(kZoneRecord, ZoneRecord(zone));
            ar.WriteObject(&record);
        }
        ar << "Per"
           << "Fra BRELK";
        // The last twelve bytes of the file, with the id counter in the middle. Cutting one byte
        // here gives a file that is whole except for its end.
        ar << std::int32_t{3} << nextId << std::int32_t{0};
        return ar.GetBytes();
    }

    // The two design days differ in day and mean temperature, 180 with 19 and 20 with -18, so the
    // test can tell that the summer and winter records were not swapped. The remaining records
    // must be read past to reach the expert values.
    void WriteRunRecords(CArchive& ar) const {
        WriteDesignDay(ar, 180, 19.0f, 0);
        WriteDesignDay(ar, 20, -18.0f, dayRecords);
        ar << std::int32_t{0} << "År" << std::int32_t{1} << "Årssimulering";
        ar << std::int32_t{0} << "Produktivitet" << 1.0f << 2.0f << 3.0f << 4.0f << std::int32_t{5};
        ar << std::int32_t{0} << "Egendefinert";
        for (int i = 0; i < 4; ++i) {
            ar.WriteCount(1);
            ar << std::uint8_t{7};
        }
        ar << std::int32_t{1} << std::int32_t{2} << std::int32_t{3} << std::int32_t{4};
    }

    // Writes one design-day record, the same layout for summer and winter. The day of the year and
    // the mean temperature are what the import test reads back from the runs.
    static void WriteDesignDay(CArchive& ar, std::int32_t dayOfYear, float meanTemperature,
                               std::size_t days) {
        ar << std::int32_t{0} << "Dimensjonerende" << dayOfYear << std::int32_t{0} << std::int32_t{0}
           << std::int32_t{2} << std::int32_t{0} << std::int32_t{0};
        ar << 0.8f << 0.0f << 0.0f << 0.2f << meanTemperature << 4.0f << 370.0f << 3.0f << std::int32_t{0};
        CTime maxTime = CTime::FromLocal(1995, 7, 1, 15, 0, 0);
        SerializeTime(ar, maxTime);
        ar << std::int32_t{0} << std::int32_t{0};
        // A block of fixed size written raw, without a count, so the reader must know its 100
        // bytes to find the day count after it.
        const Bytes reserved(100, 0);
        ar.WriteRaw(reserved.data(), reserved.size());
        // Only the count is written, no day records follow it. Zero is the normal case; with 1 the
        // import must report the file as damaged.
        ar.WriteCount(days);
    }

    // The climate element: name, id, no children, then the hourly location record of "Bergen".
    static Bytes ClimateRecord() {
        CArchive ar;
        ar << "Klima fra fil" << std::int32_t{0};
        ar.WriteCount(0);
        ar << std::int32_t{1} << "Bergen";
        // The number of values is fixed by the layout: 30 + 87600 + 480 = 88110 floats of four
        // bytes. One too few or too many would put the zone that follows out of step.
        for (int i = 0; i < 2 + 28 + 365 * 24 * 10 + 2 * 24 * 10; ++i) {
            ar << 1.5f;
        }
        return ar.GetBytes();
    }

    // A zone of 40 m² with an infiltration of 0.21 1/h and its own operating days.
    static Bytes ZoneRecord(const CZoneRecord& zone) {
        // The infiltration of 0.21 comes out of the import as an N50 leakage of 3.0, since 3.0 ×
        // 0.07 = 0.21. The floor area of 40 is taken over unchanged.
        CArchive ar;
        ar << zone.name << zone.id;
        ar.WriteCount(0);
        ar << 0.21f << 120.0f << 40.0f << 5.0f << std::int32_t{1} << std::int32_t{0} << 20.0f;
        ar << std::int32_t{7} << 1.0f << 2.0f << 3.0f << std::int32_t{1};
        for (int month = 0; month < 12; ++month) {
            ar << std::uint32_t{0x1u};
        }
        ar << "Møbler" << 9.0f << "Annet" << 4.0f << 5.0f << "Kontortid";
        for (int month = 0; month < 12; ++month) {
            ar << std::uint32_t{0x60u};
        }
        return ar.GetBytes();
    }
};

class OlderProgramImportTest : public ::testing::Test {
protected:
    OlderProgramImportTest() {
        test.WriteDataFiles();
        app = StartApp(test);
    }

    CTERVAKDoc& Document() { return DocumentOf(*app); }
    std::filesystem::path PathOf(const char* name) const { return test.Home() / name; }
    // Must be false after every import, whether it succeeded or failed, as the state belongs to
    // the program and lives on past the single import.
    bool Importing() { return test.App().State<COlderProgramImport>().IsImporting(); }

    // Declared before the program, so it is destroyed after it: the program runs on this context's
    // files, dialogs and messages until its end.
    CAppTestContext test;
    std::unique_ptr<CTERVAKApp> app;
};

// Each program's command: its file dialog, the question about the open project (no backup is
// offered), the project with its notes, the two design-day records, then the notice.
TEST_F(OlderProgramImportTest, AFileOfEitherProgramImportsWithItsNotesAndTheNotice) {
    CTERVAKDoc& document = Document();
    CFakeInputView input;
    CFakeTreeView tree;
    document.AddView(input);
    document.AddView(tree);
    std::filesystem::create_directories(app->GetTempFolder());
    // A backup lying in the temporary folder, which the import must neither offer nor delete; it
    // is looked for again after the loop.
    WriteAll(app->GetTempFolder() / "Annet.MBK", Bytes{'x'});
    struct Case {
        int command;
        bool brelkHeader;
        const char* extension;
        const char* filter;
    };
    const Case cases[] = {
        {kImportBrelk, true, "bri", "BRELK inndatafiler (*.bri)|*.bri||"},
        {kImportKlarnevik, false, "kli", "Klarnevik inndatafil (*.kli)|*.kli||"},
    };
    // Both imports go into the same document, the second replacing the project the first one made.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        const std::filesystem::path path = PathOf(c.brelkHeader ? "hus.bri" : "hus.kli");
        COlderFile file;
        file.brelkHeader = c.brelkHeader;
        WriteAll(path, file.Write());
        // Without the flag there would be no question about saving, and the queued No would be
        // left over for a later one.
        document.SetModifiedFlag();
        const std::size_t messages = test.Messages().size();
        test.MessageBox().QueueAnswer(MessageAnswer::No);
        test.FileDialogs().Answer(path.string());
        // Queued before the command, because the notice is modal and the command returns when it
        // is closed. The step checks that the window is the help notice, then closes it.
        test.Then([](CUserDriver& user) {
            EXPECT_EQ(user.Root().GetWindowText(), "Importering fullført");
            const auto* notice = dynamic_cast<const CHlpDlg*>(&user.Root());
            ASSERT_NE(notice, nullptr);
            EXPECT_TRUE(notice->GetHelpPath().ends_with("::/html/import.htm"));
            user.Click(IDOK);
        });
        app->OnCmdMsg(c.command, CmdMode::Execute, nullptr);
        // Nothing left to do proves that the notice did appear; otherwise the checks inside the
        // step would have been skipped unnoticed.
        EXPECT_EQ(test.PendingSteps(), 0u);
        const CFileDialogRequest& request = test.FileDialogs().GetRequests().back();
        EXPECT_TRUE(request.open);
        EXPECT_EQ(request.defaultExtension, c.extension);
        EXPECT_EQ(request.filter, c.filter);
        EXPECT_EQ(request.flags, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
        std::vector<std::string> shown = test.Messages();
        // Drops the messages from before this import, so the comparison shows that the question
        // about saving was the only one.
        shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(messages));
        EXPECT_EQ(shown, std::vector<std::string>{"Lagre forandringer i NyFil?"});

        const CProject& project = *document.GetProject();
        EXPECT_EQ(project.GetNameText(), "Enebolig");
        EXPECT_EQ(project.GetPerson(), "Per");
        // The note is added after the file's own comment on a new line. The climate below has no
        // comment of its own, so its text starts with the line break.
        EXPECT_EQ(project.GetComment(),
                  "Fra BRELK\r\n<Importmelding: Bygningskategori er satt til standardvalg>");
        EXPECT_EQ(project.GetBuildingType(), 0);
        CClimate& climate = *document.GetClimate();
        EXPECT_EQ(climate.GetNameText(), "Klima fra fil");
        ASSERT_NE(climate.GetClimateData(), nullptr);
        EXPECT_EQ(climate.GetClimateData()->GetName(), "Bergen");
        EXPECT_EQ(climate.GetComment(),
                  "\r\n<Importmelding: Klimadata er konvertert til timebaserte verdier>");
        const std::vector<CZone*> zones = ZonesOf(document);
        ASSERT_EQ(zones.size(), 1u);
        EXPECT_EQ(zones[0]->GetNameText(), "Stue");
        EXPECT_EQ(zones[0]->GetId(), 5); // one past its stored id
        EXPECT_EQ(zones[0]->GetValues().floorArea, 40.0f);
        // Compared with a tolerance, as 0.21 divided by 0.07 is not exact in floats.
        EXPECT_NEAR(zones[0]->GetValues().leakageN50, 3.0f, 1e-5f);
        EXPECT_EQ(zones[0]->GetDocument(), &document);
        EXPECT_EQ(document.GetExpert().Get(ExpertValue::AirVelocity), 0.09f);
        // Not every expert value comes from the file: the solar share keeps the program's own
        // value.
        EXPECT_EQ(document.GetExpert().Get(ExpertValue::SolarShare),
                  app->GetExpert().Get(ExpertValue::SolarShare));

        // The file's design-day records became the project's two design-day runs.
        const auto* summer =
            dynamic_cast<const CSummerSim*>(FirstChildOfType(project, ElementType::SummerSim));
        const auto* winter =
            dynamic_cast<const CWinterSim*>(FirstChildOfType(project, ElementType::WinterSim));
        ASSERT_NE(summer, nullptr);
        ASSERT_NE(winter, nullptr);
        EXPECT_EQ(summer->GetDayOfYear(), 180);
        EXPECT_EQ(winter->GetDayOfYear(), 20);
        // A run stores the lowest and highest temperature, not the mean, so the mean in the file
        // is checked as the midpoint between them.
        EXPECT_FLOAT_EQ((summer->GetOwnMinTemp() + summer->GetOwnMaxTemp()) / 2.0f, 19.0f);
        EXPECT_FLOAT_EQ((winter->GetOwnMinTemp() + winter->GetOwnMaxTemp()) / 2.0f, -18.0f);
        EXPECT_NE(summer->GetComment().find("sommerforhold"), std::string::npos);
        EXPECT_NE(winter->GetComment().find("vinterforhold"), std::string::npos);

        // The import does not give the document the file's name: it stays a new, unsaved project.
        EXPECT_EQ(document.GetTitle(), "NyFil");
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(input.shown, &climate);
        EXPECT_EQ(tree.log.back(), "select Klimadata#0");
        EXPECT_FALSE(Importing());

        // The file it came from is kept from the project's runs.
        EXPECT_EQ(document.GetImportedFrom(), path.string());
        const std::size_t shownBefore = test.Messages().size();
        CWinterSim* run = nullptr;
        // Keeps the first winter run found; the pointer must not be const, since the run is
        // changed and started below.
        for (const auto& child : document.GetProject()->GetChildren()) {
            run = run != nullptr ? run : dynamic_cast<CWinterSim*>(child.get());
        }
        ASSERT_NE(run, nullptr);
        // Points the run's output at the imported file itself. Start() must refuse with one
        // message and register no run, or the results would overwrite the source of the project.
        run->SetOutputPath(path.string());
        run->Start(app->GetRunHost());
        EXPECT_EQ(app->GetRunningSimulation(), nullptr);
        ASSERT_EQ(test.Messages().size(), shownBefore + 1);
        EXPECT_EQ(test.Messages().back(),
                  "Kjøringen startes ikke: resultatfilen '" + path.string() +
                      "' er den samme filen som filen prosjektet er importert fra '" + path.string() +
                      "', som ville blitt skrevet over. Velg et annet navn for resultatfilen.");
    }
    EXPECT_TRUE(std::filesystem::exists(app->GetTempFolder() / "Annet.MBK"));
    // The two views are locals and the document outlives them, so they have to be taken out before
    // the test returns.
    document.RemoveView(input);
    document.RemoveView(tree);
}

// Only the message: no question, no notice, the open project as it was.
TEST_F(OlderProgramImportTest, AFileThatIsNotOfTheProgramChangesNothing) {
    CTERVAKDoc& document = Document();
    document.SetModifiedFlag();
    const CProject* project = document.GetProject();
    COlderFile klarnevik;
    klarnevik.brelkHeader = false;
    Bytes otherVersion = COlderFile{}.Write();
    // Turns "Version 2.0" into "Version 3.0". The number in front of the text is stored as the
    // byte value 2, not the character '2', so it stays as it was and the text alone makes the file
    // foreign.
    std::replace(otherVersion.begin(), otherVersion.begin() + 40, std::uint8_t{'2'}, std::uint8_t{'3'});
    struct Case {
        const char* name;
        int command;
        std::optional<Bytes> bytes; // none: no file
        const char* message;
    };
    const Case cases[] = {
        {"another version", kImportBrelk, otherVersion, kNotBrelkFile},
        {"a file of the other program", kImportBrelk, klarnevik.Write(), kNotBrelkFile},
        {"empty", kImportBrelk, Bytes{}, kNotBrelkFile},
        {"missing", kImportBrelk, std::nullopt, "Klarer ikke å åpne filen som skal importeres."},
        {"missing", kImportKlarnevik, std::nullopt, "Klarer ikke å åpne filen som skal importeres."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = PathOf("inn.bri");
        // All cases share one path, so the file of the case before must go, or "missing" would
        // find it.
        std::filesystem::remove(path);
        if (c.bytes) {
            WriteAll(path, *c.bytes);
        }
        const std::size_t messages = test.Messages().size();
        test.FileDialogs().Answer(path.string());
        app->OnCmdMsg(c.command, CmdMode::Execute, nullptr);
        // Exactly one message although the document is modified: the file is turned down before
        // the question about saving is asked, which is why no answer is queued.
        ASSERT_EQ(test.Messages().size(), messages + 1);
        EXPECT_EQ(test.Messages().back(), c.message);
        // The same pointer, so the project was not even replaced by an equal one.
        EXPECT_EQ(document.GetProject(), project);
        EXPECT_TRUE(document.IsModified());
    }
}

// A file whose header is right and whose body is cut or damaged, imported through the command
// over an open project with a zone: after the question, a message that names the file and where
// reading stopped, and the open project as it was; the import's state goes with it.
TEST_F(OlderProgramImportTest, ADamagedFileLeavesTheOpenProjectAsItWas) {
    CTERVAKDoc& document = Document();
    const Bytes whole = COlderFile{}.Write();
    const std::string_view zoneName = "\x04Stue";
    // Finds the zone's name with its length byte in front and goes 20 bytes on: past the five
    // bytes of the name and the four of the id, into the zone's numbers.
    const auto inZone = std::search(whole.begin(), whole.end(), zoneName.begin(), zoneName.end()) + 20;
    COlderFile withDayRecord;
    withDayRecord.dayRecords = 1;
    COlderFile lastId;
    // The import raises each id by one, which the highest 32-bit number does not allow.
    lastId.zones = {{"Stue", std::numeric_limits<std::int32_t>::max()}};
    COlderFile pastLastId;
    // Here the raised id still fits, as the highest number there is, but the counter would need
    // one beyond it.
    pastLastId.zones = {{"Stue", std::numeric_limits<std::int32_t>::max() - 1}};
    // The first 40 bytes keep the 33-byte header intact, and the size stays that of the whole
    // file. The import therefore gets past the header and stops at the contents, not at the end of
    // the file.
    Bytes garbage(whole.begin(), whole.begin() + 40);
    garbage.resize(whole.size(), 0xFF);
    // Klarnevik files have no header to check, so the text is read as records: "Dett" as a number,
    // then "e", byte value 101, as the length of a name. With 20 bytes left the file ends too
    // early, hence the message about a cut file.
    const std::string text = "Dette er ingen inndatafil";
    // Both texts stop before the byte position, which is left unchecked; the comparison below is
    // of the beginning of the message.
    constexpr const char* kCut = "filen slutter før alt er lest (ved byte ";
    constexpr const char* kDamaged = "filen er skadet ved byte ";
    struct Case {
        const char* name;
        int command;
        Bytes bytes;
        const char* why;
    };
    const Case cases[] = {
        {"cut in the zone", kImportBrelk, Bytes(whole.begin(), inZone), kCut},
        {"cut in the counters", kImportBrelk, Bytes(whole.begin(), whole.end() - 1), kCut},
        {"garbage after the header", kImportBrelk, garbage, kDamaged},
        {"a day record", kImportBrelk, withDayRecord.Write(), kDamaged},
        {"an id that cannot be increased", kImportBrelk, lastId.Write(), kDamaged},
        {"no id left for the counter", kImportBrelk, pastLastId.Write(), kDamaged},
        {"text", kImportKlarnevik, Bytes(text.begin(), text.end()), kCut},
    };
    // A sound import gives the open project its zone. The new name sets it apart from "Enebolig"
    // in the damaged files, so a project partly taken from one of them would show.
    ASSERT_TRUE(document.ImportOlderProgramBytes(whole, CTERVAKDoc::OlderProgram::Brelk, "hus.bri"));
    document.GetProject()->SetName("Åpent prosjekt");
    const CProject* project = document.GetProject();
    CZone* zone = ZonesOf(document).at(0);
    const std::filesystem::path path = PathOf("skadet.bri");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, so that the question comes and uses up the No queued below.
        document.SetModifiedFlag();
        WriteAll(path, c.bytes);
        test.FileDialogs().Answer(path.string());
        test.MessageBox().QueueAnswer(MessageAnswer::No);
        app->OnCmdMsg(c.command, CmdMode::Execute, nullptr);
        ASSERT_FALSE(test.Messages().empty());
        const std::string expected = "Kan ikke importere '" + path.string() + "': " + c.why;
        EXPECT_TRUE(test.Messages().back().starts_with(expected)) << test.Messages().back();
        EXPECT_EQ(document.GetProject(), project);
        EXPECT_EQ(document.GetProject()->GetNameText(), "Åpent prosjekt");
        // Compares the pointer, so a zone read from the damaged file would be noticed even with
        // the same name.
        EXPECT_EQ(ZonesOf(document), std::vector<CZone*>{zone});
        EXPECT_TRUE(document.IsModified());
        EXPECT_FALSE(Importing());
        EXPECT_TRUE(test.App().State<COlderProgramImport>().replacements.empty());
    }
}

// The new project holds ids 0 and 1; the file's ids, one higher, meet them and each other, and
// its counter lags behind them.
TEST_F(OlderProgramImportTest, IdsThatMeetTakeNewOnesPastEveryId) {
    CTERVAKDoc& document = Document();
    COlderFile file;
    file.zones = {{"Stue", 0}, {"Bad", 5}, {"Gang", 5}};
    file.nextId = 3;
    file.brelkHeader = false;
    ASSERT_TRUE(
        document.ImportOlderProgramBytes(file.Write(), CTERVAKDoc::OlderProgram::Klarnevik, "inn.kli"));
    const std::vector<CZone*> zones = ZonesOf(document);
    ASSERT_EQ(zones.size(), 3u);
    // Raised by one, the stored 0, 5 and 5 become 1, 6 and 6. "Bad" keeps 6. "Stue" meets the new
    // project's 1 and takes 7, one past the highest; "Gang" meets "Bad" and takes 8.
    EXPECT_EQ(zones[0]->GetId(), 7);
    EXPECT_EQ(zones[1]->GetId(), 6);
    EXPECT_EQ(zones[2]->GetId(), 8);
    // The file's two design-day runs took ids 9 and 10.
    EXPECT_EQ(document.NewElementId(), 11);
    EXPECT_TRUE(HasUniqueIds(document));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
