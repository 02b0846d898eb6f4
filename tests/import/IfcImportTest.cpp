// An IFC building taken into the program's document: the project, its zone from the storey, the
// constructions from the walls, slabs and roof, the systems, the climate location; and what
// stays when the import is refused.
#include "FixtureFiles.h"
#include "IfcImportFixture.h"
#include "IfcOneStorey.h"
#include "IfcTestFiles.h"

#include "app/AppTestContext.h"
#include "app/IfcImport.h"
#include "app/InputErrorText.h"
#include "app/TERVAKDoc.h"
#include "envelope/Door.h"
#include "envelope/Floor.h"
#include "envelope/Partition.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "import/IFCImportCompleteDlg.h"
#include "import/IFCSpatial.h"
#include "import/IfcModel.h"
#include "import/ImportIFCDlg.h"
#include "model/ElementType.h"
#include "model/GbXmlFields.h"
#include "model/Zone.h"
#include "reference/Climate.h"
#include "ui/Edit.h"
#include "ui/ItemsCtrl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;
namespace T = ElementType;

using ifctest::ChildTypes;

class IfcImportTest : public ifctest::CImportFixture {};

TEST_F(IfcImportTest, AStoreyBecomesAZoneWithItsConstructionsAndSystems) {
    CTERVAKDoc& document = DocumentOf(*app);
    CIFCBuilding& building = Read(ifctest::kOneStorey);
    ASSERT_TRUE(document.ImportIfc(project->GetName(), building, 3, 1));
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
    // Its net side area of 12.5 m² leaves out its window, which its area counts in.
    EXPECT_NEAR(wall.GetArea(), 12.5f + 1.2f, 1e-4f);
    EXPECT_NEAR(wall.GetNetArea(), 12.5f, 1e-4f);
    // Its placement is not given: which way it faces is not known.
    EXPECT_NE(wall.GetComment().find(
                  "<IMPORTMELDING: Himmelretning for 'Yttervegg' (#30) finnes ikke i IFC-filen og "
                  "kan ikke m\xC3\xA5les fra geometrien; legg inn verdien>"),
              std::string::npos);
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

// A run's input check warns of every element without a name: the occupants, internal gains,
// ventilation and heating a storey's zone is given are named by their kinds' titles, and the check
// of the imported building finds nothing without a name.
TEST_F(IfcImportTest, TheSystemsMadeForAStoreyAreNamedByTheirKinds) {
    CTERVAKDoc& document = DocumentOf(*app);
    CIFCBuilding& building = Read(ifctest::kOneStorey);
    ASSERT_TRUE(document.ImportIfc(project->GetName(), building, 3, 1));
    const std::vector<CZone*> zones = ZonesOf(document);
    ASSERT_EQ(zones.size(), 1u);
    struct Case {
        int type;
        const char* name;
    };
    const Case cases[] = {
        {T::Persons, "Personer"},
        {T::IntGain, "Internlaster"},
        {T::Cav, "CAV-ventilasjon"},
        {T::Heating, "Oppvarming"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& children = zones[0]->GetChildren();
        const auto made = std::find_if(children.begin(), children.end(),
                                       [&c](const auto& child) { return child->GetType() == c.type; });
        ASSERT_NE(made, children.end());
        EXPECT_EQ((*made)->GetNameText(), c.name);
    }
    for (const auto& record : document.CheckInput(0)) {
        EXPECT_EQ(GetInputErrorText(*record).find("uten navn"), std::string::npos) << GetInputErrorLine(*record);
    }
}

TEST_F(IfcImportTest, OnlySelectedStoreysBecomeZones) {
    CTERVAKDoc& document = DocumentOf(*app);
    CIFCBuilding& building = Read(ifctest::kOneStorey);
    building.GetStoreys().at(0)->SetSelected(false);
    ASSERT_TRUE(document.ImportIfc("", building, 0, 0));
    EXPECT_EQ(document.GetProject()->GetNameText(), "Hus");
    EXPECT_TRUE(ZonesOf(document).empty());
}

TEST_F(IfcImportTest, TheOpenProjectStaysWhenTheSaveQuestionIsCancelled) {
    CTERVAKDoc& document = DocumentOf(*app);
    document.GetProject()->SetName("Mitt prosjekt");
    document.SetModifiedFlag(true);
    test.MessageBox().QueueAnswer(MessageAnswer::Cancel);
    CIFCBuilding& building = Read(ifctest::kOneStorey);
    EXPECT_FALSE(document.ImportIfc(project->GetName(), building, 3, 1));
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
    EXPECT_FALSE(document.ImportIfc("", building, 3, 1));
    EXPECT_EQ(test.Messages(), std::vector<std::string>{"Feil ved lesing av IFC-filen"});
    EXPECT_EQ(ZonesOf(document).size(), 0u);
    EXPECT_FALSE(document.IsModified());
}

// Bodies the reader measures give their areas; what neither the quantities nor the bodies give is
// noted in the element's comment and listed in the closing words: here a wall of faces and a storey
// without rooms or quantities. The name the user types names the project.
TEST_F(IfcImportTest, ValuesTheModelDoesNotGiveAreNotedAndListed) {
    CTERVAKDoc& document = DocumentOf(*app);
    std::vector<std::string> listed;
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find<CEdit>(CImportIFCDlg::kProjectName).GetWindowText(), "Geometri");
        user.Type(CImportIFCDlg::kProjectName, "Mitt hus");
        user.Click(IDOK);
    });
    test.Then([&listed](CUserDriver& user) {
        const auto& list = user.Find<CListBox>(CIFCImportCompleteDlg::kMissingList);
        EXPECT_TRUE(list.IsWindowVisible());
        EXPECT_TRUE(user.Root().GetDlgItem(CIFCImportCompleteDlg::kMissingLabel)->IsWindowVisible());
        for (int i = 0; i < list.GetCount(); ++i) {
            listed.push_back(list.GetText(i));
        }
        user.Click(IDOK);
    });
    ASSERT_TRUE(ImportIfcFile(document, test.App(), test.Ui(), nullptr,
                              import_test::FixturePath("ifc2x3-geometri.ifc").string()));
    EXPECT_EQ(test.PendingSteps(), 0u);
    EXPECT_EQ(listed,
              (std::vector<std::string>{
                  "Himmelretning for 'Vegg rektangel' (#44)", "Himmelretning for 'Vegg under tak' (#57)",
                  "Areal for 'Buet vegg' (#64)", "Himmelretning for 'Buet vegg' (#64)",
                  "Gulvareal for etasjen 'Plan 2' (#13)", "Volum for etasjen 'Plan 2' (#13)"}));
    EXPECT_EQ(document.GetProject()->GetNameText(), "Hus (Mitt hus)");

    const std::vector<CZone*> zones = ZonesOf(document);
    ASSERT_EQ(zones.size(), 2u);
    const std::string note = " finnes ikke i IFC-filen og kan ikke m\xC3\xA5les fra geometrien; legg inn verdien>";
    const auto& walls = zones[0]->GetChildren();
    EXPECT_FLOAT_EQ(dynamic_cast<const CWall&>(*walls[0]).GetArea(), 13.5f);
    EXPECT_NEAR(dynamic_cast<const CWall&>(*walls[1]).GetArea(), 10.8f, 1e-4f); // below its roof
    const auto& faces = dynamic_cast<const CWall&>(*walls[2]);
    EXPECT_FLOAT_EQ(faces.GetArea(), CWall(nullptr, nullptr).GetArea()); // its default
    EXPECT_NE(faces.GetComment().find("<IMPORTMELDING: Areal for 'Buet vegg' (#64)" + note), std::string::npos);
    EXPECT_FLOAT_EQ(dynamic_cast<const CFloor&>(*walls[3]).GetArea(), 30.0f);
    EXPECT_EQ(zones[0]->GetComment(), "");
    EXPECT_NE(zones[1]->GetComment().find("<IMPORTMELDING: Gulvareal for etasjen 'Plan 2' (#13)" + note),
              std::string::npos);
    EXPECT_NE(zones[1]->GetComment().find("<IMPORTMELDING: Volum for etasjen 'Plan 2' (#13)" + note),
              std::string::npos);
}

