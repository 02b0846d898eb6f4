// The internal gains in project XML: what is written for the present parts, January's values read
// into every month, the schedules (a night period, an empty schedule), and a refused value.
#include "ServicesTestSupport.h"

#include "model/ElementXmlReaders.h"
#include "model/XmlFields.h"
#include "services/IntGain.h"
#include "services/Persons.h"
#include "xml/XmlAttr.h"
#include "xml/XmlDoc.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

std::vector<std::pair<std::string, std::string>> Attributes(const XmlElem& element) {
    std::vector<std::pair<std::string, std::string>> attributes;
    for (const auto& attribute : element.GetAttributes()) {
        attributes.emplace_back(attribute->GetName(), ReadXmlString(element, attribute->GetName()));
    }
    return attributes;
}

struct CXmlZone {
    CServicesFixture f;
    CZone& zone = f.AddZone("Sone", 40.0f);

    // Reads `element` as a child of the zone: the reader's result and the element it made.
    std::pair<int, CIntGain*> Read(const XmlElem& element) {
        CXmlReadContext context = f.Reader();
        const int result = ReadXmlChild(zone, element, context);
        return {result, dynamic_cast<CIntGain*>(zone.GetChildren().back().get())};
    }
    // Writes `gains` and reads it back as a new child of the zone.
    CIntGain& RoundTrip(CIntGain& gains) {
        const std::unique_ptr<XmlElem> element = gains.WriteXml();
        auto [result, read] = Read(*element);
        EXPECT_EQ(result, 1);
        EXPECT_NE(read, &gains);
        return *read;
    }
};

// Lighting and persons present: their attributes with January's values after the common ones,
// start and end hours from the schedules; no per-month flags.
TEST(IntGainXml, PresentPartsWriteJanuarysValues) {
    CXmlZone x;
    CIntGain& gains = CIntGain::Create(&x.f.document, x.zone, -1);
    gains.SetName("Belysning");
    CIntGainValues v = gains.GetValues();
    v.used = {1, 0, 0, 1};
    v.perMonth = {1, 1, 1, 1};
    v.lightingOn[0] = 7.256f;
    v.lightingOn[1] = 99.0f;
    v.lightingShareOff[0] = 45.25f;
    v.lightingSchedule[0].day = Period(7.5f, 17.25f);
    v.personsSchedule[0].day = CDaySchedule{};
    gains.SetValues(v);
    const std::unique_ptr<XmlElem> element = gains.WriteXml();
    EXPECT_EQ(element->GetName(), "internal_gain");
    const std::vector<std::pair<std::string, std::string>> expected{
        {"id", gains.GetKey()},
        {"name", "Belysning"},
        {"comment", ""},
        {"measure_id", ""},
        {"power_lighting_on", "7.256"},
        {"power_lighting_off", "0.00"},
        {"power_lighting_holiday", "0.00"},
        {"gain_lighting_on", "100.0"},
        {"gain_lighting_off", "45.25"},
        {"gain_lighting_holiday", "100.0"},
        {"lighting_on_time", "7.50"},
        {"lighting_off_time", "17.25"},
        {"gain_persons_on", "4.00"},
        {"gain_persons_off", "0.00"},
        {"gain_persons_holiday", "0.00"},
        {"persons_on_time", "24.00"},
        {"persons_off_time", "24.00"},
    };
    EXPECT_EQ(Attributes(*element), expected);
    EXPECT_EQ(gains.WriteXmlV7(), nullptr);
}

TEST(IntGainXml, PerMonthValuesReadBackAsJanuarysInEveryMonth) {
    CXmlZone x;
    CIntGain& gains = CIntGain::Create(&x.f.document, x.zone, -1);
    CIntGainValues v = gains.GetValues();
    v.perMonth[GainPart::kLighting] = 1;
    v.lightingOn = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    v.lightingSchedule[0].day = Period(8, 16);
    v.lightingSchedule[6].day = Period(10, 12);
    gains.SetValues(v);
    const CIntGainValues& read = x.RoundTrip(gains).GetValues();
    EXPECT_EQ(read.lightingOn, Every(5.0f));
    EXPECT_EQ(read.perMonth, (std::array<int, 4>{0, 0, 0, 0}));
    for (const CGainSchedule& month : read.lightingSchedule) {
        EXPECT_EQ(month.day, Period(8, 16));
    }
}

