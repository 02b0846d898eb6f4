// The run records of the older programs' input files: each is read in its own layout to its last
// byte, the design-day record gives its named fields, and nothing is ever stored.
#include "simulation/OlderRunRecords.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kTime64Marker = 0x8000000Au;
// 14:30 on a summer day, local time.
const CTime kMaxTime = CTime::FromLocal(1999, 6, 15, 14, 30, 0);

void WriteCommonPart(CArchive& ar) {
    ar << std::int32_t{3} << "Simulering";
}

// A design-day record of the day `dayOfYear`, its named fields set apart from the fields that
// are dropped; the time of the maximum in its 32-bit form or in the marker's 64-bit form.
Bytes DesignDayRecord(std::int32_t dayOfYear, bool time64 = false, std::size_t dayRecords = 0) {
    CArchive ar;
    WriteCommonPart(ar);
    ar << dayOfYear << std::int32_t{-1} << std::int32_t{-1} << std::int32_t{4} << std::int32_t{1}
       << std::int32_t{-1};
    ar << 0.74f << -1.0f << -1.0f << 0.25f << 18.5f << 6.5f << 390.0f << 3.5f << std::int32_t{-1};
    if (time64) {
        ar << kTime64Marker;
        ar.WriteInt64(kMaxTime.GetTime());
    } else {
        ar << static_cast<std::int32_t>(kMaxTime.GetTime());
    }
    ar << std::int32_t{-1} << std::int32_t{-1};
    const Bytes reserved(100, 0xEE);
    ar.WriteRaw(reserved.data(), reserved.size());
    ar.WriteCount(dayRecords);
    return ar.GetBytes();
}

Bytes YearRecord() {
    CArchive ar;
    WriteCommonPart(ar);
    ar << std::int32_t{1} << "Årssimulering";
    return ar.GetBytes();
}

// Only the common part before its own values: no int and string of the year record.
Bytes ProductivityRecord() {
    CArchive ar;
    WriteCommonPart(ar);
    ar << 1.0f << 2.0f << 3.0f << 4.0f << std::int32_t{5};
    return ar.GetBytes();
}

Bytes CustomRecord() {
    CArchive ar;
    WriteCommonPart(ar);
    for (std::uint8_t length = 0; length < 4; ++length) {
        ar.WriteCount(length);
        for (std::uint8_t i = 0; i < length; ++i) {
            ar << i;
        }
    }
    ar << std::int32_t{1} << std::int32_t{2} << std::int32_t{3} << std::int32_t{4};
    return ar.GetBytes();
}

Bytes Joined(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// Reads `bytes` with `read`; the bytes left afterwards.
std::size_t Read(const Bytes& bytes, const std::function<void(CArchive&)>& read) {
    const CClassRegistry registry;
    CArchive ar(bytes, registry);
    read(ar);
    return ar.BytesLeft();
}

TEST(OlderRunRecords, TheDesignDayRecordGivesItsNamedFields) {
    CExtremeSim record(CExtremeSim::kWinterDay);
    EXPECT_EQ(Read(DesignDayRecord(199), [&record](CArchive& ar) { record.Serialize(ar); }), 0u);
    EXPECT_EQ(record.GetKind(), CExtremeSim::kWinterDay);
    EXPECT_EQ(record.GetDayOfYear(), 199);
    EXPECT_EQ(record.GetDayCount(), 4);
    EXPECT_EQ(record.GetDayType(), 1);
    EXPECT_EQ(record.GetTransmissivity(), 0.74f);
    EXPECT_EQ(record.GetGroundReflection(), 0.25f);
    EXPECT_EQ(record.GetMeanTemperature(), 18.5f);
    EXPECT_EQ(record.GetAmplitude(), 6.5f);
    EXPECT_EQ(record.GetCO2(), 390.0f);
    EXPECT_EQ(record.GetWindSpeed(), 3.5f);
    EXPECT_EQ(record.GetMaxTemperatureTime().GetTime(), kMaxTime.GetTime());
}

TEST(OlderRunRecords, BothFormsOfTheTimeGiveTheSameTimeOfMaximum) {
    for (const bool time64 : {false, true}) {
        SCOPED_TRACE(time64 ? "64-bit" : "32-bit");
        CExtremeSim record;
        EXPECT_EQ(Read(DesignDayRecord(199, time64), [&record](CArchive& ar) { record.Serialize(ar); }), 0u);
        EXPECT_EQ(record.GetMaxTemperatureTime().GetTime(), kMaxTime.GetTime());
        EXPECT_EQ(record.GetMaxTemperatureTime().GetLocal().hour, 14);
        EXPECT_EQ(record.GetMaxTemperatureTime().GetLocal().minute, 30);
    }
}

// Each record read over its own layout ends on its last byte; one byte less is a damaged file.
TEST(OlderRunRecords, EachRecordReadsItsLayoutToTheEnd) {
    CSimulation common;
    CExtremeSim day;
    CYearSim year;
    CProductivitySim productivity;
    CCustomSim custom;
    struct Case {
        const char* name;
        CObject* record;
        Bytes bytes;
    };
    const Bytes commonPart = [] {
        CArchive ar;
        WriteCommonPart(ar);
        return ar.GetBytes();
    }();
    const Case cases[] = {
        {"common part", &common, commonPart}, {"design day", &day, DesignDayRecord(199, true)},
        {"year", &year, YearRecord()},        {"productivity", &productivity, ProductivityRecord()},
        {"custom", &custom, CustomRecord()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.bytes, [&c](CArchive& ar) { c.record->Serialize(ar); }), 0u);
        const Bytes cut(c.bytes.begin(), c.bytes.end() - 1);
        EXPECT_THROW(Read(cut, [&c](CArchive& ar) { c.record->Serialize(ar); }), CArchiveException);
    }
}

// The file's order: the summer day's record, the winter day's, year, productivity, custom.
TEST(OlderRunRecords, TheFilesFiveRecordsAreReadInTheirOrder) {
    const Bytes bytes = Joined({DesignDayRecord(199), DesignDayRecord(14, true), YearRecord(),
                                ProductivityRecord(), CustomRecord()});
    COlderRunRecords records;
    EXPECT_EQ(Read(bytes, [&records](CArchive& ar) { records.Serialize(ar); }), 0u);
    EXPECT_EQ(records.summerDay.GetKind(), CExtremeSim::kSummerDay);
    EXPECT_EQ(records.summerDay.GetDayOfYear(), 199);
    EXPECT_EQ(records.winterDay.GetKind(), CExtremeSim::kWinterDay);
    EXPECT_EQ(records.winterDay.GetDayOfYear(), 14);
}

TEST(OlderRunRecords, AnyDayRecordInTheDesignDayRecordRefusesTheFile) {
    CExtremeSim record;
    EXPECT_THROW(Read(DesignDayRecord(199, false, 1), [&record](CArchive& ar) { record.Serialize(ar); }),
                 CArchiveException);
}

TEST(OlderRunRecords, StoringWritesNothing) {
    CSimulation common;
    CExtremeSim day;
    CYearSim year;
    CProductivitySim productivity;
    CCustomSim custom;
    for (CObject* record : std::initializer_list<CObject*>{&common, &day, &year, &productivity, &custom}) {
        SCOPED_TRACE(record->GetRuntimeClass()->className);
        CArchive ar;
        record->Serialize(ar);
        EXPECT_TRUE(ar.GetBytes().empty());
    }
    COlderRunRecords all;
    CArchive ar;
    all.Serialize(ar);
    EXPECT_TRUE(ar.GetBytes().empty());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
