// envelope/PartitionGbXml.cpp: an interior surface of a gbXML file that faces no other zone.
#include "envelope/Partition.h"

#include "model/GbXmlFields.h"
#include "xml/XmlElem.h"

namespace {

constexpr std::string_view kNoSize = "Høyde eller bredde for skillekonstruksjonen mangler i importfilen";

} // namespace

// The lists of the layer and the construction follow the type, as they do wherever a partition
// gets its type, so that the partition reads back from the project XML as it was made.
int CPartition::ImportGbXml(const XmlElem& surface, std::string_view surfaceType,
                            const CGbXmlSurfaceContext& context) {
    facing = PartitionFacing::kSameTemperature;
    if (surfaceType == "InteriorFloor") {
        SetType(PartitionType::kFloor);
    } else if (surfaceType == "Ceiling") {
        SetType(PartitionType::kCeiling);
    } else {
        SetType(PartitionType::kWall);
    }
    return ImportGbXmlWithOpenings(surface, context, {}, kNoSize, {}, {});
}