// A wall whose body is joined to a half-space, not cut by it, is measured without the clipping: its
// swept rectangle of 5 × 6 m gives the area, which the wall's comment and the closing words name
// to be checked.
TEST_F(IfcImportTest, AnAreaMeasuredWithoutItsClippingIsNotedToBeChecked) {
    CTERVAKDoc& document = DocumentOf(*app);
    const std::string text = std::string(ifctest::kHeader) +
                             "#1=IFCBUILDING('b',$,'Hus',$,$,$,$,$,.ELEMENT.,$,$,$);\n"
                             "#2=IFCBUILDINGSTOREY('s',$,'Plan 1',$,$,$,$,$,.ELEMENT.,0.);\n"
                             "#3=IFCRELAGGREGATES('r',$,$,$,#1,(#2));\n"
                             "#4=IFCRELCONTAINEDINSPATIALSTRUCTURE('c',$,$,$,(#10),#2);\n"
                             "#10=IFCWALLSTANDARDCASE('w',$,'Gavl',$,$,$,#39,$);\n"
                             "#39=IFCPRODUCTDEFINITIONSHAPE($,$,(#42));\n"
                             "#42=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#51));\n"
                             "#51=IFCBOOLEANCLIPPINGRESULT(.UNION.,#41,#56);\n"
                             "#30=IFCCARTESIANPOINT((0.,0.,0.));\n#31=IFCAXIS2PLACEMENT2D(#30,$);\n"
                             "#32=IFCAXIS2PLACEMENT3D(#30,$,$);\n#33=IFCDIRECTION((0.,0.,1.));\n"
                             "#40=IFCRECTANGLEPROFILEDEF(.AREA.,$,#31,5.,0.2);\n"
                             "#41=IFCEXTRUDEDAREASOLID(#40,#32,#33,6.);\n"
                             "#52=IFCCARTESIANPOINT((-2.5,0.,3.));\n#53=IFCDIRECTION((-1.,0.,1.));\n"
                             "#54=IFCAXIS2PLACEMENT3D(#52,#53,$);\n#55=IFCPLANE(#54);\n"
                             "#56=IFCHALFSPACESOLID(#55,.F.);\n";
    std::vector<std::string> missing;
    ASSERT_TRUE(document.ImportIfc("", Read(text), 3, 1, &missing));
    const std::vector<CZone*> zones = ZonesOf(document);
    ASSERT_EQ(zones.size(), 1u);
    const auto& wall = dynamic_cast<const CWall&>(*zones[0]->GetChildren().at(0));
    EXPECT_FLOAT_EQ(wall.GetArea(), 30.0f);
    EXPECT_NE(wall.GetComment().find("<IMPORTMELDING: Areal for 'Gavl' (#10) er m\xC3\xA5lt uten "
                                     "avskj\xC3\xA6ringen av legemet i IFC-filen, som ikke kan beregnes; "
                                     "kontroller verdien>"),
              std::string::npos)
        << wall.GetComment();
    EXPECT_THAT(missing, testing::Contains("Areal for 'Gavl' (#10)"));
}

