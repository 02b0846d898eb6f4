// What the IFC reader's tests share: a STEP file's header, a storey of four walls, a storey of
// given elements, a sloped slab, a space boundary, reading a text through the reader, a model read
// and resolved, and the messages shown.
#pragma once

#include "import/IFCSpatial.h"
#include "import/StepReader.h"
#include "platform/TestContext.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace ifctest {

constexpr const char* kHeader = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\n"
                                "FILE_NAME('test.ifc','2026-01-01T00:00:00',(''),(''),'','','');\n"
                                "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n";

// Reads `text` as a whole file.
inline int ReadText(CStepReader& reader, const std::string& text) {
    std::istringstream stream(text);
    return reader.Read(stream, text.size());
}

// A wall of `length` m placed at (x, y) of its storey (placement #90), its axis along
// (axisX, axisY): the wall #n0, its placement and axis #n1 to #n8.
inline std::string Wall(int n, const char* name, double x, double y, double axisX, double axisY,
                        double length) {
    // Appended, not "#" + ...: g++ 12 at -O3 takes that insert for an overflowing copy.
    const auto number = [n](int k) { return std::string("#").append(std::to_string(n * 10 + k)); };
    const auto real = [](double value) { return std::to_string(value); };
    return number(0) + "=IFCWALLSTANDARDCASE('w" + std::to_string(n) + "',$,'" + name + "',$,$," + number(1) +
           "," + number(5) + ",$);\n" + number(1) + "=IFCLOCALPLACEMENT(#90," + number(2) + ");\n" +
           number(2) + "=IFCAXIS2PLACEMENT3D(" + number(3) + ",$," + number(4) + ");\n" + number(3) +
           "=IFCCARTESIANPOINT((" + real(x) + "," + real(y) + ",0.));\n" + number(4) + "=IFCDIRECTION((" +
           real(axisX) + "," + real(axisY) + ",0.));\n" + number(5) + "=IFCPRODUCTDEFINITIONSHAPE($,$,(" +
           number(6) + "));\n" + number(6) + "=IFCSHAPEREPRESENTATION($,'Axis','Curve2D',(" + number(7) +
           "));\n" + number(7) + "=IFCPOLYLINE((#95," + number(8) + "));\n" + number(8) +
           "=IFCCARTESIANPOINT((" + real(length) + ",0.));\n";
}

// A storey placed at (100, 50) in the building's site, its four walls round a floor of 10 × 8 m
// running anticlockwise from the south-west corner, with a room over the whole floor when
// `withRoom`; the model's true north `trueNorth` (none: "$").
inline std::string FourWalls(bool withRoom, const char* trueNorth) {
    std::string text = std::string(kHeader) +
                       "#1=IFCBUILDING('b',$,'Hus',$,$,$,$,$,.ELEMENT.,$,$,$);\n"
                       "#2=IFCBUILDINGSTOREY('s',$,'Plan 1',$,$,#90,$,$,.ELEMENT.,0.);\n"
                       "#3=IFCRELAGGREGATES('r',$,$,$,#1,(#2));\n"
                       "#4=IFCRELCONTAINEDINSPATIALSTRUCTURE('c',$,$,$,(#10,#20,#30,#40),#2);\n"
                       "#5=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,$," +
                       std::string(trueNorth) +
                       ");\n"
                       "#6=IFCDIRECTION((1.,0.));\n"
                       "#90=IFCLOCALPLACEMENT(#93,#91);\n#91=IFCAXIS2PLACEMENT3D(#92,$,$);\n"
                       "#92=IFCCARTESIANPOINT((100.,50.,0.));\n#93=IFCLOCALPLACEMENT($,#94);\n"
                       "#94=IFCAXIS2PLACEMENT3D(#95,$,$);\n#95=IFCCARTESIANPOINT((0.,0.,0.));\n" +
                       Wall(1, "Sør", 0, 0, 1, 0, 10) + Wall(2, "Øst", 10, 0, 0, 1, 8) +
                       Wall(3, "Nord", 10, 8, -1, 0, 10) + Wall(4, "Vest", 0, 8, 0, -1, 8);
    if (withRoom) {
        // The room's placement is the storey's; its floor is drawn round its middle (5, 4).
        text +=
            "#7=IFCRELAGGREGATES('r',$,$,$,#2,(#8));\n"
            "#8=IFCSPACE('sp',$,'Rom',$,$,#90,#80,$,.ELEMENT.,.INTERNAL.,$);\n"
            "#80=IFCPRODUCTDEFINITIONSHAPE($,$,(#81));\n#81=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#"
            "82));\n"
            "#82=IFCEXTRUDEDAREASOLID(#83,#94,#87,3.);\n#83=IFCRECTANGLEPROFILEDEF(.AREA.,$,#84,10.,8.);\n"
            "#84=IFCAXIS2PLACEMENT2D(#85,$);\n#85=IFCCARTESIANPOINT((5.,4.));\n#87=IFCDIRECTION((0.,0.,1.));"
            "\n";
    }
    return text;
}

