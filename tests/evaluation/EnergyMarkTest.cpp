// The energy label's defaults, its answers to the zones, its input check, and the grade limits with
// their rounding.
#include "simulation/RunTestSupport.h"

#include "evaluation/EnergyMark.h"
#include "evaluation/Municipality.h"
#include "model/ValidationMessages.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;

// Keeps the order and any repeats of the messages, so comparing the result also tests in what
// order and how often the check reports.
std::vector<int> MessageIds(const CErrorList& errors) {
    std::vector<int> ids;
    for (const auto& record : errors) {
        ids.push_back(record->GetMessageId());
    }
    return ids;
}

TEST(EnergyMarkTest, ANewLabelTakesItsDefaultsFromTheProjectTheSettingsAndTheClock) {
    CRunFixture f;
    f.project.SetBuildingType(0);
    f.document.SetUserName("Ola");
    f.document.SetCompanyName("Rådgiver AS");
    f.test.Clock().SetNow(CTime::FromLocal(2027, 5, 3, 10, 0, 0));
    f.test.Context().State<CMunicipalities>().current.Assign({{"Oslo", 301}, {"Bergen", 4601}});
    f.AddZone("A");
    // The building type, names, clock, municipalities and zone are set before this line, because
    // the label takes its defaults from them when it is made.
    CEnergyMark& label = CEnergyMark::Create(&f.document, f.project);
    const CEnergyMarkValues& v = label.GetValues();
    EXPECT_EQ(label.GetType(), 23);
    EXPECT_EQ(label.GetNameText(), "Energimerke");
    EXPECT_EQ(label.GetOutputPath(), "energimerke.tvo");
    EXPECT_EQ(v.certificateFile, "energimerke.xml");
    // The default depends on the project: 2.9 for building type 0 here, and 8.0 at the end of the
    // test for a label without a project.
    EXPECT_FLOAT_EQ(v.lightingPower, 2.9f);
    EXPECT_EQ(v.person, "Ola") << "the project names no responsible person";
    EXPECT_EQ(v.company, "Rådgiver AS");
    // The three whole years before the clock's 2027.
    EXPECT_EQ(v.measuredYears, (std::array<float, 3>{2024, 2025, 2026}));
    EXPECT_EQ(v.airtightnessDate, f.test.Clock().Now());
    ASSERT_NE(v.municipality, nullptr);
    EXPECT_EQ(v.municipality->GetNumber(), 301);
    EXPECT_EQ(v.scale, 2);
    EXPECT_EQ(v.buildingCode, 3);
    EXPECT_EQ(v.writeCertificate, 1);
    EXPECT_EQ(label.GetSectionName(), "A; ");
    EXPECT_EQ(label.UsesStandardValues(), 1);
    EXPECT_EQ(label.IsLightingPowerGiven(), 0);
    // A null result means that the label has nothing to write in this form, so a caller has to
    // test the pointer before use.
    EXPECT_EQ(label.WriteXmlV7(), nullptr);

    // The project's person goes before the user name. Ola was taken above because the project had
    // none.
    f.project.SetPerson("Kari");
    EXPECT_EQ(CEnergyMark::Create(&f.document, f.project).GetValues().person, "Kari");
    EXPECT_FLOAT_EQ(CEnergyMark(nullptr, nullptr).GetValues().lightingPower, 8.0f);
}

TEST(EnergyMarkTest, TheSubtypeStaysWithinTheCategorysList) {
    CRunFixture f;
    f.project.SetBuildingType(3); // four office subtypes
    CEnergyMark& label = CEnergyMark::Create(&f.document, f.project);
    // Valid choices run from 0 to 3 here, so 3 is the last one that is accepted.
    label.SetBuildingSubtype(3);
    EXPECT_EQ(label.GetBuildingSubtypeText(), "Annet kontorbygg");
    label.SetBuildingSubtype(4);
    // An index past the list is not ignored: it sets the choice back to 0 and the 3 chosen before
    // is lost.
    EXPECT_EQ(label.GetValues().buildingSubtype, 0);
    label.SetBuildingSubtype(3);
    // Changing the project's type does not reach the labels by itself. The stored 3 then lies
    // outside a list of one until ResetEnergyMarks brings it back to the first entry.
    f.project.SetBuildingType(2); // one subtype
    EXPECT_EQ(label.GetBuildingSubtypeText(), "") << "a stale choice finds no text";
    f.project.ResetEnergyMarks();
    EXPECT_EQ(label.GetBuildingSubtypeText(), "Barnehagebygning");
    // A category without subtypes gives an empty list, so callers need no range test of their own.
    EXPECT_TRUE(CEnergyMark::GetSubtypeTexts(13).empty());
    EXPECT_EQ(CEnergyMark::GetSubtypeTexts(0).size(), 8u);
}

