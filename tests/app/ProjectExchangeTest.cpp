// The project exchange: project XML in and out, the version-7 export, zones from another project
// file, their commands, file dialogs and messages, and what a failure leaves.
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "model/Zone.h"
#include "reference/ClimateList.h"

#include "AppTestContext.h"
#include "FakeViews.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

using namespace app_test;

constexpr int kAddZonesFromFile = 32875;
constexpr int kImportXml = 32889;
constexpr int kExportXml = 32901;
constexpr int kExportVersion7 = 32918;

std::string TextOf(const std::filesystem::path& path) {
    const Bytes bytes = ReadAll(path);
    return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
    WriteAll(path, Bytes(text.begin(), text.end()));
}

// The zones of the document's project.
std::vector<CZone*> ZonesOf(const CTERVAKDoc& document) {
    std::vector<CInputPage*> found;
    document.GetProject()->GetZones(found);
    std::vector<CZone*> zones;
    for (CInputPage* zone : found) {
        zones.push_back(static_cast<CZone*>(zone));
    }
    return zones;
}

std::vector<std::string> ZoneNames(const CTERVAKDoc& document) {
    std::vector<std::string> names;
    for (const CZone* zone : ZonesOf(document)) {
        names.push_back(zone->GetNameText());
    }
    return names;
}

// Every id of the document's two trees, in tree order.
void CollectIds(const CInputPage& element, std::vector<int>& ids) {
    ids.push_back(element.GetId());
    for (const auto& child : element.GetChildren()) {
        CollectIds(*child, ids);
    }
}

std::vector<int> IdsOf(CTERVAKDoc& document) {
    std::vector<int> ids;
    CollectIds(*document.GetClimate(), ids);
    CollectIds(*document.GetProject(), ids);
    return ids;
}

class ProjectExchangeTest : public ::testing::Test {
protected:
    ProjectExchangeTest() {
        test.WriteDataFiles();
        test.UserSettings().SetString("Settings", "User Name", "Kari Nordmann");
        test.UserSettings().SetString("Settings", "Company Name", "Ulvetrakt");
        app = StartApp(test);
    }

    CTERVAKDoc& Document() { return DocumentOf(*app); }
    std::filesystem::path PathOf(const char* name) const { return test.Home() / name; }

    // A project of every kind of element there is, with values off their defaults: two zones,
    // one with thermal bridges, the climate location "Bergen", changed expert values and
    // documentation texts.
    void BuildProject() {
        CTERVAKDoc& document = Document();
        CProject& project = *document.GetProject();
        project.SetName("Rekkehus");
        project.SetComment("Tre etasjer");
        project.SetPerson("Ola");
        project.SetBuildingType(3);
        project.SetUnits(4);
        project.SetDocumentationText(0, "Målt på tegning");
        document.GetExpert().Set(ExpertValue::AirVelocity, 0.25f);
        document.GetClimate()->SetLocationByName("Bergen");
        CZone& living = CZone::Create(&document, project, "Stue", 50, 125);
        CZoneValues values = living.GetValues();
        values.leakageN50 = 2.5f;
        values.thermalBridgeKind = 1;
        values.monthMasks[6] = 0x7Fu;
        living.SetValues(values);
        living.SetStartTemperature(0, 22);
        living.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Vindussmyg", 12.5f, 0.03f));
        living.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Bjelkelag", 8, 0.07f));
        CZone::Create(&document, project, "Soverom", 14, 35).SetComment("Mot nord");
    }

    CAppTestContext test;
    std::unique_ptr<CTERVAKApp> app;
};

