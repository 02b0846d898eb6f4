// Which side of the building an IFC wall or slab stands on: its property set's "IsExternal" where it
// says, else its space boundaries; an internal wall taken into the document as a partition with
// its windows and doors beside it; and a wall's or roof's area holding its windows once.
#include "IfcImportFixture.h"
#include "IfcTestFiles.h"

#include "envelope/Door.h"
#include "envelope/Partition.h"
#include "envelope/Roof.h"
#include "envelope/Wall.h"
#include "import/IFCElement.h"
#include "model/ElementType.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

namespace T = ElementType;
using ifctest::Boundary;
using ifctest::StoreyOf;

// The element #10 of `keyword`, a property set of `setName` relating it when `value` is not null
// (its "IsExternal" value, or "" for a set without one), and `boundaries` after it.
std::string Element(const char* keyword, const char* setName, const char* value, const std::string& boundaries) {
    std::string text = StoreyOf("#10") + "#10=" + keyword + "('e',$,'Del',$,$,$,$,$,.FLOOR.);\n" +
                       "#8=IFCSPACE('r',$,'Rom',$,$,$,$,$,.ELEMENT.,.INTERNAL.,$);\n" + boundaries;
    if (value != nullptr) {
        text += std::string("#20=IFCPROPERTYSINGLEVALUE('Reference',$,IFCLABEL('x'),$);\n") +
                "#21=IFCPROPERTYSINGLEVALUE('IsExternal',$," + value + ",$);\n" + "#22=IFCPROPERTYSET('p',$,'" +
                setName + "',$,(#20" + (*value != '\0' ? ",#21" : "") + "));\n" +
                "#23=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#10),#22);\n";
    }
    return text;
}

// The property set's word wins; where it has none, or one that says neither true nor false, the
// boundaries decide: inside when they all say so, outside when any of them says outside, and
// outside as before when they say nothing, or name another element.
TEST(IfcSides, APropertySetThatSaysWinsAndTheSpaceBoundariesDecideWhereItIsSilent) {
    const std::string internal = Boundary(30, "IFCRELSPACEBOUNDARY", 10, ".INTERNAL.");
    const std::string external = Boundary(31, "IFCRELSPACEBOUNDARY", 10, ".EXTERNAL.");
    struct Case {
        const char* name;
        const char* value; // null: no property set
        std::string boundaries;
        bool internal;
        bool boundary;
    };
    const Case cases[] = {
        {"neither", nullptr, "", false, false},
        {"an internal boundary", nullptr, internal, true, true},
        {"boundaries of both levels of the later schema",
         nullptr,
         Boundary(30, "IFCRELSPACEBOUNDARY1STLEVEL", 10, ".INTERNAL.") +
             Boundary(31, "IFCRELSPACEBOUNDARY2NDLEVEL", 10, ".INTERNAL."),
         true,
         true},
        {"an external boundary", nullptr, external, false, true},
        {"the ground beyond", nullptr, Boundary(30, "IFCRELSPACEBOUNDARY2NDLEVEL", 10, ".EXTERNAL_EARTH."), false, true},
        {"an internal and an external boundary", nullptr, internal + external, false, true},
        {"an undefined boundary", nullptr, Boundary(30, "IFCRELSPACEBOUNDARY", 10, ".NOTDEFINED."), false, true},
        {"an undefined and an internal boundary",
         nullptr,
         Boundary(32, "IFCRELSPACEBOUNDARY", 10, "$") + internal,
         true,
         true},
        {"the internal boundary of another element", nullptr, Boundary(30, "IFCRELSPACEBOUNDARY", 11, ".INTERNAL."),
         false, false},
        {"the set says external", "IFCBOOLEAN(.T.)", internal, false, true},
        {"the set says internal", "IFCBOOLEAN(.F.)", external, true, true},
        {"the set says internal, without boundaries", "IFCBOOLEAN(.F.)", "", true, true},
        {"the set's value is not given", "$", internal, true, true},
        {"the set has no such value", "", internal, true, true},
        {"the set has no such value, nor boundaries", "", "", false, true},
    };
    const std::pair<const char*, const char*> kinds[] = {
        {"IFCWALLSTANDARDCASE", "Pset_WallCommon"}, {"IFCWALL", "Pset_WallCommon"}, {"IFCSLAB", "Pset_SlabCommon"}};
    for (const auto& [keyword, setName] : kinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << keyword << ": " << c.name);
            const ifctest::CResolvedModel model(Element(keyword, setName, c.value, c.boundaries));
            const CIFCStorey& storey = model.Storey();
            const auto elements = std::string(keyword) == "IFCSLAB" ? storey.GetSlabs() : storey.GetWalls();
            ASSERT_EQ(elements.size(), 1u);
            EXPECT_EQ(elements[0]->IsInternal(), c.internal);
            EXPECT_EQ(elements[0]->HasSpaceBoundary(), c.boundary);
        }
    }
}

