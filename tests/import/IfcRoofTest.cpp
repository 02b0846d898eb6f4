// The roofs of an IFC model: the tilt and bearing of a roof or slab from the plane its body is
// drawn in, a roof drawn only as the slabs it is made of measured through them, and roofs taken
// into the document with their skylights and the values they lack noted.
#include "IfcImportFixture.h"
#include "IfcTestFiles.h"

#include "envelope/Roof.h"
#include "envelope/Window.h"
#include "import/IFCElement.h"
#include "model/ElementType.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

namespace T = ElementType;
using ifctest::CResolvedModel;
using ifctest::SlopedSlab;
using ifctest::StoreyOf;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// The plane's upward normal gives the tilt, and where it leans in plan the bearing, from the
// model's true north; a plane drawn upside down is the same plane. A plane that lies flat faces
// no way; a profile drawn upright (a body swept sideways from its cross-section) and a slab
// without a placement show neither.
TEST(IfcRoofs, ASlabTakesItsTiltAndBearingFromThePlaneItIsDrawnIn) {
    const float leaning = static_cast<float>(std::acos(2.0 / std::sqrt(6.0)) * 180.0 / std::numbers::pi);
    const std::string northAlongX = "#5=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,$,#6);\n"
                                    "#6=IFCDIRECTION((1.,0.));\n";
    struct Case {
        const char* name;
        std::string text;
        std::optional<float> tilt;
        std::optional<float> bearing;
    };
    const auto slab = [](const std::array<double, 3>& normal, bool inSolid) {
        return StoreyOf("#100") + SlopedSlab(1, "'Tak'", ".ROOF.", normal, 10.2, 4.1, inSolid);
    };
    const Case cases[] = {
        {"flat", slab({0, 0, 1}, false), 0.0f, std::nullopt},
        {"south, in its placement", slab({0, -1, 1}, false), 45.0f, 180.0f},
        {"north, in its solid", slab({0, 1, 1}, true), 45.0f, 0.0f},
        {"east", slab({0.5, 0, std::sqrt(0.75)}, false), 30.0f, 90.0f},
        {"north-west", slab({-1, 1, 2}, false), leaning, 315.0f},
        {"drawn upside down", slab({0, 1, -1}, false), 45.0f, 180.0f},
        {"south, with north along the model's x axis", slab({0, -1, 1}, false) + northAlongX, 45.0f, 90.0f},
        {"drawn upright", slab({0, 1, 0}, false), std::nullopt, std::nullopt},
        {"without a placement", Replaced(slab({0, -1, 1}, false), "#101,#105", "$,#105"), std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CResolvedModel model(c.text);
        const auto slabs = model.Storey().GetSlabs();
        ASSERT_EQ(slabs.size(), 1u);
        EXPECT_NEAR(slabs[0]->GetArea(0.0f), 41.82f, 1e-3f);
        ASSERT_EQ(slabs[0]->GetInclination().has_value(), c.tilt.has_value());
        if (c.tilt) {
            EXPECT_NEAR(*slabs[0]->GetInclination(), *c.tilt, 1e-3f);
        }
        ASSERT_EQ(slabs[0]->GetAzimuth().has_value(), c.bearing.has_value());
        if (c.bearing) {
            EXPECT_NEAR(*slabs[0]->GetAzimuth(), *c.bearing, 1e-3f);
        }
    }
}

// A gable roof #5 "Saltak" made of a slab #100 without a name sloping south and a slab #200
// sloping north.
const std::string kGable = "#5=IFCROOF('r',$,'Saltak',$,$,$,$,$,.GABLE_ROOF.);\n"
                           "#6=IFCRELAGGREGATES('a',$,$,$,#5,(#100,#200));\n" +
                           SlopedSlab(1, "$", ".ROOF.", {0, -1, 1}, 10.2, 4.1) +
                           SlopedSlab(2, "'Takflate nord'", ".ROOF.", {0, 1, 1}, 10.2, 4.1);

// A roof whose own body gives no area stands for the slabs it is made of, each under its own name
// (a slab without one under the roof's); they are not the storey's slabs as well, even where the
// storey also contains them. A roof with a body of its own is measured by it; a slab is one
// roof's only.
TEST(IfcRoofs, ARoofWithoutABodyIsMeasuredThroughTheSlabsItIsMadeOf) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> roofs; // names and labels
        std::size_t slabs;
    };
    const std::string withBody = Replaced(SlopedSlab(3, "'Tak med form'", ".GABLE_ROOF.", {0, 0, 1}, 5.0, 4.0),
                                          "=IFCSLAB(", "=IFCROOF(");
    const Case cases[] = {
        {"made of slabs", StoreyOf("#5") + kGable, {"Saltak #100", "Takflate nord 'Takflate nord' (#200)"}, 0},
        {"one of its slabs of the standard case", StoreyOf("#5") + Replaced(kGable, "=IFCSLAB(", "=IFCSLABSTANDARDCASE("),
         {"Saltak #100", "Takflate nord 'Takflate nord' (#200)"}, 0},
        {"its slabs also in the storey", StoreyOf("#5,#100,#200,#300") + kGable +
                                             SlopedSlab(3, "'Gulv'", ".FLOOR.", {0, 0, 1}, 5.0, 4.0),
         {"Saltak #100", "Takflate nord 'Takflate nord' (#200)"}, 1},
        {"with a body of its own", StoreyOf("#300,#100") + withBody + "#6=IFCRELAGGREGATES('a',$,$,$,#300,(#100));\n" +
                                       SlopedSlab(1, "$", ".ROOF.", {0, -1, 1}, 10.2, 4.1),
         {"Tak med form 'Tak med form' (#300)"}, 0},
        {"without a body or slabs", StoreyOf("#5") + "#5=IFCROOF('r',$,'Saltak',$,$,$,$,$,.GABLE_ROOF.);\n",
         {"Saltak 'Saltak' (#5)"}, 0},
        {"a slab named by two roofs", StoreyOf("#5,#7") + kGable + "#7=IFCROOF('r',$,'Ark',$,$,$,$,$,$);\n"
                                                               "#8=IFCRELAGGREGATES('a',$,$,$,#7,(#200));\n",
         {"Saltak #100", "Takflate nord 'Takflate nord' (#200)", "Ark 'Ark' (#7)"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CResolvedModel model(c.text);
        std::vector<std::string> roofs;
        for (const IIfcElementView* roof : model.Storey().GetRoofs()) {
            roofs.push_back(roof->GetName() + " " + roof->GetLabel());
        }
        EXPECT_EQ(roofs, c.roofs);
        EXPECT_EQ(model.Storey().GetSlabs().size(), c.slabs);
    }
    const CResolvedModel gable(StoreyOf("#5") + kGable);
    const auto slopes = gable.Storey().GetRoofs();
    ASSERT_EQ(slopes.size(), 2u);
    const float bearings[] = {180.0f, 0.0f};
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(slopes[i]->GetArea(0.0f), 41.82f, 1e-3f);
        EXPECT_NEAR(slopes[i]->GetInclination().value_or(-1.0f), 45.0f, 1e-3f);
        EXPECT_NEAR(slopes[i]->GetAzimuth().value_or(-1.0f), bearings[i], 1e-3f);
    }
}

