// services/HeatingXml.cpp: the room heating in project XML.
#include "services/Heating.h"

#include "model/XmlFields.h"
#include "services/RoomUnitXml.h"
#include "xml/XmlElem.h"

namespace {

// The set points take every value the heating's page accepts [°C].
constexpr float kMinSetPoint = -20.0f;
constexpr float kMaxSetPoint = 100.0f;
// Passed to the room unit's reader as the lower limit for its water temperatures [°C].
constexpr float kMinWaterTemp = -20.0f;

// The limits of this field also decide which temperatures ImportGbXmlSetPoint accepts.
constexpr CXmlNumberField kSetPointOn{"setpoint_temp_on", "%.1f", kMinSetPoint, kMaxSetPoint};
constexpr CXmlNumberField kSetPointOff{"setpoint_temp_off", "%.1f", kMinSetPoint, kMaxSetPoint};
constexpr CXmlNumberField kSummerSetPointOn{"setpoint_temp_on_summer", "%.1f", kMinSetPoint, kMaxSetPoint};
constexpr CXmlNumberField kSummerSetPointOff{"setpoint_temp_off_summer", "%.1f", kMinSetPoint, kMaxSetPoint};

} // namespace

std::unique_ptr<XmlElem> CHeating::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    const CHeatingValues& v = values;
    WriteRoomUnitXml(*element, v.unit);
    WriteXmlNumber(*element, kSetPointOn, v.setPointOn);
    WriteXmlNumber(*element, kSetPointOff, v.setPointOff);
    WriteXmlPeriod(*element, "on_time", "off_time", v.schedule);
    // The summer attributes must stay out while the strategy is off: ReadXml takes the presence of
    // the summer set point as the switch, so writing it would turn the strategy on at the next
    // read.
    if (v.summerStrategy != 0) {
        WriteXmlNumber(*element, kSummerSetPointOn, v.summerSetPointOn);
        WriteXmlNumber(*element, kSummerSetPointOff, v.summerSetPointOff);
        WriteXmlPeriod(*element, "on_time_summer", "off_time_summer", v.summerSchedule);
        WriteXmlMonths(*element, "first_summer_month", v.firstSummerMonth, "last_summer_month",
                       v.lastSummerMonth);
    }
    return element;
}

// No element is made here, so the result is null.
std::unique_ptr<XmlElem> CHeating::WriteXmlV7() {
    return nullptr;
}

// The element was made with the document: an absent attribute keeps the construction's value.
// The summer set point in operating time switches the summer strategy on.
bool CHeating::ImportGbXmlSetPoint(float temperature) {
    // The negated test also refuses NaN, which fails both comparisons; -20 and 100 themselves
    // pass.
    if (!(temperature >= kSetPointOn.minimum && temperature <= kSetPointOn.maximum)) {
        return false;
    }
    // The one temperature serves as both set points.
    SetSetPoints(temperature, temperature);
    return true;
}

// Returns 0 at the first bad value and 1 at the end; fields read before a failure keep their new
// values.
int CHeating::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    CHeatingValues& v = values;
    // Both switches start at off, so that an element without the matching attributes does not keep
    // an earlier setting.
    v.unit.waterBorne = 0;
    v.summerStrategy = 0;
    ReadXmlIdentity(element);
    ReadXmlMeasureId(element);
    if (ReadRoomUnitXml(element, context, v.unit, kMinWaterTemp) == 0) {
        return 0;
    }
    // Only a bad value stops the reading; an absent set point passes and leaves the field as it
    // was.
    if (ReadXmlNumber(context, element, kSetPointOn, v.setPointOn) == kXmlBadValue ||
        ReadXmlNumber(context, element, kSetPointOff, v.setPointOff) == kXmlBadValue) {
        return 0;
    }
    const int summerRead = ReadXmlNumber(context, element, kSummerSetPointOn, v.summerSetPointOn);
    if (summerRead == kXmlBadValue) {
        return 0;
    }
    // A file with only setpoint_temp_off_summer leaves the strategy at 0, although that set point
    // is still read below.
    v.summerStrategy = summerRead == kXmlRead ? 1 : 0;
    if (ReadXmlNumber(context, element, kSummerSetPointOff, v.summerSetPointOff) == kXmlBadValue ||
        ReadXmlPeriod(element, context, "on_time", "off_time", v.schedule) == 0 ||
        ReadXmlPeriod(element, context, "on_time_summer", "off_time_summer", v.summerSchedule) == 0) {
        return 0;
    }
    ReadXmlMonths(element, "first_summer_month", v.firstSummerMonth, "last_summer_month", v.lastSummerMonth);
    return 1;
}
