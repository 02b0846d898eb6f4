// services/Persons.h: the occupants element of projects of earlier versions.
#pragma once

#include "model/InputPage.h"
#include "reference/Person.h"
#include "services/GainProfile.h"
#include "services/GainValues.h"

#include <array>
#include <memory>
#include <string>

struct CIfcOccupantsMaker;

// What an occupants element stores apart from its person type.
struct CPersonsValues {
    int perMonth = 0;                        // 1: each month its own numbers and schedule; 0: January's
    CMonthValues countOn{};                  // persons present in operating time
    CMonthValues countOff{};                 // outside operating time
    CMonthValues countHoliday{};             // on non-operating days
    std::array<CDaySchedule, 12> schedule{}; // 1 in operating time
    CPersonValues summer{80.0f, 50.0f, 1.0f, 1.0f}; // per person, in July
    CPersonValues winter{80.0f, 50.0f, 1.0f, 1.0f}; // per person, in January
    int ownValues = 0;                              // 1: summer and winter above; 0: the person type's

    bool operator==(const CPersonsValues&) const = default;
};

// An occupants element (type code 14) as projects of earlier versions stored it: the numbers of
// persons by month and period, their presence schedules, and the heat, vapour, clothing and
// activity per person, from a person type of the component database or as own values. No
// command creates one; archives hold them, and the older programs' imports turn them into
// internal gains. In a run it adds the occupants' heat to the zone's balance and their CO2,
// vapour, activity and clothing to its air-quality and comfort sums.
//
// Owns its values and its run profile. Points to (not owned): its person type in the component
// database, whose user list it is on while it points to it.
//
// Sources: Persons.cpp (construction, person type, copies, input report), PersonsRun.cpp (month
// values and step), PersonsArchive.cpp (project document and the older programs' records).
class CPersons : public CInputPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction, person type, copies, input report (Persons.cpp)
    // Dynamic creation: no document, no parent, no person type.
    CPersons();
    // With a zone as `parent` and a document: the category's number of persons for the zone's
    // floor area and its persons schedule; otherwise one person all day. The person type is the
    // first of the database's person list. The parent is only recorded.
    CPersons(IElementDocument* document, CInputPage* parent);
    ~CPersons() override;
    // The maker of a new occupants element appended below a zone, for the IFC import.
    static void RegisterIfcMaker(CIfcOccupantsMaker& maker);
    const CPersonsValues& GetValues() const { return values; }
    void SetValues(const CPersonsValues& newValues) { values = newValues; }
    CPerson* GetPersonType() const { return personType; }
    // The person type's name; empty without one.
    std::string GetPersonTypeName() const;
    // A CPerson becomes the person type; other items are ignored.
    void SetDatabaseItem(CDatabaseItem* item) override;
    // The person type.
    void ListItemLinks(CItemLinks& links) override;
    // The copy takes the name (not the comment), the values and the person type.
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;
    // One table of the numbers and the per-person values.
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;

    // Month values and step, no allocation (PersonsRun.cpp)
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    void StartMonth(IZoneRun& run) override;
    void StepSummer(IZoneRun& run) override;
    void StepWinter(IZoneRun& run) override;
    void StepYear(IZoneRun& run) override;

    // Project document and the older programs' records (PersonsArchive.cpp)
    void Serialize(CArchive& ar) override;
    // The older programs' record, when `ar` is loading; puts the internal gains that replace
    // the element on the import's replacement list.
    void LoadLegacy(CArchive& ar);

    // Page exchange (pages/PersonsPage.cpp): the person type reaches the element when it is
    // picked; TakeFromPage takes everything else.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

private:
    // Persons.cpp
    void UsePersonType(CPerson* item);
    // PersonsRun.cpp
    void Prepare(IZoneRun& run);
    void Step(IZoneRun& run);
    // Heat [W], vapour [g/h], clothing [clo] and activity [met] per person in `month`; false
    // without own values and without a person type.
    bool PerPersonValues(int month, CPersonValues& perPerson) const;

    // Stored fields
    CPersonsValues values;

    // Run state
    CGainProfile profile;
    int ignored = 0; // 1: the run leaves the occupants out

    // Links (not owned): component database
    CPerson* personType = nullptr;
};
