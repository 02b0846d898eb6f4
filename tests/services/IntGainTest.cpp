// The internal gains' inputs: the category's values, standard values, validation, copies,
// measures, global changes and key figures.
#include "ServicesTestSupport.h"

#include "model/ElementType.h"
#include "model/ValidationMessages.h"
#include "services/IntGain.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

// What construction gives every month: the operating-time values, the heat-gain shares and the
// two schedules of a category.
struct CCategoryValues {
    // The sets below are filled by position, so a field added or moved here must be matched in
    // each of them. The first four are the operating-time values in W/m².
    float lighting;
    float equipment;
    float tapWater;
    float persons;
    // In percent. Lighting needs no such field because its shares are expected to be 100 in each
    // category tested.
    float equipmentShare;
    // Shared by lighting and equipment; persons follow the occupancy schedule instead.
    CDaySchedule gains;
    CDaySchedule occupancy;
};

// Compares a whole set of inputs with what construction should give: all four parts present, no
// values per month, and the same value in all twelve months. The 97th schedule entries are not
// compared, as the check looks at the day's quarter hours alone.
void ExpectCategoryValues(const CIntGainValues& v, const CCategoryValues& c) {
    EXPECT_EQ(v.used, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(v.perMonth, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(v.lightingOn, Every(c.lighting));
    EXPECT_EQ(v.equipmentOn, Every(c.equipment));
    EXPECT_EQ(v.tapWaterOn, Every(c.tapWater));
    EXPECT_EQ(v.personsOn, Every(c.persons));
    // These inputs start at zero whatever the category, including both tap-water shares, so tap
    // water gives the zone no heat until a share is entered.
    for (const CMonthValues* zero : {&v.lightingOff, &v.lightingHoliday, &v.equipmentOff, &v.equipmentHoliday,
                                     &v.tapWaterOff, &v.vapourOn, &v.vapourOff, &v.personsOff,
                                     &v.personsHoliday, &v.tapWaterShareOn, &v.tapWaterShareOff}) {
        EXPECT_EQ(*zero, Every(0.0f));
    }
    for (const CMonthValues* share : {&v.lightingShareOn, &v.lightingShareOff, &v.lightingShareHoliday}) {
        EXPECT_EQ(*share, Every(100.0f));
    }
    for (const CMonthValues* share : {&v.equipmentShareOn, &v.equipmentShareOff, &v.equipmentShareHoliday}) {
        EXPECT_EQ(*share, Every(c.equipmentShare));
    }
    for (std::size_t m = 0; m < 12; ++m) {
        EXPECT_EQ(v.lightingSchedule[m].day, c.gains);
        EXPECT_EQ(v.equipmentSchedule[m].day, c.gains);
        EXPECT_EQ(v.personsSchedule[m].day, c.occupancy);
    }
}

// A set of expected values here, while the run tests use the same name for the category number 3.
const CCategoryValues kOffice{8.0f, 11.0f, 0.8f, 4.0f, 100.0f, Period(6, 18), Period(6, 18)};
// Dwellings take the dwellings' lighting and equipment.
const CCategoryValues kDwelling{1.95f, 3.0f, 3.4f, 1.5f, 60.0f, Period(7, 23), Period(0, 24)};

TEST(IntGain, NewElementTakesTheBuildingCategorysValues) {
    // Categories 0 and 1 are both dwellings and expect the same set. The pairs must all have one
    // type, or the braced list cannot be looped over.
    for (const auto& [category, expected] :
         {std::pair{3, kOffice}, std::pair{0, kDwelling}, std::pair{1, kDwelling}}) {
        SCOPED_TRACE(category);
        CServicesFixture f(category);
        CZone& zone = f.AddZone("Sone", 100.0f);
        const CIntGain& gains = CIntGain::Create(&f.document, zone, -1);
        ExpectCategoryValues(gains.GetValues(), expected);
        EXPECT_EQ(gains.GetType(), ElementType::IntGain);
    }
}

// With no document there is no building category to ask, so construction falls back on fixed
// numbers. The schedules stay all zero, which means that no quarter hour counts as operating time.
TEST(IntGain, ElementWithoutDocumentHasFixedValuesAndSchedulesOff) {
    const CIntGain gains;
    ExpectCategoryValues(gains.GetValues(),
                         {8.0f, 11.0f, 1.6f, 1.5f, 100.0f, CDaySchedule{}, CDaySchedule{}});
}

// Disturbs the use flags, the per-month flags, a single month, a whole array and a schedule, so
// that a reset which skips one of these kinds of input is caught.
TEST(IntGain, StandardValuesPutBackTheCategorysValuesForEveryMonth) {
    CServicesFixture f;
    CIntGain& gains = CIntGain::Create(&f.document, f.AddZone("Sone", 100.0f), -1);
    CIntGainValues values = gains.GetValues();
    values.used = {0, 1, 0, 0};
    values.perMonth = {1, 1, 1, 1};
    values.lightingOn[4] = 2.0f;
    values.vapourOn.fill(100.0f);
    values.personsSchedule[0].day = Period(1, 2);
    gains.SetValues(values);
    gains.SetStandardValues();
    ExpectCategoryValues(gains.GetValues(), kOffice);
}

// The arguments are lighting, equipment and persons, in that order; three different numbers reveal
// a swap. Tap water has no argument.
TEST(IntGain, SetAllMonthsWritesTheOperatingTimeValues) {
    CIntGain gains;
    gains.SetAllMonths(7.5f, 12.0f, 3.25f);
    EXPECT_EQ(gains.GetValues().lightingOn, Every(7.5f));
    EXPECT_EQ(gains.GetValues().equipmentOn, Every(12.0f));
    EXPECT_EQ(gains.GetValues().personsOn, Every(3.25f));
    EXPECT_EQ(gains.GetValues().lightingOff, Every(0.0f));
}

// Both messages are warnings; an element without parts is reported even with a name.
TEST(IntGain, ValidationWarnsOfAMissingNameAndOfNoPartPresent) {
    struct CCase {
        const char* name;
        std::array<int, 4> used;
        // The expected message ids in the order they are reported, the name before the parts.
        std::vector<int> messages;
    };
    const CCase cases[] = {
        {"Lys", {1, 0, 0, 0}, {}},
        {"", {0, 0, 1, 0}, {IntGainMessage::kNoName.id}},
        {"Lys", {0, 0, 0, 0}, {IntGainMessage::kNoParts.id}},
        {"", {0, 0, 0, 0}, {IntGainMessage::kNoName.id, IntGainMessage::kNoParts.id}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CIntGain gains;
        gains.SetName(c.name);
        CIntGainValues values = gains.GetValues();
        values.used = c.used;
        gains.SetValues(values);
        CErrorList errors;
        // The result tells whether something was reported, not how much: the last case gives two
        // messages and still returns 1.
        EXPECT_EQ(gains.Validate(errors, 0), c.messages.empty() ? 0 : 1);
        std::vector<int> ids;
        for (const auto& record : errors) {
            ids.push_back(record->GetMessageId());
            EXPECT_EQ(record->GetValue(), 1);
            EXPECT_EQ(record->GetElement(), &gains);
        }
        EXPECT_EQ(ids, c.messages);
    }
    // Looked up by literal number, so renumbering a message fails here even if the named constants
    // follow along. The %s is still unfilled in the stored text.
    EXPECT_EQ(GetValidationMessageText(62155), "Elementet %s inneholder ingen internlaster.");
    EXPECT_EQ(GetValidationMessageText(62154), "Internlaster uten navn. %s");
}

// Every input away from the category's values, and the 97th entries set.
CIntGainValues OwnValues() {
    // Starts from an element without a document, so the inputs not set below hold the fixed
    // construction values.
    CIntGain gains;
    CIntGainValues v = gains.GetValues();
    v.used = {1, 0, 1, 1};
    v.perMonth = {1, 0, 0, 1};
    for (std::size_t m = 0; m < 12; ++m) {
        // The month number goes into the values, so a copy that repeats January or shifts the
        // months does not compare equal.
        const float x = static_cast<float>(m);
        v.lightingOn[m] = 5.0f + x;
        v.vapourOff[m] = 40.0f + x;
        v.personsHoliday[m] = 0.5f * x;
        // Runs from 0 to 12 in January up to 11 to 23 in December, so no period passes midnight.
        v.personsSchedule[m].day = Period(x, 12.0f + x);
        // Lies outside the day's 96 quarter hours. Copies drop it, while a measure carries it
        // over.
        v.lightingSchedule[m].extra = 1;
    }
    return v;
}

TEST(IntGain, CopiesTakeNameCommentAndEveryInputButThe97thEntries) {
    CServicesFixture f;
    CZone& zone = f.AddZone("Sone", 40.0f);
    CZone& other = f.AddZone("Annen", 20.0f);
    CIntGain& gains = CIntGain::Create(&f.document, zone, -1);
    gains.SetName("Lys");
    gains.SetComment("Kommentar");
    gains.SetValues(OwnValues());
    // The copies should match the source except for the 97th entries, which are cleared here
    // before comparing.
    CIntGainValues expected = OwnValues();
    for (CGainSchedule& month : expected.lightingSchedule) {
        month.extra = 0;
    }
    struct CCase {
        const char* name;
        CInputPage* copy;
        CInputPage* parent;
        IElementDocument* document;
    };
    // Without a given parent the clone lands in the source's own zone and document. The detached
    // clone has a parent but no document, and the third way places the copy under another zone of
    // the same document.
    const CCase cases[] = {
        {"clone", gains.Clone(nullptr, 0, 0, 0), &zone, &f.document},
        {"detached clone", gains.Clone(&other, 0, 1, 0), &other, nullptr},
        {"clone into", gains.CloneInto(&f.document, &other, -1), &other, &f.document},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The copying calls return the base page type, so the cast also proves that the copy is an
        // internal-gains element.
        const auto* copy = dynamic_cast<const CIntGain*>(c.copy);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, &gains);
        EXPECT_EQ(copy->GetParent(), c.parent);
        EXPECT_EQ(copy->GetDocument(), c.document);
        EXPECT_EQ(copy->GetNameText(), "Lys");
        EXPECT_EQ(copy->GetComment(), "Kommentar");
        EXPECT_TRUE(copy->GetValues() == expected);
    }
    EXPECT_EQ(gains.Clone(nullptr, 1, 0, 0), nullptr); // no parent to own the copy
    EXPECT_EQ(gains.CloneInto(&f.document, nullptr, -1), nullptr);
}

// Applying a measure sets the element's own values aside and puts the copy's in their place;
// undoing brings them back. Both calls are repeated because a run may not pair them exactly.
TEST(IntGain, MeasureCopyStandsInForTheRunAndTheOwnValuesComeBack) {
    CIntGain gains;
    gains.SetName("Eget");
    const CIntGainValues own = gains.GetValues();
    CIntGain copy;
    copy.SetName("Tiltak");
    copy.SetValues(OwnValues());
    gains.ApplyMeasure(copy);
    EXPECT_TRUE(gains.GetValues() == OwnValues()); // the 97th entries too
    EXPECT_EQ(gains.GetNameText(), "Tiltak");
    // If this call saved the current values again, the undo below would return the measure's
    // values instead of the element's own.
    gains.ApplyMeasure(copy); // a second application keeps the element's own values
    gains.UndoMeasure();
    EXPECT_TRUE(gains.GetValues() == own);
    // With nothing left to undo, the values must stay as they are.
    gains.UndoMeasure();
    EXPECT_TRUE(gains.GetValues() == own);
}

// A change of kind 5 with the per-month flag 0 compares January's value of each array and
// replaces all twelve months; with the flag 1 every month's value counts.
TEST(IntGain, GlobalChangesCountAndReplaceValuesAndSchedules) {
    struct CCase {
        const char* name;
        int kind;
        int field;
        int perMonth;
        // For a value only the first pair matters. For a schedule the first pair is the old and
        // new start hour and the second the old and new end hour: 6, 7, 18, 17 turns 06:00-18:00
        // into 07:00-17:00.
        std::array<float, 4> change; // old, new, second old, second new
        int count;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*check)(const CIntGainValues&);
    };
    const auto unchanged = [](const CIntGainValues&) {};
    const CCase cases[] = {
        {"lighting 8 to 6",
         5,
         0,
         0,
         {8, 6, 0, 0},
         1,
         [](const CIntGainValues& v) {
             // July's 9 is overwritten too: with the flag 0 January's 8 decides for the whole
             // array, which counts as one match.
             EXPECT_EQ(v.lightingOn, Every(6.0f));
             EXPECT_EQ(v.lightingOff, Every(0.0f));
         }},
        {"lighting 0 to 1",
         5,
         0,
         0,
         {0, 1, 0, 0},
         2,
         [](const CIntGainValues& v) {
             // The values outside operating time and on non-operating days are both 0 in January,
             // so two arrays match and the count is 2.
             EXPECT_EQ(v.lightingOff, Every(1.0f));
             EXPECT_EQ(v.lightingHoliday, Every(1.0f));
         }},
        {"lighting per month",
         5,
         0,
         1,
         {8, 6, 0, 0},
         11,
         [](const CIntGainValues& v) {
             // July holds 9 and does not match the old value 8, so it is kept and the count is 11
             // instead of 12.
             EXPECT_EQ(v.lightingOn[6], 9.0f);
             EXPECT_EQ(v.lightingOn[7], 6.0f);
         }},
        {"equipment",
         5,
         1,
         0,
         {11, 10, 0, 0},
         1,
         [](const CIntGainValues& v) { EXPECT_EQ(v.equipmentOn, Every(10.0f)); }},
        {"tap water",
         5,
         2,
         0,
         {0, 0.5f, 0, 0},
         1,
         [](const CIntGainValues& v) { EXPECT_EQ(v.tapWaterOff, Every(0.5f)); }},
        {"persons",
         5,
         3,
         0,
         {4, 5, 0, 0},
         1,
         [](const CIntGainValues& v) { EXPECT_EQ(v.personsOn, Every(5.0f)); }},
        {"lighting schedule",
         5,
         5,
         0,
         {6, 7, 18, 17},
         1,
         [](const CIntGainValues& v) {
             // Unlike the value arrays, a schedule with the flag 0 is replaced in January alone;
             // February keeps 06:00-18:00. Equipment has the same hours but is another field and
             // stays untouched.
             EXPECT_EQ(v.lightingSchedule[0].day, Period(7, 17));
             EXPECT_EQ(v.lightingSchedule[1].day, Period(6, 18));
             EXPECT_EQ(v.equipmentSchedule[0].day, Period(6, 18));
         }},
        {"persons schedules per month",
         5,
         7,
         1,
         {6, 8, 18, 16},
         12,
         [](const CIntGainValues& v) { EXPECT_EQ(v.personsSchedule[11].day, Period(8, 16)); }},
        {"schedule not matching", 5, 6, 0, {7, 8, 18, 16}, 0, unchanged},
        {"other kind", 0, 0, 0, {8, 6, 0, 0}, 0, unchanged},
        {"field 4", 5, 4, 0, {8, 6, 0, 0}, 0, unchanged},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case, since replacing changes the element and the next case
        // expects the category's values.
        CServicesFixture f;
        CIntGain& gains = CIntGain::Create(&f.document, f.AddZone("Sone", 10.0f), -1);
        CIntGainValues values = gains.GetValues();
        values.perMonth.fill(c.perMonth);
        // One month out of line with the rest separates the January rule from the month-by-month
        // rule.
        values.lightingOn[6] = 9.0f;
        gains.SetValues(values);
        const auto [oldValue, newValue, oldValue2, newValue2] = c.change;
        EXPECT_EQ(
            gains.CountValue(c.kind, c.field, nullptr, nullptr, oldValue, newValue, oldValue2, newValue2),
            c.count);
        // Counting must leave the inputs alone; the replacement below then has to report the same
        // number.
        EXPECT_TRUE(gains.GetValues() == values);
        EXPECT_EQ(
            gains.ReplaceValue(c.kind, c.field, nullptr, nullptr, oldValue, newValue, oldValue2, newValue2),
            c.count);
        c.check(gains.GetValues());
        // Covers a schedule whose end hour matches but whose start hour does not, a kind other
        // than 5, and field 4, which matches nothing.
        if (c.count == 0) {
            EXPECT_TRUE(gains.GetValues() == values);
        }
    }
}

// Each present part adds its operating-time values for the zone (the year's mean with values per
// month) and ORs January's schedule into the operating hours.
TEST(IntGain, KeyFiguresAddThePresentPartsForTheZone) {
    CServicesFixture f;
    CZone& zone = f.AddZone("Sone", 50.0f);
    CIntGain& gains = CIntGain::Create(&f.document, zone, -1);
    CIntGainValues values = gains.GetValues();
    values.used = {1, 0, 1, 1};
    values.perMonth[GainPart::kLighting] = 1;
    values.lightingOn.fill(6.0f);
    // (18 + 11 * 6) / 12 = 7, whereas taking January alone would give 18 and show up as 900 W for
    // the zone.
    values.lightingOn[0] = 18.0f; // mean 7 W/m²
    values.lightingShareOn.fill(50.0f);
    values.tapWaterOn.fill(2.0f);
    values.tapWaterShareOn.fill(10.0f);
    values.lightingSchedule[0].day = Period(20, 22);
    values.personsSchedule[0].day = Period(0, 1);
    gains.SetValues(values);
    std::array<float, kKeyFigureCount> figures{};
    // A figure already present, to show that the element adds to the sums and does not overwrite
    // them.
    figures[41] = 1.0f;
    COperatingHours hours{};
    // Hours left by an earlier element, which must survive the merge.
    hours[OperatingHours::kLighting] = Period(7, 8);
    gains.AddKeyFigures(figures, hours, 1);
    // 7 W/m² over 50 m² is 350 W, and the 50 % share makes 175 W of it heat.
    EXPECT_NEAR(figures[35], 350.0f, 1e-3f);
    EXPECT_NEAR(figures[36], 175.0f, 1e-3f);
    // Equipment is not present, so its 11 W/m² must not show up in either of its figures.
    EXPECT_EQ(figures[37], 0.0f);
    EXPECT_EQ(figures[38], 0.0f);
    // Tap water gives 2 * 50 = 100 W, of which 10 % or 10 W is heat; persons give 4 * 50 = 200 W
    // on top of the 1 already there.
    EXPECT_FLOAT_EQ(figures[39], 100.0f);
    EXPECT_FLOAT_EQ(figures[40], 10.0f);
    EXPECT_FLOAT_EQ(figures[41], 201.0f);
    CDaySchedule lighting = Period(7, 8);
    // 20:00 to 22:00 is quarter hours 80 to 87, at four to the hour.
    for (std::size_t q = 80; q < 88; ++q) {
        lighting[q] = 1;
    }
    EXPECT_EQ(hours[OperatingHours::kLighting], lighting);
    // The absent equipment still has its 06:00-18:00 schedule, which must not be merged.
    EXPECT_EQ(hours[OperatingHours::kEquipment], CDaySchedule{});
    // The other months still run 06:00-18:00, so exactly one hour here proves that January's
    // schedule alone is used.
    EXPECT_EQ(hours[OperatingHours::kOccupancy], Period(0, 1));
    for (const std::size_t other :
         {OperatingHours::kHeating, OperatingHours::kCooling, OperatingHours::kVentilation}) {
        EXPECT_EQ(hours[other], CDaySchedule{}) << other;
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
