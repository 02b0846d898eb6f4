// The window airing in the project document: its layout with the marker 128, the older layout
// without the temperatures, values out of range from a damaged file, and the older programs'
// record.
#include "WindowAiringTestSupport.h"

#include "model/OlderProgramImport.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace TERVAK_TEST_UNIT {

using namespace airing_test;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BasePart(CWindowAiring& airing) {
    CArchive base;
    airing.CInputPage::Serialize(base);
    return base.GetBytes();
}

// The element's own part after the element base's.
Bytes OwnTail(CWindowAiring& airing) {
    CArchive whole;
    airing.Serialize(whole);
    const Bytes bytes = whole.GetBytes();
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(BasePart(airing).size()), bytes.end());
}

Bytes Concat(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Reads `bytes` into a new element of the zone; `older` makes the archive an older program's file.
CWindowAiring& LoadInto(CAiringFixture& f, const Bytes& bytes, bool older = false) {
    f.test.Context().State<COlderProgramImport>().briFile = older ? 1 : 0;
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    ar.SetContext(&f.test.Context());
    CWindowAiring& airing = CWindowAiring::Create(&f.document, f.zone, -1);
    airing.Serialize(ar);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    f.test.Context().State<COlderProgramImport>().briFile = 0;
    return airing;
}

// The parts before and after the marker of the fixture's filled inputs.
struct CLayoutParts {
    CArchive head;   // opening, number, months
    CArchive shares; // percentages and flags
};

CLayoutParts Parts(const CWindowAiringValues& v) {
    CLayoutParts p;
    p.head << 0.75f << 1.25f << std::int32_t{3} << std::int32_t{9} << std::int32_t{1};
    for (const float share : v.monthlyShare) {
        p.shares << share;
    }
    for (const int flag : v.schedule) {
        p.shares << std::int32_t{flag};
    }
    return p;
}

} // namespace

TEST(WindowAiringArchive, LayoutHasTheMarkerAfterTheMonthsAndReadsBack) {
    CAiringFixture f;
    FillInputs(f);
    const CWindowAiringValues& v = f.airing.GetValues();
    CLayoutParts p = Parts(v);
    CArchive middle;
    middle << std::int32_t{128} << std::int32_t{2} << std::int32_t{1} << 45.5f << 25.5f << 22.5f;
    const Bytes expected = Concat(Concat(p.head.GetBytes(), middle.GetBytes()), p.shares.GetBytes());
    EXPECT_EQ(OwnTail(f.airing), expected);

    CArchive ar;
    ar.SetContext(&f.test.Context());
    ar.WriteObject(&f.airing);
    const CClassRegistry registry = Registry();
    CArchive in(ar.GetBytes(), registry);
    const std::unique_ptr<CObject> object = in.ReadObject(&CInputPage::runtimeClass);
    const auto* read = dynamic_cast<const CWindowAiring*>(object.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetValues(), v);
    EXPECT_EQ(read->GetComment(), "første\nandre");
    EXPECT_EQ(read->GetType(), 12);
}

// 0, 1 or 2 after the months is the input mode of the older layout, which has no temperatures.
TEST(WindowAiringArchive, OlderLayoutKeepsTheDefaultTemperatures) {
    for (const std::int32_t mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        CAiringFixture f;
        FillInputs(f);
        CWindowAiringValues expected = f.airing.GetValues();
        CLayoutParts p = Parts(expected);
        CArchive middle;
        middle << mode << std::int32_t{1} << 45.5f;
        const Bytes older = Concat(Concat(Concat(BasePart(f.airing), p.head.GetBytes()), middle.GetBytes()),
                                   p.shares.GetBytes());
        expected.inputMode = mode;
        expected.startTemp = 24.0f;
        expected.endTemp = 21.0f;
        EXPECT_EQ(LoadInto(f, older).GetValues(), expected);
    }
}

