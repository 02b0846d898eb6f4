// The variable-air-volume element in the project document: the layouts of each marker, stored and
// read back, damaged choices, and the older programs' record.
#include "VavTestSupport.h"

#include "model/OlderProgramImport.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace cav_test;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Values before the marker: items 1 to 14 hold 31 values of 4 bytes.
constexpr std::size_t kGroupsBeforeMarker = 31 * 4;
constexpr std::size_t kFirstSummerMonthOffset = 9 * 4;
// Night cooling and the schedule, after every marker's groups.
constexpr std::size_t kNightCoolingAndSchedule = 6 * 4 + 96 * 4;

CVAV& LoadOwnPart(CVavFixture& f, const Bytes& bytes) {
    return LoadOwnPart<CVAV>(f, bytes);
}

// An older layout: the fixture's element up to its marker, then `marker` and what `write` adds,
// then night cooling on with a 12 m³/(h·m²) flow and 07:00-17:00.
template <class Write> Bytes OlderLayout(CVavFixture& f, std::int32_t marker, Write write) {
    const Bytes current = OwnPart(f.vav);
    Bytes bytes(current.begin(),
                current.begin() + static_cast<std::ptrdiff_t>(BasePartSize(f.vav) + kGroupsBeforeMarker));
    CArchive tail;
    tail << marker;
    write(tail);
    tail << std::int32_t{1} << 23.0f << 25.0f << 13.0f << 17.0f << 12.0f;
    for (int slot = 0; slot < kSlotsPerDay; ++slot) {
        tail << std::int32_t{slot >= 28 && slot < 68 ? 1 : 0};
    }
    bytes.insert(bytes.end(), tail.GetBytes().begin(), tail.GetBytes().end());
    return bytes;
}

void WriteReduced(CArchive& ar) {
    ar << std::int32_t{1} << 4.0f << -12.0f << 1.25f;
}

// The fixture's element with the flows and SFP of the oldest layouts' example, with an outside
// flow that a new element does not have.
CVavFixture& OldestFlows(CVavFixture& f) {
    f.Edit([](CVavValues& v) {
        v.maxAirflow = 12.0f;
        v.minAirflow = 7.0f;
        v.airflowOutside = 2.4f;
        v.sfpOn = 2.5f;
    });
    return f;
}

} // namespace

// 130 for version 5.012, which knows neither heat pump, nor separate flows, nor reduced flow;
// otherwise 136 with separate flows, 134 with a heat pump, else 131.
TEST(VAVArchive, MarkerFollowsTheGroupsStored) {
    struct Case {
        int heatPump;
        int normValues;
        bool version5012;
        std::int32_t marker;
        std::size_t tailSize; // bytes after the groups before the marker
    };
    constexpr std::size_t kCommon = 4 + 4 + 2 * 4 + kNightCoolingAndSchedule; // marker, risk, holiday
    const Case cases[] = {
        {0, 0, false, 131, kCommon + 4 * 4},
        {1, 0, false, 134, kCommon + 9 * 4 + 4 * 4},
        {0, 1, false, 136, kCommon + 14 * 4 + 4 * 4},
        {1, 1, false, 136, kCommon + 14 * 4 + 4 * 4},
        {1, 1, true, 130, kCommon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heatPump << c.normValues << c.version5012);
        CVavFixture f;
        CExtractHeatPump pump;
        pump.present = c.heatPump;
        f.vav.SetHeatPump(pump);
        f.Edit([&c](CVavValues& v) { v.normValuesOn = c.normValues; });
        f.document.SetSavingVersion5012(c.version5012);
        const Bytes bytes = OwnPart(f.vav);
        const std::size_t markerAt = BasePartSize(f.vav) + kGroupsBeforeMarker;
        EXPECT_EQ(IntAt(bytes, markerAt), c.marker);
        EXPECT_EQ(bytes.size() - markerAt, c.tailSize);
    }
}

// Everything but the outdoor criterion of night cooling, which is not stored. The heat pump and
// the separate flows are stored with their flags only: without them a loaded element has those
// of an element without a document.
TEST(VAVArchive, CurrentLayoutsReadBackWhole) {
    for (const int flags : {0, 1}) {
        SCOPED_TRACE(flags);
        CVavFixture f;
        FillInputs(f);
        f.Edit([flags](CVavValues& v) { v.normValuesOn = flags; });
        CExtractHeatPump pump = f.vav.GetHeatPump();
        pump.present = flags;
        f.vav.SetHeatPump(pump);
        const CVAV& loaded = f.Load(f.Store(f.vav));
        CVavValues expected = f.vav.GetValues();
        expected.extTempNightCooling = 20.0f;
        const CVavValues defaults;
        if (flags == 0) {
            expected.normAirOn = defaults.normAirOn;
            expected.normAirOff = defaults.normAirOff;
            expected.normSfpOn = defaults.normSfpOn;
            expected.normSfpOff = defaults.normSfpOff;
        }
        EXPECT_EQ(loaded.GetValues(), expected);
        EXPECT_EQ(loaded.GetHeatPump(), flags != 0 ? f.vav.GetHeatPump() : CExtractHeatPump{});
        EXPECT_EQ(loaded.GetContaminationRisk(), 1);
        EXPECT_EQ(loaded.GetComment(), "første\nandre");
    }
}

