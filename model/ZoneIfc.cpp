// model/ZoneIfc.cpp: a storey of an IFC model as a zone with its constructions and systems.
#include "model/Zone.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/IfcChildren.h"
#include "model/IfcView.h"
#include "platform/AppContext.h"

#include <string>

namespace {

// The height a wall given only by its length takes: the storey's mean height, when the storey
// gives both its area and its volume.
float MeanHeight(float area, float volume) {
    return area > 0.0f && volume > 0.0f ? volume / area : 0.0f;
}

bool Contains(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

} // namespace

std::size_t CZone::CountIfcElements(const IIfcStoreyView& storey) {
    constexpr std::size_t kZoneAndSystems = 5;
    std::size_t count = kZoneAndSystems + storey.GetRoofs().size() + storey.GetSlabs().size();
    for (const IIfcElementView* wall : storey.GetWalls()) {
        count += 1 + wall->GetOpenings().size();
    }
    return count;
}

void CZone::ImportIfcStorey(const IIfcStoreyView& storey) {
    SetName(storey.GetName());
    CZoneValues read = values;
    const float area = storey.GetArea();
    const float volume = storey.GetVolume();
    if (kZoneFloorAreaRange.Contains(area)) {
        read.floorArea = area;
    }
    if (kZoneVolumeRange.Contains(volume)) {
        read.volume = volume;
    }
    SetValues(read);
    CAppContext* context = GetAppContext();
    if (context == nullptr) {
        return;
    }
    const CElementMakers& makers = context->State<CElementMakers>();
    const float wallHeight = MeanHeight(area, volume);
    const auto make = [&](int type, const IIfcElementView& element) {
        if (auto* made = dynamic_cast<IIfcConstruction*>(makers.Make(type, *this))) {
            made->ImportIfc(element, wallHeight);
        }
    };
    for (const IIfcElementView* wall : storey.GetWalls()) {
        if (!wall->IsInternal()) {
            make(ElementType::Wall, *wall);
        } else if (auto* partition = dynamic_cast<IIfcPartitionWall*>(makers.Make(ElementType::Partition, *this))) {
            partition->ImportIfcWall(*wall, wallHeight);
        }
    }
    for (const IIfcElementView* roof : storey.GetRoofs()) {
        make(ElementType::Roof, *roof);
    }
    for (const IIfcElementView* slab : storey.GetSlabs()) {
        const std::string type = slab->GetPredefinedType();
        if (slab->IsInternal()) {
            make(ElementType::Partition, *slab);
        } else if (Contains(type, "FLOOR") || Contains(type, "BASESLAB")) {
            make(ElementType::Floor, *slab);
        } else if (Contains(type, "ROOF")) {
            make(ElementType::Roof, *slab);
        }
    }
    if (const CElementMaker& occupants = context->State<CIfcOccupantsMaker>().make) {
        occupants(*this);
    }
    for (const int type : {ElementType::IntGain, ElementType::Cav, ElementType::Heating}) {
        makers.Make(type, *this);
    }
}
