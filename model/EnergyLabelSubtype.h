// model/EnergyLabelSubtype.h: the choice of an energy label that depends on the building category.
#pragma once

// The energy-label element implements it; the project resets the choice of every energy-label
// child when its building category changes.
class IEnergyLabelSubtype {
public:
    // Index into the list of building subtypes of the category.
    virtual void SetBuildingSubtype(int subtype) = 0;

protected:
    ~IEnergyLabelSubtype() = default;
};
