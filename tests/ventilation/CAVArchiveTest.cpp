// The constant-air-volume element in the project document: the layouts of each marker, stored and
// read back, damaged choices, and the older programs' record.
#include "CavTestSupport.h"

#include "model/OlderProgramImport.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace cav_test;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Values before the marker: groups 1 to 14 hold 38 values of 4 bytes.
constexpr std::size_t kCommonGroupsSize = 38 * 4;
// Byte offsets counted from the end of the base part, not from the start of the stored bytes. Each
// lies inside the common groups: the month at 11 * 4 = 44 is the twelfth 4-byte value, and the fan
// at 116 is still below kCommonGroupsSize, 152.
constexpr std::size_t kTypeOffset = 0;
constexpr std::size_t kFirstSummerMonthOffset = 11 * 4;
constexpr std::size_t kSupplyFanOffset = 29 * 4;

// Overwrites four bytes in place, lowest byte first, so 12 becomes 0C 00 00 00. The value is made
// unsigned before the shift so that a negative one keeps its bit pattern: -1 gives four bytes FF.
// The caller must keep offset + 4 within the vector, as the index is not checked.
void SetIntAt(Bytes& bytes, std::size_t offset, std::int32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    }
}

// The explicit template argument picks the function template of the same name, so this overload
// does not call itself.
CCAV& LoadOwnPart(CCavFixture& f, const Bytes& bytes) {
    return LoadOwnPart<CCAV>(f, bytes);
}

// The tail after the common groups of an older layout, built by `write`, after the prefix of the
// fixture's element.
template <class Write> Bytes OlderLayout(CCavFixture& f, Write write) {
    // The prefix is taken from a current store and cut just before the marker. `write` must
    // therefore put the marker, or the flag that stands in its place, first and then everything
    // that follows it.
    const Bytes current = OwnPart(f.cav);
    Bytes bytes(current.begin(),
                current.begin() + static_cast<std::ptrdiff_t>(BasePartSize(f.cav) + kCommonGroupsSize));
    CArchive tail;
    write(tail);
    bytes.insert(bytes.end(), tail.GetBytes().begin(), tail.GetBytes().end());
    return bytes;
}

// Seven floats, the 7 in kNightCoolingAndSchedule below. The tests find the second again as
// maxRoomTempNightCooling and the last as sfpOn. The f suffixes matter, since the type of each
// value decides how many bytes are written.
void WriteNightCoolingAndSfp(CArchive& ar) {
    ar << 23.0f << 25.0f << 13.0f << 17.0f << 8.0f << 9.0f << 2.0f;
}

// The reduced group is five values, of which the first comes back as sfpOff and the third as
// reducedExtTemp. Layouts without the group pass false and go straight on to the schedule.
void WriteReducedAndSchedule(CArchive& ar, bool reduced) {
    if (reduced) {
        ar << 1.3f << std::int32_t{1} << -12.0f << 4.0f << 4.5f;
    }
    // One integer for each quarter of an hour. Slots 28 to 67 are on: 28 / 4 = 7 and 68 / 4 = 17,
    // so the system runs from 07:00 to 17:00, 40 slots or 10 hours.
    for (int slot = 0; slot < kSlotsPerDay; ++slot) {
        ar << std::int32_t{slot >= 28 && slot < 68 ? 1 : 0};
    }
}

// Nine values with three separate loss factors, the last of which, 0.6, belongs to the heating
// coil. Marker 133 has only one loss factor, so its test writes its own seven values instead of
// calling this.
void WriteHeatPump(CArchive& ar) {
    ar << std::int32_t{1} << -8.0f << 3.5f << 0.9f << 0.7f << 0.6f << std::int32_t{1} << std::int32_t{0}
       << std::int32_t{1};
}

} // namespace

