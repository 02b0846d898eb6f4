// Room heating and local cooling in the project document (byte layouts, cooling's marker and its
// older layout, damaged months), in the older programs' records and in the clipboard text.
#include "RoomUnitTestSupport.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/OlderProgramImport.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstring>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

// The element's own part after the element base's, without a class tag.
template <class Unit> Bytes OwnTail(Unit& unit) {
    CArchive whole;
    unit.Serialize(whole);
    CArchive base;
    // The qualified name bypasses the virtual call, so only the base's part is written. Its length
    // tells how much to cut from the front of the whole, which works because the element writes
    // the base's part first.
    unit.CInputPage::Serialize(base);
    const Bytes bytes = whole.GetBytes();
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(base.GetBytes().size()), bytes.end());
}

// The tests put this in front of an own part they have built or changed themselves, to get a
// complete element for LoadInto.
template <class Unit> Bytes BasePart(Unit& unit) {
    CArchive base;
    unit.CInputPage::Serialize(base);
    return base.GetBytes();
}

// Reads `bytes` into a new element of the zone; `older` makes the archive one of an older
// program's file.
template <class Unit>
Unit& LoadInto(CZone& zone, CTestContext& test, const Bytes& bytes, bool older = false) {
    // The flag is in the shared context, and the element's Serialize picks the format by it. It is
    // cleared after reading, so that later loads in the same context are read as project documents
    // again.
    test.Context().State<COlderProgramImport>().briFile = older ? 1 : 0;
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    ar.SetContext(&test.Context());
    // The element joins the zone before it is read and belongs to it, so the returned reference is
    // good for as long as the zone keeps it.
    Unit& unit = zone.AddChild(std::make_unique<Unit>(), -1);
    unit.Serialize(ar);
    // Reading must use up the bytes exactly; a leftover would mean that the layout was taken to be
    // shorter than it is.
    EXPECT_EQ(ar.BytesLeft(), 0u);
    test.Context().State<COlderProgramImport>().briFile = 0;
    return unit;
}

// No two of the float inputs are equal, so a swap of two fields shows. The summer months run from
// 10 to 2 past the turn of the year and the summer schedule from 22:00 to 06:00 past midnight. The
// 97th entries keep their defaults, because the archive does not hold them.
CHeatingValues SomeHeating() {
    CHeatingValues v;
    v.summerStrategy = 1;
    v.firstSummerMonth = 10;
    v.lastSummerMonth = 2;
    v.setPointOn = 21.5f;
    v.setPointOff = 18.25f;
    v.summerSetPointOn = 19.5f;
    v.summerSetPointOff = 14.75f;
    v.unit = {62.5f, 0.35f, 1, 45.0f, 35.5f, 0.75f};
    v.schedule = Period(7.0f, 17.0f);
    v.summerSchedule = Period(22.0f, 6.0f);
    return v;
}

// As for heating, the floats all differ and the months wrap past the turn of the year. Operative
// control is on, so that its loss in the older layout can be seen.
CCoolingValues SomeCooling() {
    CCoolingValues v;
    v.operativeControl = 1;
    v.setPoint = 23.5f;
    v.unit = {45.5f, 0.65f, 1, 12.5f, 18.25f, 0.55f};
    v.noCoolingOnHolidays = 1;
    v.monthWindow = 1;
    v.startMonth = 10;
    v.stopMonth = 2;
    v.schedule = Period(6.0f, 18.5f);
    return v;
}

TEST(RoomUnitArchive, HeatingLayoutIsItsFieldsThenTheSchedulesInPairs) {
    CUnitZone<CHeating> h;
    h.unit.SetValues(SomeHeating());
    const CHeatingValues& v = h.unit.GetValues();
    CArchive expected;
    // The strategy, the two ordinary set points, the summer months and then the summer set points.
    expected << std::int32_t{1} << 21.5f << 18.25f << std::int32_t{10} << std::int32_t{2} << 19.5f << 14.75f;
    // This is not the order of the struct: the convective share is second there and last here,
    // after the pump power.
    expected << 62.5f << std::int32_t{1} << 45.0f << 35.5f << 0.75f << 0.35f;
    for (std::size_t q = 0; q < 96; ++q) {
        // For each quarter-hour of the day the ordinary entry is followed by the summer one, each
        // as four bytes. The loop ends at 96, so the 97th entries are not stored.
        expected << std::int32_t{v.schedule[q]} << std::int32_t{v.summerSchedule[q]};
    }
    EXPECT_EQ(OwnTail(h.unit), expected.GetBytes());
    const std::unique_ptr<CObject> loaded = Load(Store(h.unit), &h.f.test.Context());
    const auto* read = dynamic_cast<const CHeating*>(loaded.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetValues(), v);
}

