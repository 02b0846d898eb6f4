// The occupants element: construction, its person type and the user list, copies and the input
// report.
#include "ServicesTestSupport.h"

#include "model/ElementType.h"
#include "reference/DatabaseTestSupport.h"
#include "reference/Person.h"
#include "results/MultilineTable.h"
#include "services/Persons.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

// The database list the tests look up person types in. DefaultPerson casts its front entry to
// CPerson, and the user list test adds a second CPerson to it, so the number must stay that of the
// person list.
constexpr int kPersonList = 15;

// The list must hold at least one entry. The cast is to a reference, so an entry of another type
// throws std::bad_cast instead of giving a null pointer.
CPerson& DefaultPerson(CServicesFixture& f) {
    return dynamic_cast<CPerson&>(*f.database->GetList(kPersonList).front());
}

// The zone owns the new element, so the returned reference is good until RemoveChild takes the
// element out. The zone also goes to the constructor, because the defaults depend on its category
// and floor area.
CPersons& AddPersons(CServicesFixture& f, CZone& zone) {
    return zone.AddChild(std::make_unique<CPersons>(&f.document, &zone), -1);
}

// In a zone of a project: the category's persons for the floor area (an office has 20 m² per
// person) and its persons schedule; without either one person all day.
TEST(Persons, NewElementTakesTheCategorysPersonsOrOnePersonAllDay) {
    CServicesFixture f;
    CZone& zone = f.AddZone("Kontor", 130.0f);
    const CPersons& persons = AddPersons(f, zone);
    EXPECT_EQ(persons.GetType(), ElementType::Persons);
    // 130 m² at 20 m² per person gives 6.5 persons: the fraction is kept and not rounded to whole
    // people.
    EXPECT_EQ(persons.GetValues().countOn, Every(6.5f));
    EXPECT_EQ(persons.GetValues().countOff, Every(0.0f));
    EXPECT_EQ(persons.GetValues().countHoliday, Every(0.0f));
    for (const CDaySchedule& schedule : persons.GetValues().schedule) {
        EXPECT_EQ(schedule, Period(6, 18));
    }
    // Compared by address: the element points to the database's own item and does not hold a copy
    // of it.
    EXPECT_EQ(persons.GetPersonType(), &DefaultPerson(f));
    EXPECT_EQ(persons.GetPersonTypeName(), "Standard varmeavgivelse personer");
    EXPECT_EQ(persons.GetValues().summer, (CPersonValues{80.0f, 50.0f, 1.0f, 1.0f}));
    EXPECT_EQ(persons.GetValues().winter, (CPersonValues{80.0f, 50.0f, 1.0f, 1.0f}));
    EXPECT_EQ(persons.GetValues().ownValues, 0);
    EXPECT_EQ(persons.GetValues().perMonth, 0);

    // With no document and no zone there is neither a category nor a database to ask, which leaves
    // one person from 00:00 to 24:00, a null person type and an empty type name.
    const CPersons detached;
    EXPECT_EQ(detached.GetValues().countOn, Every(1.0f));
    EXPECT_EQ(detached.GetValues().schedule[7], Period(0, 24));
    EXPECT_EQ(detached.GetPersonType(), nullptr);
    EXPECT_EQ(detached.GetPersonTypeName(), "");
}

// The element is on its person type's user list while it points to it, and leaves it when the
// type changes or the element goes.
TEST(Persons, PersonTypeKeepsItsUserListRight) {
    CServicesFixture f;
    CZone& zone = f.AddZone("Sone", 20.0f);
    CPerson& first = DefaultPerson(f);
    auto second = std::make_unique<CPerson>();
    second->SetName("Barn");
    // Taken before the move below, which leaves `second` null. The object itself stays where it
    // is, so the reference holds after the list has taken ownership.
    CPerson& child = *second;
    f.database->GetList(kPersonList).push_back(std::move(second));

    CPersons& persons = AddPersons(f, zone);
    // Construction alone puts the element on the user list; no SetDatabaseItem call was needed.
    EXPECT_EQ(first.GetUserCount(), 1);
    persons.SetDatabaseItem(&child);
    EXPECT_EQ(persons.GetPersonType(), &child);
    EXPECT_EQ(first.GetUserCount(), 0);
    EXPECT_EQ(child.GetUserCount(), 1);
    // An item of the wrong kind is ignored, so the earlier choice survives instead of being
    // cleared.
    persons.SetDatabaseItem(f.database->GetList(0).front().get()); // not a person type
    EXPECT_EQ(persons.GetPersonType(), &child);

    CPerson replacement;
    EXPECT_EQ(persons.RebindDatabaseItem(&replacement), nullptr); // it replaces no item
    EXPECT_EQ(database_test::OfferReplacement(persons, replacement, child), &persons);
    EXPECT_EQ(persons.GetPersonType(), &replacement);
    EXPECT_EQ(replacement.GetUserCount(), 0); // the database moves its users itself
    EXPECT_EQ(database_test::OfferReplacement(persons, *f.database->GetList(0).front(), replacement), nullptr);
    // Points the element back to `child`. Rebinding changes no user counts, so `child` still has
    // the one user from SetDatabaseItem, and the copy made next brings it to two.
    database_test::OfferReplacement(persons, child, replacement);

    CInputPage* copy = persons.CloneInto(&f.document, &zone, -1);
    EXPECT_EQ(child.GetUserCount(), 2);
    // Removing a child destroys it, and with it goes its place on the user list. Neither `copy`
    // nor `persons` may be used after these two lines.
    zone.RemoveChild(copy);
    zone.RemoveChild(&persons);
    EXPECT_EQ(child.GetUserCount(), 0);
}