// 130 for version 5.012, which knows neither heat pump nor separate flows; otherwise 136 with
// separate flows, 134 with a heat pump, else 132.
TEST(CAVArchive, MarkerFollowsTheGroupsStored) {
    struct Case {
        int heatPump;
        int normValues;
        bool version5012;
        std::int32_t marker;
        std::size_t tailSize; // bytes after the common groups
    };
    // The marker, two flags and seven floats take 40 bytes and the schedule 384, together 424.
    // Marker 132 thus has a tail of 424 + 20 + 4 = 448 bytes, and 134 adds the nine heat pump
    // values to reach 484. Marker 136 has 504 with or without a heat pump, so it stores that group
    // either way.
    constexpr std::size_t kNightCoolingAndSchedule = (2 + 1 + 7) * 4 + 96 * 4;
    const Case cases[] = {
        {0, 0, false, 132, kNightCoolingAndSchedule + 5 * 4 + 4},
        {1, 0, false, 134, kNightCoolingAndSchedule + 5 * 4 + 9 * 4 + 4},
        {0, 1, false, 136, kNightCoolingAndSchedule + 5 * 4 + 14 * 4 + 4},
        {1, 1, false, 136, kNightCoolingAndSchedule + 5 * 4 + 14 * 4 + 4},
        {0, 0, true, 130, kNightCoolingAndSchedule + 4},
        {1, 0, true, 130, kNightCoolingAndSchedule + 4},
        {0, 1, true, 130, kNightCoolingAndSchedule + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heatPump << c.normValues << c.version5012);
        CCavFixture f;
        CExtractHeatPump pump;
        pump.present = c.heatPump;
        f.cav.SetHeatPump(pump);
        f.Edit([&c](CCavValues& v) { v.normValuesOn = c.normValues; });
        f.document.SetSavingVersion5012(c.version5012);
        const Bytes bytes = OwnPart(f.cav);
        // The groups before the marker have a fixed size, so the marker is found at the same place
        // in every layout.
        const std::size_t markerAt = BasePartSize(f.cav) + kCommonGroupsSize;
        EXPECT_EQ(IntAt(bytes, markerAt), c.marker);
        EXPECT_EQ(bytes.size() - markerAt, c.tailSize);
    }
}

// The heat pump and the separate flows are stored with their flags only: without them a loaded
// element has those of an element without a document.
TEST(CAVArchive, CurrentLayoutsReadBackWholeButTheNightCoolingOutdoorTemperature) {
    for (const int flags : {0, 1}) {
        SCOPED_TRACE(flags);
        CCavFixture f;
        FillInputs(f);
        f.Edit([flags](CCavValues& v) { v.normValuesOn = flags; });
        // Only `present` is changed, so with flags at 0 the pump keeps its other inputs in memory,
        // and the loaded element must show the default ones instead.
        CExtractHeatPump pump = f.cav.GetHeatPump();
        pump.present = flags;
        f.cav.SetHeatPump(pump);
        const CCAV& loaded = f.Load(f.Store(f.cav));
        CCavValues expected = f.cav.GetValues();
        // This temperature is not kept in the stored layout, so the loaded element has 20 whatever
        // FillInputs set.
        expected.extTempNightCooling = 20.0f;
        const CCavValues defaults;
        if (flags == 0) {
            expected.normAirOn = defaults.normAirOn;
            expected.normAirOff = defaults.normAirOff;
            expected.normSfpOn = defaults.normSfpOn;
            expected.normSfpOff = defaults.normSfpOff;
        }
        EXPECT_EQ(loaded.GetValues(), expected);
        EXPECT_EQ(loaded.GetHeatPump(), flags != 0 ? f.cav.GetHeatPump() : CExtractHeatPump{});
        EXPECT_EQ(loaded.GetContaminationRisk(), 1);
        EXPECT_EQ(loaded.GetNameText(), "Aggregat");
        EXPECT_EQ(loaded.GetComment(), "første\nandre");
    }
}