// Each exterior wall faces away from the storey's room, and takes that bearing as its direction.
TEST_F(IfcImportTest, AWallTakesTheBearingItsPlacementShows) {
    CTERVAKDoc& document = DocumentOf(*app);
    std::vector<std::string> missing;
    ASSERT_TRUE(document.ImportIfc("", Read(ifctest::FourWalls(true, "$")), 3, 1, &missing));
    const std::vector<CZone*> zones = ZonesOf(document);
    ASSERT_EQ(zones.size(), 1u);
    const std::vector<float> bearings{180.0f, 90.0f, 0.0f, 270.0f};
    for (std::size_t i = 0; i < bearings.size(); ++i) {
        const auto& wall = dynamic_cast<const CWall&>(*zones[0]->GetChildren().at(i));
        SCOPED_TRACE(wall.GetNameText());
        EXPECT_NEAR(wall.GetDirection(), bearings[i], 1e-3f);
        EXPECT_EQ(wall.GetComment().find("Himmelretning"), std::string::npos);
    }
    for (const std::string& value : missing) {
        EXPECT_EQ(value.find("Himmelretning"), std::string::npos) << value;
    }
}

// A project without a name ($) leaves the building's name alone; every name is decoded from the
// escapes of the exchange structure; an element the model leaves without a name is named by its
// label, as its messages name it.
TEST_F(IfcImportTest, NamesAreDecodedAndAnElementWithoutANameIsNamedByItsLabel) {
    CTERVAKDoc& document = DocumentOf(*app);
    CIFCBuilding& building = Read(import_test::ReadFixture("ifc-tekst.ifc"));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->GetName(), "");
    std::vector<std::string> missing;
    ASSERT_TRUE(document.ImportIfc(project->GetName(), building, 3, 1, &missing));
    EXPECT_EQ(document.GetProject()->GetNameText(), "Bygg \xC3\x98st");
    std::vector<std::string> names;
    for (const CZone* zone : ZonesOf(document)) {
        names.push_back(zone->GetNameText());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Plan 1 \xC3\xA5 \xC3\xA5", "Kari's \xF0\x9F\x8F\xA0 loft",
                                               "Na\xC3\xAFve \\ kjeller"}));
    const CFloor& slab = dynamic_cast<const CFloor&>(*ZonesOf(document)[0]->GetChildren()[0]);
    EXPECT_EQ(slab.GetNameText(), "#20");
    ASSERT_FALSE(missing.empty());
    EXPECT_EQ(missing[2], "Areal for #20");
}