TEST_F(ProjectExchangeTest, AProjectOfEveryElementKindComesBackFromItsXmlEqual) {
    BuildProject();
    CTERVAKDoc& document = Document();
    ASSERT_TRUE(document.ExportXml(PathOf("ut.xml").string()));
    EXPECT_TRUE(document.IsModified()); // the export changes nothing
    const std::string exported = TextOf(PathOf("ut.xml"));

    test.MessageBox().QueueAnswer(MessageAnswer::No); // "Lagre forandringer i NyFil?"
    ASSERT_TRUE(document.ImportXml(PathOf("ut.xml").string()));
    EXPECT_EQ(test.Messages(), std::vector<std::string>{"Lagre forandringer i NyFil?"});
    ASSERT_TRUE(document.ExportXml(PathOf("igjen.xml").string()));
    EXPECT_EQ(TextOf(PathOf("igjen.xml")), exported);

    EXPECT_EQ(document.GetProject()->GetPerson(), "Ola");
    EXPECT_EQ(document.GetClimate()->GetNameText(), "Bergen");
    EXPECT_EQ(document.GetExpert().Get(ExpertValue::AirVelocity), 0.25f);
    ASSERT_EQ(ZoneNames(document), (std::vector<std::string>{"Stue", "Soverom"}));
    const CZone& living = *ZonesOf(document)[0];
    EXPECT_EQ(living.GetValues().leakageN50, 2.5f);
    EXPECT_EQ(living.GetValues().monthMasks[6], 0x7Fu);
    ASSERT_EQ(living.GetThermalBridges().size(), 2u);
    EXPECT_EQ(living.GetThermalBridges()[1]->GetName(), "Bjelkelag");
    EXPECT_EQ(living.GetThermalBridges()[1]->GetValue(), 0.07f);
    EXPECT_EQ(living.GetDocument(), &document);
    const std::vector<int> ids = IdsOf(document);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
}

TEST_F(ProjectExchangeTest, AnImportedProjectIsUntitledModifiedAndHoldsNoFile) {
    const std::filesystem::path held = PathOf("hus.tvi");
    WriteProject(test, held);
    ASSERT_NE(app->OpenDocumentFile(held.string()), nullptr);
    CTERVAKDoc& document = Document();
    ASSERT_TRUE(document.ExportXml(PathOf("hus.xml").string()));
    CFakeInputView input;
    CFakeTreeView tree;
    document.AddView(input);
    document.AddView(tree);
    input.refusing = true; // the page of the project that goes cannot keep it

    ASSERT_TRUE(document.ImportXml(PathOf("hus.xml").string()));
    EXPECT_TRUE(test.Messages().empty()); // nothing to save
    EXPECT_EQ(document.GetPathName(), "");
    EXPECT_EQ(document.GetTitle(), "NyFil");
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(document.GetHeldFile().IsOpen());
    EXPECT_FALSE(IsLockedElsewhere(held));
    EXPECT_EQ(ZoneNames(document), std::vector<std::string>{"Stue"});
    EXPECT_EQ(input.log.back(), "show unchecked Klimadata#0");
    EXPECT_EQ(input.shown, document.GetClimate());
    EXPECT_EQ(tree.log.back(), "select Klimadata#0");
    document.RemoveView(input);
    document.RemoveView(tree);
}

