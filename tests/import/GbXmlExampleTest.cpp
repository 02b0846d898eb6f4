// The example building of examples/ taken over as a user does: "Importer fra XML-fil", the dialog
// ("Velg alle rom", OK), the imported tree, saving; the project with a year run is written for the
// year run of tervak-run (GbXmlExampleYearRun).
#include "app/AppTestContext.h"
#include "GbXmlGeneratedBuildings.h"

#include "app/InputErrorText.h"
#include "app/TERVAKDoc.h"
#include "envelope/Door.h"
#include "envelope/Floor.h"
#include "envelope/Roof.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "envelope/ZoneConnection.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "platform/AppContext.h"
#include "reference/Climate.h"
#include "reference/ClimateList.h"
#include "reference/NewClimate.h"
#include "services/Cooling.h"
#include "services/Heating.h"
#include "ui/ItemsCtrl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;
namespace T = ElementType;

constexpr int kImportXml = 32889;
constexpr int kSelectAll = 1768;
constexpr int kRooms = 2374;

const std::filesystem::path kExample = std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "to-rom-gbxml.xml";
const std::filesystem::path kExported = std::filesystem::path(TERVAK_TEST_BINARY_DIR) / "gbxml-example" / "to-rom.xml";

// The children of `element` of `type`.
std::vector<CInputPage*> ChildrenOf(const CInputPage& element, int type) {
    std::vector<CInputPage*> found;
    for (const auto& child : element.GetChildren()) {
        if (child->GetType() == type) {
            found.push_back(child.get());
        }
    }
    return found;
}

// The test's data files with Denver beside Oslo, where the example's campus lies.
void WriteDataFilesWithDenver(CAppTestContext& test) {
    test.WriteDataFiles();
    CClimateList::Locations locations;
    for (const auto& [name, latitude, longitude] :
         {std::tuple{"Oslo", 59.9f, 10.75f}, std::tuple{"Denver", 39.83f, -104.65f}}) {
        locations.push_back(std::make_unique<CNewClimate>());
        locations.back()->SetName(name);
        locations.back()->SetPosition(latitude, longitude);
    }
    WriteAll(test.Paths().ResolveDataFile(std::string(kClimateFileName)), CClimateList::Store(locations));
}

// "Avbryt" in the dialog takes nothing: the open project stays as it was, with its name, its zone
// and its changes, whether or not it had changes to be asked about first.
TEST(GbXmlExample, CancelInTheDialogKeepsTheOpenProject) {
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "with changes" : "without changes");
        CAppTestContext test;
        WriteDataFilesWithDenver(test);
        auto app = StartApp(test);
        CTERVAKDoc& document = DocumentOf(*app);
        CProject& open = *document.GetProject();
        open.SetName("Mitt prosjekt");
        test.App().State<CElementMakers>().Make(T::Zone, open)->SetName("Min sone");
        document.SetModifiedFlag(changed);
        if (changed) {
            test.MessageBox().QueueAnswer(MessageAnswer::No); // the changes need not be saved
        }
        test.FileDialogs().Answer(kExample.string());
        test.Then([](CUserDriver& user) {
            user.Click(kSelectAll);
            user.Click(IDCANCEL);
        });
        CUserDriver(test.Ui()).Command(kImportXml);
        EXPECT_EQ(test.PendingSteps(), 0u);
        EXPECT_EQ(test.MessageBox().GetAnswersLeft(), 0u);
        EXPECT_EQ(document.GetProject(), &open);
        EXPECT_EQ(open.GetNameText(), "Mitt prosjekt");
        ASSERT_EQ(ZonesOf(document).size(), 1u);
        EXPECT_EQ(ZonesOf(document)[0]->GetNameText(), "Min sone");
        EXPECT_EQ(document.IsModified(), changed);
        app->ExitInstance();
    }
}

// The file is known by its root element: named as gbXML files often are, or in any other way, it
// imports as the example does.
TEST(GbXmlExample, AGbXmlFileIsKnownByItsRootWhateverItsName) {
    for (const char* name : {"to-rom.gbxml", "to-rom.GBXML", "to-rom.dat", "to-rom"}) {
        SCOPED_TRACE(name);
        CAppTestContext test;
        WriteDataFilesWithDenver(test);
        auto app = StartApp(test);
        const std::filesystem::path path = test.Home() / name;
        std::filesystem::copy_file(kExample, path);
        test.Then([](CUserDriver& user) {
            user.Click(kSelectAll);
            user.Click(IDOK);
        });
        EXPECT_TRUE(DocumentOf(*app).ImportXml(path.string()));
        EXPECT_EQ(test.PendingSteps(), 0u);
        EXPECT_TRUE(test.Messages().empty());
        EXPECT_EQ(ZonesOf(DocumentOf(*app)).size(), 2u);
        app->ExitInstance();
    }
}