// The layout starts with the marker −1000.0; an older archive whose first float is the set point
// loads with air-temperature control.
TEST(RoomUnitArchive, CoolingLayoutStartsWithItsMarkerAndReadsTheOlderOne) {
    CUnitZone<CCooling> c;
    c.unit.SetValues(SomeCooling());
    const CCoolingValues& v = c.unit.GetValues();
    CArchive common;
    // The part that both layouts share. The return temperature comes before the supply, the
    // reverse of heating. The two flags and the months follow, and the pump power comes after
    // them.
    common << 45.5f << std::int32_t{1} << 18.25f << 12.5f << 0.65f << std::int32_t{1} << std::int32_t{1};
    common << std::int32_t{10} << std::int32_t{2} << 0.55f;
    for (const int entry : v.schedule) {
        common << std::int32_t{entry};
    }
    CArchive marked;
    // No real set point is −1000, so the first float tells the layouts apart. After the marker
    // come the control choice and then the set point.
    marked << -1000.0f << std::int32_t{1} << 23.5f;
    Bytes expected = marked.GetBytes();
    // The two iterators come from separate GetBytes calls, which works only as long as both refer
    // to the same stored bytes.
    expected.insert(expected.end(), common.GetBytes().begin(), common.GetBytes().end());
    EXPECT_EQ(OwnTail(c.unit), expected);

    Bytes current = BasePart(c.unit);
    current.insert(current.end(), expected.begin(), expected.end());
    EXPECT_EQ(LoadInto<CCooling>(c.zone, c.f.test, current).GetValues(), v);

    CArchive olderHead;
    // The older head is the set point alone: no marker and no control choice, with the common part
    // directly after it.
    olderHead << 23.5f;
    Bytes older = BasePart(c.unit);
    older.insert(older.end(), olderHead.GetBytes().begin(), olderHead.GetBytes().end());
    older.insert(older.end(), common.GetBytes().begin(), common.GetBytes().end());
    // The older layout has no place for the control choice, so it must be read as 0 even though
    // the element that supplied the other values had 1.
    CCoolingValues air = v;
    air.operativeControl = 0;
    EXPECT_EQ(LoadInto<CCooling>(c.zone, c.f.test, older).GetValues(), air);
}

// The run and the reports index with the months: a file with one out of range is refused.
TEST(RoomUnitArchive, MonthsOutOfRangeRefuseTheFile) {
    CUnitZone<CHeating> h;
    CHeatingValues heating = SomeHeating();
    CCoolingValues cooling = SomeCooling();
    CUnitZone<CCooling> c;
    // Three fields of four bytes come first: the strategy and the two set points.
    const std::size_t heatingMonth = 3 * 4;  // the first summer month
    // Eleven fields come first: the marker, control, set point, five plant values, two flags and
    // the start month. A change to the layout moves both offsets, and the test would then damage
    // another field.
    const std::size_t coolingMonth = 11 * 4; // the stop month, after the marker
    // The nearest values on either side of the valid months 0 to 11.
    for (const std::int32_t month : {12, -1}) {
        SCOPED_TRACE(month);
        h.unit.SetValues(heating);
        Bytes bytes = BasePart(h.unit);
        Bytes tail = OwnTail(h.unit);
        std::memcpy(&tail[heatingMonth], &month, 4);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        // The exception leaves from inside LoadInto, after the new element has joined the zone.
        // The bytes are built from `h.unit`, so that extra child does not disturb the next round.
        EXPECT_THROW(LoadInto<CHeating>(h.zone, h.f.test, bytes), CArchiveException);

        c.unit.SetValues(cooling);
        bytes = BasePart(c.unit);
        tail = OwnTail(c.unit);
        std::memcpy(&tail[coolingMonth], &month, 4);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        EXPECT_THROW(LoadInto<CCooling>(c.zone, c.f.test, bytes), CArchiveException);
    }
}