// A slab is a floor by its predefined type: FLOOR and BASESLAB always, BASETYPE when the model
// marks its space boundary (its Pset_SlabCommon); ROOF makes a roof, other types nothing.
TEST_F(IfcImportTest, ASlabsTypeAndBoundaryMakeItAFloorARoofOrNothing) {
    struct Case {
        const char* type;
        bool boundary;
        std::vector<int> made;
    };
    const Case cases[] = {
        {".FLOOR.", false, {T::Floor}},       {".BASESLAB.", false, {T::Floor}},
        {".BASESLAB.", true, {T::Floor}},     {"BASETYPE", true, {T::Floor}},
        {"BASETYPE", false, {}},              {".ROOF.", true, {T::Roof}},
        {".LANDING.", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << (c.boundary ? " with" : " without") << " boundary");
        std::string text = std::string(ifctest::kHeader) + "#1=IFCBUILDING('b',$,'Hus',$);\n"
                           "#2=IFCBUILDINGSTOREY('s',$,'Plan',$);\n#3=IFCRELAGGREGATES('a',$,$,$,#1,(#2));\n"
                           "#4=IFCRELCONTAINEDINSPATIALSTRUCTURE('c',$,$,$,(#5),#2);\n"
                           "#5=IFCSLAB('g',$,'Dekke',$,$,$,$,$," + c.type + ");\n";
        if (c.boundary) {
            text += "#6=IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCBOOLEAN(.T.),$);\n"
                    "#7=IFCPROPERTYSET('p',$,'Pset_SlabCommon',$,(#6));\n"
                    "#8=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#5),#7);\n";
        }
        CIFCBuilding& building = Read(text);
        DocumentOf(*app).SetModifiedFlag(false); // no question about the project imported before
        ASSERT_TRUE(DocumentOf(*app).ImportIfc("", building, 3, 1));
        const std::vector<CZone*> zones = ZonesOf(DocumentOf(*app));
        ASSERT_EQ(zones.size(), 1u);
        std::vector<int> made = ChildTypes(*zones[0]);
        made.resize(made.size() - 4); // the persons, gains, ventilation and heating
        EXPECT_EQ(made, c.made);
    }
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
    // No run of the project writes over the model it came from.
    EXPECT_EQ(document.GetImportedFrom(), path.string());
    EXPECT_EQ(document.GetProject()->GetNameText(), "Hus (Prosjekt)");
    EXPECT_EQ(document.GetProject()->GetBuildingType(), 3);
    EXPECT_EQ(document.GetClimate()->GetNameText(), "Bergen");
    EXPECT_EQ(ZonesOf(document).size(), 1u);
    EXPECT_EQ(test.App().State<CIfcModel>().Count(IfcKeyword::Building), 0u);

    // Cut in its header, inside an entity of its data, inside a string or inside a comment between
    // entities: the reader's message, and nothing taken.
    const std::string whole = ifctest::kOneStorey;
    for (const std::string& cut :
         {std::string("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(());\n"),
          whole.substr(0, whole.find("'Yttervegg'")), whole.substr(0, whole.find("#52=IFCWINDOW") + 5),
          whole.substr(0, whole.find("'Yttervegg'") + 5), whole.substr(0, whole.find("/* elements */") + 6)}) {
        SCOPED_TRACE(cut.substr(cut.size() - std::min<std::size_t>(cut.size(), 30)));
        std::ofstream(path, std::ios::trunc) << cut;
        const std::size_t shown = test.Messages().size();
        EXPECT_FALSE(ImportIfcFile(document, test.App(), test.Ui(), nullptr, path.string()));
        ASSERT_EQ(test.Messages().size(), shown + 1);
        EXPECT_EQ(test.Messages().back(), "Feil ved lesing av IFC-filen");
        EXPECT_EQ(document.GetProject()->GetNameText(), "Hus (Prosjekt)");
        EXPECT_EQ(ZonesOf(document).size(), 1u);
        EXPECT_EQ(test.App().State<CIfcModel>().Count(IfcKeyword::Site), 0u);
    }
}

