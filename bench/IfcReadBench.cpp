// bench/IfcReadBench.cpp: reading and resolving a generated IFC model of about 50 MB: one building
// of ten storeys, each with 6 000 exterior walls, every wall with its placement, extruded profile,
// quantity set and a window in an opening, as modelling programs write them.
#include "import/IFCSpatial.h"
#include "import/StepReader.h"
#include "platform/TestContext.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

// Builds one STEP text in memory and times how fast the importer parses it and turns it into
// buildings, storeys and walls. The text is generated once and shared by all iterations, so its
// making stays outside the measured loop. Every entity number comes from fixed offsets, and these
// constants must keep the ranges apart. The wall count at the end shows whether the relations
// between the entities were followed.
constexpr int kStoreys = 10;
constexpr int kWallsPerStorey = 6000;
// Leaves #1 to #5 for the project's head and #10 upwards for the storeys. With ten storeys those
// end at #19; more than 90 would run into the walls' numbers.
constexpr int kFirstWall = 100;
// Must be at least the 19 numbers a wall uses (offsets 0 to 18), or neighbouring walls would
// define the same number twice.
constexpr int kNumbersPerWall = 20;

// The statements of wall `w` (numbered from `n`), 19 entities.
void AppendWall(std::string& out, int n, int w) {
    const auto id = [n](int k) { return std::string("#").append(std::to_string(n + k)); };
    // Refers to entities written further down, so references can be resolved only once they have
    // been read. The quoted identifier is the same for every wall; only the # number tells walls
    // apart.
    out.append(id(0)).append("=IFCWALLSTANDARDCASE('2O2Fr$t4X7Zf8NOew3FLOH',$,'Vegg ")
        .append(std::to_string(w)).append("',$,$,").append(id(1)).append(",").append(id(2)).append(",$);\n");
    out.append(id(1)).append("=IFCLOCALPLACEMENT($,").append(id(3)).append(");\n");
    out.append(id(2)).append("=IFCPRODUCTDEFINITIONSHAPE($,$,(").append(id(4)).append("));\n");
    out.append(id(3)).append("=IFCAXIS2PLACEMENT3D(").append(id(5)).append(",").append(id(6)).append(",$);\n");
    out.append(id(4)).append("=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(").append(id(7)).append("));\n");
    out.append(id(5)).append("=IFCCARTESIANPOINT((0.,0.,0.));\n");
    out.append(id(6)).append("=IFCDIRECTION((0.,0.,1.));\n");
    // The placement's axes and its vertical direction are used again here, as the solid's position
    // and the direction of extrusion.
    out.append(id(7)).append("=IFCEXTRUDEDAREASOLID(").append(id(8)).append(",").append(id(3)).append(",")
        .append(id(6)).append(",2700.);\n");
    out.append(id(8)).append("=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,").append(id(9)).append(");\n");
    out.append(id(9)).append("=IFCPOLYLINE((").append(id(5)).append(",").append(id(10)).append(",")
        .append(id(11)).append("));\n");
    out.append(id(10)).append("=IFCCARTESIANPOINT((4000.,0.));\n");
    out.append(id(11)).append("=IFCCARTESIANPOINT((4000.,200.));\n");
    // 10.8 m² is the 4000 mm length times the 2700 mm height, without a deduction for the window.
    out.append(id(12)).append("=IFCQUANTITYAREA('NetSideArea',$,$,10.8);\n");
    out.append(id(13)).append("=IFCELEMENTQUANTITY('q',$,'BaseQuantities',$,$,(").append(id(12)).append("));\n");
    out.append(id(14)).append("=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(").append(id(0)).append("),")
        .append(id(13)).append(");\n");
    out.append(id(15)).append("=IFCOPENINGELEMENT('o',$,$,$,$,$,$,$);\n");
    // The window reaches its wall in two steps: this relation ties the opening to the wall, and
    // the one at offset 18 ties the window to the opening.
    out.append(id(16)).append("=IFCRELVOIDSELEMENT('v',$,$,$,").append(id(0)).append(",").append(id(15))
        .append(");\n");
    out.append(id(17)).append("=IFCWINDOW('w',$,'Vindu',$,$,$,$,$,1200.,1000.);\n");
    out.append(id(18)).append("=IFCRELFILLSELEMENT('f',$,$,$,").append(id(15)).append(",").append(id(17))
        .append(");\n");
}

// Each storey's walls, then the relation that places them in it.
const std::string& ModelText() {
    // Initialised on the first call only; later calls return the same string.
    static const std::string text = [] {
        std::string out = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('x'),'2;1');\n"
                          "FILE_NAME('blokk.ifc','2026',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\n"
                          "ENDSEC;\nDATA;\n#1=IFCPROJECT('p',$,'Stor',$,$,$,$,$,#3);\n"
                          "#2=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n#3=IFCUNITASSIGNMENT((#2));\n"
                          "#4=IFCBUILDING('b',$,'Blokk',$);\n#5=IFCRELAGGREGATES('a',$,$,$,#4,(";
        for (int s = 0; s < kStoreys; ++s) {
            out.append(s == 0 ? "" : ",").append("#").append(std::to_string(10 + s));
        }
        out.append("));\n");
        int next = kFirstWall;
        for (int s = 0; s < kStoreys; ++s) {
            out.append("#").append(std::to_string(10 + s)).append("=IFCBUILDINGSTOREY('s',$,'Plan ")
                .append(std::to_string(s)).append("',$);\n");
            std::string contained;
            for (int w = 0; w < kWallsPerStorey; ++w, next += kNumbersPerWall) {
                AppendWall(out, next, w);
                contained.append(w == 0 ? "#" : ",#").append(std::to_string(next));
            }
            // The relation takes a number of its own, hence the increment. The first storey's
            // walls start at #100 to #120080, its relation is #120100 and the next storey begins
            // at #120101.
            out.append("#").append(std::to_string(next++)).append("=IFCRELCONTAINEDINSPATIALSTRUCTURE('c',$,$,$,(")
                .append(contained).append("),#").append(std::to_string(10 + s)).append(");\n");
        }
        return out + "ENDSEC;\nEND-ISO-10303-21;\n";
    }();
    return text;
}

void ReadAndResolve(benchmark::State& state) {
    const std::string& text = ModelText();
    std::size_t walls = 0;
    for (auto _ : state) {
        CTestContext test;
        CStepReader reader(test.Context());
        // The stream copies the whole text, and that copy is part of the measured time.
        std::istringstream input(text);
        if (reader.Read(input, text.size()) != 1) {
            state.SkipWithError("the model was not read to its end");
            return;
        }
        std::vector<CIFCBuilding*> buildings;
        reader.ResolveModel(buildings);
        // Reset in each iteration, so the check after the loop compares one reading with 60 000
        // walls, not the sum of three.
        walls = 0;
        for (const CIFCBuilding* building : buildings) {
            for (const CIFCStorey* storey : building->GetStoreys()) {
                walls += storey->GetWalls().size();
            }
        }
    }
    if (walls != static_cast<std::size_t>(kStoreys * kWallsPerStorey)) {
        state.SkipWithError("the storeys did not hold every wall");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(ReadAndResolve)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