// Each file that is no readable project XML; the open project stays, with its file.
TEST_F(ProjectExchangeTest, AFileThatIsNoReadableXmlLeavesTheOpenProject) {
    const std::filesystem::path held = PathOf("hus.tvi");
    WriteProject(test, held);
    ASSERT_NE(app->OpenDocumentFile(held.string()), nullptr);
    CTERVAKDoc& document = Document();
    document.SetModifiedFlag();
    const CProject* project = document.GetProject();
    struct Case {
        const char* name;
        std::optional<std::string> text; // none: no file
    };
    const Case cases[] = {
        {"missing", std::nullopt},
        {"not XML", "Dette er en tekstfil"},
        {"unclosed element", "<?xml version=\"1.0\"?><tervak_project name=\"Hus\">"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = PathOf("inn.xml");
        std::filesystem::remove(path);
        if (c.text) {
            WriteText(path, *c.text);
        }
        EXPECT_FALSE(document.ImportXml(path.string()));
        EXPECT_EQ(test.Messages().back(), "Feil ved åpning av xml-fil: Dette er ikke en lesbar xml-fil");
        EXPECT_EQ(document.GetProject(), project);
        EXPECT_TRUE(document.IsModified());
        EXPECT_TRUE(IsLockedElsewhere(held));
    }
    EXPECT_EQ(test.Messages().size(), std::size(cases)); // no question about the open project
}

TEST_F(ProjectExchangeTest, CancellingTheQuestionLeavesTheOpenProject) {
    BuildProject();
    CTERVAKDoc& document = Document();
    ASSERT_TRUE(document.ExportXml(PathOf("ut.xml").string()));
    const CProject* project = document.GetProject();
    test.MessageBox().QueueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(document.ImportXml(PathOf("ut.xml").string()));
    EXPECT_EQ(document.GetProject(), project);
    EXPECT_EQ(ZoneNames(document).size(), 2u);
    EXPECT_TRUE(document.IsModified());
}

// The reader's message, then a fresh project: the open one was given up at the question, and
// what was read before the refusal is not kept.
TEST_F(ProjectExchangeTest, ContentTheReaderRefusesLeavesAFreshProject) {
    BuildProject();
    CTERVAKDoc& document = Document();
    CFakeInputView input;
    CFakeTreeView tree;
    document.AddView(input);
    document.AddView(tree);
    struct Case {
        const char* name;
        const char* xml;
        const char* message;
    };
    const Case cases[] = {
        {"root", "<?xml version=\"1.0\"?><prosjekt/>",
         "Feil ved lesing av xml-fil: Filen må starte med en <tervak_project> tag"},
        {"tag after a zone",
         "<?xml version=\"1.0\"?><tervak_project name=\"Hus\" building_type=\"Småhus\"><zone name=\"Stue\"/>"
         "<notes/></tervak_project>",
         "Feil ved lesing av xml-fil: Ukjent tag ('notes')"},
        {"location", "<?xml version=\"1.0\"?><tervak_project building_type=\"Småhus\"><climate name=\"Tromsø\"/>"
                     "</tervak_project>",
         "Feil ved lesing av xml-fil: Ukjent klimasted ('Tromsø')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.SetModifiedFlag();
        test.MessageBox().QueueAnswer(MessageAnswer::No);
        WriteText(PathOf("inn.xml"), c.xml);
        tree.log.clear();
        EXPECT_FALSE(document.ImportXml(PathOf("inn.xml").string()));
        EXPECT_EQ(test.Messages().back(), c.message);
        EXPECT_TRUE(ZoneNames(document).empty());
        EXPECT_EQ(document.GetProject()->GetNameText(), "");
        EXPECT_EQ(document.GetClimate()->GetNameText(), "Oslo");
        EXPECT_EQ(document.GetTitle(), "NyFil");
        EXPECT_FALSE(document.IsModified());
        EXPECT_EQ(tree.log.back(), "select Klimadata#0");
        EXPECT_EQ(input.shown, document.GetClimate());
    }
    document.RemoveView(input);
    document.RemoveView(tree);
}

TEST_F(ProjectExchangeTest, NoNewProjectOfAnImportOffersABackup) {
    BuildProject();
    CTERVAKDoc& document = Document();
    ASSERT_TRUE(document.ExportXml(PathOf("ut.xml").string()));
    document.SetModifiedFlag(false);
    std::filesystem::create_directories(app->GetTempFolder());
    WriteText(app->GetTempFolder() / "Annet.MBK", "reserve");
    WriteText(PathOf("feil.xml"), "<?xml version=\"1.0\"?><prosjekt/>");

    EXPECT_TRUE(document.ImportXml(PathOf("ut.xml").string()));
    EXPECT_FALSE(document.ImportXml(PathOf("feil.xml").string()));
    EXPECT_EQ(test.Messages(), std::vector<std::string>{
                                   "Feil ved lesing av xml-fil: Filen må starte med en <tervak_project> tag"});
    EXPECT_TRUE(std::filesystem::exists(app->GetTempFolder() / "Annet.MBK"));
}

TEST_F(ProjectExchangeTest, TheVersion7ExportOfASmallProject) {
    CTERVAKDoc& document = Document();
    CProject& project = *document.GetProject();
    project.SetName("Hytte");
    project.SetPerson("Ola");
    CZone& zone = CZone::Create(&document, project, "Stue", 40, 100);
    zone.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Hjørne", 5, 0.125f));
    ASSERT_TRUE(document.ExportVersion7(PathOf("hytte.txi").string()));
    const std::string expected = "";
    EXPECT_EQ(TextOf(PathOf("hytte.txi")), expected);
}

TEST_F(ProjectExchangeTest, AnExportThatCannotBeWrittenSaysSo) {
    CTERVAKDoc& document = Document();
    const std::string path = (test.Home() / "mangler" / "ut").string();
    EXPECT_FALSE(document.ExportXml(path + ".xml"));
    EXPECT_FALSE(document.ExportVersion7(path + ".txi"));
    EXPECT_EQ(test.Messages(), (std::vector<std::string>{"Kan ikke opprette xml-fil (har du skrivetillatelse?)",
                                                         "Kan ikke opprette xml-fil (har du skrivetillatelse?)"}));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ProjectExchangeTest, APageThatRefusesItsValuesStopsTheExportSilently) {
    CTERVAKDoc& document = Document();
    CFakeInputView input;
    document.AddView(input);
    input.shown = document.GetClimate();
    input.refusing = true;
    EXPECT_FALSE(document.ExportXml(PathOf("ut.xml").string()));
    EXPECT_FALSE(document.ExportVersion7(PathOf("ut.txi").string()));
    EXPECT_FALSE(std::filesystem::exists(PathOf("ut.xml")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("ut.txi")));
    EXPECT_TRUE(test.Messages().empty());
    document.RemoveView(input);
}

// Writes a project with the zones "Kjøkken" and "Bad" (thermal bridges in the first) and returns
// its path.
std::filesystem::path WriteTwoZoneProject(CAppTestContext& test) {
    const std::filesystem::path path = test.Home() / "annet.tvi";
    auto other = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*other);
    CZone& kitchen = CZone::Create(&document, *document.GetProject(), "Kjøkken", 20, 50);
    kitchen.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Hjørne", 5, 0.125f));
    CZone::Create(&document, *document.GetProject(), "Bad", 6, 15);
    EXPECT_TRUE(document.DoSave(path.string()));
    other->ExitInstance();
    return path;
}

TEST_F(ProjectExchangeTest, ZonesFromAnotherFileArriveWithNewIdsAndNothingElse) {
    const std::filesystem::path other = WriteTwoZoneProject(test);
    BuildProject();
    CTERVAKDoc& document = Document();
    document.SetModifiedFlag(false);
    CFakeInputView input;
    CFakeTreeView tree;
    document.AddView(input);
    document.AddView(tree);
    const std::string climateName = document.GetClimate()->GetNameText();
    const std::size_t children = document.GetProject()->GetChildren().size();

    ASSERT_TRUE(document.AddZonesFromFile(other.string()));
    EXPECT_EQ(ZoneNames(document), (std::vector<std::string>{"Stue", "Soverom", "Kjøkken", "Bad"}));
    EXPECT_EQ(document.GetProject()->GetChildren().size(), children + 2);
    const CZone& kitchen = *ZonesOf(document)[2];
    EXPECT_EQ(kitchen.GetParent(), document.GetProject());
    EXPECT_EQ(kitchen.GetDocument(), &document);
    ASSERT_EQ(kitchen.GetThermalBridges().size(), 1u);
    EXPECT_EQ(kitchen.GetThermalBridges()[0]->GetName(), "Hjørne");
    EXPECT_EQ(document.GetClimate()->GetNameText(), climateName); // the other file's is dropped
    EXPECT_EQ(document.GetExpert().Get(ExpertValue::AirVelocity), 0.25f);
    const std::vector<int> ids = IdsOf(document);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(tree.log.front(), "rebuild Klimadata#0 Bygning#1");
    EXPECT_TRUE(test.Messages().empty());
    document.RemoveView(input);
    document.RemoveView(tree);
}

TEST_F(ProjectExchangeTest, AddingZonesFromTheProjectsOwnFileDoublesThem) {
    const std::filesystem::path held = PathOf("hus.tvi");
    WriteProject(test, held, "Stue");
    ASSERT_NE(app->OpenDocumentFile(held.string()), nullptr);
    CTERVAKDoc& document = Document();
    ASSERT_TRUE(document.AddZonesFromFile(held.string()));
    EXPECT_EQ(ZoneNames(document), (std::vector<std::string>{"Stue", "Stue"}));
    const std::vector<CZone*> zones = ZonesOf(document);
    EXPECT_NE(zones[0]->GetId(), zones[1]->GetId());
    EXPECT_EQ(document.GetPathName(), CTERVAKDoc::FullPath(held.string()));
    EXPECT_TRUE(IsLockedElsewhere(held));
}

// A file that cannot be opened, or whose project is damaged: the message, and the open project
// as it was.
TEST_F(ProjectExchangeTest, AFileWhoseZonesCannotBeReadLeavesTheProjectAsItWas) {
    const Bytes whole = ReadAll(WriteTwoZoneProject(test));
    BuildProject();
    CTERVAKDoc& document = Document();
    document.SetModifiedFlag(false);
    CFakeTreeView tree;
    document.AddView(tree);
    struct Case {
        const char* name;
        std::optional<Bytes> bytes; // none: no file
        const char* message;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "Klarer ikke å åpne filen som skal importeres."},
        {"cut in the second zone", Bytes(whole.begin(), whole.end() - 40), "Ukjent filformat."},
        {"not a project", Bytes{'T', 'V', 'I'}, "Ukjent filformat."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = PathOf("skadet.tvi");
        std::filesystem::remove(path);
        if (c.bytes) {
            WriteAll(path, *c.bytes);
        }
        EXPECT_FALSE(document.AddZonesFromFile(path.string()));
        EXPECT_EQ(test.Messages().back(), c.message);
        EXPECT_EQ(ZoneNames(document), (std::vector<std::string>{"Stue", "Soverom"}));
        EXPECT_FALSE(document.IsModified());
    }
    EXPECT_EQ(tree.log.back(), "rebuild Klimadata#0 Bygning#1");
    document.RemoveView(tree);
}

// Each command's file dialog, and the message after a successful export; a cancelled dialog
// does nothing.
TEST_F(ProjectExchangeTest, TheCommandsAskForTheirFilesAndTellOfExports) {
    const std::filesystem::path other = WriteTwoZoneProject(test);
    constexpr unsigned kOpen = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    constexpr unsigned kSave = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
    struct Case {
        int command;
        bool open;
        const char* extension;
        const char* filter;
        unsigned flags;
        std::string path;
        std::string message; // the box shown by the command
    };
    const std::string xml = PathOf("ut.xml").string();
    const std::string txi = PathOf("ut.txi").string();
    const Case cases[] = {
        {kExportXml, false, "xml", "XML-filer (*.xml)|*.xml||", kSave, xml, "Inndata er eksportert til: " + xml},
        {kExportVersion7, false, "txi", "TXI-filer (*.tXi)|*.txi||", kSave, txi,
         "Data for bygningskropp er lagret i " + txi},
        {kAddZonesFromFile, true, "tvi", "TERVAK inndatafil (*.tvi)|*.tvi||", kOpen, other.string(), ""},
        {kImportXml, true, "xml", "XML-filer (*.xml)|*.xml||", kOpen, xml, "Lagre forandringer i NyFil?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        test.FileDialogs().Cancel();
        test.FileDialogs().Answer(c.path);
        const std::size_t messages = test.Messages().size();
        const std::size_t requests = test.FileDialogs().GetRequests().size();
        app->OnCmdMsg(c.command, CmdMode::Execute, nullptr);
        EXPECT_EQ(test.Messages().size(), messages);
        if (c.command == kImportXml) {
            test.MessageBox().QueueAnswer(MessageAnswer::No);
        }
        app->OnCmdMsg(c.command, CmdMode::Execute, nullptr);
        ASSERT_EQ(test.FileDialogs().GetRequests().size(), requests + 2);
        const CFileDialogRequest& request = test.FileDialogs().GetRequests().back();
        EXPECT_EQ(request.open, c.open);
        EXPECT_EQ(request.defaultExtension, c.extension);
        EXPECT_EQ(request.filter, c.filter);
        EXPECT_EQ(request.flags, c.flags);
        EXPECT_EQ(test.Messages().size(), messages + (c.message.empty() ? 0 : 1));
        if (!c.message.empty()) {
            EXPECT_EQ(test.Messages().back(), c.message);
        }
    }
    EXPECT_TRUE(std::filesystem::exists(txi));
    EXPECT_TRUE(ZoneNames(Document()).empty()); // the export came before the zones were added
}

} // namespace