// A file whose walls and slabs are written with the keywords other than the standard case's (the
// later schema's general wall and slab standard case, and walls and slabs made of parts): each is
// measured as the standard case is, and one whose body the reader cannot measure keeps its default
// area and is listed, not dropped.
TEST_F(IfcImportTest, WallsAndSlabsOfEveryKeywordAreImported) {
    struct Case {
        const char* keyword;
        const char* type;    // its predefined type
        const char* profile; // of the body it is measured by, swept `depth` m
        const char* depth;
        int made;
        float area;        // [m²]
        float defaultArea; // of the element made [m²]
    };
    const float wall = CWall(nullptr, nullptr).GetArea();
    const float floor = CFloor(nullptr, nullptr).GetArea();
    const Case cases[] = {
        {"IFCWALL", ".SOLIDWALL.", "5.,0.2", "2.7", T::Wall, 13.5f, wall},
        {"IFCWALLELEMENTEDCASE", ".NOTDEFINED.", "5.,0.2", "2.7", T::Wall, 13.5f, wall},
        {"IFCSLAB", ".FLOOR.", "5.,4.", "0.2", T::Floor, 20.0f, floor},
        {"IFCSLABSTANDARDCASE", ".FLOOR.", "5.,4.", "0.2", T::Floor, 20.0f, floor},
        {"IFCSLABELEMENTEDCASE", ".FLOOR.", "5.,4.", "0.2", T::Floor, 20.0f, floor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        const std::string text = ifctest::StoreyOf("#10,#20") + "#10=" + c.keyword + "('e1',$,'Del',$,$,$,#13,$," +
                                 c.type + ");\n#11=IFCRECTANGLEPROFILEDEF(.AREA.,$,$," + c.profile + ");\n" +
                                 "#12=IFCEXTRUDEDAREASOLID(#11,$,$," + c.depth + ");\n" +
                                 "#14=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#12));\n"
                                 "#13=IFCPRODUCTDEFINITIONSHAPE($,$,(#14));\n"
                                 "#20=" + c.keyword + "('e2',$,'Buet del',$,$,$,#23,$," + c.type + ");\n" +
                                 "#21=IFCTRIANGULATEDFACESET(#22,$,$,((1,2,3)),$);\n"
                                 "#22=IFCCARTESIANPOINTLIST3D(((0.,0.,0.),(1.,0.,0.),(0.,0.,1.)));\n"
                                 "#24=IFCSHAPEREPRESENTATION($,'Body','Tessellation',(#21));\n"
                                 "#23=IFCPRODUCTDEFINITIONSHAPE($,$,(#24));\n";
        std::vector<std::string> missing;
        const std::vector<CZone*> zones = Import(text, missing);
        ASSERT_EQ(zones.size(), 1u);
        const auto& children = zones[0]->GetChildren();
        ASSERT_GE(children.size(), 2u);
        EXPECT_EQ(ChildTypes(*zones[0]).at(0), c.made);
        EXPECT_EQ(ChildTypes(*zones[0]).at(1), c.made);
        EXPECT_NEAR(dynamic_cast<const CConstrPage&>(*children[0]).GetArea(), c.area, 1e-4f);
        EXPECT_EQ(children[1]->GetNameText(), "Buet del");
        EXPECT_FLOAT_EQ(dynamic_cast<const CConstrPage&>(*children[1]).GetArea(), c.defaultArea);
        EXPECT_THAT(missing, testing::Contains("Areal for 'Buet del' (#20)"));
    }
}

// What cannot be placed is listed and noted where it belongs: a window and a door the storey
// contains that fill no opening (on the zone), and an opening of an exterior wall without a window
// or door (on the wall); a window the storey contains that does fill an opening is the wall's.
TEST_F(IfcImportTest, WindowsAndOpeningsLeftOutAreListed) {
    const std::string text = ifctest::StoreyOf("#10,#52,#53,#54") +
                             "#10=IFCWALLSTANDARDCASE('w',$,'Yttervegg',$,$,$,$,$);\n"
                             "#50=IFCOPENINGELEMENT('o',$,'Hull',$,$,$,$,$);\n"
                             "#51=IFCRELVOIDSELEMENT('v',$,$,$,#10,#50);\n"
                             "#52=IFCWINDOW('v',$,'Vindu',$,$,$,$,$,1.2,1.);\n"
                             "#53=IFCDOOR('d',$,$,$,$,$,$,$,2.1,0.9);\n"
                             "#54=IFCWINDOW('v',$,'Innsatt',$,$,$,$,$,1.,1.);\n"
                             "#55=IFCOPENINGELEMENT('o',$,$,$,$,$,$,$);\n"
                             "#56=IFCRELVOIDSELEMENT('v',$,$,$,#10,#55);\n"
                             "#57=IFCRELFILLSELEMENT('f',$,$,$,#55,#54);\n";
    std::vector<std::string> missing;
    const std::vector<CZone*> zones = Import(text, missing);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(missing, (std::vector<std::string>{"Gulvareal for etasjen 'Plan 1' (#2)", "Volum for etasjen 'Plan 1' (#2)",
                                                 "Areal for 'Yttervegg' (#10)", "Himmelretning for 'Yttervegg' (#10)",
                                                 "\xC3\x85pningen 'Hull' (#50) i 'Yttervegg' (#10)",
                                                 "Vinduet 'Vindu' (#52)", "D\xC3\xB8ren #53"}));
    const CInputPage& wall = *zones[0]->GetChildren().at(0);
    ASSERT_EQ(ChildTypes(wall), std::vector<int>{T::Window});
    EXPECT_EQ(wall.GetChildren()[0]->GetNameText(), "Innsatt");
    EXPECT_NE(wall.GetComment().find("<IMPORTMELDING: \xC3\x85pningen 'Hull' (#50) i 'Yttervegg' (#10) har verken "
                                     "vindu eller d\xC3\xB8r i IFC-filen og er ikke importert; legg inn vindu eller "
                                     "d\xC3\xB8r om \xC3\xA5pningen skal v\xC3\xA6re med>"),
              std::string::npos)
        << wall.GetComment();
    const std::string& comment = zones[0]->GetComment();
    EXPECT_NE(comment.find("<IMPORTMELDING: Vinduet 'Vindu' (#52) fyller ingen \xC3\xA5pning i IFC-filen og er ikke "
                           "importert; legg det inn i veggen det h\xC3\xB8rer til>"),
              std::string::npos)
        << comment;
    EXPECT_NE(comment.find("<IMPORTMELDING: D\xC3\xB8ren #53 fyller ingen \xC3\xA5pning i IFC-filen og er ikke "
                           "importert; legg den inn i veggen den h\xC3\xB8rer til>"),
              std::string::npos)
        << comment;
}

// A window or door of the later schema's standard case is read as the plain one is: one that fills
// an opening of a wall is made in the wall with its sizes, the opening not listed as empty; one the
// storey only contains is listed and noted on the zone.
TEST_F(IfcImportTest, WindowsAndDoorsOfEveryKeywordAreImported) {
    struct Case {
        const char* keyword;
        const char* opening;
        int made;
        const char* loose; // how the list names the one that fills no opening
    };
    const Case cases[] = {
        {"IFCWINDOW", "IFCOPENINGELEMENT", T::Window, "Vinduet 'L\xC3\xB8st' (#54)"},
        {"IFCWINDOWSTANDARDCASE", "IFCOPENINGELEMENT", T::Window, "Vinduet 'L\xC3\xB8st' (#54)"},
        {"IFCDOOR", "IFCOPENINGELEMENT", T::Door, "D\xC3\xB8ren 'L\xC3\xB8st' (#54)"},
        {"IFCDOORSTANDARDCASE", "IFCOPENINGELEMENT", T::Door, "D\xC3\xB8ren 'L\xC3\xB8st' (#54)"},
        {"IFCWINDOW", "IFCOPENINGSTANDARDCASE", T::Window, "Vinduet 'L\xC3\xB8st' (#54)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + " in " + c.opening);
        const std::string keyword = c.keyword;
        std::string text = ifctest::StoreyOf("#10,#54") +
                           "#10=IFCWALLSTANDARDCASE('w',$,'Yttervegg',$,$,$,$,$);\n"
                           "#50=" + std::string(c.opening) + "('o',$,'Hull',$,$,$,$,$);\n"
                           "#51=IFCRELVOIDSELEMENT('v',$,$,$,#10,#50);\n"
                           "#53=IFCRELFILLSELEMENT('f',$,$,$,#50,#52);\n";
        text += "#52=" + keyword + "('f',$,'Innsatt',$,$,$,$,$,2.1,0.9,$,$,$);\n";
        text += "#54=" + keyword + "('l',$,'L\xC3\xB8st',$,$,$,$,$,1.,1.,$,$,$);\n";
        std::vector<std::string> missing;
        const std::vector<CZone*> zones = Import(text, missing);
        ASSERT_EQ(zones.size(), 1u);
        EXPECT_EQ(missing,
                  (std::vector<std::string>{"Gulvareal for etasjen 'Plan 1' (#2)",
                                            "Volum for etasjen 'Plan 1' (#2)", "Areal for 'Yttervegg' (#10)",
                                            "Himmelretning for 'Yttervegg' (#10)", c.loose}));
        const CInputPage& wall = *zones[0]->GetChildren().at(0);
        ASSERT_EQ(ChildTypes(wall), std::vector<int>{c.made});
        const CInputPage& filling = *wall.GetChildren()[0];
        EXPECT_EQ(filling.GetNameText(), "Innsatt");
        if (const auto* window = dynamic_cast<const CWindow*>(&filling)) {
            EXPECT_FLOAT_EQ(window->GetInputs().size.height, 2.1f);
            EXPECT_FLOAT_EQ(window->GetInputs().size.width, 0.9f);
        } else {
            EXPECT_NEAR(dynamic_cast<const CDoor&>(filling).GetArea(), 2.1f * 0.9f, 1e-5f);
        }
        EXPECT_NE(zones[0]->GetComment().find(std::string("<IMPORTMELDING: ") + c.loose + " fyller ingen"),
                  std::string::npos)
            << zones[0]->GetComment();
    }
}

// An exterior window or door whose overall sizes the model does not give ("$", or 0) keeps its
// default sizes, and each size it lacks is noted on it and listed after its wall's or roof's own
// values: a window's height and width each, a door's area. A skylight is noted likewise.
TEST_F(IfcImportTest, AWindowOrDoorWithoutItsSizesIsNotedAndListed) {
    const auto filled = [](int opening, int host, const std::string& filling) {
        // Written with a stream: g++ -O3 warns falsely on "literal" + std::to_string(...).
        const int o = opening;
        const int f = opening + 1;
        std::ostringstream text;
        text << '#' << o << "=IFCOPENINGELEMENT('o',$,$,$,$,$,$,$);\n#" << opening + 2
             << "=IFCRELVOIDSELEMENT('v',$,$,$,#" << host << ",#" << o << ");\n#" << f << '=' << filling << ";\n#"
             << opening + 3 << "=IFCRELFILLSELEMENT('f',$,$,$,#" << o << ",#" << f << ");\n";
        return text.str();
    };
    const std::string text = ifctest::StoreyOf("#10,#300") +
                             "#10=IFCWALLSTANDARDCASE('w',$,'Yttervegg',$,$,$,$,$);\n" +
                             filled(20, 10, "IFCWINDOW('v',$,'Hel',$,$,$,$,$,1.5,1.)") +
                             filled(30, 10, "IFCWINDOW('v',$,'Glass',$,$,$,$,$,$,$)") +
                             filled(40, 10, "IFCWINDOW('v',$,'Smalt',$,$,$,$,$,1.5,0.)") +
                             filled(50, 10, "IFCDOOR('d',$,$,$,$,$,$,$,$,$)") +
                             filled(60, 10, "IFCDOOR('d',$,'Port',$,$,$,$,$,2.1,1.)") +
                             ifctest::SlopedSlab(3, "'Flatt tak'", ".ROOF.", {0, 0, 1}, 5.0, 4.0) +
                             filled(70, 300, "IFCWINDOW('v',$,'Takvindu',$,$,$,$,$,$,$)");
    std::vector<std::string> missing;
    const std::vector<CZone*> zones = Import(text, missing);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(missing, (std::vector<std::string>{
                           "Gulvareal for etasjen 'Plan 1' (#2)", "Volum for etasjen 'Plan 1' (#2)",
                           "Areal for 'Yttervegg' (#10)", "Himmelretning for 'Yttervegg' (#10)",
                           "H\xC3\xB8yde for 'Glass' (#31)", "Bredde for 'Glass' (#31)", "Bredde for 'Smalt' (#41)",
                           "Areal for #51", "H\xC3\xB8yde for 'Takvindu' (#71)", "Bredde for 'Takvindu' (#71)"}));

    const CWindowSize defaults;
    const float doorDefault = CDoor(nullptr, nullptr).GetArea();
    const CInputPage& wall = *zones[0]->GetChildren().at(0);
    const CInputPage& roof = *zones[0]->GetChildren().at(1);
    ASSERT_EQ(ChildTypes(wall), (std::vector<int>{T::Window, T::Window, T::Window, T::Door, T::Door}));
    ASSERT_EQ(ChildTypes(roof), std::vector<int>{T::Window});
    struct Expected {
        const CInputPage* made;
        float height; // a door's area [m²]
        float width;
        std::vector<std::string> notes;
    };
    const Expected expected[] = {
        {wall.GetChildren()[0].get(), 1.5f, 1.0f, {}},
        {wall.GetChildren()[1].get(), defaults.height, defaults.width,
         {"H\xC3\xB8yde for 'Glass' (#31)", "Bredde for 'Glass' (#31)"}},
        {wall.GetChildren()[2].get(), 1.5f, defaults.width, {"Bredde for 'Smalt' (#41)"}},
        {wall.GetChildren()[3].get(), doorDefault, 0.0f, {"Areal for #51"}},
        {wall.GetChildren()[4].get(), 2.1f, 0.0f, {}},
        {roof.GetChildren()[0].get(), defaults.height, defaults.width,
         {"H\xC3\xB8yde for 'Takvindu' (#71)", "Bredde for 'Takvindu' (#71)"}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.made->GetNameText());
        if (const auto* window = dynamic_cast<const CWindow*>(e.made)) {
            EXPECT_FLOAT_EQ(window->GetInputs().size.height, e.height);
            EXPECT_FLOAT_EQ(window->GetInputs().size.width, e.width);
        } else {
            EXPECT_FLOAT_EQ(dynamic_cast<const CDoor&>(*e.made).GetArea(), e.height);
        }
        std::string notes;
        for (const std::string& note : e.notes) {
            notes += (notes.empty() ? "" : "\r\n") + std::string("<IMPORTMELDING: ") + note +
                     " finnes ikke i IFC-filen og kan ikke m\xC3\xA5les fra geometrien; legg inn verdien>";
        }
        EXPECT_EQ(e.made->GetComment(), notes);
    }
}

// A storey without a name is offered and imported under its label, as messages name it; a file
// without a building is told so at once, with no choice to make.
TEST_F(IfcImportTest, AStoreyWithoutANameIsNamedByItsLabelAndAFileWithoutABuildingIsRefused) {
    CTERVAKDoc& document = DocumentOf(*app);
    const std::filesystem::path path = test.Home() / "hus.ifc";
    std::ofstream(path) << ifctest::kHeader << "#1=IFCBUILDING('b',$,'Hus',$);\n"
                                               "#12=IFCBUILDINGSTOREY('s',$,$,$);\n"
                                               "#3=IFCRELAGGREGATES('a',$,$,$,#1,(#12));\nENDSEC;\n";
    test.Then([](CUserDriver& user) {
        const auto& storeys = user.Find<CCheckListBox>(CImportIFCDlg::kStoreys);
        ASSERT_EQ(storeys.GetCount(), 1);
        EXPECT_EQ(storeys.GetText(0), "#12");
        user.Click(IDOK);
    });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    ASSERT_TRUE(ImportIfcFile(document, test.App(), test.Ui(), nullptr, path.string()));
    ASSERT_EQ(ZonesOf(document).size(), 1u);
    EXPECT_EQ(ZonesOf(document)[0]->GetNameText(), "#12");

    std::ofstream(path, std::ios::trunc) << ifctest::kHeader << "#1=IFCPROJECT('p',$,'Prosjekt',$);\n"
                                                                 "#2=IFCSITE('s',$,'Tomt',$);\nENDSEC;\n";
    const std::size_t shown = test.Messages().size();
    EXPECT_FALSE(ImportIfcFile(document, test.App(), test.Ui(), nullptr, path.string()));
    EXPECT_EQ(test.PendingSteps(), 0u);
    ASSERT_EQ(test.Messages().size(), shown + 1);
    EXPECT_EQ(test.Messages().back(), "IFC-filen inneholder ingen bygning og kan ikke importeres.");
    EXPECT_EQ(ZonesOf(document)[0]->GetNameText(), "#12");
    EXPECT_EQ(test.App().State<CIfcModel>().Count(IfcKeyword::Site), 0u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
