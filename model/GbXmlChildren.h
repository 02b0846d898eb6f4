// model/GbXmlChildren.h: what the zone's gbXML import asks of the elements it makes, whose classes
// are built elsewhere.
//
// The zone makes each element with the maker its class registered (ElementMakers.h), appended to
// its children, and then hands it the part of the file it stands for through these interfaces.
// Every number an element takes from the file must be finite and within the range its project
// XML reader accepts for the same field; any other value is taken as not given.
#pragma once

#include "model/GbXmlRoom.h"

#include <cstddef>
#include <span>
#include <string_view>

class CZone;
struct CGbXmlUnits;
class XmlElem;

// What the reader of a surface is given besides the surface.
struct CGbXmlSurfaceContext {
    const CGbXmlUnits& units; // the file's
    // What the file's surfaces tell of the room of the surface's zone; its questions take the
    // room's own work.
    CGbXmlRoom& room;
    // Counts the surfaces and openings named by their ids (NameGbXmlElement).
    std::size_t& namedByKey;
};

// A wall, roof, floor or partition made from a gbXML "Surface" of "surfaceType" `surfaceType`.
class IGbXmlSurface {
public:
    // Reads the surface: the element's key, name, comment, construction reference, geometry and
    // openings. 1, or the result of the header reader when the surface has no geometry.
    virtual int ImportGbXml(const XmlElem& surface, std::string_view surfaceType,
                            const CGbXmlSurfaceContext& context) = 0;

protected:
    ~IGbXmlSurface() = default;
};

// A zone connection made from an interior surface between its zone and `otherZone`.
class IGbXmlZoneConnection {
public:
    // Reads the surface like IGbXmlSurface, as the type of its side towards its own zone.
    virtual int ImportGbXml(const XmlElem& surface, std::string_view surfaceType, CZone& otherZone,
                            const CGbXmlSurfaceContext& context) = 0;
    // Makes the twin in the other zone once the whole file is read, as the project XML reader
    // makes it once the whole project is read: appended to that zone's children.
    virtual void MakeGbXmlTwin() = 0;

protected:
    ~IGbXmlZoneConnection() = default;
};

// The heating of a heated room.
class IGbXmlHeating {
public:
    // Both set points (in and outside operating hours) := the design temperature [°C]; false,
    // and nothing taken, when it refuses the temperature.
    virtual bool ImportGbXmlSetPoint(float temperature) = 0;

protected:
    ~IGbXmlHeating() = default;
};

// The cooling of a cooled room.
class IGbXmlCooling {
public:
    // The set point := the design temperature [°C]; false, and nothing taken, when it refuses
    // the temperature.
    virtual bool ImportGbXmlSetPoint(float temperature) = 0;

protected:
    ~IGbXmlCooling() = default;
};

// Which of the values handed to IGbXmlGains it refused.
struct CGbXmlGainsRefused {
    bool lighting = false;
    bool equipment = false;
    bool persons = false;
};

// The internal gains of a room.
class IGbXmlGains {
public:
    // The operating-time lighting and equipment powers and the persons' heat gain of all twelve
    // months [W/m²]; each value the element would refuse leaves its months as they were.
    virtual CGbXmlGainsRefused ImportGbXmlGains(float lightingPower, float equipmentPower,
                                                float personGain) = 0;

protected:
    ~IGbXmlGains() = default;
};
