// Resolving an IFC model read from STEP text: the length unit, the true north, the building's
// storeys, spaces and elements through their relations, and the areas, volumes and bearings taken
// from quantities and geometry.
#include "IfcTestFiles.h"

#include "import/IFCElement.h"
#include "import/IFCGeometry.h"
#include "import/IFCSpatial.h"
#include "import/IfcModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

namespace {

using ifctest::kHeader;

// A building #1 with a storey #2, aggregated by #3.
constexpr const char* kBuilding = "#1=IFCBUILDING('b',$,'Hus',$,$,$,$,$,.ELEMENT.,$,$,$);\n"
                                  "#2=IFCBUILDINGSTOREY('s',$,'Plan 1',$,$,$,$,$,.ELEMENT.,0.);\n"
                                  "#3=IFCRELAGGREGATES('r',$,$,$,#1,(#2));\n";

// The prefix goes into the entity as it stands, so the caller passes STEP text: an enumeration
// with its dots, such as ".CENTI.", or "$" for none. Despite the name, the unit is a millimetre
// just for ".MILLI.". The number #90 is fixed, so the data joined to it must not use #90 for
// anything else.
std::string MillimetreUnits(const char* prefix) {
    return std::string("#90=IFCSIUNIT(*,.LENGTHUNIT.,") + prefix + ",.METRE.);\n";
}

// Reads and resolves one model per test. The reader and `model` share the context of `test`, so
// what the reader resolves can be checked through `model`. A test that runs a table of cases makes
// its own context and reader for each case instead, so that nothing read for one case remains for
// the next.
class IfcModelTest : public ::testing::Test {
protected:
    // Reads kHeader + `data` and resolves it.
    void Resolve(const std::string& data) {
        // ASSERT_EQ leaves the function with a plain return, so this helper has to return void and
        // hand over its results through the members.
        ASSERT_EQ(ifctest::ReadText(reader, kHeader + data + "ENDSEC;\n"), 1);
        project = reader.ResolveModel(buildings);
    }
    // The first storey of the first building. at() throws when either is absent, so a model that
    // lost its storey fails the test instead of being read out of bounds.
    CIFCStorey& Storey() { return *buildings.at(0)->GetStoreys().at(0); }

