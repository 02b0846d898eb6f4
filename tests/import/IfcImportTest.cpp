// An IFC building taken into the program's document: the project, its zone from the storey, the
// constructions from the walls, slabs and roof, the systems, the climate location; and what
// stays when the import is refused.
#include "IfcOneStorey.h"
#include "IfcTestFiles.h"

#include "app/AppTestContext.h"
#include "app/TERVAKDoc.h"
#include "envelope/Floor.h"
#include "envelope/Partition.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "import/IFCSpatial.h"
#include "import/IfcImport.h"
#include "import/IfcModel.h"
#include "import/ImportIFCDlg.h"
#include "model/ElementType.h"
#include "model/GbXmlFields.h"
#include "model/Zone.h"
#include "reference/Climate.h"
#include "ui/Edit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace app_test;
namespace T = ElementType;

std::vector<int> ChildTypes(const CInputPage& element) {
    std::vector<int> types;
    for (const auto& child : element.GetChildren()) {
        types.push_back(child->GetType());
    }
    return types;
}

class IfcImportTest : public ::testing::Test {
protected:
    IfcImportTest() {
        test.WriteDataFiles();
        app = StartApp(test);
    }

    // Reads `text` and resolves it: the first building.
    CIFCBuilding& Read(const std::string& text) {
        CStepReader reader(test.App());
        std::istringstream stream(text);
        EXPECT_EQ(reader.Read(stream, text.size()), 1);
        buildings.clear();
        project = reader.ResolveModel(buildings);
        return *buildings.at(0);
    }

    CAppTestContext test;
    std::unique_ptr<CTERVAKApp> app;
    std::vector<CIFCBuilding*> buildings;
    CIFCProject* project = nullptr;
};

TEST_F(IfcImportTest, AStoreyBecomesAZoneWithItsConstructionsAndSystems) {
    CTERVAKDoc& document = DocumentOf(*app);
    CIFCBuilding& building = Read(ifctest::kOneStorey);
    ASSERT_TRUE(document.ImportIfc(project, building, 3, 1));
    EXPECT_TRUE(test.Messages().empty());

    CProject& imported = *document.GetProject();
    EXPECT_EQ(imported.GetNameText(), "Hus (Prosjekt)");
    EXPECT_EQ(imported.GetBuildingType(), 3);
    EXPECT_EQ(document.GetClimate()->GetNameText(), "Bergen");
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(document.GetPathName().empty());

    const std::vector<CZone*> zones = ZonesOf(document);
    ASSERT_EQ(zones.size(), 1u);
    const CZone& zone = *zones[0];
    EXPECT_EQ(zone.GetNameText(), "Plan 1");
    EXPECT_FLOAT_EQ(zone.GetFloorArea(), 50.0f);
    EXPECT_FLOAT_EQ(zone.GetValues().volume, 135.0f);
    EXPECT_EQ(ChildTypes(zone), (std::vector<int>{T::Wall, T::Partition, T::Roof, T::Floor, T::Roof, T::Persons,
                                                  T::IntGain, T::Cav, T::Heating}));

    const auto& children = zone.GetChildren();
    const auto& wall = dynamic_cast<const CWall&>(*children[0]);
    EXPECT_EQ(wall.GetNameText(), "Yttervegg");
    EXPECT_FLOAT_EQ(wall.GetArea(), 12.5f);
    EXPECT_NE(wall.GetComment().find("<IMPORTMELDING: Himmelretningen er ikke gitt i importfilen>"), std::string::npos);
    ASSERT_EQ(ChildTypes(wall), std::vector<int>{T::Window});
    const auto& window = dynamic_cast<const CWindow&>(*wall.GetChildren()[0]);
    EXPECT_EQ(window.GetNameText(), "Vindu");
    EXPECT_EQ(window.GetInputs().size.number, 1);
    EXPECT_FLOAT_EQ(window.GetInputs().size.height, 1.2f);
    EXPECT_FLOAT_EQ(window.GetInputs().size.width, 1.0f);

    const auto& partition = dynamic_cast<const CPartition&>(*children[1]);
    EXPECT_EQ(partition.GetNameText(), "Innervegg");
    EXPECT_EQ(partition.GetPartitionType(), PartitionType::kWall);
    // 4 m long and as high as the storey's volume over its area: 135 / 50 m.
    EXPECT_NEAR(partition.GetArea(), 4.0f * 2.7f, 1e-4f);
    EXPECT_EQ(children[2]->GetNameText(), "Tak");
    const auto& floor = dynamic_cast<const CFloor&>(*children[3]);
    EXPECT_EQ(floor.GetNameText(), "Gulv");
    EXPECT_EQ(floor.GetInputs().floorType, FloorType::kUnheatedZone);
    EXPECT_EQ(children[4]->GetNameText(), "Takdekke");
}