class IfcSidesImport : public ifctest::CImportFixture {};

// A two-room storey: an exterior wall #10 whose boundary says so, with a door; an interior wall #20
// that only its boundaries mark as internal, 10 m² with a door of 2.1 × 0.9 m, a window of
// 1.0 × 1.2 m and an opening without either; a wall #30 whose property set says it is external
// though a boundary says internal; a slab #40 that its boundaries mark as internal.
TEST_F(IfcSidesImport, AWallTheBoundariesMarkInternalIsAPartitionWithItsDoorsBesideIt) {
    const std::string text =
        StoreyOf("#10,#20,#30,#40") + "#8=IFCSPACE('r',$,'Stue',$,$,$,$,$,.ELEMENT.,.INTERNAL.,$);\n"
        "#7=IFCRELAGGREGATES('r',$,$,$,#2,(#8));\n"
        "#10=IFCWALLSTANDARDCASE('w1',$,'Yttervegg',$,$,$,$,$);\n"
        "#20=IFCWALLSTANDARDCASE('w2',$,'Innervegg',$,$,$,$,$);\n"
        "#30=IFCWALLSTANDARDCASE('w3',$,'Vegg mot kald bod',$,$,$,$,$);\n"
        "#40=IFCSLAB('s',$,'Etasjeskille',$,$,$,$,$,.FLOOR.);\n" +
        Boundary(50, "IFCRELSPACEBOUNDARY", 10, ".EXTERNAL.") + Boundary(51, "IFCRELSPACEBOUNDARY", 20, ".INTERNAL.") +
        Boundary(52, "IFCRELSPACEBOUNDARY", 20, ".INTERNAL.") + Boundary(53, "IFCRELSPACEBOUNDARY", 30, ".INTERNAL.") +
        Boundary(54, "IFCRELSPACEBOUNDARY", 40, ".INTERNAL.") +
        "#60=IFCQUANTITYAREA('GrossSideArea',$,$,10.);\n"
        "#61=IFCELEMENTQUANTITY('q',$,'BaseQuantities',$,$,(#60));\n"
        "#62=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#10,#20,#30,#40),#61);\n"
        "#63=IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCBOOLEAN(.T.),$);\n"
        "#64=IFCPROPERTYSET('p',$,'Pset_WallCommon',$,(#63));\n"
        "#65=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#30),#64);\n"
        "#70=IFCOPENINGELEMENT('o',$,$,$,$,$,$,$);\n#71=IFCRELVOIDSELEMENT('v',$,$,$,#10,#70);\n"
        "#72=IFCDOOR('d',$,'Ytterd\\X2\\00F8\\X0\\r',$,$,$,$,$,2.1,1.);\n"
        "#73=IFCRELFILLSELEMENT('f',$,$,$,#70,#72);\n"
        "#80=IFCOPENINGELEMENT('o',$,$,$,$,$,$,$);\n#81=IFCRELVOIDSELEMENT('v',$,$,$,#20,#80);\n"
        "#82=IFCDOOR('d',$,'Innerd\\X2\\00F8\\X0\\r',$,$,$,$,$,2.1,0.9);\n"
        "#83=IFCRELFILLSELEMENT('f',$,$,$,#80,#82);\n"
        "#84=IFCOPENINGELEMENT('o',$,$,$,$,$,$,$);\n#85=IFCRELVOIDSELEMENT('v',$,$,$,#20,#84);\n"
        "#86=IFCWINDOW('v',$,'Glassfelt',$,$,$,$,$,1.,1.2);\n"
        "#87=IFCRELFILLSELEMENT('f',$,$,$,#84,#86);\n"
        "#88=IFCOPENINGELEMENT('o',$,$,$,$,$,$,$);\n#89=IFCRELVOIDSELEMENT('v',$,$,$,#20,#88);\n";
    std::vector<std::string> missing;
    const std::vector<CZone*> zones = Import(text, missing);
    ASSERT_EQ(zones.size(), 1u);
    const auto& children = zones[0]->GetChildren();
    ASSERT_EQ(ifctest::ChildTypes(*zones[0]),
              (std::vector<int>{T::Wall, T::Partition, T::Partition, T::Partition, T::Wall, T::Partition, T::Persons,
                                T::IntGain, T::Cav, T::Heating}));

    const auto& exterior = dynamic_cast<const CWall&>(*children[0]);
    EXPECT_EQ(exterior.GetNameText(), "Yttervegg");
    ASSERT_EQ(ifctest::ChildTypes(exterior), std::vector<int>{T::Door});
    EXPECT_FLOAT_EQ(dynamic_cast<const CDoor&>(*exterior.GetChildren()[0]).GetArea(), 2.1f);

    struct Expected {
        const char* name;
        int type;
        float area;
    };
    // The wall's 10 m² less its door and its window, which stand beside it.
    const Expected partitions[] = {{"Innervegg", PartitionType::kWall, 10.0f - 1.89f - 1.2f},
                                   {"Innerd\xC3\xB8r", PartitionType::kWindow, 1.89f},
                                   {"Glassfelt", PartitionType::kWindow, 1.2f}};
    for (std::size_t i = 0; i < std::size(partitions); ++i) {
        SCOPED_TRACE(partitions[i].name);
        const auto& partition = dynamic_cast<const CPartition&>(*children[1 + i]);
        EXPECT_EQ(partition.GetNameText(), partitions[i].name);
        EXPECT_EQ(partition.GetPartitionType(), partitions[i].type);
        EXPECT_EQ(partition.GetFacing(), PartitionFacing::kSameTemperature);
        EXPECT_NEAR(partition.GetArea(), partitions[i].area, 1e-4f);
    }
    EXPECT_EQ(children[4]->GetNameText(), "Vegg mot kald bod");
    const auto& slab = dynamic_cast<const CPartition&>(*children[5]);
    EXPECT_EQ(slab.GetPartitionType(), PartitionType::kFloor);

    // The opening without a window or door is left out, and said so on the wall it is in.
    EXPECT_THAT(missing, testing::Contains("\xC3\x85pningen #88 i 'Innervegg' (#20)"));
    EXPECT_NE(children[1]->GetComment().find(
                  "<IMPORTMELDING: \xC3\x85pningen #88 i 'Innervegg' (#20) har verken vindu eller d\xC3\xB8r i "
                  "IFC-filen og er ikke importert; legg inn vindu eller d\xC3\xB8r om \xC3\xA5pningen skal v\xC3\xA6re "
                  "med>"),
              std::string::npos)
        << children[1]->GetComment();
}