// One water temperature t: heating takes t + 3 and t − 2, cooling t − 3 and t + 2; the operating
// times become schedules; the specific pump power keeps its default.
TEST(RoomUnitArchive, OlderProgramsRecordsAreConverted) {
    CUnitZone<CHeating> h;
    CArchive heating;
    // The older record starts with the name and the id, followed by a count of zero.
    heating << "Radiatorer" << std::int32_t{7};
    heating.WriteCount(0);
    // The strategy, the set points in and outside operating time, the start and end of that time
    // as clock hours, and the summer months.
    heating << std::int32_t{1} << 20.5f << 16.5f << 7.0f << 17.0f << std::int32_t{4} << std::int32_t{8};
    // The same pairs for summer, then the capacity, the water flag, the single water temperature
    // and the convective share.
    heating << 18.0f << 15.0f << 22.0f << 6.0f << 80.0f << std::int32_t{1} << 50.0f << 0.4f;
    const CHeating& readHeating = LoadInto<CHeating>(h.zone, h.f.test, heating.GetBytes(), true);
    const CHeatingValues& hv = readHeating.GetValues();
    EXPECT_EQ(readHeating.GetNameText(), "Radiatorer");
    EXPECT_EQ(readHeating.GetId(), 7);
    EXPECT_EQ(hv.schedule, Period(7.0f, 17.0f));
    EXPECT_EQ(hv.summerSchedule, Period(22.0f, 6.0f));
    EXPECT_EQ(hv.summerSetPointOff, 15.0f);
    EXPECT_EQ(hv.lastSummerMonth, 8);
    // The water temperature of 50 becomes 53 and 48. The 0.5 at the end is the default pump power,
    // as the record has none.
    EXPECT_EQ(hv.unit, (CRoomUnitValues{80.0f, 0.4f, 1, 53.0f, 48.0f, 0.5f}));

    CUnitZone<CCooling> c;
    CArchive cooling;
    cooling << "Kjølebafler" << std::int32_t{8};
    cooling.WriteCount(0);
    // The set point, capacity, start and end of operation, water flag, water temperature and
    // convective share; the two flags and the months follow.
    cooling << 24.0f << 35.0f << 8.0f << 16.0f << std::int32_t{1} << 15.0f << 0.7f;
    cooling << std::int32_t{1} << std::int32_t{1} << std::int32_t{3} << std::int32_t{8};
    const CCoolingValues& cv = LoadInto<CCooling>(c.zone, c.f.test, cooling.GetBytes(), true).GetValues();
    EXPECT_EQ(cv.setPoint, 24.0f);
    EXPECT_EQ(cv.schedule, Period(8.0f, 16.0f));
    EXPECT_EQ(cv.noCoolingOnHolidays, 1);
    // The record says nothing about the kind of control, so the element must end up with air
    // temperature.
    EXPECT_EQ(cv.operativeControl, 0);
    EXPECT_EQ(cv.stopMonth, 8);
    // The water temperature of 15 becomes 12 and 17, and the pump power of 0.6 is again the
    // default.
    EXPECT_EQ(cv.unit, (CRoomUnitValues{35.0f, 0.7f, 1, 12.0f, 17.0f, 0.6f}));
}

// Heating: 4 + 3 + 2 lines, 97 schedule pairs, 4 lines of the water side; cooling: 4 lines, 97
// schedule entries, 4 + 4 lines. The 97th entries travel with the text.
TEST(RoomUnitText, LinesCarry97ScheduleEntries) {
    CUnitZone<CHeating> h;
    CHeatingValues hv = SomeHeating();
    // Set here because the text, unlike the archive, must carry it.
    hv.summerScheduleExtra = 1;
    h.unit.SetValues(hv);
    std::string text;
    h.unit.WriteText(text);
    std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 9u + 2u * 97u + 4u);
    // Numbers have two decimals and a point, not the decimal comma of the reports.
    EXPECT_EQ(lines[0], "21.50");
    EXPECT_EQ(lines[5], "10");
    EXPECT_EQ(lines[9 + 2 * 28], "1");     // 07:00
    EXPECT_EQ(lines[9 + 2 * 96 + 1], "1"); // the summer schedule's 97th entry
    EXPECT_EQ(lines.back(), "0.75");

    CUnitZone<CCooling> c;
    CCoolingValues cv = SomeCooling();
    cv.scheduleExtra = 1;
    c.unit.SetValues(cv);
    text.clear();
    c.unit.WriteText(text);
    lines = Lines(text);
    ASSERT_EQ(lines.size(), 4u + 97u + 8u);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[4 + 96], "1");
    // The two flags, then the start and stop months, are the end of the element's own text.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"1", "1", "10", "2"}));
}