    // Must stay the first member: members are initialised in the order they are declared, and both
    // the reader and `model` are made from this context. They are destroyed in reverse, so the
    // context outlives the reader.
    CTestContext test;
    CStepReader reader{test.Context()};
    CIfcModel& model = test.Context().State<CIfcModel>();
    std::vector<CIFCBuilding*> buildings;
    CIFCProject* project = nullptr;
};

TEST_F(IfcModelTest, TakesTheLengthUnitOfTheModel) {
    struct Case {
        std::string units;
        float unit;
    };
    // `unit` is the metres in one unit of the file. The unit of area has a prefix too but must not
    // be taken for the length unit, and a file that names no length unit counts in metres.
    const Case cases[] = {
        {MillimetreUnits(".CENTI."), 0.01f},
        {MillimetreUnits(".MILLI."), 0.001f},
        {MillimetreUnits("$"), 1.0f},
        {"#90=IFCSIUNIT(*,.AREAUNIT.,.MILLI.,.SQUARE_METRE.);\n", 1.0f},
        {"", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        // A new context for each case: the cases that expect 1 would prove nothing if a unit set
        // by an earlier case could still be there.
        CTestContext context;
        CStepReader fresh(context.Context());
        ASSERT_EQ(ifctest::ReadText(fresh, kHeader + c.units), 1);
        std::vector<CIFCBuilding*> found;
        fresh.ResolveModel(found);
        EXPECT_FLOAT_EQ(context.Context().State<CIfcModel>().lengthUnit, c.unit);
    }
}

// Relation #5 mixes storeys with a space and a site, which must be passed over, and names #6,
// #4464 and #70000 before they are defined. The two high numbers belong together: 70000 - 65536 =
// 4464, so an entity number cut to 16 bits would take "Plan 3" for "Plan 2".
TEST_F(IfcModelTest, ABuildingTakesOnlyTheStoreysOfItsAggregatesOnce) {
    Resolve(std::string(kBuilding) +
            "#4=IFCSPACE('x',$,'Rom',$,$,$,$,$,.ELEMENT.,.INTERNAL.,$);\n"
            "#5=IFCRELAGGREGATES('r',$,$,$,#1,(#4,#6,#4464,#70000));\n"
            "#6=IFCSITE('y',$,'Tomt');\n"
            "#4464=IFCBUILDINGSTOREY('s',$,'Plan 2',$,$,$,$,$,.ELEMENT.,3.);\n"
            "#70000=IFCBUILDINGSTOREY('s',$,'Plan 3',$,$,$,$,$,.ELEMENT.,6.);\n"
            "#7=IFCPROJECT('p',$,'Prosjekt',$,$,$,$,$,$);\n");
    ASSERT_EQ(buildings.size(), 1u);
    std::vector<std::string> names;
    for (const CIFCStorey* storey : buildings[0]->GetStoreys()) {
        names.push_back(storey->GetName());
    }
    // The storey of #3 comes first, then those of #5 in the order its list gives them.
    EXPECT_EQ(names, (std::vector<std::string>{"Plan 1", "Plan 2", "Plan 3"}));
    EXPECT_EQ(model.Count(IfcKeyword::RelAggregates), 0u);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->GetName(), "Prosjekt");
    // A second resolve of the building finds its relations gone and keeps what it has.
    model.ResolveOnce(*buildings[0]);
    EXPECT_EQ(buildings[0]->GetStoreys().size(), 3u);
}

// A wall #10 in storey #2 (contained by #11), a slab #12 and a roof #13.
constexpr const char* kElements =
    "#10=IFCWALLSTANDARDCASE('w',$,'Vegg',$,$,$,$,$);\n"
    "#12=IFCSLAB('s',$,'Dekke',$,$,$,$,$,.FLOOR.);\n"
    "#13=IFCROOF('t',$,'Tak',$,$,$,$,$,.FLAT_ROOF.);\n"
    "#11=IFCRELCONTAINEDINSPATIALSTRUCTURE('c',$,$,$,(#10,#12,#13),#2);\n";

// The wall #10 is related to two sets of the same name, first 7.5 m² and then 12.5 m². The
// property IsExternal, #31, is shared by two property sets, so the wall and the slab differ in
// nothing but the name of the set that brings it.
TEST_F(IfcModelTest, AnElementKeepsTheLaterQuantitiesAndOnlyItsOwnPropertySet) {
    Resolve(std::string(kBuilding) + kElements +
            "#20=IFCQUANTITYAREA('NetSideArea',$,$,7.5);\n"
            "#21=IFCELEMENTQUANTITY('q',$,'BaseQuantities',$,$,(#20));\n"
            "#22=IFCQUANTITYAREA('NetSideArea',$,$,12.5);\n"
            "#23=IFCELEMENTQUANTITY('q',$,'BaseQuantities',$,$,(#22));\n"
            "#24=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#10),#21);\n"
            "#25=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#10,#12),#23);\n"
            "#30=IFCPROPERTYSINGLEVALUE('Reference',$,IFCLABEL('x'),$);\n"
            "#31=IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCBOOLEAN(.F.),$);\n"
            "#32=IFCPROPERTYSET('p',$,'Pset_WallCommon',$,(#30,#31));\n"
            "#33=IFCPROPERTYSET('p',$,'Pset_Other',$,(#31));\n"
            "#34=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#10),#32);\n"
            "#35=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#12),#33);\n");
    const CIFCStorey& storey = Storey();
    ASSERT_EQ(storey.GetWalls().size(), 1u);
    ASSERT_EQ(storey.GetSlabs().size(), 1u);
    ASSERT_EQ(storey.GetRoofs().size(), 1u);
    const IIfcElementView& wall = *storey.GetWalls()[0];
    // With a height of 0 no area can come from a length times the height, so the value has to be
    // the quantity's.
    EXPECT_FLOAT_EQ(wall.GetArea(0.0f), 12.5f);
    EXPECT_TRUE(wall.IsInternal());
    const IIfcElementView& slab = *storey.GetSlabs()[0];
    // The slab has the same IsExternal = .F. as the wall, but through 'Pset_Other', which does not
    // count.
    EXPECT_FALSE(slab.IsInternal());
    // The enumeration keeps the dots it has in the STEP text, so code that compares it must
    // include them.
    EXPECT_EQ(slab.GetPredefinedType(), ".FLOOR.");
    EXPECT_EQ(storey.GetRoofs()[0]->GetName(), "Tak");
    EXPECT_EQ(model.Count(IfcKeyword::RelContainedInSpatialStructure), 0u);
}

TEST_F(IfcModelTest, AnElementAreaComesFromQuantitiesFirstAndGeometrySecond) {
    struct Case {
        const char* name;
        std::string data;
        float height;
        float area;
    };
    const std::string lengthOnly = "#20=IFCQUANTITYLENGTH('Length',$,$,5.);\n"
                                   "#21=IFCELEMENTQUANTITY('q',$,'BaseQuantities',$,$,(#20));\n"
                                   "#24=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#10),#21);\n";
    std::string lengthInMillimetres = lengthOnly;
    // The same length for a file in millimetres: 5000 × 0.001 = 5 m, times the height of 2 m gives
    // 10 m². The swept solid beside it would give 10.8 m², which shows which of the two was used.
    lengthInMillimetres.replace(lengthInMillimetres.find("5."), 2, "5000.");
    // A profile from x = 0 to 4000 mm swept 2700 mm.
    const std::string swept = MillimetreUnits(".MILLI.") +
                              "#40=IFCCARTESIANPOINT((0.,0.));\n#41=IFCCARTESIANPOINT((4000.,0.));\n"
                              "#42=IFCCARTESIANPOINT((4000.,200.));\n"
                              "#43=IFCPOLYLINE((#40,#41,#42,#40));\n"
                              "#44=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#43);\n"
                              "#45=IFCEXTRUDEDAREASOLID(#44,$,$,2700.);\n"
                              "#46=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#45));\n"
                              "#47=IFCPRODUCTDEFINITIONSHAPE($,$,(#46));\n"
                              "#10=IFCWALLSTANDARDCASE('w',$,'Vegg',$,$,$,#47,$);\n";
    const std::string box = "#50=IFCBOUNDINGBOX($,3.,2.,1.);\n"
                            "#51=IFCSHAPEREPRESENTATION($,'Box','BoundingBox',(#50));\n"
                            "#52=IFCPRODUCTREPRESENTATION($,$,(#51));\n"
                            "#10=IFCWALLSTANDARDCASE('w',$,'Vegg',$,$,$,#52,$);\n";
    // `height` is what the caller hands to GetArea. It matters just where a length is known
    // without an area; the solid and the box bring their own, so they are asked with 0. The
    // .CURVE. case edits a copy of `swept`, leaving the original as it is.
    const Case cases[] = {
        {"length times the height", lengthOnly, 2.5f, 12.5f},
        {"length without a height", lengthOnly, 0.0f, 0.0f},
        {"swept solid in millimetres", swept, 0.0f, 10.8f},
        {"length wins over the solid", swept + lengthInMillimetres, 2.0f, 10.0f},
        // The box's longer side 3 m as the wall's length, its 1 m as its height.
        {"bounding box of a product representation", box, 0.0f, 3.0f},
        {"no profile of kind .AREA.", std::string(swept).replace(swept.find(".AREA."), 6, ".CURVE."), 0.0f, 0.0f},
        {"nothing", "", 2.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestContext context;
        CStepReader fresh(context.Context());
        // Some cases define #10 again, now with a shape. Their data comes after kElements, and the
        // later definition is the one the wall takes, still as a single wall.
        ASSERT_EQ(ifctest::ReadText(fresh, kHeader + std::string(kBuilding) + kElements + c.data), 1);
        std::vector<CIFCBuilding*> found;
        fresh.ResolveModel(found);
        const auto walls = found.at(0)->GetStoreys().at(0)->GetWalls();
        ASSERT_EQ(walls.size(), 1u);
        // The tolerance is tight enough to tell the profile's edges apart: 4 m × 2.7 m is 10.8 m²,
        // while the sloping edge of about 4.005 m would give 10.8135 m².
        EXPECT_NEAR(walls[0]->GetArea(c.height), c.area, 1e-4f);
    }
}

// Both spaces share the set #62, with an area of 50 m² and a volume of -1, which is no value.
// Space B then falls back on its box, 5 × 4 × 3 = 60 m³, while A has no shape and stays at 0.
TEST_F(IfcModelTest, AStoreySumsItsSpacesUnlessItHasQuantities) {
    Resolve(std::string(kBuilding) +
            "#4=IFCSPACE('x',$,'A',$,$,$,$,$,.ELEMENT.,.INTERNAL.,$);\n"
            "#5=IFCSPACE('x',$,'B',$,$,$,#63,$,.ELEMENT.,.INTERNAL.,$);\n"
            "#6=IFCRELAGGREGATES('r',$,$,$,#2,(#4,#5));\n"
            "#60=IFCQUANTITYAREA('NetFloorArea',$,$,50.);\n"
            "#61=IFCQUANTITYVOLUME('GrossVolume',$,$,-1.);\n"
            "#62=IFCELEMENTQUANTITY('q',$,'BaseQuantities',$,$,(#60,#61));\n"
            "#64=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#4,#5),#62);\n"
            "#65=IFCBOUNDINGBOX($,5.,4.,3.);\n"
            "#66=IFCSHAPEREPRESENTATION($,'Box','BoundingBox',(#65));\n"
            "#63=IFCPRODUCTDEFINITIONSHAPE($,$,(#66));\n"
            "#7=IFCBUILDING('b',$,'Tomt bygg',$,$,$,$,$,.ELEMENT.,$,$,$);\n"
            "#8=IFCBUILDINGSTOREY('s',$,'Tom',$,$,$,$,$,.ELEMENT.,0.);\n"
            "#9=IFCRELAGGREGATES('r',$,$,$,#7,(#8));\n");
    const CIFCStorey& storey = Storey();
    ASSERT_EQ(storey.GetSpaces().size(), 2u);
    EXPECT_FLOAT_EQ(storey.GetSpaces()[1]->GetVolume(), 60.0f);
    EXPECT_FLOAT_EQ(storey.GetSpaces()[0]->GetVolume(), 0.0f);
    // 50 + 50: B's quantity goes before the 5 × 4 = 20 m² of its box, which would have made the
    // sum 70.
    EXPECT_FLOAT_EQ(storey.GetArea(), 100.0f);
    EXPECT_FLOAT_EQ(storey.GetVolume(), 60.0f);
    ASSERT_EQ(buildings.size(), 2u);
    // A storey with neither spaces nor quantities gives 0 for both.
    const CIFCStorey& empty = *buildings[1]->GetStoreys().at(0);
    EXPECT_FLOAT_EQ(empty.GetArea(), 0.0f);
    EXPECT_FLOAT_EQ(empty.GetVolume(), 0.0f);
}

// The space alone would give 50 m² and no volume; the set related to the storey itself replaces
// that sum, and is not added to it.
TEST_F(IfcModelTest, AStoreysOwnQuantitiesWinOverItsSpaces) {
    Resolve(std::string(kBuilding) +
            "#4=IFCSPACE('x',$,'A',$,$,$,$,$,.ELEMENT.,.INTERNAL.,$);\n"
            "#6=IFCRELAGGREGATES('r',$,$,$,#2,(#4));\n"
            "#60=IFCQUANTITYAREA('NetFloorArea',$,$,50.);\n"
            "#62=IFCELEMENTQUANTITY('q',$,'BaseQuantities',$,$,(#60));\n"
            "#64=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#4),#62);\n"
            "#70=IFCQUANTITYAREA('GrossFloorArea',$,$,80.);\n"
            "#71=IFCQUANTITYVOLUME('GrossVolume',$,$,240.);\n"
            "#72=IFCELEMENTQUANTITY('q',$,'BaseQuantities',$,$,(#70,#71));\n"
            "#73=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#2),#72);\n");
    EXPECT_FLOAT_EQ(Storey().GetArea(), 80.0f);
    EXPECT_FLOAT_EQ(Storey().GetVolume(), 240.0f);
}

TEST_F(IfcModelTest, ADirectionOfTwoRatiosHasNoHeight) {
    Resolve("#1=IFCDIRECTION((0.6,0.8));\n#2=IFCDIRECTION((1.,2.,3.));\n");
    // No building refers to these directions, so they are asked for by keyword and entity number.
    auto* flat = model.Resolved<CIFCDirection>(IfcKeyword::Direction, 1u);
    auto* full = model.Resolved<CIFCDirection>(IfcKeyword::Direction, 2u);
    EXPECT_EQ(flat->GetRatios(), (CIfcTriple{0.6f, 0.8f, 0.0f}));
    EXPECT_EQ(full->GetRatios(), (CIfcTriple{1.0f, 2.0f, 3.0f}));
}

TEST(IfcBearingTest, EastIsTheFirstRatioAndNorthTheSecond) {
    struct Case {
        float east;
        float north;
        float trueNorth;
        float bearing;
    };
    const float oneThird = std::atan(1.0f / std::sqrt(3.0f)) * 57.2957795f; // 30°
    // Bearings run clockwise from north in degrees, with `trueNorth` added. A sum past 360 wraps,
    // 315 + 90 = 405 to 45, but exactly 360 stays 360. A direction of no length has the bearing 0
    // before the addition, so 20 gives 20.
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f, 0.0f},
        {1.0f, 1.0f, 0.0f, 45.0f},
        {1.0f, 0.0f, 0.0f, 90.0f},
        {1.0f, -1.0f, 0.0f, 135.0f},
        {0.0f, -1.0f, 0.0f, 180.0f},
        {-1.0f, -1.0f, 0.0f, 225.0f},
        {-1.0f, 0.0f, 0.0f, 270.0f},
        {-1.0f, 1.0f, 0.0f, 315.0f},
        {1.0f, std::sqrt(3.0f), 0.0f, oneThird},
        {1.0f, 1.0f, 30.0f, 75.0f},
        {-1.0f, 1.0f, 90.0f, 45.0f},
        {0.0f, 1.0f, 360.0f, 360.0f},
        {0.0f, 0.0f, 0.0f, 0.0f},
        {0.0f, 0.0f, 20.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.east << ", " << c.north << " + " << c.trueNorth);
        // Built straight from its argument text, without a reader. std::to_string writes six
        // decimals, so √3 becomes 1.732051, an error far below the tolerance of 1e-3.
        CIFCDirection direction(1, std::string("(").append(std::to_string(c.east)).append(",").append(std::to_string(c.north)).append("))"));
        CIfcModel model;
        direction.Resolve(model);
        EXPECT_NEAR(direction.GetAzimuth(c.trueNorth), c.bearing, 1e-3f);
    }
}

