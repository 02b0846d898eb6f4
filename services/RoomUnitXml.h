// services/RoomUnitXml.h: the project-XML attributes that room heating and local cooling share.
#pragma once

#include "model/XmlPeriods.h"
#include "services/RoomUnit.h"

#include <string_view>

class CXmlReadContext;
class XmlElem;

// An attribute holding a number: its format when written, its range when read.
struct CXmlNumberField {
    std::string_view name;
    const char* format;
    float minimum;
    float maximum;
};

void WriteXmlNumber(XmlElem& element, const CXmlNumberField& field, float value);
// kXmlRead, kXmlBadValue (the message shown, `value` unchanged) or kXmlAbsent.
int ReadXmlNumber(const CXmlReadContext& context, const XmlElem& element, const CXmlNumberField& field,
                  float& value);

// "capacity" and "convective_share", then for a water-borne unit "supply_water_temp",
// "return_water_temp" and "spp".
void WriteRoomUnitXml(XmlElem& element, const CRoomUnitValues& values);
// Reads the same, water temperatures from `waterMinimum` up to 100 °C; a supply temperature
// makes the unit water-borne. 0 at the first bad value (its message shown), 1 otherwise.
int ReadRoomUnitXml(const XmlElem& element, const CXmlReadContext& context, CRoomUnitValues& values,
                    float waterMinimum);

// Two months 0–11 by name ("Januar").
void WriteXmlMonths(XmlElem& element, std::string_view firstName, int first, std::string_view lastName,
                    int last);