// The layout of 5.012 has no SFP outside operating time: it follows from the part load of the
// extract fan (r = 3 / 10 gives 2.0 × (0.144 − 0.3 + 0.6)), or equals the operating SFP without
// extract air outside operating time. The reduced flows keep the construction's values.
TEST(CAVArchive, Version5012DerivesTheSfpOutsideOperatingTime) {
    struct Case {
        float extractOff;
        float sfpOff;
    };
    for (const Case& c : {Case{3.0f, 0.888f}, Case{0.0f, 2.0f}}) {
        SCOPED_TRACE(c.extractOff);
        CCavFixture f;
        FillInputs(f);
        f.Edit([&c](CCavValues& v) {
            v.sfpOn = 2.0f;
            v.extractAirOn = 10.0f;
            v.extractAirOff = c.extractOff;
        });
        f.document.SetSavingVersion5012(true);
        const Bytes bytes = f.Store(f.cav);
        // Switched off before loading, so the reader has only the stored marker to tell it that
        // this is the layout of 5.012.
        f.document.SetSavingVersion5012(false);
        const CCAV& loaded = f.Load(bytes);
        // For the first row 0.144 − 0.3 + 0.6 = 0.444, and twice that is 0.888. The value is
        // computed in floats, hence the tolerance.
        EXPECT_NEAR(loaded.GetValues().sfpOff, c.sfpOff, 1e-5f);
        EXPECT_EQ(loaded.GetValues().reducedAirOn, 0);
        EXPECT_EQ(loaded.GetValues().supplyAirReduced, 5.0f);
        EXPECT_EQ(loaded.GetHeatPump().present, 0);
        EXPECT_EQ(loaded.GetContaminationRisk(), 1);
        EXPECT_EQ(loaded.GetValues().nightCoolingHoliday, 1);
    }
}

// What each older marker brings after the common groups; 131 is no marker of this layout and
// reads, like any other value there, as the night-cooling flag of the oldest layout.
TEST(CAVArchive, OlderMarkersReadTheirGroups) {
    CCavFixture f;
    // Marker 128 is followed by two flags, then night cooling and the schedule. It has no
    // contamination risk, which therefore reads as 0.
    const Bytes holidayOnly = OlderLayout(f, [](CArchive& ar) {
        ar << std::int32_t{128} << std::int32_t{1} << std::int32_t{1};
        WriteNightCoolingAndSfp(ar);
        WriteReducedAndSchedule(ar, false);
    });
    const CCAV& a = LoadOwnPart(f, holidayOnly);
    EXPECT_EQ(a.GetValues().nightCoolingHoliday, 1);
    EXPECT_EQ(a.GetValues().nightCoolingOn, 1);
    EXPECT_EQ(a.GetContaminationRisk(), 0);
    EXPECT_EQ(a.GetValues().maxRoomTempNightCooling, 25.0f);
    // The schedule is the last group, so 10 hours also shows that the groups before it were read
    // with the right sizes.
    EXPECT_FLOAT_EQ(GetScheduleHours(a.GetValues().operatingSchedule), 10.0f);

    // The single loss factor 0.75 has to be spread over all three fields of the present heat pump.
    // The 1 right after the marker is the contamination risk.
    const Bytes olderHeatPump = OlderLayout(f, [](CArchive& ar) {
        ar << std::int32_t{133} << std::int32_t{1} << std::int32_t{0};
        ar << std::int32_t{1} << -8.0f << 3.5f << 0.75f << std::int32_t{1} << std::int32_t{0}
           << std::int32_t{1};
        // The night-cooling flag stands directly before its seven floats, here after the heat pump
        // and apart from the flags that follow the marker.
        ar << std::int32_t{0};
        WriteNightCoolingAndSfp(ar);
        WriteReducedAndSchedule(ar, true);
    });
    const CCAV& b = LoadOwnPart(f, olderHeatPump);
    EXPECT_EQ(b.GetHeatPump().lossFactorTapWater, 0.75f);
    EXPECT_EQ(b.GetHeatPump().lossFactorRoomHeating, 0.75f);
    EXPECT_EQ(b.GetHeatPump().lossFactorHeatingCoil, 0.75f);
    EXPECT_EQ(b.GetHeatPump().roomHeating, 0);
    EXPECT_EQ(b.GetContaminationRisk(), 1);
    EXPECT_EQ(b.GetValues().sfpOff, 1.3f);
    EXPECT_EQ(b.GetValues().reducedExtTemp, -12.0f);

    // Marker 135 has the full heat pump, then the flag for separate flows with only two values,
    // 6.5 and 1.5.
    const Bytes normFlows = OlderLayout(f, [](CArchive& ar) {
        ar << std::int32_t{135} << std::int32_t{0} << std::int32_t{0};
        WriteHeatPump(ar);
        ar << std::int32_t{1} << 6.5f << 1.5f;
        ar << std::int32_t{1};
        WriteNightCoolingAndSfp(ar);
        WriteReducedAndSchedule(ar, true);
    });
    const CCAV& c = LoadOwnPart(f, normFlows);
    EXPECT_EQ(c.GetValues().normValuesOn, 1);
    EXPECT_EQ(c.GetValues().normAirOn, 6.5f);
    // The tail holds no 2.5: this layout does not store normSfpOn, and the loaded element has to
    // get it from elsewhere.
    EXPECT_EQ(c.GetValues().normSfpOn, 2.5f);
    EXPECT_EQ(c.GetValues().normSfpOff, 1.5f);
    EXPECT_EQ(c.GetHeatPump().lossFactorHeatingCoil, 0.6f);

    for (const std::int32_t flag : {1, 131}) {
        SCOPED_TRACE(flag);
        const Bytes oldest = OlderLayout(f, [flag](CArchive& ar) {
            ar << flag;
            WriteNightCoolingAndSfp(ar);
            WriteReducedAndSchedule(ar, false);
        });
        const CCAV& d = LoadOwnPart(f, oldest);
        // The number is taken over as it stands, not reduced to 0 or 1, so 131 comes back as 131.
        EXPECT_EQ(d.GetValues().nightCoolingOn, flag);
        EXPECT_EQ(d.GetValues().nightCoolingHoliday, 0);
        EXPECT_EQ(d.GetValues().sfpOn, 2.0f);
    }
}

