// The internal gains in the project document: the current layout byte for byte, the older layout
// without the marker, and the older programs' record with its conversions.
#include "ServicesTestSupport.h"

#include "model/OlderProgramImport.h"
#include "platform/Archive.h"
#include "services/IntGain.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

// Values that differ in every field, month and quarter hour.
CIntGainValues Distinct() {
    CIntGainValues v;
    v.used = {1, 0, 1, 1};
    v.perMonth = {0, 1, 1, 1};
    float x = 0.5f;
    for (CMonthValues* field : {&v.lightingOn,       &v.lightingOff,       &v.lightingHoliday,
                                &v.lightingShareOn,  &v.lightingShareOff,  &v.lightingShareHoliday,
                                &v.equipmentOn,      &v.equipmentOff,      &v.equipmentHoliday,
                                &v.equipmentShareOn, &v.equipmentShareOff, &v.equipmentShareHoliday,
                                &v.tapWaterOn,       &v.tapWaterOff,       &v.tapWaterShareOn,
                                &v.tapWaterShareOff, &v.vapourOn,          &v.vapourOff,
                                &v.personsOn,        &v.personsOff,        &v.personsHoliday}) {
        for (float& value : *field) {
            value = x;
            x += 0.25f;
        }
    }
    for (std::size_t m = 0; m < 12; ++m) {
        const float hour = static_cast<float>(m);
        v.lightingSchedule[m].day = Period(hour, hour + 8.0f);
        v.equipmentSchedule[m].day = Period(hour + 1.0f, hour + 10.0f);
        v.personsSchedule[m].day = Period(23.0f - hour, 5.0f);
    }
    return v;
}

// The months as the layout stores them: per month the 21 values (outside operating time before
// operating time), then per quarter hour the lighting, equipment and persons entries.
void WriteMonths(CArchive& ar, const CIntGainValues& v) {
    for (std::size_t m = 0; m < 12; ++m) {
        ar << v.lightingOff[m] << v.lightingOn[m] << v.lightingHoliday[m];
        ar << v.lightingShareOff[m] << v.lightingShareOn[m] << v.lightingShareHoliday[m];
        ar << v.equipmentOff[m] << v.equipmentOn[m] << v.equipmentHoliday[m];
        ar << v.equipmentShareOff[m] << v.equipmentShareOn[m] << v.equipmentShareHoliday[m];
        ar << v.tapWaterOn[m] << v.tapWaterOff[m] << v.tapWaterShareOn[m] << v.tapWaterShareOff[m];
        ar << v.vapourOn[m] << v.vapourOff[m];
        ar << v.personsOff[m] << v.personsOn[m] << v.personsHoliday[m];
        for (std::size_t q = 0; q < kSlotsPerDay; ++q) {
            ar << v.lightingSchedule[m].day[q] << v.equipmentSchedule[m].day[q]
               << v.personsSchedule[m].day[q];
        }
    }
}

TEST(IntGainArchive, CurrentLayoutIsByteExactAndReadsBack) {
    CIntGain gains;
    gains.SetName("Lys og utstyr");
    gains.SetValues(Distinct());
    CArchive ar;
    gains.Serialize(ar);

    CArchive expected;
    gains.CInputPage::Serialize(expected);
    expected << std::int32_t{128};
    for (const int flag : {0, 1, 1, 1, 1, 0, 1, 1}) {
        expected << std::int32_t{flag};
    }
    WriteMonths(expected, Distinct());
    EXPECT_EQ(ar.GetBytes(), expected.GetBytes());

    CServicesFixture f;
    auto read = Load(Store(gains), &f.test.Context());
    const auto* loaded = dynamic_cast<const CIntGain*>(read.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetNameText(), "Lys og utstyr");
    CIntGainValues stored = Distinct(); // the 97th entries are not stored
    EXPECT_TRUE(loaded->GetValues() == stored);
}