TEST(Persons, CopyTakesTheNameAndValuesButNotTheComment) {
    CServicesFixture f;
    CZone& zone = f.AddZone("Sone", 20.0f);
    CPersons& persons = AddPersons(f, zone);
    persons.SetName("Ansatte");
    persons.SetComment("Fra eldre prosjekt");
    // Edited in a separate value and set as a whole. The changes touch flags, one month of a
    // count, one schedule and one per-person value, so that a copy that skips any of these kinds
    // differs from the original.
    CPersonsValues values = persons.GetValues();
    values.perMonth = 1;
    values.countOff[3] = 2.5f;
    values.ownValues = 1;
    values.summer.vapour = 70.0f;
    values.schedule[4] = Period(9, 15);
    persons.SetValues(values);
    const auto* copy = dynamic_cast<const CPersons*>(persons.CloneInto(&f.document, &zone, -1));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetNameText(), "Ansatte");
    EXPECT_EQ(copy->GetComment(), "");
    EXPECT_EQ(copy->GetValues(), values);
    EXPECT_EQ(copy->GetPersonType(), persons.GetPersonType());
    EXPECT_EQ(persons.Clone(nullptr, 0, 0, 0), nullptr); // the base makes no copy
    // A copy needs a parent to own it, so a null parent gives null.
    EXPECT_EQ(persons.CloneInto(&f.document, nullptr, -1), nullptr);
}

// Checks the kind and title of the report item on each call, so the tests need to compare only the
// rows. The rows are returned by value because the table goes when `results` does.
CRows ReportRows(CPersons& persons) {
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    persons.AddInputReport(results);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front()->GetRuntimeClass(), &CMultilineTable::runtimeClass);
    EXPECT_EQ(results.front()->GetTitle(), "Inndata personer");
    return TableRows(*results.front());
}

// The numbers and the per-person values have decimal commas, the name and the hours do not.
TEST(Persons, InputReportShowsNumbersAndPerPersonValues) {
    CServicesFixture f;
    CZone& zone = f.AddZone("Sone", 30.0f);
    CPersons& persons = AddPersons(f, zone);
    persons.SetName("Ansatte 2.etg");
    const CRows rows = ReportRows(persons);
    // 30 m² / 20 m² gives the 1,5 persons, and 06:00 to 18:00 the 12:00 hours. The summer figures
    // of 100 W and 60,0 g/h are the person type's, not the element's own 80 and 50, because
    // ownValues is 0.
    EXPECT_EQ(
        rows,
        (CRows{{"Navn:", "Ansatte 2.etg (personer)"},
               {"Antall personer i arbeidstiden", "1,5 personer"},
               {"Antall personer utenfor arbeidstiden", "0,0 personer"},
               {"Antall personer på helge/feriedager", "0,0 personer"},
               {"Antall arbeidstimer", "12:00"},
               {"Aktivitetsnivå/bekledning",
                "Standard varmeavgivelse personer\nVarmetilskudd sommer: 100 W; Vanndamp sommer: 60,0 g/h\n"
                "Bekledning sommer: 0,6 clo; Aktivitet sommer: 1,0 met\nVarmetilskudd vinter: 80 W; "
                "Vanndamp vinter: 40,0 g/h\nBekledning vinter: 1,0 clo\nAktivitet vinter: 1,0 met"}}));

    CPersonsValues values = persons.GetValues();
    // Monthly input replaces the count and hour rows with one row for each month: the name, 12
    // months and the per-person block make 14 rows.
    values.perMonth = 1;
    values.countOn[1] = 2.25f;
    values.schedule[1] = Period(8, 10.5f);
    values.ownValues = 1;
    values.summer = {90.0f, 45.5f, 0.5f, 1.2f};
    persons.SetValues(values);
    const CRows monthly = ReportRows(persons);
    ASSERT_EQ(monthly.size(), 14u);
    // Row 0 is the name, so February, entry 1 of the arrays, is row 2. The tie 2.25 is shown as
    // 2,2 and not 2,3; 08:00 to 10:30 is 02:30.
    EXPECT_EQ(monthly[2],
              (std::pair<std::string, std::string>{
                  "Februar", "Antall i arbeidstiden: 2,2; Utenfor arbeidstiden: 0,0; Helg/feriedager: "
                             "0,0; Antall arbeidstimer: 02:30"}));
    // With own values the heading is a fixed word instead of the type's name. Winter was not
    // changed, so it shows the element's defaults of 80 W and 50,0 g/h.
    EXPECT_EQ(monthly[13].second,
              "Egendefinert\nVarmetilskudd sommer: 90 W; Vanndamp sommer: 45,5 g/h\nBekledning "
              "sommer: 0,5 clo; Aktivitet sommer: 1,2 met\nVarmetilskudd vinter: 80 W; Vanndamp "
              "vinter: 50,0 g/h\nBekledning vinter: 1,0 clo\nAktivitet vinter: 1,0 met");
}

// Without own values and without a person type there are no per-person values to show.
TEST(Persons, InputReportWithoutPerPersonValuesShowsADash) {
    CPersons persons;
    EXPECT_EQ(ReportRows(persons).back(),
              (std::pair<std::string, std::string>{"Aktivitetsnivå/bekledning", "-"}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
