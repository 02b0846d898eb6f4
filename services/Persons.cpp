// services/Persons.cpp: the occupants element's construction, person type, copies and input report.
#include "services/Persons.h"

#include "model/Calendar.h"
#include "model/ElementDocument.h"
#include "model/ElementItems.h"
#include "model/IfcChildren.h"
#include "model/ElementType.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"

namespace {

// The constructor takes its default from this list and ListItemLinks reports the link under the
// same number; the two must agree.
constexpr int kPersonList = 15;

constexpr const char* kMonthText =
    "Antall i arbeidstiden: %.1f; Utenfor arbeidstiden: %.1f; Helg/feriedager: %.1f; Antall arbeidstimer: %s";
// The placeholders are the source, then four summer and four winter values, each in the order
// heat, vapour, clothing, activity. The arguments in PerPersonText must keep this order, since
// swapped numbers would still format without complaint.
constexpr const char* kPerPersonText = "%s\nVarmetilskudd sommer: %.0f W; Vanndamp sommer: %.1f "
                                       "g/h\nBekledning sommer: %.1f clo; Aktivitet sommer: "
                                       "%.1f met\nVarmetilskudd vinter: %.0f W; Vanndamp vinter: %.1f "
                                       "g/h\nBekledning vinter: %.1f clo\nAktivitet "
                                       "vinter: %.1f met";
// Without own values and without a person type there are no per-person values to show.
constexpr const char* kNoPerPersonValues = "-";

std::string PerPersonText(const std::string& source, const CPersonValues& summer,
                          const CPersonValues& winter) {
    const auto d = [](float value) { return static_cast<double>(value); };
    return FormatString(kPerPersonText, source.c_str(), d(summer.heatGain), d(summer.vapour),
                        d(summer.clothing), d(summer.activity), d(winter.heatGain), d(winter.vapour),
                        d(winter.clothing), d(winter.activity));
}

// Two parallel lists: entry i of `labels` belongs to entry i of `cells`. Rows go in through Add so
// that both stay equally long for the table.
struct CReportRows {
    std::vector<std::string> labels;
    std::vector<std::string> cells;

    void Add(std::string_view label, std::string cell) {
        labels.emplace_back(label);
        cells.push_back(std::move(cell));
    }
};

CInputPage& MakePersons(CInputPage& parent) {
    return parent.AddChild(std::make_unique<CPersons>(parent.GetDocument(), &parent), -1);
}

} // namespace

const CRuntimeClass CPersons::runtimeClass{"CPersons", 1, &CInputPage::runtimeClass, &CreateObject<CPersons>};

// With neither document nor parent, the other constructor takes its fallback branch: one person in
// every slot of every month.
CPersons::CPersons() : CPersons(nullptr, nullptr) {}

CPersons::CPersons(IElementDocument* document, CInputPage* parent)
    : CInputPage(document, parent, ElementType::Persons) {
    const auto* zone = dynamic_cast<const CZone*>(parent);
    // The document is tested first because it is dereferenced; a null parent needs no test, as
    // dynamic_cast turns it into null.
    const auto* project =
        document != nullptr ? dynamic_cast<const CProject*>(document->GetProject()) : nullptr;
    // The norm count needs both the zone's floor area and the project. Only the operating-time
    // count is set; the counts outside it and on holidays keep their initial 0.
    if (zone != nullptr && project != nullptr) {
        values.countOn.fill(project->GetNormPersonCount(zone->GetFloorArea()));
        values.schedule.fill(project->GetNormPersonGains().schedule);
    } else {
        values.countOn.fill(1.0f);
        for (CDaySchedule& schedule : values.schedule) {
            schedule.fill(1);
        }
    }
    UsePersonType(
        FirstInList<CPerson>(document != nullptr ? document->GetAppContext() : nullptr, kPersonList));
}

void CPersons::RegisterIfcMaker(CIfcOccupantsMaker& maker) {
    maker.make = &MakePersons;
}

// The person type lists its users. The link is dropped here so that the list does not keep an
// element that no longer exists.
CPersons::~CPersons() {
    DropItemLinks();
}

std::string CPersons::GetPersonTypeName() const {
    return personType != nullptr ? personType->GetName() : std::string();
}

// The constructor, SetDatabaseItem, CloneInto and Serialize all change the link through here.
// Assigning `personType` directly would leave the user lists of the old and new item out of step
// with it.
void CPersons::UsePersonType(CPerson* item) {
    Relink(*this, personType, item);
}

void CPersons::SetDatabaseItem(CDatabaseItem* item) {
    // Null is ignored as well, so this method cannot remove a person type. The class check is what
    // makes the static_cast below valid.
    if (item != nullptr && item->IsKindOf(&CPerson::runtimeClass)) {
        UsePersonType(static_cast<CPerson*>(item));
    }
}

void CPersons::ListItemLinks(CItemLinks& links) {
    links.emplace_back(personType, kPersonList);
}

// The new element first gets the defaults its constructor derives from the new parent; the copied
// values then replace them all. The person type goes through UsePersonType, not a plain pointer
// copy, so that the copy is entered as a user of its own. Without a new parent there is no copy
// and the result is null.
CInputPage* CPersons::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    auto& copy = newParent->AddChild(std::make_unique<CPersons>(newDocument, newParent), afterId);
    copy.SetName(GetNameText());
    copy.values = values;
    copy.UsePersonType(personType);
    return &copy;
}

// The numbers and per-person values carry a decimal comma; the name and the hours do not.
void CPersons::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    CReportRows rows;
    rows.Add("Navn:", FormatString("%s (personer)", GetNameText().c_str()));
    const auto hours = [this](std::size_t m) {
        return FormatHoursMinutes(GetScheduleHours(values.schedule[m]));
    };
    const auto d = [](float value) { return static_cast<double>(value); };
    // With own months the report has twelve rows, one per month, each holding all counts and
    // hours. Otherwise four rows show index 0, the values that then apply all year.
    if (values.perMonth != 0) {
        for (std::size_t m = 0; m < 12; ++m) {
            rows.Add(kMonthNames[m],
                     WithDecimalComma(FormatString(kMonthText, d(values.countOn[m]), d(values.countOff[m]),
                                                   d(values.countHoliday[m]), hours(m).c_str())));
        }
    } else {
        rows.Add("Antall personer i arbeidstiden",
                 WithDecimalComma(FormatString("%.1f personer", d(values.countOn[0]))));
        rows.Add("Antall personer utenfor arbeidstiden",
                 WithDecimalComma(FormatString("%.1f personer", d(values.countOff[0]))));
        rows.Add("Antall personer på helge/feriedager",
                 WithDecimalComma(FormatString("%.1f personer", d(values.countHoliday[0]))));
        rows.Add("Antall arbeidstimer", hours(0));
    }
    std::string perPerson = kNoPerPersonValues;
    // Own values win even when a person type is linked, the same precedence PerPersonValues uses
    // in a run. With neither, the cell keeps the dash.
    if (values.ownValues != 0) {
        perPerson = PerPersonText("Egendefinert", values.summer, values.winter);
    } else if (personType != nullptr) {
        perPerson = PerPersonText(personType->GetName(), personType->GetSummer(), personType->GetWinter());
    }
    rows.Add("Aktivitetsnivå/bekledning", WithDecimalComma(perPerson));
    auto table = std::make_unique<CMultilineTable>();
    table->FillTexts("Inndata personer", {"Beskrivelse", "Verdi"}, rows.labels, rows.cells);
    // The table is handed over to the caller's list, which owns it from here on.
    results.push_back(std::move(table));
}