TEST(EnergyMarkTest, TheLabelChecksItsOwnFieldsInMode2Only) {
    struct CCase {
        const char* name;
        std::function<void(CEnergyMarkValues&)> change;
        std::vector<int> expected;
    };
    // A complete manual identification, used as a case itself and as the starting point of another
    // that takes one field away again.
    const auto manual = [](CEnergyMarkValues& v) {
        v.idInputGiven = 1;
        v.gNumber = 12;
        v.bNumber = 7;
        v.zipNumber = 150;
        v.postPlace = "Oslo";
        v.address = "Storgata 1";
    };
    const CCase cases[] = {
        {"nothing given", [](CEnergyMarkValues&) {}, {}},
        {"manual, complete", manual, {}},
        {"manual, empty",
         [](CEnergyMarkValues& v) {
             v.idInputGiven = 1;
             // A missing municipality is reported first, as 1506, before the messages for the
             // number fields and the address.
             v.municipality = nullptr;
         },
         {1506, 1225, 1226, 1231, 1232, 1233}},
        {"manual, no farm number",
         [&](CEnergyMarkValues& v) {
             // Starting from a complete set makes the missing number the single cause of the one
             // message.
             manual(v);
             v.gNumber = 0;
         },
         {1225}},
        {"automatic, one identifier missing",
         [](CEnergyMarkValues& v) {
             // Mode 1 moves the check to the cadastre identifiers. A zero among the five counts as
             // missing, and the empty address and farm numbers are not reported.
             v.idInputGiven = v.idInputMode = 1;
             v.cadastreIds = {1, 2, 3, 0, 5};
         },
         {1234}},
        {"measured, year 2 empty",
         [](CEnergyMarkValues& v) {
             v.measuredGiven = 1;
             // Index 6 is the year's total. Year 1 has one and year 2 does not, which gives 3361;
             // with all three empty the message still comes once.
             v.measuredAmounts[0][6] = 100;
         },
         {3361}},
        {"measured, year 1 empty reports once", [](CEnergyMarkValues& v) { v.measuredGiven = 1; }, {3361}},
        {"measured incomplete, year 2 not tested",
         [](CEnergyMarkValues& v) {
             // With the incomplete flag set, the total of the first year is enough.
             v.measuredGiven = v.measuredIncomplete = 1;
             v.measuredAmounts[0][6] = 100;
         },
         {}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRunFixture f;
        f.test.Context().State<CMunicipalities>().current.Assign({{"Oslo", 301}});
        CEnergyMark& label = CEnergyMark::Create(&f.document, f.project);
        CEnergyMarkValues v = label.GetValues();
        c.change(v);
        label.SetValues(v);
        CErrorList errors;
        // The result is 1 as soon as something was reported and 0 for an empty list.
        EXPECT_EQ(label.Validate(errors, 2), c.expected.empty() ? 0 : 1);
        EXPECT_EQ(MessageIds(errors), c.expected);
        // A list of its own is needed, since the first one may already hold messages. Mode 0 must
        // add nothing even for values that fail in mode 2.
        CErrorList otherMode;
        EXPECT_EQ(label.Validate(otherMode, 0), 0);
        EXPECT_TRUE(otherMode.empty());
    }
    EXPECT_EQ(GetValidationMessageText(1231), "Postnummer må allitd oppgis");
}

TEST(EnergyMarkTest, TheLimitsFollowCategoryScaleAndFloorArea) {
    struct CCase {
        int category;
        int scale;
        float bra;
        CGradeLimits limits;
    };
    // Small houses on scale 2 get an addition that shrinks with the area. Grade A is 95 + 800 /
    // BRA: 99 at 200 m² and 100.33 at 150 m², rounded to two decimals. At area 0 the addition is
    // left out, which gives 95 and avoids the division.
    const CCase cases[] = {
        {0, 2, 200, {99, 128, 157.5f, 195.5f, 234, 290}},
        {0, 2, 150, {100.33f, 130.67f, 161.67f, 202.33f, 243.67f, 303.33f}},
        {1, 1, 100, {81, 105, 125, 157, 190, 240}},
        {1, 0, 130, {68, 99, 131, 185, 240, 358}},
        {0, 0, 160, {87, 125, 163, 239, 315, 468}},
        {3, 2, 500, {90, 115, 145, 180, 220, 275}},
        {3, 1, 80, {85, 115, 145, 180, 220, 275}},
        {12, 0, 80, {106, 159, 212, 270, 329, 494}},
        {0, 2, 0, {95, 120, 145, 175, 205, 250}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "category " << c.category << ", scale " << c.scale << ", BRA " << c.bra);
        const CGradeLimits limits = CEnergyMark::ComputeThresholds(c.category, c.scale, c.bra);
        // There are six limits, for A to F. G has none, because it takes whatever lies above the
        // last.
        for (std::size_t i = 0; i < limits.size(); ++i) {
            EXPECT_FLOAT_EQ(limits[i], c.limits[i]) << "grade " << static_cast<char>('A' + i);
        }
    }
}

TEST(EnergyMarkTest, AFigureOnALimitTakesThatGrade) {
    // For this category and scale the limits are the same at 100 m² as in the 500 m² case above,
    // with C ending at 145 and F at 275.
    const CGradeLimits limits = CEnergyMark::ComputeThresholds(3, 2, 100);
    for (const auto& [figure, letter] : std::initializer_list<std::pair<float, const char*>>{
             {145.00f, "C"}, {145.01f, "D"}, {90.0f, "A"}, {275.0f, "F"}, {275.01f, "G"}}) {
        SCOPED_TRACE(figure);
        // The rule makes a limit belong to the better grade: 145.00 is still C and 145.01 is D.
        EXPECT_EQ(GradeLetter(figure, limits, EGradeRule::LimitIncluded), letter);
    }
}

TEST(EnergyMarkTest, SpecificEnergyAndHeatingShareRoundHalfUp) {
    // Divides by the area and keeps two decimals: 23456.78 / 160 = 146.6049, which becomes 146.60.
    EXPECT_FLOAT_EQ(CEnergyMark::RoundSpecific(23456.78f, 160.0f), 146.60f);
    EXPECT_FLOAT_EQ(CEnergyMark::RoundSpecific(1000.0f, 0.0f), 0.0f) << "no included area";
    EXPECT_FLOAT_EQ(CEnergyMark::RoundHeatingShare(55.56f), 55.6f);
    EXPECT_FLOAT_EQ(CEnergyMark::RoundHeatingShare(55.54f), 55.5f);
    // The share keeps one decimal, so a value just below 100 is carried up to 100.0.
    EXPECT_FLOAT_EQ(CEnergyMark::RoundHeatingShare(99.99f), 100.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
