// import/StepReaderResolve.cpp: resolving the model read: length unit, true north, buildings.
#include "import/StepReader.h"

#include "import/IFCGeometry.h"
#include "import/IFCSpatial.h"
#include "import/IfcModel.h"

#include <algorithm>
#include <cctype>

namespace {

// Turns the objects read into a usable model once the file has been read. ResolveModel sets the
// length unit and the true north first, so that both are in place when the buildings are resolved,
// and then hands out the buildings and the first project. The model keeps ownership of them all.
std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A prefix other than these two leaves lengthUnit unchanged, and the last matching unit wins. With
// ".MILLI." a length of 3000 stands for 3 m.
void ResolveLengthUnit(CIfcModel& model) {
    for (const CIFCObject* unit : model.All(IfcKeyword::SIUnit)) {
        if (unit->GetParam(2) != ".LENGTHUNIT.") {
            continue;
        }
        const std::string prefix = unit->GetParam(3);
        if (prefix == ".MILLI.") {
            model.lengthUnit = 0.001f;
        } else if (prefix == ".CENTI.") {
            model.lengthUnit = 0.01f;
        }
    }
}

// The bearing of the true north is taken while the true north is still 0.
void ResolveTrueNorth(CIfcModel& model) {
    for (const CIFCObject* context : model.All(IfcKeyword::GeometricRepresentationContext)) {
        if (LowerCase(context->GetParam(2)).find("model") == std::string::npos ||
            context->GetParam(6).find('$') != std::string::npos) {
            continue;
        }
        // A reference that leads to no direction gives null and leaves the true north as it was.
        if (const auto* north = model.Resolved<CIFCDirection>(IfcKeyword::Direction, context->GetReference(6))) {
            model.trueNorth = north->GetAzimuth(0.0f);
        }
    }
}

} // namespace

CIFCProject* CStepReader::ResolveModel(std::vector<CIFCBuilding*>& buildings) {
    ResolveLengthUnit(model);
    ResolveTrueNorth(model);
    // All returns a vector of its own, so relations taken out of their maps while a building is
    // resolved do not disturb this loop.
    for (CIFCObject* object : model.All(IfcKeyword::Building)) {
        if (auto* building = dynamic_cast<CIFCBuilding*>(object)) {
            model.ResolveOnce(*building);
            buildings.push_back(building);
        }
    }
    const std::vector<CIFCObject*> projects = model.All(IfcKeyword::Project);
    return projects.empty() ? nullptr : dynamic_cast<CIFCProject*>(projects.front());
}