class IfcRoofImport : public ifctest::CImportFixture {};

// The gable roof becomes one roof per slope, the south one with its skylight; the door in the
// north slope is left out and noted. A roof without a body or slabs keeps its default area,
// tilt and bearing, each noted; a flat roof slab needs no bearing.
TEST_F(IfcRoofImport, EachSlopeIsARoofWithItsTiltBearingAndSkylights) {
    const std::string text = StoreyOf("#5,#9,#300") + kGable +
                             "#9=IFCROOF('r2',$,'Tak uten form',$,$,$,$,$,.FLAT_ROOF.);\n" +
                             SlopedSlab(3, "'Flatt tak'", ".ROOF.", {0, 0, 1}, 5.0, 4.0) +
                             "#70=IFCOPENINGELEMENT('o',$,$,$,$,$,$,$);\n#71=IFCRELVOIDSELEMENT('v',$,$,$,#100,#70);\n"
                             "#72=IFCWINDOW('v',$,'Takvindu',$,$,$,$,$,1.2,0.8);\n"
                             "#73=IFCRELFILLSELEMENT('f',$,$,$,#70,#72);\n"
                             "#74=IFCOPENINGELEMENT('o',$,$,$,$,$,$,$);\n#75=IFCRELVOIDSELEMENT('v',$,$,$,#200,#74);\n"
                             "#76=IFCDOOR('d',$,'Luke',$,$,$,$,$,0.6,0.6);\n"
                             "#77=IFCRELFILLSELEMENT('f',$,$,$,#74,#76);\n";
    std::vector<std::string> missing;
    const std::vector<CZone*> zones = Import(text, missing);
    ASSERT_EQ(zones.size(), 1u);
    ASSERT_EQ(ifctest::ChildTypes(*zones[0]),
              (std::vector<int>{T::Roof, T::Roof, T::Roof, T::Roof, T::Persons, T::IntGain, T::Cav, T::Heating}));
    const auto& children = zones[0]->GetChildren();
    const CRoof defaults(nullptr, nullptr);
    struct Expected {
        const char* name;
        float area;
        float tilt;
        float bearing;
    };
    const Expected roofs[] = {{"Saltak", 41.82f, 45.0f, 180.0f},
                              {"Takflate nord", 41.82f, 45.0f, 0.0f},
                              {"Tak uten form", defaults.GetArea(), defaults.GetInclination(), defaults.GetDirection()},
                              {"Flatt tak", 20.0f, 0.0f, defaults.GetDirection()}};
    for (std::size_t i = 0; i < std::size(roofs); ++i) {
        SCOPED_TRACE(roofs[i].name);
        const auto& roof = dynamic_cast<const CRoof&>(*children[i]);
        EXPECT_EQ(roof.GetNameText(), roofs[i].name);
        EXPECT_NEAR(roof.GetArea(), roofs[i].area, 1e-3f);
        EXPECT_NEAR(roof.GetInclination(), roofs[i].tilt, 1e-3f);
        EXPECT_NEAR(roof.GetDirection(), roofs[i].bearing, 1e-3f);
    }
    const auto& south = dynamic_cast<const CRoof&>(*children[0]);
    ASSERT_EQ(ifctest::ChildTypes(south), std::vector<int>{T::Window});
    const auto& skylight = dynamic_cast<const CWindow&>(*south.GetChildren()[0]);
    EXPECT_EQ(skylight.GetNameText(), "Takvindu");
    EXPECT_FLOAT_EQ(skylight.GetInputs().size.height, 1.2f);
    EXPECT_FLOAT_EQ(skylight.GetInputs().size.width, 0.8f);
    EXPECT_TRUE(children[1]->GetChildren().empty());

    EXPECT_EQ(missing, (std::vector<std::string>{"Gulvareal for etasjen 'Plan 1' (#2)",
                                                 "Volum for etasjen 'Plan 1' (#2)",
                                                 "\xC3\x85pningen #74 i 'Takflate nord' (#200)",
                                                 "Areal for 'Tak uten form' (#9)", "Helning for 'Tak uten form' (#9)",
                                                 "Himmelretning for 'Tak uten form' (#9)"}));
    EXPECT_NE(children[1]->GetComment().find("<IMPORTMELDING: \xC3\x85pningen #74 i 'Takflate nord' (#200) har "
                                             "d\xC3\xB8ren 'Luke' (#76), som ikke kan importeres i denne "
                                             "bygningsdelen, og er ikke importert; legg inn det som mangler>"),
              std::string::npos)
        << children[1]->GetComment();
    EXPECT_NE(children[2]->GetComment().find("<IMPORTMELDING: Helning for 'Tak uten form' (#9) finnes ikke i "
                                             "IFC-filen og kan ikke m\xC3\xA5les fra geometrien; legg inn verdien>"),
              std::string::npos);
    EXPECT_EQ(children[0]->GetComment(), "");
    EXPECT_EQ(children[3]->GetComment(), "");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