// A record saved for version 5.012 reads back without the groups it leaves out.
TEST(VAVArchive, Version5012RecordKeepsTheDefaultsOfWhatItLeavesOut) {
    CVavFixture f;
    FillInputs(f);
    f.document.SetSavingVersion5012(true);
    const Bytes bytes = OwnPart(f.vav);
    const CVAV& loaded = LoadOwnPart(f, bytes);
    const CVavValues& v = loaded.GetValues();
    EXPECT_EQ(v.reducedAirOn, 0);
    EXPECT_EQ(v.normValuesOn, 0);
    EXPECT_EQ(loaded.GetHeatPump().present, 0);
    EXPECT_FLOAT_EQ(v.airflowHoliday, 1.5f);
    EXPECT_EQ(loaded.GetContaminationRisk(), 1);
}

// The oldest layouts store the SFP at full flow: 2.5 becomes 2.5 × (1.6 × (7/12)² − 7/12 + 0.6)
// at the minimum flow and that × (1.6 × 0.2² − 0.2 + 0.6) outside operating time (2.4 of 12).
TEST(VAVArchive, OlderMarkersReadTheirGroups) {
    struct Case {
        const char* name;
        std::int32_t marker;
        void (*write)(CArchive&);
        float holiday;
        float sfpOn;
        float sfpOff;
        int reduced;
    };
    const Case cases[] = {
        {"128", 128, [](CArchive& ar) { ar << std::int32_t{1}; }, 2.4f, 1.4028f, 0.6509f, 0},
        {"129", 129, [](CArchive& ar) { ar << 2.0f << std::int32_t{1}; }, 2.0f, 1.4028f, 0.6509f, 0},
        {"130", 130, [](CArchive& ar) { ar << std::int32_t{1} << 2.0f << std::int32_t{1}; }, 2.0f, 1.4028f,
         0.6509f, 0},
        {"131", 131,
         [](CArchive& ar) {
             ar << std::int32_t{1} << 2.0f << std::int32_t{1};
             WriteReduced(ar);
         },
         2.0f, 2.5f, 1.25f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVavFixture f;
        const CVAV& loaded = LoadOwnPart(f, OlderLayout(OldestFlows(f), c.marker, c.write));
        const CVavValues& v = loaded.GetValues();
        EXPECT_FLOAT_EQ(v.airflowHoliday, c.holiday);
        EXPECT_NEAR(v.sfpOn, c.sfpOn, 1e-4f);
        EXPECT_NEAR(v.sfpOff, c.sfpOff, 1e-4f);
        EXPECT_EQ(v.nightCoolingHoliday, 1);
        EXPECT_EQ(v.reducedAirOn, c.reduced);
        EXPECT_EQ(v.nightCoolingOn, 1);
        EXPECT_FLOAT_EQ(v.airflowNightCooling, 12.0f);
        EXPECT_EQ(ScheduleMatchesPeriod(v.operatingSchedule, 7.0f, 17.0f), 1);
    }
}

// With 3 m³/(h·m²) outside operating time: 1.403 and 1.403 × (1.6 × 0.25² − 0.25 + 0.6) = 0.631.
TEST(VAVArchive, OldestSfpAtTheOfficesFlows) {
    CVavFixture f;
    OldestFlows(f).Edit([](CVavValues& v) { v.airflowOutside = 3.0f; });
    const CVAV& loaded = LoadOwnPart(f, OlderLayout(f, 128, [](CArchive& ar) { ar << std::int32_t{0}; }));
    EXPECT_NEAR(loaded.GetValues().sfpOn, 1.403f, 5e-4f);
    EXPECT_NEAR(loaded.GetValues().sfpOff, 0.631f, 5e-4f);
}

// 133 has one loss factor for all three purposes; 135 the separate flows without their SFP.
TEST(VAVArchive, HeatPumpAndSeparateFlowMarkers) {
    CVavFixture f;
    const CVAV& older = LoadOwnPart(f, OlderLayout(f, 133, [](CArchive& ar) {
                                        ar << std::int32_t{0} << std::int32_t{1} << -8.0f << 3.5f << 0.9f;
                                        ar << std::int32_t{1} << std::int32_t{0} << std::int32_t{1} << 2.0f
                                           << std::int32_t{0};
                                        WriteReduced(ar);
                                    }));
    const CExtractHeatPump& p = older.GetHeatPump();
    EXPECT_EQ(p.present, 1);
    EXPECT_FLOAT_EQ(p.efficiency, 3.5f);
    EXPECT_FLOAT_EQ(p.lossFactorRoomHeating, 0.9f);
    EXPECT_FLOAT_EQ(p.lossFactorHeatingCoil, 0.9f);
    EXPECT_EQ(p.roomHeating, 0);

    const CVAV& norm = LoadOwnPart(f, OlderLayout(f, 135, [](CArchive& ar) {
                                       ar << std::int32_t{0};
                                       ar << std::int32_t{1} << -8.0f << 3.5f << 0.9f << 0.7f << 0.6f
                                          << std::int32_t{1} << std::int32_t{0} << std::int32_t{1};
                                       ar << std::int32_t{1} << 6.0f << 1.5f << 2.0f << std::int32_t{0};
                                       WriteReduced(ar);
                                   }));
    EXPECT_EQ(norm.GetValues().normValuesOn, 1);
    EXPECT_FLOAT_EQ(norm.GetValues().normAirOn, 6.0f);
    EXPECT_FLOAT_EQ(norm.GetValues().normSfpOn, 2.5f);
    EXPECT_FLOAT_EQ(norm.GetValues().normSfpOff, 1.5f);
}

// A marker no layout has loads nothing before the night cooling.
TEST(VAVArchive, UnknownMarkerLoadsNothingBeforeTheNightCooling) {
    for (const std::int32_t marker : {0, 132, 137}) {
        SCOPED_TRACE(marker);
        CVavFixture f;
        const CVAV& loaded = LoadOwnPart(f, OlderLayout(f, marker, [](CArchive&) {}));
        EXPECT_EQ(loaded.GetValues().nightCoolingOn, 1);
        EXPECT_FLOAT_EQ(loaded.GetValues().airflowHoliday, 3.0f);
    }
}

TEST(VAVArchive, MonthOutOfRangeStopsTheLoading) {
    CVavFixture f;
    Bytes bytes = OwnPart(f.vav);
    bytes[BasePartSize(f.vav) + kFirstSummerMonthOffset] = 12;
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    CVAV vav;
    EXPECT_THROW(vav.Serialize(ar), CArchiveException);
}

namespace {

// The older programs' record: control `mode`, 07:00-17:00, heating coil without capacity, the
// outside flow equal to the minimum, always operating.
Bytes LegacyRecord(std::int32_t mode) {
    CArchive ar;
    ar << "Gammel" << std::int32_t{42};
    ar.WriteCount(0);
    ar << mode << 7.0f << 17.0f << 12.0f << 6.0f;
    ar << std::int32_t{1} << 16.0f << 18.0f << std::int32_t{5} << std::int32_t{6};
    ar << std::int32_t{1} << std::int32_t{0} << 2000.0f << std::int32_t{1} << std::int32_t{1} << 1500.0f;
    ar << std::int32_t{1} << std::int32_t{0} << 0.75f << 0.5f << 0.0f << 0.0f;
    ar << std::int32_t{1} << std::int32_t{0} << std::int32_t{1} << std::int32_t{0};
    ar << 900.0f << 24.0f << std::int32_t{1};
    return ar.GetBytes();
}

constexpr const char* kOccupancyNote =
    "\r\n<Importmelding: Regulering av luftmengde etter personer (tilstedeværelse) støttes ikke i TERVAK>";
constexpr const char* kHeatingNote =
    "\r\n<Importmelding: I TERVAK må varmebatteriet ha en maks. effekt.\r\nDenne er ikke satt i den "
    "importerte filen.>";

} // namespace

class VAVLegacy : public testing::Test {
protected:
    void SetUp() override { f.test.Context().State<COlderProgramImport>().briFile = 1; }

    CVAV& Read(const Bytes& bytes) { return LoadOwnPart(f, bytes); }

    CVavFixture f;
};

TEST_F(VAVLegacy, ControlModesAndNotes) {
    struct Case {
        std::int32_t mode;
        int co2;
        std::string comment;
    };
    for (const Case& c : {Case{0, 1, std::string(kOccupancyNote) + kHeatingNote}, Case{1, 1, kHeatingNote},
                          Case{2, 0, kHeatingNote}}) {
        SCOPED_TRACE(c.mode);
        const CVAV& vav = Read(LegacyRecord(c.mode));
        const CVavValues& v = vav.GetValues();
        EXPECT_EQ(v.co2ControlOn, c.co2);
        EXPECT_EQ(v.tempControlOn, 1 - c.co2);
        EXPECT_EQ(vav.GetComment(), c.comment);
        EXPECT_EQ(vav.GetNameText(), "Gammel");
        EXPECT_FLOAT_EQ(v.maxAirflow, 12.0f);
        EXPECT_FLOAT_EQ(v.airflowOutside, 6.0f);
        EXPECT_FLOAT_EQ(v.airflowHoliday, 3.0f);
        EXPECT_FLOAT_EQ(v.heatingCoilCap, 2000.0f);
        EXPECT_FLOAT_EQ(v.co2Level, 900.0f);
        EXPECT_FLOAT_EQ(v.roomTemp, 24.0f);
        EXPECT_FLOAT_EQ(GetScheduleHours(v.operatingSchedule), 24.0f);
    }
}

} // namespace TERVAK_TEST_UNIT