// Three contexts compete. The 'Plan' one points west and would give 270, so it must be ignored;
// the first 'Model' one gives (1, 1), 45°; the second 'Model' one names no direction and must not
// set the value back.
TEST_F(IfcModelTest, TheModelContextGivesTheTrueNorth) {
    Resolve("#1=IFCDIRECTION((1.,1.));\n#2=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Plan',2,1.E-5,$,#3);\n"
            "#3=IFCDIRECTION((-1.,0.));\n#4=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,$,#1);\n"
            "#5=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,$,$);\n");
    EXPECT_NEAR(model.trueNorth, 45.0f, 1e-4f);
}

// The path from wall to window takes two relations: #82 ties the opening #80 to the wall, #86 the
// window #84 to the opening. The door goes the same way through #83 and #87. The style #88 is tied
// to the window as well, but the window keeps its own name.
TEST_F(IfcModelTest, AWallTakesTheWindowsAndDoorsOfItsOpeningsOnce) {
    Resolve(std::string(kBuilding) + MillimetreUnits(".MILLI.") + kElements +
            "#80=IFCOPENINGELEMENT('o',$,$,$,$,$,$,$);\n#81=IFCOPENINGELEMENT('o',$,$,$,$,$,$,$);\n"
            "#82=IFCRELVOIDSELEMENT('v',$,$,$,#10,#80);\n#83=IFCRELVOIDSELEMENT('v',$,$,$,#10,#81);\n"
            "#84=IFCWINDOW('v',$,'Vindu',$,$,$,$,$,1200.,1000.);\n"
            "#85=IFCDOOR('d',$,'Dør',$,$,$,$,$,2100.,900.);\n"
            "#86=IFCRELFILLSELEMENT('f',$,$,$,#80,#84);\n#87=IFCRELFILLSELEMENT('f',$,$,$,#81,#85);\n"
            "#88=IFCWINDOWSTYLE('s',$,'Stil',$,$,$,$,$,.SINGLE_PANEL.,.WOOD.,.F.,.F.);\n"
            "#89=IFCRELDEFINESBYTYPE('t',$,$,$,(#84),#88);\n");
    const auto openings = Storey().GetWalls().at(0)->GetOpenings();
    ASSERT_EQ(openings.size(), 2u);
    ASSERT_NE(openings[0].window, nullptr);
    EXPECT_EQ(openings[0].door, nullptr);
    EXPECT_EQ(openings[0].window->GetName(), "Vindu");
    // The height is the first of the two sizes in the entity, 1200 mm, and the width the second;
    // unequal sizes would reveal a swap.
    EXPECT_FLOAT_EQ(openings[0].window->GetOverallHeight(), 1.2f);
    EXPECT_FLOAT_EQ(openings[0].window->GetOverallWidth(), 1.0f);
    ASSERT_NE(openings[1].door, nullptr);
    EXPECT_EQ(openings[1].door->GetName(), "Dør");
    // 2.1 m × 0.9 m. Had the millimetres not been converted, the product would be a million times
    // larger.
    EXPECT_FLOAT_EQ(openings[1].door->GetOverallHeight() * openings[1].door->GetOverallWidth(), 1.89f);
    // Both kinds of relation are used up by resolving, so no opening or filling is left to be
    // attached a second time.
    EXPECT_EQ(model.Count(IfcKeyword::RelVoidsElement), 0u);
    EXPECT_EQ(model.Count(IfcKeyword::RelFillsElement), 0u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