TEST_F(IfcImportTest, OnlySelectedStoreysBecomeZones) {
    CTERVAKDoc& document = DocumentOf(*app);
    CIFCBuilding& building = Read(ifctest::kOneStorey);
    building.GetStoreys().at(0)->SetSelected(false);
    ASSERT_TRUE(document.ImportIfc(nullptr, building, 0, 0));
    EXPECT_EQ(document.GetProject()->GetNameText(), "Hus ()");
    EXPECT_TRUE(ZonesOf(document).empty());
}

TEST_F(IfcImportTest, TheOpenProjectStaysWhenTheSaveQuestionIsCancelled) {
    CTERVAKDoc& document = DocumentOf(*app);
    document.GetProject()->SetName("Mitt prosjekt");
    document.SetModifiedFlag(true);
    test.MessageBox().QueueAnswer(MessageAnswer::Cancel);
    CIFCBuilding& building = Read(ifctest::kOneStorey);
    EXPECT_FALSE(document.ImportIfc(project, building, 3, 1));
    EXPECT_EQ(document.GetProject()->GetNameText(), "Mitt prosjekt");
    EXPECT_EQ(test.MessageBox().GetAnswersLeft(), 0u);
}

TEST_F(IfcImportTest, AModelOfMoreElementsThanAProjectHoldsIsRefused) {
    CTERVAKDoc& document = DocumentOf(*app);
    std::string text = std::string(ifctest::kHeader) + "#1=IFCBUILDING('b',$,'Stort',$);\n"
                                                       "#2=IFCBUILDINGSTOREY('s',$,'Plan',$);\n"
                                                       "#3=IFCRELAGGREGATES('a',$,$,$,#1,(#2));\n"
                                                       "#4=IFCRELCONTAINEDINSPATIALSTRUCTURE('c',$,$,$,(";
    for (int i = 0; i < 10000; ++i) {
        text += (i == 0 ? "#" : ",#") + std::to_string(100 + i);
    }
    text += "),#2);\n";
    for (int i = 0; i < 10000; ++i) {
        text.append("#").append(std::to_string(100 + i)).append("=IFCROOF('r',$,'Tak',$);\n");
    }
    CIFCBuilding& building = Read(text);
    EXPECT_FALSE(document.ImportIfc(project, building, 3, 1));
    EXPECT_EQ(test.Messages(), std::vector<std::string>{"Feil ved lesing av IFC-filen"});
    EXPECT_EQ(ZonesOf(document).size(), 0u);
    EXPECT_FALSE(document.IsModified());
}

// The whole path as a user takes it: the file read with its progress, the choices, the closing
// words; and a file the reader refuses, which leaves the open project.
TEST_F(IfcImportTest, AFileIsReadChosenFromAndImported) {
    CTERVAKDoc& document = DocumentOf(*app);
    const std::filesystem::path path = test.Home() / "hus.ifc";
    std::ofstream(path) << ifctest::kOneStorey;
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find<CEdit>(CImportIFCDlg::kProjectName).GetWindowText(), "Prosjekt");
        user.Choose(CImportIFCDlg::kCategories, "Kontorbygg");
        user.Choose(CImportIFCDlg::kLocations, "Bergen");
        user.Click(IDOK);
    });
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Root().GetWindowText(), "Importering fullført");
        user.Click(IDOK);
    });
    ASSERT_TRUE(ImportIfcFile(document, test.App(), test.Ui(), nullptr, path.string()));
    EXPECT_EQ(test.PendingSteps(), 0u);
    EXPECT_EQ(document.GetProject()->GetNameText(), "Hus (Prosjekt)");
    EXPECT_EQ(document.GetProject()->GetBuildingType(), 3);
    EXPECT_EQ(document.GetClimate()->GetNameText(), "Bergen");
    EXPECT_EQ(ZonesOf(document).size(), 1u);
    EXPECT_EQ(test.App().State<CIfcModel>().Count(IfcKeyword::Building), 0u);

    std::ofstream(path, std::ios::trunc) << "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(());\n";
    EXPECT_FALSE(ImportIfcFile(document, test.App(), test.Ui(), nullptr, path.string()));
    EXPECT_EQ(test.Messages(), std::vector<std::string>{"Feil ved lesing av IFC-filen"});
    EXPECT_EQ(document.GetProject()->GetNameText(), "Hus (Prosjekt)");
}

} // namespace
