// services/IntGainXml.cpp: the internal gains in project XML: January's values and one operating period per
// schedule.
#include "services/IntGain.h"

#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "services/IntGainParts.h"
#include "xml/XmlElem.h"

#include <array>
#include <tuple>
#include <utility>

namespace {

// The largest values read: powers and person heat gains [W/m²], shares [%], vapour [g/h] and
// hours of the day.
constexpr float kMaxPower = 1000.0f;
// Equipment and tap water reach the larger powers their page takes, so that what is written reads back.
constexpr float kMaxEquipmentPower = 10000.0f;
constexpr float kMaxTapWaterPower = 5000.0f;
constexpr float kMaxShare = 100.0f;
constexpr float kMaxVapour = 500000.0f;
constexpr float kMaxHour = 24.0f;

// The hours of a schedule period are written in this format too, so a quarter-hour start such as
// 7.25 keeps both decimals.
constexpr const char* kPowerFormat = "%.2f";
// Vapour amounts share this format with the percentages; a value of 33.33 is written as 33.3, so
// reading it back gives the rounded number.
constexpr const char* kShareFormat = "%.1f";

// An attribute of a part's monthly values.
struct CXmlValue {
    // A GainPart number. ReadXmlPart also uses it as the index into the `used` flags, so it has to
    // stay within that array.
    int part;
    std::string_view name;
    CMonthField field;
    const char* format;
    // Upper end of the range passed to ReadXmlFloat. MaximumOf hands the same number to the gbXML
    // import, so both ways in share one limit.
    float maximum;
};
// WriteXmlPart, ReadXmlPart and MaximumOf all work from this table, so a new attribute needs only
// a row here and a higher count. A count above the number of rows would leave a zeroed row with a
// null member pointer, which the loops would then follow.
constexpr std::array<CXmlValue, 21> kXmlValues{{
    {GainPart::kLighting, "power_lighting_on", &CIntGainValues::lightingOn, kPowerFormat, kMaxPower},
    {GainPart::kLighting, "power_lighting_off", &CIntGainValues::lightingOff, kPowerFormat, kMaxPower},
    {GainPart::kLighting, "power_lighting_holiday", &CIntGainValues::lightingHoliday, kPowerFormat,
     kMaxPower},
    {GainPart::kLighting, "gain_lighting_on", &CIntGainValues::lightingShareOn, kShareFormat, kMaxShare},
    {GainPart::kLighting, "gain_lighting_off", &CIntGainValues::lightingShareOff, kShareFormat, kMaxShare},
    {GainPart::kLighting, "gain_lighting_holiday", &CIntGainValues::lightingShareHoliday, kShareFormat,
     kMaxShare},
    {GainPart::kEquipment, "power_equipment_on", &CIntGainValues::equipmentOn, kPowerFormat,
     kMaxEquipmentPower},
    {GainPart::kEquipment, "power_equipment_off", &CIntGainValues::equipmentOff, kPowerFormat,
     kMaxEquipmentPower},
    {GainPart::kEquipment, "power_equipment_holiday", &CIntGainValues::equipmentHoliday, kPowerFormat,
     kMaxEquipmentPower},
    {GainPart::kEquipment, "gain_equipment_on", &CIntGainValues::equipmentShareOn, kShareFormat, kMaxShare},
    {GainPart::kEquipment, "gain_equipment_off", &CIntGainValues::equipmentShareOff, kShareFormat, kMaxShare},
    {GainPart::kEquipment, "gain_equipment_holiday", &CIntGainValues::equipmentShareHoliday, kShareFormat,
     kMaxShare},
    {GainPart::kTapWater, "power_tap_water_op_day", &CIntGainValues::tapWaterOn, kPowerFormat,
     kMaxTapWaterPower},
    {GainPart::kTapWater, "power_tap_water_off_day", &CIntGainValues::tapWaterOff, kPowerFormat,
     kMaxTapWaterPower},
    {GainPart::kTapWater, "gain_tap_water_op_day", &CIntGainValues::tapWaterShareOn, kShareFormat, kMaxShare},
    {GainPart::kTapWater, "gain_tap_water_off_day", &CIntGainValues::tapWaterShareOff, kShareFormat,
     kMaxShare},
    {GainPart::kTapWater, "vapour_op_day", &CIntGainValues::vapourOn, kShareFormat, kMaxVapour},
    {GainPart::kTapWater, "vapour_off_day", &CIntGainValues::vapourOff, kShareFormat, kMaxVapour},
    {GainPart::kPersons, "gain_persons_on", &CIntGainValues::personsOn, kPowerFormat, kMaxPower},
    {GainPart::kPersons, "gain_persons_off", &CIntGainValues::personsOff, kPowerFormat, kMaxPower},
    {GainPart::kPersons, "gain_persons_holiday", &CIntGainValues::personsHoliday, kPowerFormat, kMaxPower},
}};

// The start and end hour of a part's schedule.
struct CXmlPeriod {
    int part;
    std::string_view on;
    std::string_view off;
    CScheduleField schedule;
};
// Tap water has no row, so no hours are written or read for it.
constexpr std::array<CXmlPeriod, 3> kXmlPeriods{{
    {GainPart::kLighting, "lighting_on_time", "lighting_off_time", &CIntGainValues::lightingSchedule},
    {GainPart::kEquipment, "equipment_on_time", "equipment_off_time", &CIntGainValues::equipmentSchedule},
    {GainPart::kPersons, "persons_on_time", "persons_off_time", &CIntGainValues::personsSchedule},
}};

// Only index 0 of each monthly array is written. A text read back therefore has January's number
// in all twelve months, also where the months differed before.
void WriteXmlPart(XmlElem& element, const CIntGainValues& values, int part) {
    for (const CXmlValue& value : kXmlValues) {
        if (value.part == part) {
            WriteXmlFloat(element, value.name, (values.*value.field)[0], value.format);
        }
    }
    for (const CXmlPeriod& period : kXmlPeriods) {
        if (period.part != part) {
            continue;
        }
        float on = 0.0f;
        float off = 0.0f;
        // Only the `day` slots are reduced to a start and an end hour; the schedule's `extra`
        // entry does not take part.
        GetXmlSchedulePeriod((values.*period.schedule)[0].day, on, off);
        WriteXmlFloat(element, period.on, on, kPowerFormat);
        WriteXmlFloat(element, period.off, off, kPowerFormat);
    }
}

// A present value goes into all twelve months and makes its part present; an absent one leaves
// the values as they are. False after a refused value.
bool ReadXmlPart(const XmlElem& element, const CXmlReadContext& context, CIntGainValues& values, int part) {
    // The flag is only ever raised here, when a value is taken. ReadXml has to clear it
    // beforehand, or a part without attributes would keep its earlier state.
    int& used = values.used[static_cast<std::size_t>(part)];
    for (const CXmlValue& value : kXmlValues) {
        if (value.part != part) {
            continue;
        }
        float number = 0.0f;
        const int read =
            ReadXmlFloat(context, element, value.name, number, 0.0f, value.maximum, XmlUnit::None);
        // A refused value ends the reading at once. Rows taken before it are already stored in
        // `values`, so the caller has to go by the result and not by the contents.
        if (read == kXmlBadValue) {
            return false;
        }
        if (read == kXmlRead) {
            (values.*value.field).fill(number);
            used = 1;
        }
    }
    for (const CXmlPeriod& period : kXmlPeriods) {
        if (period.part != part) {
            continue;
        }
        float on = 0.0f;
        float off = 0.0f;
        // `on` and `off` are locals, so a refused or missing hour never reaches the schedule. Both
        // are read with the range 0 to 24.
        const int onRead = ReadXmlFloat(context, element, period.on, on, 0.0f, kMaxHour, XmlUnit::None);
        if (onRead == kXmlBadValue) {
            return false;
        }
        const int offRead = ReadXmlFloat(context, element, period.off, off, 0.0f, kMaxHour, XmlUnit::None);
        if (offRead == kXmlBadValue) {
            return false;
        }
        // One hour alone does not make a period: with a start of 8 and no end, the schedules keep
        // their entries and the part is not marked as present by this row. With both, every month
        // gets the same day.
        if (onRead == kXmlRead && offRead == kXmlRead) {
            for (CGainSchedule& schedule : values.*period.schedule) {
                FillXmlSchedule(schedule.day, on, off);
            }
            used = 1;
        }
    }
    return true;
}

// The reader's bound of a monthly field; its lower bound is 0.
float MaximumOf(CMonthField field) {
    // Finds the row by comparing member pointers: lightingOn gives 1000, equipmentOn 10000.
    for (const CXmlValue& value : kXmlValues) {
        if (value.field == field) {
            return value.maximum;
        }
    }
    // A field without a row gets the bound 0, so the check in ImportGbXmlGains would let only the
    // value 0 through.
    return 0.0f;
}

// The element must exist before it can read itself, so it is created first; the result of ReadXml,
// 1 or 0, is passed on unchanged.
int ReadIntGain(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CIntGain::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

} // namespace

std::unique_ptr<XmlElem> CIntGain::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    for (int part = 0; part < GainPart::kCount; ++part) {
        // An unused part leaves no attributes behind, and ReadXml takes their absence to mean that
        // the part is not present. Writing its numbers anyway would switch it on when read.
        if (IsUsed(values, part)) {
            WriteXmlPart(*element, values, part);
        }
    }
    return element;
}

