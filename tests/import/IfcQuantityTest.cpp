// The areas and volumes of an IFC model: quantities chosen by their names, the standard's base
// quantities before a program's own, and the bodies measured where no quantity gives a value.
#include "FixtureFiles.h"
#include "IfcTestFiles.h"

#include "import/IFCElement.h"
#include "import/IFCSpatial.h"
#include "import/IfcModel.h"

#include <gtest/gtest.h>

#include <numbers>

namespace TERVAK_TEST_UNIT {

namespace {

using ifctest::kHeader;

// A building #1 with a storey #2 (aggregated by #3) holding a wall #10 and a slab #12.
constexpr const char* kStorey = "#1=IFCBUILDING('b',$,'Hus',$,$,$,$,$,.ELEMENT.,$,$,$);\n"
                                "#2=IFCBUILDINGSTOREY('s',$,'Plan 1',$,$,$,$,$,.ELEMENT.,0.);\n"
                                "#3=IFCRELAGGREGATES('r',$,$,$,#1,(#2));\n"
                                "#11=IFCRELCONTAINEDINSPATIALSTRUCTURE('c',$,$,$,(#10,#12),#2);\n";

// The first building of `text` read and resolved by a reader of its own.
class CResolvedModel {
public:
    explicit CResolvedModel(const std::string& text) {
        EXPECT_EQ(ifctest::ReadText(reader, text), 1);
        reader.ResolveModel(buildings);
    }
    const CIFCStorey& Storey(std::size_t index = 0) const { return *buildings.at(0)->GetStoreys().at(index); }