// A building #1 "Hus" with a storey #2 "Plan 1" (aggregated by #3) that contains the elements
// `contained` ("#10,#20") by #4.
inline std::string StoreyOf(const std::string& contained) {
    return std::string(kHeader) +
           "#1=IFCBUILDING('b',$,'Hus',$,$,$,$,$,.ELEMENT.,$,$,$);\n"
           "#2=IFCBUILDINGSTOREY('s',$,'Plan 1',$,$,$,$,$,.ELEMENT.,0.);\n"
           "#3=IFCRELAGGREGATES('r',$,$,$,#1,(#2));\n"
           "#4=IFCRELCONTAINEDINSPATIALSTRUCTURE('c',$,$,$,(" +
           contained + "),#2);\n";
}

// A slab #n00 of `width` × `depth` m swept 0.2 m from the plane it is drawn in, whose upward normal
// is `normal`: its placement's z axis, or, `inSolid`, its swept solid's within an upright
// placement. `name` as the file writes it ("'Tak'" or "$"); its entities are #n00 to #n10.
inline std::string SlopedSlab(int n, const std::string& name, const char* type, const std::array<double, 3>& normal,
                              double width, double depth, bool inSolid = false) {
    // Appended, not "#" + ...: g++ 12 at -O3 takes that insert for an overflowing copy.
    const auto number = [n](int k) { return std::string("#").append(std::to_string(n * 100 + k)); };
    const auto real = [](double value) { return std::to_string(value); };
    return number(0) + "=IFCSLAB('s" + std::to_string(n) + "',$," + name + ",$,$," + number(1) + "," + number(5) +
           ",$," + type + ");\n" + number(1) + "=IFCLOCALPLACEMENT($," + number(2) + ");\n" + number(2) +
           "=IFCAXIS2PLACEMENT3D(" + number(4) + "," + number(inSolid ? 9 : 3) + ",$);\n" + number(3) +
           "=IFCDIRECTION((" + real(normal[0]) + "," + real(normal[1]) + "," + real(normal[2]) + "));\n" +
           number(4) + "=IFCCARTESIANPOINT((0.,0.,0.));\n" + number(5) + "=IFCPRODUCTDEFINITIONSHAPE($,$,(" +
           number(6) + "));\n" + number(6) + "=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(" + number(7) +
           "));\n" + number(7) + "=IFCEXTRUDEDAREASOLID(" + number(8) + "," + (inSolid ? number(10) : "$") + "," +
           number(9) + ",0.2);\n" + number(8) + "=IFCRECTANGLEPROFILEDEF(.AREA.,$,$," + real(width) + "," +
           real(depth) + ");\n" + number(9) + "=IFCDIRECTION((0.,0.,1.));\n" + number(10) +
           "=IFCAXIS2PLACEMENT3D(" + number(4) + "," + number(3) + ",$);\n";
}

// A space boundary #`number` of `keyword` ("IFCRELSPACEBOUNDARY", or one of its levels, which add
// parameters after the ninth) between the space #8 and the element #`element`, saying `side`.
inline std::string Boundary(int number, const std::string& keyword, int element, const char* side) {
    const char* more = keyword.ends_with("1STLEVEL") ? ",$" : keyword.ends_with("2NDLEVEL") ? ",$,$" : "";
    return std::string("#").append(std::to_string(number)) + "=" + keyword + "('g',$,'2ndLevel',$,#8,#" +
           std::to_string(element) + ",$,.PHYSICAL.," + side + more + ");\n";
}

// The first building of `text` read and resolved by a reader of its own.
class CResolvedModel {
public:
    explicit CResolvedModel(const std::string& text) {
        EXPECT_EQ(ReadText(reader, text), 1);
        reader.ResolveModel(buildings);
    }
    const CIFCStorey& Storey(std::size_t index = 0) const { return *buildings.at(0)->GetStoreys().at(index); }

    CTestContext test;
    CStepReader reader{test.Context()};
    std::vector<CIFCBuilding*> buildings;
};

inline std::vector<std::string> Messages(CTestContext& test) {
    std::vector<std::string> texts;
    for (const auto& shown : test.MessageBox().GetLog()) {
        texts.push_back(shown.text);
    }
    return texts;
}

} // namespace ifctest
