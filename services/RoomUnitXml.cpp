// services/RoomUnitXml.cpp: the project-XML attributes of room heating and local cooling.
#include "services/RoomUnitXml.h"

#include "model/Calendar.h"
#include "model/XmlFields.h"
#include "xml/XmlElem.h"

namespace {

// Maps the inputs shared by heating and cooling to XML attributes and back. A field record ties an
// attribute's name to its written format and its accepted range. The water-borne flag has no
// attribute of its own: the writer leaves the water attributes out for a unit without water, and
// the reader infers the flag from the supply temperature.
constexpr float kMaxCapacity = 100000.0f; // [W/m²]
constexpr float kMaxWaterTemp = 100.0f;   // [°C]

constexpr CXmlNumberField kCapacity{"capacity", "%.1f", 0.0f, kMaxCapacity};
constexpr CXmlNumberField kConvectiveShare{"convective_share", "%.2f", 0.0f, 1.0f};
constexpr CXmlNumberField kPumpPower{"spp", "%.2f", 0.0f, 10.0f};
// The water temperatures have no constant field record, because their lower bound comes from the
// caller; ReadRoomUnitXml builds the records when it runs.
constexpr const char* kWaterTempFormat = "%.1f";
constexpr std::string_view kSupplyTemp = "supply_water_temp";
constexpr std::string_view kReturnTemp = "return_water_temp";

} // namespace

void WriteXmlNumber(XmlElem& element, const CXmlNumberField& field, float value) {
    // The field's range is not passed on, so it limits reading only. The format rounds what is
    // stored: a share of 0.456 is written as 0.46.
    WriteXmlFloat(element, field.name, value, field.format);
}

int ReadXmlNumber(const CXmlReadContext& context, const XmlElem& element, const CXmlNumberField& field,
                  float& value) {
    return ReadXmlFloat(context, element, field.name, value, field.minimum, field.maximum, XmlUnit::None);
}

void WriteRoomUnitXml(XmlElem& element, const CRoomUnitValues& values) {
    WriteXmlNumber(element, kCapacity, values.capacity);
    WriteXmlNumber(element, kConvectiveShare, values.convectiveShare);
    if (values.waterBorne == 0) {
        return;
    }
    WriteXmlFloat(element, kSupplyTemp, values.supplyTemp, kWaterTempFormat);
    WriteXmlFloat(element, kReturnTemp, values.returnTemp, kWaterTempFormat);
    WriteXmlNumber(element, kPumpPower, values.pumpPower);
}

int ReadRoomUnitXml(const XmlElem& element, const CXmlReadContext& context, CRoomUnitValues& values,
                    float waterMinimum) {
    const CXmlNumberField supply{kSupplyTemp, kWaterTempFormat, waterMinimum, kMaxWaterTemp};
    const CXmlNumberField returnWater{kReturnTemp, kWaterTempFormat, waterMinimum, kMaxWaterTemp};
    // Only a bad value stops the reading; an absent attribute is accepted. Values read before a
    // refused one stay in `values`, so a caller that needs all or nothing has to read into a copy.
    if (ReadXmlNumber(context, element, kCapacity, values.capacity) == kXmlBadValue ||
        ReadXmlNumber(context, element, kConvectiveShare, values.convectiveShare) == kXmlBadValue) {
        return 0;
    }
    // The result is kept because its three outcomes differ here: a bad value ends the reading, a
    // read one sets the flag, and an absent one leaves the flag as the caller passed it.
    const int supplyRead = ReadXmlNumber(context, element, supply, values.supplyTemp);
    if (supplyRead == kXmlBadValue) {
        return 0;
    }
    if (supplyRead == kXmlRead) {
        values.waterBorne = 1;
    }
    if (ReadXmlNumber(context, element, returnWater, values.returnTemp) == kXmlBadValue ||
        ReadXmlNumber(context, element, kPumpPower, values.pumpPower) == kXmlBadValue) {
        return 0;
    }
    return 1;
}

void WriteXmlMonths(XmlElem& element, std::string_view firstName, int first, std::string_view lastName,
                    int last) {
    const auto name = [](int month) {
        // A month outside 0–11 gives an empty name instead of an index past the name table.
        return IsMonth(month) ? kMonthNames[static_cast<std::size_t>(month)] : std::string_view();
    };
    WriteXmlString(element, firstName, name(first));
    WriteXmlString(element, lastName, name(last));
}