    CTestContext test;
    CStepReader reader{test.Context()};
    std::vector<CIFCBuilding*> buildings;
};

// A model whose room, wall and slab carry the standard's set and a program's own set after it, as
// authoring programs write IFC4: each value is the one the standard's set names.
TEST(IfcQuantities, TheStandardSetsNamesWinOverAProgramsLaterSet) {
    const CResolvedModel model(import_test::ReadFixture("ifc4-mengdesett.ifc"));
    const CIFCStorey& storey = model.Storey();
    ASSERT_EQ(storey.GetSpaces().size(), 1u);
    EXPECT_FLOAT_EQ(storey.GetSpaces()[0]->GetArea(), 22.0f);   // not its 41 m² of wall
    EXPECT_FLOAT_EQ(storey.GetSpaces()[0]->GetVolume(), 70.0f); // the program's: the standard's set has none
    EXPECT_FLOAT_EQ(storey.GetArea(), 22.0f);
    EXPECT_FLOAT_EQ(storey.GetVolume(), 70.0f);
    ASSERT_EQ(storey.GetWalls().size(), 1u);
    EXPECT_FLOAT_EQ(storey.GetWalls()[0]->GetArea(2.7f), 25.6f); // gross, not the net 20.5
    ASSERT_EQ(storey.GetSlabs().size(), 1u);
    EXPECT_FLOAT_EQ(storey.GetSlabs()[0]->GetArea(0.0f), 120.0f); // not its 8.8 m² edge
}

TEST(IfcQuantities, AQuantityIsChosenByItsNameAndItsSetsStanding) {
    struct Case {
        const char* name;
        const char* sets; // quantity sets #20 (related first) and #21
        float area;       // of the wall in a storey 2.5 m high
    };
    const Case cases[] = {
        {"the standard's name before the program's",
         "#20=IFCELEMENTQUANTITY('q',$,'Egne',$,$,(#30));\n"
         "#21=IFCELEMENTQUANTITY('q',$,'Qto_WallBaseQuantities',$,$,(#31));\n"
         "#30=IFCQUANTITYAREA('GrossSideArea',$,$,30.);\n#31=IFCQUANTITYAREA('GrossSideArea',$,$,25.);\n",
         25.0f},
        {"the older schema's standard set",
         "#20=IFCELEMENTQUANTITY('q',$,'BaseQuantities',$,$,(#30));\n#21=IFCELEMENTQUANTITY('q',$,'Egne',$,$,(#31));\n"
         "#30=IFCQUANTITYAREA('NetSideArea',$,$,20.);\n#31=IFCQUANTITYAREA('NetSideArea',$,$,19.);\n",
         20.0f},
        {"a name the standard's set lacks from the program's",
         "#20=IFCELEMENTQUANTITY('q',$,'Qto_WallBaseQuantities',$,$,(#30));\n"
         "#21=IFCELEMENTQUANTITY('q',$,'Egne',$,$,(#31));\n"
         "#30=IFCQUANTITYLENGTH('Width',$,$,0.3);\n#31=IFCQUANTITYAREA('GrossSideArea',$,$,30.);\n",
         30.0f},
        {"an area of another name is none",
         "#20=IFCELEMENTQUANTITY('q',$,'Egne',$,$,(#30));\n#21=IFCELEMENTQUANTITY('q',$,'Egne',$,$,(#31));\n"
         "#30=IFCQUANTITYAREA('Areal',$,$,30.);\n#31=IFCQUANTITYAREA('GrossFootprintArea',$,$,2.4);\n",
         0.0f},
        {"0 is no value",
         "#20=IFCELEMENTQUANTITY('q',$,'Qto_WallBaseQuantities',$,$,(#30,#31));\n"
         "#21=IFCELEMENTQUANTITY('q',$,'Egne',$,$,());\n"
         "#30=IFCQUANTITYAREA('GrossSideArea',$,$,0.);\n#31=IFCQUANTITYAREA('NetSideArea',$,$,18.);\n",
         18.0f},
        {"the wall's own height before the storey's",
         "#20=IFCELEMENTQUANTITY('q',$,'Qto_WallBaseQuantities',$,$,(#30,#31));\n"
         "#21=IFCELEMENTQUANTITY('q',$,'Egne',$,$,());\n"
         "#30=IFCQUANTITYLENGTH('Length',$,$,5.);\n#31=IFCQUANTITYLENGTH('Height',$,$,3.);\n",
         15.0f},
        {"the storey's height without one",
         "#20=IFCELEMENTQUANTITY('q',$,'Qto_WallBaseQuantities',$,$,(#30));\n"
         "#21=IFCELEMENTQUANTITY('q',$,'Egne',$,$,());\n#30=IFCQUANTITYLENGTH('Length',$,$,5.);\n",
         12.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CResolvedModel model(std::string(kHeader) + kStorey +
                                   "#10=IFCWALLSTANDARDCASE('w',$,'Vegg',$,$,$,$,$);\n"
                                   "#12=IFCSLAB('s',$,'Dekke',$,$,$,$,$,.FLOOR.);\n" + c.sets +
                                   "#22=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#10),#20);\n"
                                   "#23=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#10),#21);\n");
        EXPECT_FLOAT_EQ(model.Storey().GetWalls().at(0)->GetArea(2.5f), c.area);
    }
}

// Bodies in millimetres: a wall's side is its profile's length × the depth it is swept, a slab's
// area its profile's; a clipped body is measured as the swept solid it starts from.
TEST(IfcQuantities, WallsAndSlabsWithoutQuantitiesAreMeasuredFromTheirBodies) {
    const CResolvedModel model(import_test::ReadFixture("ifc2x3-geometri.ifc"));
    const CIFCStorey& storey = model.Storey();
    ASSERT_EQ(storey.GetWalls().size(), 3u);
    EXPECT_FLOAT_EQ(storey.GetWalls()[0]->GetArea(2.7f), 5.0f * 2.7f); // rectangle 5000 × 200
    EXPECT_FLOAT_EQ(storey.GetWalls()[1]->GetArea(2.7f), 4.0f * 3.0f); // clipped: its swept rectangle
    EXPECT_FLOAT_EQ(storey.GetWalls()[2]->GetArea(2.7f), 0.0f);        // faces: not measured
    EXPECT_EQ(storey.GetWalls()[2]->GetLabel(), "'Buet vegg' (#64)");
    ASSERT_EQ(storey.GetSlabs().size(), 1u);
    EXPECT_FLOAT_EQ(storey.GetSlabs()[0]->GetArea(0.0f), 30.0f); // 6000 × 5000 in plan
    EXPECT_FLOAT_EQ(storey.GetArea(), 30.0f);
    EXPECT_FLOAT_EQ(model.Storey(1).GetArea(), 0.0f); // no rooms, no quantities
    EXPECT_FLOAT_EQ(model.Storey(1).GetVolume(), 0.0f);
}

TEST(IfcQuantities, ProfilesGiveTheirAreasAndTheirEdges) {
    struct Case {
        const char* name;
        const char* profile; // #40, swept 3 m by #41
        float wallSide;      // [m²]
        float slabArea;      // [m²]
    };
    const Case cases[] = {
        {"rectangle given the short side first", "#40=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,0.2,6.);\n", 18.0f, 1.2f},
        {"circle", "#40=IFCCIRCLEPROFILEDEF(.AREA.,$,$,1.);\n", 6.0f, std::numbers::pi_v<float>},
        // An L: a strip of 4 × 1 m with a block of 2 × 2 m on its right half, 8 m²; its first edge
        // is 4 m.
        {"polyline",
         "#40=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#45);\n#45=IFCPOLYLINE((#46,#47,#48,#49,#50,#51,#46));\n"
         "#46=IFCCARTESIANPOINT((0.,0.));\n#47=IFCCARTESIANPOINT((4.,0.));\n#48=IFCCARTESIANPOINT((4.,3.));\n"
         "#49=IFCCARTESIANPOINT((2.,3.));\n#50=IFCCARTESIANPOINT((2.,1.));\n#51=IFCCARTESIANPOINT((0.,1.));\n",
         12.0f, 8.0f},
        // A clipping result whose first operand is itself ends without a measure.
        {"clipping that comes back to itself", "#40=IFCCIRCLEPROFILEDEF(.AREA.,$,$,1.);\n", 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool loop = std::string(c.name).starts_with("clipping");
        const std::string body = loop ? "#42=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#43));\n"
                                        "#43=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#43,#44);\n"
                                      : "#42=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#41));\n";
        const CResolvedModel model(std::string(kHeader) + kStorey + c.profile +
                                   "#41=IFCEXTRUDEDAREASOLID(#40,$,$,3.);\n" + body +
                                   "#39=IFCPRODUCTDEFINITIONSHAPE($,$,(#42));\n"
                                   "#10=IFCWALLSTANDARDCASE('w',$,'Vegg',$,$,$,#39,$);\n"
                                   "#12=IFCSLAB('s',$,'Dekke',$,$,$,#39,$,.FLOOR.);\n");
        EXPECT_NEAR(model.Storey().GetWalls().at(0)->GetArea(0.0f), c.wallSide, 1e-5f);
        EXPECT_NEAR(model.Storey().GetSlabs().at(0)->GetArea(0.0f), c.slabArea, 1e-5f);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
