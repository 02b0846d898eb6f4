// Feeds arbitrary bytes, as an IFC file, to the STEP reader, resolves what it read, asks every
// building, storey, space, element and direction for its areas, volumes, tilts and bearings and
// every storey for its loose windows and doors, and takes the first building into the document.
// A building that is taken must store to bytes that load (the occupants' person type may be
// matched anew, so not to the same bytes again), and write its project XML.
#include "FuzzContext.h"

#include "import/IFCElement.h"
#include "import/IFCGeometry.h"
#include "import/IFCSpatial.h"
#include "import/IfcModel.h"
#include "import/StepReader.h"

#include <cmath>
#include <cstdint>
#include <sstream>

namespace {

// Sums what the importers would ask, so that none of it is left out.
float AskEverything(const CIfcModel& model, const std::vector<CIFCBuilding*>& buildings) {
    float sum = 0.0f;
    for (const CIFCBuilding* building : buildings) {
        for (const CIFCStorey* storey : building->GetStoreys()) {
            sum += storey->GetArea() + storey->GetVolume();
            sum += static_cast<float>(storey->IsAreaUnclipped()) +
                   static_cast<float>(storey->IsVolumeUnclipped());
            for (const auto& list : {storey->GetWalls(), storey->GetRoofs(), storey->GetSlabs()}) {
                for (const IIfcElementView* element : list) {
                    sum += element->GetArea(2.5f) + element->GetAzimuth().value_or(-1.0f);
                    sum += element->GetInclination().value_or(-1.0f);
                    sum += static_cast<float>(element->IsAreaUnclipped(2.5f));
                    sum += static_cast<float>(element->IsAreaNetOfOpenings(2.5f));
                    sum += static_cast<float>(element->GetLabel().size());
                    sum += static_cast<float>(element->GetOpenings().size());
                }
            }
            sum += static_cast<float>(storey->GetLooseFillings().size());
        }
    }
    for (const CIFCObject* object : model.All(IfcKeyword::Direction)) {
        if (const auto* direction = dynamic_cast<const CIFCDirection*>(object); direction->IsResolved()) {
            sum += direction->GetAzimuth(model.trueNorth);
        }
    }
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::CProgramFuzzContext fuzz;
    fuzz.Restart();
    CStepReader reader(fuzz.app);
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    if (reader.Read(stream, size) == 0) {
        reader.DeleteAll();
        return 0;
    }
    std::vector<CIFCBuilding*> buildings;
    const CIFCProject* project = reader.ResolveModel(buildings);
    volatile float asked = AskEverything(fuzz.app.State<CIfcModel>(), buildings);
    (void)asked;
    if (!buildings.empty()) {
        std::vector<std::string> missing;
        const std::string name = project != nullptr ? project->GetName() : std::string();
        if (fuzz.document.ImportIfc(name, *buildings.front(), 3, 0, &missing)) {
            fuzz.Load(fuzz.Store(0));
            (void)fuzz.document.GetProject()->WriteXml();
        }
    }
    reader.DeleteAll();
    return 0;
}