// Only tap water present: nothing of the other parts is written, and only its flag comes back.
TEST(IntGainXml, OnlyThePresentPartsComeBack) {
    CXmlZone x;
    CIntGain& gains = CIntGain::Create(&x.f.document, x.zone, -1);
    CIntGainValues v = gains.GetValues();
    v.used = {0, 0, 1, 0};
    v.vapourOn.fill(1250.5f);
    gains.SetValues(v);
    const std::unique_ptr<XmlElem> element = gains.WriteXml();
    EXPECT_EQ(element->GetAttributeCount(), 4 + 6);
    const CIntGainValues& read = x.RoundTrip(gains).GetValues();
    EXPECT_EQ(read.used, (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_EQ(read.vapourOn, Every(1250.5f));
}

// A period over midnight keeps its hours; a schedule without operating time is written as
// 24.00/24.00 and reads back empty; equal other hours are the whole day.
TEST(IntGainXml, SchedulesKeepNightPeriodsAndEmptySchedules) {
    struct CCase {
        const char* name;
        CDaySchedule schedule;
        const char* on;
        const char* off;
    };
    const CCase cases[] = {
        {"22:00-06:00", Period(22, 6), "22.00", "6.00"},
        {"empty", CDaySchedule{}, "24.00", "24.00"},
        {"all day", Period(0, 24), "0.00", "24.00"},
        {"07:15-16:45", Period(7.25f, 16.75f), "7.25", "16.75"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CXmlZone x;
        CIntGain& gains = CIntGain::Create(&x.f.document, x.zone, -1);
        CIntGainValues v = gains.GetValues();
        v.used = {0, 1, 0, 0};
        v.equipmentSchedule[0].day = c.schedule;
        gains.SetValues(v);
        const std::unique_ptr<XmlElem> element = gains.WriteXml();
        EXPECT_EQ(ReadXmlString(*element, "equipment_on_time"), c.on);
        EXPECT_EQ(ReadXmlString(*element, "equipment_off_time"), c.off);
        const CIntGainValues& read = x.RoundTrip(gains).GetValues();
        for (const CGainSchedule& month : read.equipmentSchedule) {
            EXPECT_EQ(month.day, c.schedule);
        }
        EXPECT_EQ(read.used[GainPart::kEquipment], 1);
    }
}

// A schedule needs both hours; a value out of range stops the reading with the range message,
// and what was read before it stays.
TEST(IntGainXml, ReadingTakesBothHoursAndStopsAtARefusedValue) {
    CXmlZone x;
    XmlDoc half;
    half.LoadText("<internal_gain id=\"internlaster#7\" name=\"Lys\" persons_on_time=\"8\"/>");
    auto [halfResult, halfRead] = x.Read(*half.GetRoot());
    EXPECT_EQ(halfResult, 1);
    EXPECT_EQ(halfRead->GetValues().used, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(halfRead->GetValues().personsSchedule[0].day, Period(6, 18)); // the category's
    EXPECT_EQ(halfRead->GetStoredKey(), "internlaster#7");

    struct CCase {
        const char* attribute;
        const char* value;
        const char* range;
    };
    for (const CCase c :
         {CCase{"lighting_on_time", "25", "0,00 - 24,00"}, CCase{"lighting_off_time", "24.5", "0,00 - 24,00"},
          CCase{"gain_lighting_off", "100.5", "0,00 - 100,00"},
          CCase{"power_lighting_holiday", "-1", "0,00 - 1000,00"}}) {
        SCOPED_TRACE(c.attribute);
        CXmlZone bad;
        XmlDoc xml;
        xml.LoadText(
            std::string("<internal_gain name=\"Lys\" power_lighting_on=\"9,5\" power_equipment_on=\"3\" ") +
            c.attribute + "=\"" + c.value + "\"/>");
        auto [result, read] = bad.Read(*xml.GetRoot());
        EXPECT_EQ(result, 0);
        EXPECT_EQ(bad.f.Messages(),
                  std::vector<std::string>{std::string("Feil ved lesing av xml-fil: Tillatt intervall "
                                                       "for variabelen '") +
                                           c.attribute + "' (internal_gain) er: " + c.range});
        EXPECT_EQ(read->GetValues().lightingOn, Every(9.5f));
        EXPECT_EQ(read->GetValues().equipmentOn, Every(11.0f)); // not reached
    }
}

// Occupants write the common element only, which reads back as internal gains without a part.
TEST(IntGainXml, OccupantsReadBackAsInternalGainsWithoutParts) {
    CXmlZone x;
    CPersons& persons = x.zone.AddChild(std::make_unique<CPersons>(&x.f.document, &x.zone), -1);
    persons.SetName("Personer");
    const std::unique_ptr<XmlElem> element = persons.WriteXml();
    EXPECT_EQ(element->GetName(), "internal_gain");
    EXPECT_EQ(element->GetAttributeCount(), 4);
    EXPECT_NE(persons.WriteXmlV7(), nullptr);
    auto [result, read] = x.Read(*element);
    EXPECT_EQ(result, 1);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetNameText(), "Personer");
    EXPECT_EQ(read->GetValues().used, (std::array<int, 4>{0, 0, 0, 0}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
