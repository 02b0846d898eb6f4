// model/ZoneFigures.h: what the project asks of each of its zones.
#pragma once

#include <span>

// The zone element implements it. The project finds its zones by their type code and asks them
// through this interface, so that its queries over zones do not depend on the zone's class.
class IZoneFigures {
public:
    virtual float GetFloorArea() const = 0; // heated floor area [m²]
    // Adds the supply flows (in operating time, outside it, on non-operating days), then the
    // extract flows (the same three) of the zone's ventilation elements to `sums` [m³/h].
    virtual void AddVentilationAirFlows(std::span<float, 6> sums) const = 0;
    // The lowest and highest air temperature of month 0-11 in the last year run [°C].
    virtual float GetMonthlyMinAirTemp(int month) const = 0;
    virtual float GetMonthlyMaxAirTemp(int month) const = 0;

protected:
    ~IZoneFigures() = default;
};
