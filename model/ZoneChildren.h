// model/ZoneChildren.h: what the zone asks of its children, whose classes are built elsewhere.
#pragma once

#include "model/ElementType.h"
#include "model/InputPage.h"

#include <span>

// The zone finds its children by their type codes and asks them through these interfaces, so
// that it does not depend on the classes of the envelope and the technical systems.

// The construction elements (walls, roofs, floors, cellars, partitions).
class IBuildingBody {
public:
    // The effective heat capacity of the element [Wh/K].
    virtual float GetTotalHeatCapacity() const = 0;

protected:
    ~IBuildingBody() = default;
};

// The constant- and variable-air-volume ventilation elements.
class IZoneVentilation {
public:
    // Adds the supply flows (in operating time, outside it, on non-operating days), then the
    // extract flows (the same three) to `sums` [m³/h].
    virtual void AddAirFlows(std::span<float, 6> sums) const = 0;
    // The largest input air flow per floor area [m³/(h·m²)].
    virtual float GetMaxAirFlowPerArea() const = 0;
    // The older programs stored coil capacities as totals: divides them by `floorArea` [m²].
    virtual void DivideCoilCapacities(float floorArea) = 0;

protected:
    ~IZoneVentilation() = default;
};

// The internal gains.
class IZoneGains {
public:
    // The older programs stored gains as totals: divides the monthly powers by `floorArea` [m²].
    virtual void DivideByArea(float floorArea) = 0;

protected:
    ~IZoneGains() = default;
};

// The zone connections.
class IZoneConnectionPartner {
public:
    // The connection on the other side, in the neighbouring zone; null when there is none.
    virtual CInputPage* GetPartner() = 0;

protected:
    ~IZoneConnectionPartner() = default;
};

// Calls `visit` with every ventilation child of `zone` (constant and variable air volume) that
// answers the zone's questions, in child order.
template <class Zone, class Visit> void ForEachVentilation(Zone& zone, Visit visit) {
    for (const auto& child : zone.GetChildren()) {
        const int type = child->GetType();
        auto* ventilation = dynamic_cast<IZoneVentilation*>(child.get());
        if ((type == ElementType::Cav || type == ElementType::Vav) && ventilation != nullptr) {
            visit(*ventilation);
        }
    }
}