TEST(CAVArchive, RefusesChoicesOutOfRange) {
    struct Case {
        const char* name;
        std::size_t offset;
        std::int32_t value;
    };
    // Months 12 and -1 lie just outside 0 to 11, one on each side.
    for (const Case& c :
         {Case{"type", kTypeOffset, 3}, Case{"month", kFirstSummerMonthOffset, 12},
          Case{"negative month", kFirstSummerMonthOffset, -1}, Case{"fan", kSupplyFanOffset, 2}}) {
        SCOPED_TRACE(c.name);
        CCavFixture f;
        // Every case starts from a complete store and changes one value, so the exception can be
        // put down to that value alone.
        Bytes bytes = OwnPart(f.cav);
        SetIntAt(bytes, BasePartSize(f.cav) + c.offset, c.value);
        const CClassRegistry registry = Registry();
        CArchive ar(bytes, registry);
        CCAV cav;
        EXPECT_THROW(cav.Serialize(ar), CArchiveException);
    }
}

TEST(CAVArchive, TruncatedLayoutEndsWithTheArchivesError) {
    CCavFixture f;
    Bytes bytes = OwnPart(f.cav);
    // The last value has 4 bytes, so cutting 3 leaves it begun but not finished. The archive must
    // notice the end in the middle of a value.
    bytes.resize(bytes.size() - 3);
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    CCAV cav;
    EXPECT_THROW(cav.Serialize(ar), CArchiveException);
}

namespace {

// The older programs' record of a balanced system, 07:00-17:00, with a variable supply
// temperature, night cooling, and a heating coil without capacity.
Bytes LegacyRecord(std::int32_t type) {
    CArchive ar;
    ar << "Gammel" << std::int32_t{42};
    ar.WriteCount(0);
    // The operating period is held as two clock hours, not as slots, so the import has to turn 7.0
    // and 17.0 into a schedule.
    ar << type << 7.0f << 17.0f;
    ar << 8.0f << 2.0f << 1.0f << 9.0f << 2.5f << 1.5f;
    ar << std::int32_t{1} << 16.0f << std::int32_t{1} << 18.0f << std::int32_t{5} << std::int32_t{6};
    ar << std::int32_t{1} << std::int32_t{0} << 2000.0f << std::int32_t{1} << std::int32_t{1} << 1500.0f;
    ar << std::int32_t{1} << std::int32_t{0} << 0.75f << 0.5f << 0.0f << 0.0f;
    ar << std::int32_t{1} << std::int32_t{0} << 15.0f << 20.0f << 0.0f << 0.0f;
    ar << std::int32_t{1} << std::int32_t{3} << std::int32_t{9} << std::int32_t{1} << std::int32_t{0}
       << std::int32_t{0};
    ar << 23.0f << 26.0f << 17.0f << 7.0f << 8.0f << 0.0f << 0.0f << 0.0f << 0.0f << std::int32_t{0};
    return ar.GetBytes();
}

} // namespace