// What a building may be does not hang on how its file is laid out: a building of 48 rooms
// written without whitespace and the same indented import alike, though the bounds the program
// sets on project files from their sizes would hold neither's elements.
TEST(GbXmlExample, ABuildingImportsWhateverTheWhitespaceOfItsFile) {
    std::vector<std::vector<std::string>> imported;
    for (const bool indent : {false, true}) {
        SCOPED_TRACE(indent ? "indented" : "without whitespace");
        CAppTestContext test;
        test.WriteDataFiles();
        test.App().State<CProjectFileBounds>().memoryBase = 0;
        auto app = StartApp(test);
        gbxml_generated::CGridBuilding building;
        building.storeys = 3;
        building.columns = 4;
        building.rows = 4;
        building.layout.indent = indent;
        building.layout.zones = true;
        const std::filesystem::path path = test.Home() / "blokk.xml";
        std::ofstream(path) << gbxml_generated::GridBuildingText(building);
        test.Then([](CUserDriver& user) {
            user.Click(kSelectAll);
            user.Click(IDOK);
        });
        EXPECT_TRUE(DocumentOf(*app).ImportXml(path.string()));
        EXPECT_TRUE(test.Messages().empty());
        std::vector<std::string> elements;
        for (const CZone* zone : ZonesOf(DocumentOf(*app))) {
            for (const auto& child : zone->GetChildren()) {
                elements.push_back(zone->GetNameText() + ": " + child->GetNameText());
            }
        }
        EXPECT_EQ(ZonesOf(DocumentOf(*app)).size(), 48u);
        imported.push_back(elements);
        app->ExitInstance();
    }
    EXPECT_EQ(imported[0], imported[1]);
}

TEST(GbXmlExample, ImportsThroughTheDialogAndSavesTheBuilding) {
    CAppTestContext test;
    WriteDataFilesWithDenver(test);
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    test.FileDialogs().Answer(kExample.string());
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find<CListBox>(kRooms).GetCount(), 2);
        user.Click(kSelectAll);
        user.Click(IDOK);
    });
    CUserDriver(test.Ui()).Command(kImportXml);
    EXPECT_EQ(test.PendingSteps(), 0u);
    EXPECT_TRUE(test.Messages().empty());

    CProject& project = *document.GetProject();
    EXPECT_EQ(project.GetNameText(), "Lite kontorbygg (Office)");
    EXPECT_EQ(project.GetBuildingType(), 3);
    EXPECT_EQ(document.GetClimate()->GetNameText(), "Denver");
    const std::vector<CZone*> zones = ZonesOf(document);
    ASSERT_EQ(zones.size(), 2u);
    const CZone& office = *zones[0];
    const CZone& corridor = *zones[1];
    EXPECT_EQ(office.GetNameText(), "Kontor");
    EXPECT_EQ(corridor.GetNameText(), "Gang");
    EXPECT_NEAR(office.GetValues().floorArea, 29.73f, 0.01f); // 320 square feet
    EXPECT_FLOAT_EQ(office.GetValues().leakageN50, 1.5f);     // the room's own
    EXPECT_FLOAT_EQ(corridor.GetValues().leakageN50, 2.5f);   // the building's
    EXPECT_EQ(ChildrenOf(office, T::Wall).size(), 3u);
    EXPECT_EQ(ChildrenOf(corridor, T::Wall).size(), 1u);
    EXPECT_EQ(ChildrenOf(office, T::Roof).size(), 1u);
    EXPECT_EQ(ChildrenOf(corridor, T::Floor).size(), 1u);
    ASSERT_EQ(ChildrenOf(corridor, T::ZoneConnection).size(), 1u);
    EXPECT_EQ(ChildrenOf(office, T::ZoneConnection).size(), 1u);
    const auto& southWall = static_cast<const CWall&>(*ChildrenOf(office, T::Wall)[0]);
    EXPECT_NEAR(southWall.GetArea(), 16.72f, 0.01f); // 20 × 9 feet
    const auto& window = static_cast<const CWindow&>(*southWall.GetChildren()[0]);
    EXPECT_FLOAT_EQ(window.GetInputs().glazing.uValuePane, 1.1f);
    EXPECT_NEAR(window.GetInputs().size.frameWidth, 0.09144f, 1e-5f);
    const auto& door = static_cast<const CDoor&>(*ChildrenOf(corridor, T::Wall)[0]->GetChildren()[0]);
    EXPECT_NEAR(door.GetArea(), 1.95f, 0.01f);
    const auto& heating = static_cast<const CHeating&>(*ChildrenOf(office, T::Heating)[0]);
    EXPECT_NEAR(heating.GetValues().setPointOn, 21.14f, 0.01f); // 70 °F
    EXPECT_NEAR(static_cast<const CCooling&>(*ChildrenOf(office, T::Cooling)[0]).GetValues().setPoint, 25.03f, 0.01f);
    EXPECT_TRUE(HasUniqueIds(document));
    // Every element the import made has a name: the run's check warns of none without one.
    for (const auto& record : document.CheckInput(0)) {
        EXPECT_EQ(GetInputErrorText(*record).find("uten navn"), std::string::npos) << GetInputErrorLine(*record);
    }

    // The user adds a year run and saves; the project XML goes to the year run of tervak-run.
    CInputPage* run = test.App().State<CElementMakers>().Make(T::YearSim, project);
    ASSERT_NE(run, nullptr);
    run->SetName("Årssimulering");
    EXPECT_TRUE(document.DoSave((test.Home() / "to-rom.tvi").string()));
    std::filesystem::create_directories(kExported.parent_path());
    EXPECT_TRUE(document.ExportXml(kExported.string()));
    app->ExitInstance();
}

} // namespace

} // namespace TERVAK_TEST_UNIT