// A zone copied with its heating and cooling pastes back with the same values.
TEST(RoomUnitText, ZoneWithHeatingAndCoolingPastesBack) {
    CServicesFixture f;
    CZone& zone = f.AddZone("Kontor", 30.0f);
    zone.RemoveChild(zone.GetChildren().front().get()); // the construction double has no text reader
    CHeating& heating = CHeating::Create(&f.document, zone, -1);
    CHeatingValues hv = SomeHeating();
    // Both elements get a 97th entry, so the full comparison at the end also shows that the text
    // brought it across.
    hv.summerScheduleExtra = 1;
    heating.SetValues(hv);
    CCooling& cooling = CCooling::Create(&f.document, zone, -1);
    CCoolingValues cv = SomeCooling();
    cv.scheduleExtra = 1;
    cooling.SetValues(cv);
    const std::string text = zone.GetClipboardText();

    // The views point into `text`, which must stay unchanged while they are read.
    std::string_view rest = text;
    std::string_view typeLine;
    // The type line is not part of what ReadText expects. It is taken off first, as its reader
    // needs it to decide which element to make.
    ASSERT_TRUE(CInputPage::TakeLine(rest, typeLine));
    CInputPage* pasted = f.test.Context().State<CElementMakers>().Make(ElementType::Zone, f.project);
    ASSERT_NE(pasted, nullptr);
    ASSERT_TRUE(pasted->ReadText(rest));
    // The zone must read its own lines and those of both children, to the last character.
    EXPECT_TRUE(rest.empty());
    ASSERT_EQ(pasted->GetChildren().size(), 2u);
    // The children come back in the order in which they were created, heating first.
    const auto* readHeating = dynamic_cast<const CHeating*>(pasted->GetChildren()[0].get());
    const auto* readCooling = dynamic_cast<const CCooling*>(pasted->GetChildren()[1].get());
    ASSERT_NE(readHeating, nullptr);
    ASSERT_NE(readCooling, nullptr);
    EXPECT_EQ(readHeating->GetValues(), hv);
    EXPECT_EQ(readCooling->GetValues(), cv);
}

// A month out of range, a text that ends early or a child: refused, and nothing taken.
TEST(RoomUnitText, TextsNotOfItsMakingAreRefused) {
    CUnitZone<CCooling> c;
    c.unit.SetValues(SomeCooling());
    const std::string good = c.unit.GetClipboardText();
    // The end of the clipboard text: the two flags, the months 10 and 2, and the number of
    // children. The check below makes sure that the cut lands there.
    const std::string tail = "1\n1\n10\n2\n0\n";
    ASSERT_EQ(good.substr(good.size() - tail.size()), tail);
    const std::string head = good.substr(0, good.size() - tail.size());
    // In order: a start month of 12, a stop month of −1, a text that stops before the stop month,
    // and one that announces a child. The part before the tail is good in each, so the refusal
    // comes late, after most inputs have been read.
    for (const std::string& text : {head + "1\n1\n12\n2\n0\n", head + "1\n1\n10\n-1\n0\n",
                                    head + "1\n1\n10\n", head + "1\n1\n10\n2\n1\n16\n"}) {
        SCOPED_TRACE(text.substr(head.size()));
        std::string_view rest(text);
        std::string_view typeLine;
        CInputPage::TakeLine(rest, typeLine);
        CCooling& pasted = CCooling::Create(&c.f.document, c.zone, -1);
        // Taken from the new element before reading. The text holds other values, so a reader that
        // stored inputs as it went would leave a difference here.
        const CCoolingValues before = pasted.GetValues();
        EXPECT_FALSE(pasted.ReadText(rest));
        EXPECT_EQ(pasted.GetValues(), before);
    }

    CUnitZone<CHeating> h;
    std::string heating = h.unit.GetClipboardText();
    // The strategy and summer months of a new heating element: 0, 4 and 8. The line breaks on both
    // sides keep the search from matching part of a longer number.
    const std::size_t months = heating.find("\n0\n4\n8\n");
    ASSERT_NE(months, std::string::npos);
    // The seven characters are three digits and four line breaks. Month 13 is out of range, so the
    // text must be refused.
    heating.replace(months, 7, "\n1\n4\n13\n");
    std::string_view rest(heating);
    std::string_view typeLine;
    CInputPage::TakeLine(rest, typeLine);
    EXPECT_FALSE(CHeating::Create(&h.f.document, h.zone, -1).ReadText(rest));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