// The flag set in SetUp makes the element read the older record instead of the current layout. It
// lives in the context of `f`, and GoogleTest builds a new fixture object for each test, so a
// change of it does not reach the next test.
class CAVLegacy : public testing::Test {
protected:
    void SetUp() override { f.test.Context().State<COlderProgramImport>().briFile = 1; }

    CCAV& Read(const Bytes& bytes) { return LoadOwnPart(f, bytes); }

    CCavFixture f;
};

TEST_F(CAVLegacy, RecordGivesTheInputsItHoldsAndNotesWhatChanged) {
    const CCAV& cav = Read(LegacyRecord(CavType::kBalanced));
    const CCavValues& v = cav.GetValues();
    EXPECT_EQ(cav.GetNameText(), "Gammel");
    EXPECT_EQ(cav.GetId(), 42);
    EXPECT_EQ(v.supplyAirOn, 8.0f);
    EXPECT_EQ(v.extractAirHoliday, 1.5f);
    EXPECT_EQ(v.variableSupplyTemp, 1);
    EXPECT_EQ(v.heatingCoilCap, 2000.0f);
    EXPECT_EQ(v.coolingCoilCap, 1500.0f);
    EXPECT_EQ(v.efficiencyHeatExchanger, 0.75f);
    EXPECT_EQ(v.maxSupplyTemp, 20.0f);
    EXPECT_EQ(v.lastOperatingMonth, 9);
    EXPECT_EQ(v.supplyAirNightCooling, 7.0f);
    EXPECT_EQ(v.sfpOn, 2.5f);
    EXPECT_EQ(ScheduleMatchesPeriod(v.operatingSchedule, 7.0f, 17.0f), 1);
    // The whole comment is compared, so the number, order and wording of the notes are all fixed.
    // Each note starts with its own line break, even the first one in an empty comment.
    EXPECT_EQ(
        cav.GetComment(),
        "\r\n<Importmelding: Variabel tilluftstemperatur reguleres etter avtrekkstemperatur i TERVAK.\r\nBle "
        "tidligere regulert etter utetemperatur.>"
        "\r\n<Importmelding: Inndata for nattkjøling er endret i TERVAK.\r\nKriterier for aktivering ag "
        "avbrudd "
        "må ses over.>"
        "\r\n<Importmelding: I TERVAK må varmebatteriet ha en maks. effekt.\r\nDenne er ikke satt i den "
        "importerte filen.>");
}

TEST_F(CAVLegacy, OnlyBalancedSystemsGetNotes) {
    // Apart from its type the record is the same one that gives three notes above, so the type
    // alone keeps them away.
    EXPECT_EQ(Read(LegacyRecord(CavType::kExtract)).GetComment(), "");
}

TEST_F(CAVLegacy, StoringDuringAnImportWritesTheCurrentLayout) {
    FillInputs(f);
    // The import flag is still 1 here, and storing must ignore it. It is cleared before the load
    // below, because reading does obey it and would take these bytes for an older record.
    const Bytes bytes = f.Store(f.cav);
    f.test.Context().State<COlderProgramImport>().briFile = 0;
    EXPECT_EQ(f.Load(bytes).GetValues(), [&] {
        CCavValues expected = f.cav.GetValues();
        expected.extTempNightCooling = 20.0f;
        return expected;
    }());
}

} // namespace TERVAK_TEST_UNIT