// A wall's side holds its window once, whatever gives it: its gross side area, its net side area
// (which leaves the window out already), its length × its height, or its body. An exterior wall's
// area counts the window in and its net area leaves it out; an interior wall's area leaves it out,
// since the window stands beside it. A roof's net area leaves its skylight out in the same way.
TEST_F(IfcSidesImport, AnElementsAreaHoldsItsWindowOnceWhateverGivesIt) {
    // A side of 5 × 2.7 m with a window of 1.2 × 1 m in it.
    const auto quantities = [](const std::string& list) {
        return list + "#35=IFCELEMENTQUANTITY('q',$,'BaseQuantities',$,$,(#31,#32));\n"
                      "#36=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#10),#35);\n";
    };
    const auto body = [](const char* profile, double depth) {
        return std::string("#40=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,") + profile + ");\n" +
               "#41=IFCEXTRUDEDAREASOLID(#40,$,$," + std::to_string(depth) + ");\n" +
               "#42=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#41));\n#43=IFCPRODUCTDEFINITIONSHAPE($,$,(#42));\n";
    };
    struct Case {
        const char* name;
        std::string given; // the quantities #31 and #32, or the body #43
    };
    const Case walls[] = {
        {"gross side area", quantities("#31=IFCQUANTITYAREA('GrossSideArea',$,$,13.5);\n")},
        {"net side area", quantities("#31=IFCQUANTITYAREA('NetSideArea',$,$,12.3);\n")},
        {"both side areas", quantities("#31=IFCQUANTITYAREA('NetSideArea',$,$,12.3);\n"
                                       "#32=IFCQUANTITYAREA('GrossSideArea',$,$,13.5);\n")},
        {"length and height", quantities("#31=IFCQUANTITYLENGTH('Length',$,$,5.);\n"
                                         "#32=IFCQUANTITYLENGTH('Height',$,$,2.7);\n")},
        {"body", body("5.,0.2", 2.7)},
    };
    const Case roofs[] = {
        {"gross area", quantities("#31=IFCQUANTITYAREA('GrossArea',$,$,13.5);\n")},
        {"net area", quantities("#31=IFCQUANTITYAREA('NetArea',$,$,12.3);\n")},
        {"body", body("5.,2.7", 0.2)},
    };
    const std::string window = "#20=IFCOPENINGELEMENT('o',$,$,$,$,$,$,$);\n#21=IFCRELVOIDSELEMENT('v',$,$,$,#10,#20);\n"
                               "#22=IFCWINDOW('v',$,'Vindu',$,$,$,$,$,1.2,1.);\n"
                               "#23=IFCRELFILLSELEMENT('f',$,$,$,#20,#22);\n";
    const auto side = [](const char* external) {
        return std::string("#50=IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCBOOLEAN(") + external + "),$);\n" +
               "#51=IFCPROPERTYSET('p',$,'Pset_WallCommon',$,(#50));\n"
               "#52=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#10),#51);\n";
    };
    const auto imported = [&](const std::string& element, const Case& c) {
        std::vector<std::string> missing;
        const std::vector<CZone*> zones = Import(StoreyOf("#10") + element + window + c.given, missing);
        EXPECT_EQ(zones.size(), 1u);
        return zones.empty() ? nullptr : zones[0]->GetChildren().at(0).get();
    };
    for (const Case& c : walls) {
        SCOPED_TRACE(c.name);
        const auto* exterior = dynamic_cast<const CWall*>(
            imported("#10=IFCWALLSTANDARDCASE('w',$,'Vegg',$,$,$,#43,$);\n" + side(".T."), c));
        ASSERT_NE(exterior, nullptr);
        ASSERT_EQ(ifctest::ChildTypes(*exterior), std::vector<int>{T::Window});
        EXPECT_NEAR(exterior->GetArea(), 13.5f, 1e-4f);
        EXPECT_NEAR(exterior->GetNetArea(), 12.3f, 1e-4f);
        const auto* interior = dynamic_cast<const CPartition*>(
            imported("#10=IFCWALLSTANDARDCASE('w',$,'Vegg',$,$,$,#43,$);\n" + side(".F."), c));
        ASSERT_NE(interior, nullptr);
        EXPECT_EQ(interior->GetPartitionType(), PartitionType::kWall);
        EXPECT_NEAR(interior->GetArea(), 12.3f, 1e-4f);
    }
    for (const Case& c : roofs) {
        SCOPED_TRACE(testing::Message() << "roof: " << c.name);
        const auto* roof = dynamic_cast<const CRoof*>(imported("#10=IFCROOF('r',$,'Tak',$,$,$,#43,$,.FLAT_ROOF.);\n", c));
        ASSERT_NE(roof, nullptr);
        ASSERT_EQ(ifctest::ChildTypes(*roof), std::vector<int>{T::Window});
        EXPECT_NEAR(roof->GetArea(), 13.5f, 1e-4f);
        EXPECT_NEAR(roof->GetNetArea(), 12.3f, 1e-4f);
    }
}

