// The areas and volumes of an IFC model: quantities chosen by their names, the standard's base
// quantities before a program's own, and the bodies measured where no quantity gives a value.
#include "FixtureFiles.h"
#include "IfcTestFiles.h"

#include "import/IFCElement.h"
#include "import/IFCSpatial.h"
#include "import/IfcModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

using ifctest::kHeader;

// A building #1 with a storey #2 (aggregated by #3) holding a wall #10 and a slab #12.
constexpr const char* kStorey = "#1=IFCBUILDING('b',$,'Hus',$,$,$,$,$,.ELEMENT.,$,$,$);\n"
                                "#2=IFCBUILDINGSTOREY('s',$,'Plan 1',$,$,$,$,$,.ELEMENT.,0.);\n"
                                "#3=IFCRELAGGREGATES('r',$,$,$,#1,(#2));\n"
                                "#11=IFCRELCONTAINEDINSPATIALSTRUCTURE('c',$,$,$,(#10,#12),#2);\n";

using ifctest::CResolvedModel;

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
// area its profile's; a clipped body is measured with its clipping: 4 m of wall below a roof
// rising from 2.5 to 2.9 m.
TEST(IfcQuantities, WallsAndSlabsWithoutQuantitiesAreMeasuredFromTheirBodies) {
    const CResolvedModel model(import_test::ReadFixture("ifc2x3-geometri.ifc"));
    const CIFCStorey& storey = model.Storey();
    ASSERT_EQ(storey.GetWalls().size(), 3u);
    EXPECT_FLOAT_EQ(storey.GetWalls()[0]->GetArea(2.7f), 5.0f * 2.7f); // rectangle 5000 × 200
    EXPECT_NEAR(storey.GetWalls()[1]->GetArea(2.7f), 4.0f * 2.7f, 1e-4f); // clipped below the roof
    EXPECT_FALSE(storey.GetWalls()[1]->IsAreaUnclipped(2.7f));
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

// The rectangle #40 of 5 × 0.2 m round the origin of its plane's placement #31, in the solid's
// position #32 at the origin (#30).
constexpr const char* kUnmovedRectangle = "#31=IFCAXIS2PLACEMENT2D(#30,$);\n"
                                          "#32=IFCAXIS2PLACEMENT3D(#30,$,$);\n"
                                          "#40=IFCRECTANGLEPROFILEDEF(.AREA.,$,#31,5.,0.2);\n";

// A wall of 5 × 6 m (the rectangle `rectangle` swept 6 m up, in metres) with the clippings
// `clippings`, its body the clipping result #51.
std::string ClippedWall(const std::string& clippings, const std::string& rectangle = kUnmovedRectangle) {
    return std::string(kHeader) + kStorey +
           "#30=IFCCARTESIANPOINT((0.,0.,0.));\n#33=IFCDIRECTION((0.,0.,1.));\n" + rectangle +
           "#41=IFCEXTRUDEDAREASOLID(#40,#32,#33,6.);\n" + clippings +
           "#42=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#51));\n#39=IFCPRODUCTDEFINITIONSHAPE($,$,(#42));"
           "\n"
           "#10=IFCWALLSTANDARDCASE('w',$,'Gavl',$,$,$,#39,$);\n";
}

// The planes that cut a gable out of that wall when its middle is at (x, y) and it runs along
// (alongX, alongY): its eaves 3 m up, its roof rising 45° from either eave to the ridge at 5.5 m.
// The first eave's plane has its normal pointing up and back along the wall into what is taken
// away (the agreement flag false), the other's down and back, away from it (true).
std::string GablePlanes(double x = 0.0, double y = 0.0, double alongX = 1.0, double alongY = 0.0) {
    const auto triple = [](double a, double b, double c) {
        return std::string("((")
            .append(std::to_string(a))
            .append(",")
            .append(std::to_string(b))
            .append(",")
            .append(std::to_string(c))
            .append("))");
    };
    return std::string("#52=IFCCARTESIANPOINT").append(triple(x - 2.5 * alongX, y - 2.5 * alongY, 3.0)) +
           ";\n#53=IFCDIRECTION" + triple(-alongX, -alongY, 1.0) +
           ";\n#54=IFCAXIS2PLACEMENT3D(#52,#53,$);\n#55=IFCPLANE(#54);\n#56=IFCHALFSPACESOLID(#55,.F.);\n"
           "#62=IFCCARTESIANPOINT" +
           triple(x + 2.5 * alongX, y + 2.5 * alongY, 3.0) + ";\n#63=IFCDIRECTION" +
           triple(-alongX, -alongY, -1.0) +
           ";\n#64=IFCAXIS2PLACEMENT3D(#62,#63,$);\n#65=IFCPLANE(#64);\n#66=IFCHALFSPACESOLID(#65,.T.);\n";
}

// The gable's two cuts: #50 by the first plane, the body #51 by the second.
constexpr const char* kGableCuts = "#50=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#41,#56);\n"
                                   "#51=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#50,#66);\n";

// Above 4 m, bounded in plan by the polygon #71 (closed by its first point again).
std::string BoundedAbove4m(const std::string& corners) {
    return "#72=IFCCARTESIANPOINT((0.,0.,4.));\n#73=IFCAXIS2PLACEMENT3D(#72,$,$);\n#74=IFCPLANE(#73);\n"
           "#70=IFCAXIS2PLACEMENT3D(#30,$,$);\n#71=IFCPOLYLINE((" +
           corners +
           "));\n"
           "#75=IFCPOLYGONALBOUNDEDHALFSPACE(#74,.F.,#70,#71);\n"
           "#81=IFCCARTESIANPOINT((-3.,-1.));\n#82=IFCCARTESIANPOINT((0.,-1.));\n#83=IFCCARTESIANPOINT((0.,1."
           "));\n"
           "#84=IFCCARTESIANPOINT((-3.,1.));\n#85=IFCCARTESIANPOINT((-1.,0.));\n";
}

// The side the clippings leave: a gable 5 m wide with eaves at 3 m and its ridge at 5.5 m is
// 5 × 3 + 5 × 2.5 / 2 = 21.25 m², not the 30 m² of the swept rectangle. A clipping the reader cannot
// compute leaves the swept rectangle's side, and says so. The solid and its profile are cut where
// their placements put them.
TEST(IfcQuantities, AClippedBodyIsMeasuredWithItsClipping) {
    struct Case {
        const char* name;
        std::string clippings; // the clipping results #50 and #51, and what they name
        float side;            // [m²]
        bool unclipped;
        std::string rectangle = kUnmovedRectangle; // #31, #32 and #40, and what they name
    };
    const Case cases[] = {
        {"a gable cut by two planes", GablePlanes() + kGableCuts, 21.25f, false},
        // The solid's x axis along the model's y axis: the wall runs north from (1, -0.5).
        {"the gable with its solid moved and turned, and its planes with it",
         GablePlanes(1.0, 2.0, 0.0, 1.0) + kGableCuts, 21.25f, false,
         "#31=IFCAXIS2PLACEMENT2D(#30,$);\n#34=IFCCARTESIANPOINT((1.,2.,0.));\n"
         "#35=IFCDIRECTION((0.,1.,0.));\n#32=IFCAXIS2PLACEMENT3D(#34,$,#35);\n"
         "#40=IFCRECTANGLEPROFILEDEF(.AREA.,$,#31,5.,0.2);\n"},
        // A rectangle of 0.2 × 5 m turned a quarter in its plane is the same body.
        {"the gable of a profile turned in its plane", GablePlanes() + kGableCuts, 21.25f, false,
         "#31=IFCAXIS2PLACEMENT2D(#30,#34);\n#34=IFCDIRECTION((0.,1.));\n#32=IFCAXIS2PLACEMENT3D(#30,$,$);\n"
         "#40=IFCRECTANGLEPROFILEDEF(.AREA.,$,#31,0.2,5.);\n"},
        {"the part above 4 m left of the middle taken away, bounded by a square in plan",
         BoundedAbove4m("#81,#82,#83,#84,#81") + "#51=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#41,#75);\n",
         25.0f, false},
        {"the same square drawn the other way round",
         BoundedAbove4m("#84,#83,#82,#81") + "#51=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#41,#75);\n", 25.0f,
         false},
        {"a gable, and the bounded part above 4 m it mostly takes already",
         GablePlanes() + BoundedAbove4m("#81,#82,#83,#84") +
             "#50=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#41,#56);\n#57=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,"
             "#50,#75);\n"
             "#51=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#57,#66);\n",
         // Left of the middle the bounded part takes what lies above 4 m and below the roof:
         // the triangle between 4 m and the left roof, 1.5 m wide and high.
         21.25f - 1.5f * 1.5f / 2.0f, false},
        {"bounded by a polygon that is not convex",
         BoundedAbove4m("#81,#82,#85,#83,#84") + "#51=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#41,#75);\n",
         30.0f, true},
        {"cut by a solid that is no half-space", "#51=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#41,#41);\n",
         30.0f, true},
        {"joined, not cut", GablePlanes() + "#51=IFCBOOLEANCLIPPINGRESULT(.UNION.,#41,#56);\n", 30.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CResolvedModel model(ClippedWall(c.clippings, c.rectangle));
        const IIfcElementView& wall = *model.Storey().GetWalls().at(0);
        EXPECT_NEAR(wall.GetArea(2.5f), c.side, 1e-4f);
        EXPECT_EQ(wall.IsAreaUnclipped(2.5f), c.unclipped);
    }
}

// The clippings of a model are computed within a budget of work, so that no file can keep the
// reader at them: one past it is measured as if it could not be computed. The gable costs its
// 4 corners × 3 × 36 polygons, 432; a second wall (#12), cut by the gable's first plane alone, 288.
TEST(IfcQuantities, AClippingPastTheModelsBudgetOfWorkIsLeftOut) {
    struct Case {
        const char* name;
        std::uint64_t budget;
        bool secondWall;
        std::vector<float> sides; // of the gable, and of the second wall [m²]
        std::vector<bool> unclipped;
        std::uint64_t left; // the budget after them
    };
    const Case cases[] = {
        {"less than the gable's cost", 100, false, {30.0f}, {true}, 100},
        {"just the gable's cost", 432, false, {21.25f}, {false}, 0},
        // Above the first eave the first plane takes a triangle of 3 × 3 m.
        {"the gable's cost, and a second wall past it", 432, true, {21.25f, 30.0f}, {false, true}, 0},
        {"both walls' cost", 720, true, {21.25f, 30.0f - 4.5f}, {false, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string second = c.secondWall ? "#91=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#41,#56);\n"
                                                  "#92=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#91));\n"
                                                  "#93=IFCPRODUCTDEFINITIONSHAPE($,$,(#92));\n"
                                                  "#12=IFCWALLSTANDARDCASE('w2',$,'Halvgavl',$,$,$,#93,$);\n"
                                                : "";
        CTestContext test;
        CStepReader reader(test.Context());
        ASSERT_EQ(ifctest::ReadText(reader, ClippedWall(GablePlanes() + kGableCuts + second)), 1);
        CIfcModel& model = test.Context().State<CIfcModel>();
        model.clippingWorkLeft = c.budget;
        std::vector<CIFCBuilding*> buildings;
        reader.ResolveModel(buildings);
        const std::vector<const IIfcElementView*> walls = buildings.at(0)->GetStoreys().at(0)->GetWalls();
        ASSERT_EQ(walls.size(), c.sides.size());
        for (std::size_t i = 0; i < walls.size(); ++i) {
            SCOPED_TRACE(walls[i]->GetLabel());
            EXPECT_NEAR(walls[i]->GetArea(2.5f), c.sides[i], 1e-4f);
            EXPECT_EQ(walls[i]->IsAreaUnclipped(2.5f), c.unclipped[i]);
        }
        EXPECT_EQ(model.clippingWorkLeft, c.left);
    }
}

// A room of 4 × 5 m and 3 m high under a roof rising 45° from 1 m at its west wall: the air it
// holds is 5 × (2 × (1 + 3) / 2 + 2 × 3) = 50 m³; its floor is whole, 20 m², and so is the storey's.
// The same plane taking what lies below it leaves the wedge above it, 5 × 2 × 2 / 2 = 10 m³, with
// no floor at the bottom and half of it at the top: the larger end gives the floor area.
TEST(IfcQuantities, AClippedRoomHoldsTheAirBelowItsClipping) {
    struct Case {
        const char* name;
        const char* agreement; // of the half-space #56
        float volume;          // [m³]
        float area;            // [m²]
    };
    const Case cases[] = {
        {"under the roof", ".F.", 50.0f, 20.0f},
        {"above the same plane", ".T.", 10.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CResolvedModel model(
            std::string(kHeader) +
            "#1=IFCBUILDING('b',$,'Hus',$,$,$,$,$,.ELEMENT.,$,$,$);\n"
            "#2=IFCBUILDINGSTOREY('s',$,'Loft',$,$,$,$,$,.ELEMENT.,0.);\n"
            "#3=IFCRELAGGREGATES('r',$,$,$,#1,(#2));\n"
            "#4=IFCRELAGGREGATES('r',$,$,$,#2,(#5));\n"
            "#5=IFCSPACE('sp',$,'Loftsrom',$,$,$,#39,$,.ELEMENT.,.INTERNAL.,$);\n"
            "#30=IFCCARTESIANPOINT((0.,0.,0.));\n#34=IFCCARTESIANPOINT((2.,2.5));\n"
            "#31=IFCAXIS2PLACEMENT2D(#34,$);\n#32=IFCAXIS2PLACEMENT3D(#30,$,$);\n"
            "#33=IFCDIRECTION((0.,0.,1.));\n#40=IFCRECTANGLEPROFILEDEF(.AREA.,$,#31,4.,5.);\n"
            "#41=IFCEXTRUDEDAREASOLID(#40,#32,#33,3.);\n"
            "#52=IFCCARTESIANPOINT((0.,0.,1.));\n#53=IFCDIRECTION((-1.,0.,1.));\n"
            "#54=IFCAXIS2PLACEMENT3D(#52,#53,$);\n#55=IFCPLANE(#54);\n"
            "#56=IFCHALFSPACESOLID(#55," +
            c.agreement +
            ");\n"
            "#51=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#41,#56);\n"
            "#42=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#51));\n"
            "#39=IFCPRODUCTDEFINITIONSHAPE($,$,(#42));\n");
        const CIFCStorey& storey = model.Storey();
        ASSERT_EQ(storey.GetSpaces().size(), 1u);
        EXPECT_NEAR(storey.GetSpaces()[0]->GetVolume(), c.volume, 0.05f);
        EXPECT_NEAR(storey.GetSpaces()[0]->GetArea(), c.area, 1e-4f);
        EXPECT_NEAR(storey.GetVolume(), c.volume, 0.05f);
        EXPECT_NEAR(storey.GetArea(), c.area, 1e-4f);
        EXPECT_FALSE(storey.IsVolumeUnclipped());
        EXPECT_FALSE(storey.IsAreaUnclipped());
    }
}

// The air a room holds: its net volume before its gross, whichever set comes first; the floor
// area stays gross before net. The room under a sloping roof has a gross volume of its
// bounding box.
TEST(IfcQuantities, TheNetVolumeComesBeforeTheGross) {
    struct Case {
        const char* name;
        const char* quantities; // of the set #20
        const char* of;         // what the set is related to: the room #5 or the storey #2
        float volume;           // of the storey [m³]
        float area;             // [m²]
    };
    const Case cases[] = {
        {"a room's gross volume first", "(#21,#22,#23,#24)", "#5", 217.5f, 98.0f},
        {"a room's net volume first", "(#22,#21,#24,#23)", "#5", 217.5f, 98.0f},
        {"a room's gross volume alone", "(#21,#23)", "#5", 428.6f, 98.0f},
        {"the storey's own", "(#21,#22,#23,#24)", "#2", 217.5f, 98.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CResolvedModel model(
            std::string(kHeader) +
            "#1=IFCBUILDING('b',$,'Hus',$,$,$,$,$,.ELEMENT.,$,$,$);\n#2=IFCBUILDINGSTOREY('s',$,'Loft',$,$,$,"
            "$,$,.ELEMENT.,0.);\n"
            "#3=IFCRELAGGREGATES('r',$,$,$,#1,(#2));\n#4=IFCRELAGGREGATES('r',$,$,$,#2,(#5));\n"
            "#5=IFCSPACE('sp',$,'Loftsrom',$,$,$,$,$,.ELEMENT.,.INTERNAL.,$);\n"
            "#20=IFCELEMENTQUANTITY('q',$,'Qto_SpaceBaseQuantities',$,$," +
            std::string(c.quantities) +
            ");\n"
            "#21=IFCQUANTITYVOLUME('GrossVolume',$,$,428.6);\n#22=IFCQUANTITYVOLUME('NetVolume',$,$,217.5);\n"
            "#23=IFCQUANTITYAREA('GrossFloorArea',$,$,98.);\n#24=IFCQUANTITYAREA('NetFloorArea',$,$,91.);\n"
            "#25=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(" +
            c.of + "),#20);\n");
        EXPECT_FLOAT_EQ(model.Storey().GetVolume(), c.volume);
        EXPECT_FLOAT_EQ(model.Storey().GetArea(), c.area);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