// A month outside 0–11 is January, an unknown mode (in either layout) the monthly share, and
// the numbers come into the ranges project XML reads.
TEST(WindowAiringArchive, ValuesOutOfRangeAreBroughtIntoIt) {
    CAiringFixture f;
    CArchive current;
    current << -2.0f << -0.5f << std::int32_t{-3} << std::int32_t{12} << std::int32_t{-1};
    current << std::int32_t{128} << std::int32_t{7} << std::int32_t{1} << 120.0f << 24.0f << 21.0f;
    for (int m = 0; m < 12; ++m) {
        current << (m == 0 ? 150.0f : -5.0f);
    }
    for (int q = 0; q < 96; ++q) {
        current << std::int32_t{1};
    }
    const CWindowAiringValues& v = LoadInto(f, Concat(BasePart(f.airing), current.GetBytes())).GetValues();
    EXPECT_EQ(v.openingArea, 0.0f);
    EXPECT_EQ(v.openingHeight, 0.0f);
    EXPECT_EQ(v.number, 0);
    EXPECT_EQ(v.firstMonth, 0);
    EXPECT_EQ(v.lastMonth, 0);
    EXPECT_EQ(v.inputMode, AiringMode::kFrequency);
    EXPECT_EQ(v.openingAngle, 90.0f);
    EXPECT_EQ(v.monthlyShare[0], 100.0f);
    EXPECT_EQ(v.monthlyShare[1], 0.0f);

    CArchive large;
    large << 5000.0f << 500.0f << std::int32_t{5000} << std::int32_t{3} << std::int32_t{4};
    large << std::int32_t{-4} << std::int32_t{0} << 10.0f;
    for (int m = 0; m < 12; ++m) {
        large << 10.0f;
    }
    for (int q = 0; q < 96; ++q) {
        large << std::int32_t{0};
    }
    const CWindowAiringValues& w = LoadInto(f, Concat(BasePart(f.airing), large.GetBytes())).GetValues();
    EXPECT_EQ(w.openingArea, 1000.0f);
    EXPECT_EQ(w.openingHeight, 100.0f);
    EXPECT_EQ(w.number, 1000);
    EXPECT_EQ(w.inputMode, AiringMode::kFrequency);
}

// A value that is no number would spread through the zone's balance: the file is refused.
TEST(WindowAiringArchive, ValueThatIsNoNumberRefusesTheFile) {
    CAiringFixture f;
    const Bytes base = BasePart(f.airing);
    const Bytes tail = OwnTail(f.airing);
    const std::size_t offsets[] = {4, 32, 40, 44}; // height, angle, end temperature, January
    for (const std::size_t offset : offsets) {
        SCOPED_TRACE(offset);
        Bytes damaged = tail;
        const float nan = std::numeric_limits<float>::quiet_NaN();
        std::memcpy(&damaged[offset], &nan, 4);
        const Bytes bytes = Concat(base, damaged);
        const CClassRegistry registry = Registry();
        CArchive ar(bytes, registry);
        CWindowAiring airing;
        EXPECT_THROW(airing.Serialize(ar), CArchiveException);
    }
}

// The older programs' record gives the opening, the hours as one period, the months and the
// shares; the rest keeps its defaults and the comment says what to check.
TEST(WindowAiringArchive, OlderProgramsRecordBuildsTheScheduleAndTheNote) {
    CAiringFixture f;
    CArchive record;
    record << "Vinduer" << std::int32_t{9};
    record.WriteCount(0);
    record << 0.8f << 1.2f << 22.0f << 6.0f << std::int32_t{3} << std::int32_t{8};
    record << std::int32_t{1} << std::int32_t{2} << 3.0f << 4.0f;
    record << std::int32_t{5} << std::int32_t{6} << std::int32_t{7} << 8.0f << 9.0f << 10.0f;
    for (int m = 0; m < 12; ++m) {
        record << static_cast<float>(m);
    }
    const CWindowAiring& read = LoadInto(f, record.GetBytes(), true);
    CWindowAiringValues expected;
    expected.openingArea = 0.8f;
    expected.openingHeight = 1.2f;
    FillSchedule(expected.schedule, 22.0f, 6.0f);
    expected.firstMonth = 3;
    expected.lastMonth = 8;
    for (std::size_t m = 0; m < 12; ++m) {
        expected.monthlyShare[m] = static_cast<float>(m);
    }
    EXPECT_EQ(read.GetValues(), expected);
    EXPECT_EQ(read.GetNameText(), "Vinduer");
    EXPECT_EQ(read.GetId(), 9);
    EXPECT_EQ(read.GetComment(), "\r\n<Importmelding: Modellen for vinduslufting er forandret i TERVAK.\r\n"
                                 "Størrelse åpning og driftstid er importert, andre inndata må sjekkes.>");
}

} // namespace TERVAK_TEST_UNIT
