// services/CoolingXml.cpp: the local cooling in project XML.
#include "services/Cooling.h"

#include "model/XmlFields.h"
#include "services/RoomUnitXml.h"
#include "xml/XmlElem.h"

namespace {

// The set point and water temperatures take every value the cooling's page accepts [°C].
constexpr float kMinTemp = -50.0f;
// The one-decimal format rounds what is written, so a set point of 21.26 is stored as 21.3. The
// two limits also bound ImportGbXmlSetPoint.
constexpr CXmlNumberField kSetPoint{"setpoint_temp", "%.1f", kMinTemp, 100.0f};

constexpr std::string_view kControl = "temperature_reg";
constexpr std::string_view kOperativeControl = "op_temperature";
constexpr std::string_view kAirControl = "air_temperature";
constexpr std::string_view kNoCoolingOnHolidays = "no_cooling_holiday";

} // namespace

std::unique_ptr<XmlElem> CCooling::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    const CCoolingValues& v = values;
    WriteRoomUnitXml(*element, v.unit);
    WriteXmlString(*element, kControl, v.operativeControl != 0 ? kOperativeControl : kAirControl);
    WriteXmlNumber(*element, kSetPoint, v.setPoint);
    WriteXmlPeriod(*element, "on_time", "off_time", v.schedule);
    // The months are written only while the window is on, because ReadXml takes their presence as
    // the switch; writing them regardless would turn the window on at the next import.
    if (v.monthWindow != 0) {
        WriteXmlMonths(*element, "first_operating_month", v.startMonth, "last_operating_month", v.stopMonth);
    }
    WriteXmlString(*element, kNoCoolingOnHolidays, v.noCoolingOnHolidays != 0 ? "true" : "false");
    return element;
}

std::unique_ptr<XmlElem> CCooling::WriteXmlV7() {
    return nullptr;
}

// The element was made with the document: an absent number keeps the construction's value. The
// two months switch the month window on.
bool CCooling::ImportGbXmlSetPoint(float temperature) {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // The limits -50 and 100 themselves are accepted, and a refused value leaves the set point
    // unchanged.
    if (!(temperature >= kSetPoint.minimum && temperature <= kSetPoint.maximum)) {
        return false;
    }
    SetSetPoint(temperature);
    return true;
}

int CCooling::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    CCoolingValues& v = values;
    // Cleared before reading, since a missing pair of months must leave the window off whatever
    // the element held before.
    v.monthWindow = 0;
    v.unit.waterBorne = 0;
    ReadXmlIdentity(element);
    ReadXmlMeasureId(element);
    // An absent or unknown text counts as control by air temperature.
    v.operativeControl = ReadXmlString(element, kControl) == kOperativeControl ? 1 : 0;
    // The reads stop at the first failure, and the fields read before it keep their new values.
    // For the set point only a bad value fails; an absent one passes.
    if (ReadRoomUnitXml(element, context, v.unit, kMinTemp) == 0 ||
        ReadXmlNumber(context, element, kSetPoint, v.setPoint) == kXmlBadValue ||
        ReadXmlPeriod(element, context, "on_time", "off_time", v.schedule) == 0) {
        return 0;
    }
    if (ReadXmlMonths(element, "first_operating_month", v.startMonth, "last_operating_month", v.stopMonth)) {
        v.monthWindow = 1;
    }
    // Only the exact text "true" forbids cooling on these days; a missing field allows it.
    v.noCoolingOnHolidays = ReadXmlString(element, kNoCoolingOnHolidays) == "true" ? 1 : 0;
    return 1;
}
