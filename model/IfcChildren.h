// model/IfcChildren.h: what the zone's IFC import asks of the construction elements it makes,
// whose classes are built elsewhere.
//
// The zone makes each element with the maker its class registered (ElementMakers.h), appended to
// its children, and then hands it the IFC element it stands for. Every number an element takes
// must be finite and within the range its project XML reader accepts; any other is not taken.
#pragma once

#include "model/ElementMakers.h"

class CIfcMissingValues;
class IIfcElementView;
class IIfcFillingView;

// Program-wide state, reached through CAppContext::State<CIfcOccupantsMaker>(): the maker of the
// occupants element a zone from a storey gets. It is kept apart from CElementMakers, because
// occupants are never made from clipboard text.
struct CIfcOccupantsMaker {
    CElementMaker make;
};

// A wall, roof or floor, or a partition made from a slab.
class IIfcConstruction {
public:
    // Name and area; `wallHeight` [m] is the height a wall given only by its length takes. False
    // when the model gives no area for it: it keeps its default area.
    virtual bool ImportIfc(const IIfcElementView& element, float wallHeight) = 0;

protected:
    ~IIfcConstruction() = default;
};

// A wall or roof, whose windows (and a wall's doors) are children of its own.
class IIfcOpeningHost {
public:
    // After ImportIfc: a child for each window of `element`'s openings (and each door, where it
    // takes doors), named and sized as the model gives it; each size the model does not give is
    // kept at its default and noted in `missing`. Where the model's area leaves the openings out,
    // they are added to it: its area counts them in.
    virtual void ImportIfcOpenings(const IIfcElementView& element, float wallHeight, CIfcMissingValues& missing) = 0;

protected:
    ~IIfcOpeningHost() = default;
};

// A partition made from an internal wall, or from a window or door in one.
class IIfcPartitionWall {
public:
    // As IIfcConstruction::ImportIfc; the area leaves out its windows and doors, which become
    // partitions of their own.
    virtual bool ImportIfcWall(const IIfcElementView& wall, float wallHeight) = 0;
    // A window or door of an internal wall: name and area (height × width). False when the model
    // gives no area for it: it keeps its default area.
    virtual bool ImportIfcFilling(const IIfcFillingView& filling) = 0;

protected:
    ~IIfcPartitionWall() = default;
};