// Without the marker the first int is the lighting flag; persons have none and keep 0.
TEST(IntGainArchive, OlderLayoutHasThreePerMonthFlags) {
    CIntGain source;
    source.SetName("Gammel");
    CArchive ar;
    source.CInputPage::Serialize(ar);
    for (const int flag : {1, 0, 1, 1, 1, 1, 1}) {
        ar << std::int32_t{flag};
    }
    CIntGainValues values = Distinct();
    WriteMonths(ar, values);
    const CClassRegistry registry = Registry();
    CArchive in(ar.GetBytes(), registry);
    CIntGain read;
    read.Serialize(in);
    EXPECT_EQ(in.BytesLeft(), 0u);
    values.perMonth = {1, 0, 1, 0};
    values.used = {1, 1, 1, 1};
    EXPECT_TRUE(read.GetValues() == values);
    EXPECT_EQ(read.GetNameText(), "Gammel");
}

// The older programs' record: name, id, children, three per-month flags (lighting, equipment,
// moisture), three use flags, then per month lighting (outside, in, non-operating days, start,
// end hour), equipment likewise, an unused float, the two vapour values and two unused floats.
Bytes LegacyRecord(std::int32_t moisture) {
    CArchive ar;
    ar << "Internlast" << std::int32_t{31};
    ar.WriteCount(0);
    ar << std::int32_t{0} << std::int32_t{1} << std::int32_t{1};
    ar << std::int32_t{1} << std::int32_t{0} << moisture;
    for (int m = 0; m < 12; ++m) {
        const float x = static_cast<float>(m);
        ar << 1.0f << 10.0f + x << 0.5f << 8.0f << 16.0f;
        ar << 2.0f << 20.0f << 1.5f << 22.0f << 6.0f;
        ar << 99.0f << 300.0f + x << 100.0f << 98.0f << 97.0f;
    }
    return ar.GetBytes();
}

TEST(IntGainArchive, OlderProgramsRecordIsConverted) {
    for (const std::int32_t moisture : {1, 0}) {
        SCOPED_TRACE(moisture);
        CServicesFixture f;
        f.test.Context().State<COlderProgramImport>().kliFile = 1;
        const CClassRegistry registry = Registry();
        const auto bytes = LegacyRecord(moisture);
        CArchive ar(bytes, registry);
        ar.SetContext(&f.test.Context());
        CIntGain gains;
        gains.Serialize(ar);
        EXPECT_EQ(ar.BytesLeft(), 0u);

        const CIntGainValues& v = gains.GetValues();
        EXPECT_EQ(gains.GetNameText(), "Internlast");
        EXPECT_EQ(gains.GetId(), 31);
        EXPECT_EQ(
            gains.GetComment(),
            "\r\n<Importmelding: Ved importering er det antatt 100% varmetilskudd for belysning og utstyr.>");
        EXPECT_EQ(v.used, (std::array<int, 4>{1, 0, moisture, 0}));
        EXPECT_EQ(v.perMonth, (std::array<int, 4>{0, 1, moisture, 0}));
        EXPECT_EQ(v.lightingOn[3], 13.0f);
        EXPECT_EQ(v.lightingOff[3], 1.0f);
        EXPECT_EQ(v.equipmentHoliday[11], 1.5f);
        EXPECT_EQ(v.lightingSchedule[5].day, Period(8, 16));
        EXPECT_EQ(v.equipmentSchedule[5].day, Period(22, 6));
        EXPECT_EQ(v.lightingShareOff[0], 100.0f);
        EXPECT_EQ(v.equipmentShareHoliday[7], 100.0f);
        EXPECT_EQ(v.vapourOff[2], 100.0f);
        // Moisture becomes tap water without power; without it the construction's values stay.
        EXPECT_EQ(v.vapourOn[2], moisture != 0 ? 302.0f : 0.0f);
        EXPECT_EQ(v.tapWaterOn[2], moisture != 0 ? 0.0f : 1.6f);
        EXPECT_EQ(v.personsOn[0], 1.5f);
    }
}

TEST(IntGainArchive, ATruncatedRecordIsRefused) {
    CIntGain gains;
    gains.SetValues(Distinct());
    CArchive ar;
    gains.Serialize(ar);
    Bytes bytes = ar.GetBytes();
    bytes.resize(bytes.size() - 3);
    const CClassRegistry registry = Registry();
    CArchive in(bytes, registry);
    CIntGain read;
    EXPECT_THROW(read.Serialize(in), CArchiveException);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