// The result is a null pointer, so a caller must test it before use.
std::unique_ptr<XmlElem> CIntGain::WriteXmlV7() {
    return nullptr;
}

// Both sets of flags are cleared before the parts are read, since ReadXmlPart only sets `used` and
// the XML has one value for the whole year, not one per month. Numbers whose attributes are
// missing stay as they were in the element. The result is 1 when all parts were read and 0 at the
// first refused value.
int CIntGain::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    values.used.fill(0);
    values.perMonth.fill(0);
    ReadXmlIdentity(element);
    ReadXmlMeasureId(element);
    for (int part = 0; part < GainPart::kCount; ++part) {
        if (!ReadXmlPart(element, context, values, part)) {
            return 0;
        }
    }
    return 1;
}

// Each gain is judged on its own, so one refusal does not stop the others. With 12, 10001 and 5,
// lighting and persons are filled into all twelve months, while equipment exceeds its 10000, keeps
// its old values and is reported as refused. The `used` flags are not touched here.
CGbXmlGainsRefused CIntGain::ImportGbXmlGains(float lightingPower, float equipmentPower, float personGain) {
    CGbXmlGainsRefused refused;
    // The third entry points into `refused`, so the loop writes its refusals straight into the
    // struct that is returned.
    const std::array<std::tuple<CMonthField, float, bool*>, 3> taken{{
        {&CIntGainValues::lightingOn, lightingPower, &refused.lighting},
        {&CIntGainValues::equipmentOn, equipmentPower, &refused.equipment},
        {&CIntGainValues::personsOn, personGain, &refused.persons},
    }};
    for (const auto& [field, value, refusal] : taken) {
        // Both limits are included. The test is phrased as acceptance so that a NaN, for which
        // every comparison is false, ends up refused.
        if (value >= 0.0f && value <= MaximumOf(field)) {
            (values.*field).fill(value);
        } else {
            *refusal = true;
        }
    }
    return refused;
}

// The tag comes from the element type table, not from a literal here. It is registered once per
// parent type, because an internal gain can stand below a zone as well as below a measure.
void CIntGain::RegisterXmlReaders(CElementXmlReaders& readers) {
    const std::string_view tag = GetElementTypeInfo(ElementType::IntGain).xmlTag;
    readers.Register(ElementType::Zone, tag, &ReadIntGain);
    readers.Register(ElementType::Measure, tag, &ReadIntGain);
}