// A window or door without its sizes keeps its partition's area, which is noted and listed.
TEST_F(IfcSidesImport, AnInternalDoorWithoutSizesIsNoted) {
    const std::string text = StoreyOf("#20") + "#20=IFCWALLSTANDARDCASE('w2',$,'Innervegg',$,$,$,$,$);\n" +
                             Boundary(51, "IFCRELSPACEBOUNDARY", 20, ".INTERNAL.") +
                             "#80=IFCOPENINGELEMENT('o',$,$,$,$,$,$,$);\n#81=IFCRELVOIDSELEMENT('v',$,$,$,#20,#80);\n"
                             "#82=IFCDOOR('d',$,'Skyved\\X2\\00F8\\X0\\r',$,$,$,$,$,$,$);\n"
                             "#83=IFCRELFILLSELEMENT('f',$,$,$,#80,#82);\n";
    std::vector<std::string> missing;
    const std::vector<CZone*> zones = Import(text, missing);
    ASSERT_EQ(zones.size(), 1u);
    const auto& door = dynamic_cast<const CPartition&>(*zones[0]->GetChildren().at(1));
    EXPECT_EQ(door.GetPartitionType(), PartitionType::kWindow);
    EXPECT_FLOAT_EQ(door.GetArea(), CPartition(nullptr, nullptr).GetArea());
    EXPECT_THAT(missing, testing::Contains("Areal for 'Skyved\xC3\xB8r' (#82)"));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
