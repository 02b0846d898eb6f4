// pages/IntGainPageFigures.cpp: what the internal-gains page computes and compares: heat gains for the
// zone, the year's energy, the NS 3031 notes, the difference frames, global changes and normative values.
#include "pages/IntGainPage.h"

#include "model/Project.h"
#include "model/Rounding.h"
#include "model/Zone.h"
#include "pages/IntGainPageParts.h"
#include "ui/DecimalComma.h"
#include "ui/TabCtrl.h"

namespace {

using namespace int_gain_page;

constexpr int kMeanGain = 2134;
// 365 days of 24 hours, matching the sum of kMonthDays, whose February has 28 days. Dividing a
// year's Wh/m² by it gives a mean in W/m².
constexpr float kYearHours = 8760; // [h]
constexpr float kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr float kLargeGain = 10000; // above it the gain shows in kW [W]

// Use flags of the four parts, separate months of the four, then the value frames.
constexpr CDifferenceFrame kFrames[] = {{2566, -1}, {2567, -1}, {2568, -1}, {2569, -1}, {2571, 0}, {2573, 1},
                                        {2575, 2},  {2577, 3},  {2570, 0},  {2572, 1},  {2574, 2},  {2576, 3}};

// The powers [W/m²] and shares [%] of one period of a part in one month.
struct CPeriodValues {
    float on;
    float off;
    float holiday;
};

// The limit itself still shows in watts: 10000 gives "10000 W", while 12500 is divided by 1000 and
// gives "12,5 kW".
std::string GainText(float gain) {
    if (gain > kLargeGain) {
        return FormatFloatComma(gain / 1000, 1) + " kW";
    }
    return FormatFloatComma(gain, 0) + " W";
}

// Energy [Wh/m²] of a day's on and off hours on operating days and whole holidays.
float MonthSum(const CPeriodValues& p, float hours, float operatingDays, float holidays) {
    return p.on * hours * operatingDays + p.off * (24 - hours) * operatingDays + p.holiday * 24 * holidays;
}

} // namespace

const CZone* CIntGainPage::DisplayZone() const {
    const CInputPage* element = GetElement();
    if (element == nullptr) {
        return nullptr;
    }
    // When the element has a measure, the zone is looked up as the parent of that object rather
    // than of the element itself. The cast below gives null for a missing parent or one that is no
    // zone, so callers must test the result.
    const CInputPage* model = element->GetMeasure();
    const CInputPage* owner = model != nullptr ? model : element;
    return dynamic_cast<const CZone*>(owner->GetParent());
}

void CIntGainPage::ShowGain(int displayId) {
    const CZone* zone = DisplayZone();
    // Without a zone the area is 0 and the display shows a gain of 0 W instead of keeping an old
    // figure.
    const float area = zone != nullptr ? zone->GetFloorArea() : 0;
    for (const CGainDisplay& display : kDisplays) {
        if (display.id != displayId) {
            continue;
        }
        const auto month = static_cast<std::size_t>(GetShownMonth(display.part));
        const float power = (values.*display.power)[month];
        // The share is a percentage: 4 W/m² at 60 % over 200 m² gives 60 / 100 * 4 * 200 = 480 W.
        // Persons have no share field, so their whole power counts as heat.
        const float gain = display.share != nullptr ? (values.*display.share)[month] / 100 * power * area
                                                     : power * area;
        GetDlgItem(display.id)->SetWindowText(GainText(gain));
    }
}

void CIntGainPage::ShowPartGains(int part) {
    for (const CGainDisplay& display : kDisplays) {
        if (display.part == part) {
            ShowGain(display.id);
        }
    }
}

// Each used part month by month with the zone's operating days; tap water runs all day.
void CIntGainPage::UpdateAnnualFigures() {
    const CZone* zone = DisplayZone();
    std::array<float, GainPart::kCount> energy{};
    float heatGain = 0;
    for (int month = 0; month < 12; ++month) {
        const float days = kMonthDays[month];
        // Without a zone every day counts as an operating day, which leaves no holidays and takes
        // the holiday powers out of the sums.
        const float operatingDays = zone != nullptr ? zone->CountOperatingDays(month) : days;
        const float holidays = days - operatingDays;
        for (std::size_t part = 0; part < GainPart::kCount; ++part) {
            if (values.used[part] == 0) {
                continue;
            }
            const std::size_t m = MonthInUse(values.perMonth[part], month);
            // A null field stands for a share of 100 %, so the persons' rows, which have none,
            // pass through the same formula as the others.
            const auto at = [&](CMonthsOf field) { return field != nullptr ? (values.*field)[m] : 100.0f; };
            const CScheduleOf schedule = kScheduleOf[part];
            // Tap water has no schedule and gets 24 hours, so the off term in MonthSum is
            // multiplied by 0.
            const float hours = schedule != nullptr ? GetScheduleHours((values.*schedule)[m].day) : 24.0f;
            CPeriodValues power{};
            CPeriodValues share{};
            if (static_cast<int>(part) == GainPart::kTapWater) {
                // The on value fills the off slot only as a placeholder, since 24 hours leave no
                // off time. The tap water's off value belongs to whole holidays and therefore goes
                // in the third slot.
                power = {at(&V::tapWaterOn), at(&V::tapWaterOn), at(&V::tapWaterOff)};
                share = {at(&V::tapWaterShareOn), at(&V::tapWaterShareOn), at(&V::tapWaterShareOff)};
            } else {
                // Relies on kDisplays holding three rows in succession for each of these parts, in
                // the order on, off, holiday. Tap water has no rows there, so the search would run
                // past the table's end if that part reached it; the branch above keeps it out.
                const CGainDisplay* rows = &kDisplays[0];
                while (rows->part != static_cast<int>(part)) {
                    ++rows;
                }
                power = {at(rows[0].power), at(rows[1].power), at(rows[2].power)};
                share = {at(rows[0].share), at(rows[1].share), at(rows[2].share)};
            }
            const CPeriodValues gain{power.on * share.on / 100, power.off * share.off / 100,
                                     power.holiday * share.holiday / 100};
            // The mean gain takes the powers after their shares, while the energy below takes the
            // full powers. Lighting at 10 W/m² with a 60 % share adds 6 to the heat but 10 to the
            // energy. Persons add heat only and use no energy, and have no annual display.
            heatGain += MonthSum(gain, hours, operatingDays, holidays);
            if (static_cast<int>(part) != GainPart::kPersons) {
                energy[part] += MonthSum(power, hours, operatingDays, holidays);
            }
        }
    }
    for (std::size_t part = 0; part < GainPart::kPersons; ++part) {
        // Wh to kWh: 4 W/m² through all 8760 hours is 35040 Wh/m² and shows as "35,0 kWh/m²".
        GetDlgItem(kAnnualIds[part])->SetWindowText(FormatFloatComma(energy[part] / 1000, 1) + " kWh/m²");
    }
    GetDlgItem(kMeanGain)->SetWindowText(FormatFloatComma(heatGain / kYearHours, 1) + " W/m²");
}

void CIntGainPage::FetchNormativeValues() {
    const CInputPage* element = GetElement();
    const CInputPage* parent = element != nullptr ? element->GetParent() : nullptr;
    // The project is expected two levels above the element. If the chain breaks anywhere, norm
    // keeps what it held before.
    const auto* project = parent != nullptr ? dynamic_cast<const CProject*>(parent->GetParent()) : nullptr;
    if (project != nullptr) {
        norm = project->GetNormInternalGains(1);
    }
}

// Floats compared exactly: any typed difference shows the note.
bool CIntGainPage::FollowsNorm(int part) const {
    const auto index = static_cast<std::size_t>(part);
    if (values.used[index] == 0 || values.perMonth[index] != 0) {
        return false;
    }
    const V& v = values;
    switch (part) {
    case GainPart::kLighting:
        return v.lightingOff[0] == 0 && v.lightingHoliday[0] == 0 && v.lightingOn[0] == norm.lightingPower &&
               v.lightingShareOn[0] == norm.lightingShare && v.lightingSchedule[0].day == norm.gainsSchedule;
    case GainPart::kEquipment:
        return v.equipmentOff[0] == 0 && v.equipmentHoliday[0] == 0 && v.equipmentOn[0] == norm.equipmentPower &&
               v.equipmentShareOn[0] == norm.equipmentShare && v.equipmentSchedule[0].day == norm.gainsSchedule;
    case GainPart::kTapWater:
        return v.tapWaterOff[0] == 0 && v.tapWaterOn[0] == norm.hotWaterPower &&
               v.tapWaterShareOn[0] == norm.hotWaterShare;
    case GainPart::kPersons:
        return v.personsOff[0] == 0 && v.personsHoliday[0] == 0 && v.personsOn[0] == norm.personGain &&
               v.personsSchedule[0].day == norm.personsSchedule;
    }
    return false;
}

void CIntGainPage::ShowNormNote() {
    const int tab = GetCurrentTab();
    // The first tabs have the same numbers as the parts, so the tab number indexes the note tables
    // directly. The comment tab comes after them and has no note.
    if (tab >= GainPart::kCount) {
        return;
    }
    const bool shown = !FollowsNorm(tab);
    GetDlgItem(kNoteIds[static_cast<std::size_t>(tab)])->ShowWindow(shown);
    GetDlgItem(kNoteIconIds[static_cast<std::size_t>(tab)])->ShowWindow(shown);
}

// Over the months that count: all twelve with separate months, else January.
void CIntGainPage::ShowFrames() {
    const CInputPage* element = GetElement();
    const auto* model = element != nullptr ? dynamic_cast<const CIntGain*>(element->GetMeasure()) : nullptr;
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    const V& other = model->GetValues();
    // Indexes follow kFrames: use flags at 0-3, separate months at 4-7, values at 8-11, each group
    // in part order. For equipment (part 1) these are 1, 5 and 9. A change to the order of kFrames
    // must be made here too.
    std::array<bool, std::size(kFrames)> differs{};
    for (std::size_t part = 0; part < GainPart::kCount; ++part) {
        differs[part] = values.used[part] != other.used[part];
        differs[GainPart::kCount + part] = values.perMonth[part] != other.perMonth[part];
        bool valuesDiffer = false;
        // This page's flag alone decides how many months are compared, even when the measure's
        // flag differs; that difference has its own frame.
        const std::size_t months = values.perMonth[part] != 0 ? 12 : 1;
        for (std::size_t m = 0; m < months; ++m) {
            for (const CGainField& field : kFields) {
                if (field.part != static_cast<int>(part)) {
                    continue;
                }
                const bool shareOn = field.value == &V::lightingShareOn || field.value == &V::equipmentShareOn ||
                                     field.value == &V::tapWaterShareOn;
                // Powers compare at two decimals. The on shares do so only without separate months
                // and otherwise use one, as do the remaining shares and the vapour fields.
                const int decimals = field.kind == FieldKind::Power ? 2 : shareOn && months == 1 ? 2 : 1;
                valuesDiffer = valuesDiffer || Differs((values.*field.value)[m], (other.*field.value)[m], decimals);
            }
            if (const CScheduleOf schedule = kScheduleOf[part]) {
                valuesDiffer = valuesDiffer || (values.*schedule)[m].day != (other.*schedule)[m].day;
            }
        }
        // An unused part gets no value frame, whatever its stored values are; its use flag can
        // still differ.
        differs[2 * GainPart::kCount + part] = values.used[part] != 0 && valuesDiffer;
    }
    ShowDifferenceFrames(kFrames, differs);
}

// Kind 5 of the global changes: powers (fields 0-3) and schedules (5-7) of one part.
void CIntGainPage::ReplaceValue(int kind, int field, CDatabaseItem*, CDatabaseItem*, float oldValue, float newValue,
                                float oldValue2, float newValue2) {
    constexpr std::array<int, 8> kPartOfField{L, E, T, P, -1, L, E, P};
    // Field 4 maps to no part and is dropped along with numbers outside 0-7. The range is tested
    // before the table is read, and the null month tab stops the change while the page's controls
    // are not bound.
    if (kind != 5 || field < 0 || field > 7 || kPartOfField[static_cast<std::size_t>(field)] < 0 ||
        monthTabs[0] == nullptr) {
        return;
    }
    const int part = kPartOfField[static_cast<std::size_t>(field)];
    const bool perMonth = values.perMonth[static_cast<std::size_t>(part)] != 0;
    int replaced = 0;
    if (field < 4) {
        // One field number covers each power of the part, so on, off and holiday values equal to
        // the old one are all replaced. Shares and vapour are skipped.
        for (const CGainField& value : kFields) {
            if (value.part != part || value.kind != FieldKind::Power) {
                continue;
            }
            CMonthValues& months = values.*value.value;
            if (!perMonth && months[0] == oldValue) {
                // Without separate months January decides and all twelve months take the new
                // value, so the stored months stay alike. Replacing 4 with 5 when January holds 4
                // writes 5 everywhere and counts as one replacement.
                months.fill(newValue);
                ++replaced;
            }
            for (std::size_t m = 0; perMonth && m < 12; ++m) {
                if (months[m] == oldValue) {
                    months[m] = newValue;
                    ++replaced;
                }
            }
        }
    } else {
        // Fields 5-7 lead to lighting, equipment and persons alone, so the schedule pointer is
        // never the null one of tap water.
        CMonthSchedules& schedules = values.*kScheduleOf[static_cast<std::size_t>(part)];
        for (std::size_t m = 0; m < (perMonth ? 12u : 1u); ++m) {
            // For schedules each pair of numbers describes a period: the old pair is what a day
            // must match, the new pair what it is filled with. The second numbers play no part for
            // powers.
            if (ScheduleMatchesPeriod(schedules[m].day, oldValue, oldValue2) != 0) {
                FillSchedule(schedules[m].day, newValue, newValue2);
                ++replaced;
            }
        }
    }
    if (replaced > 0) {
        // The qualified name calls the base version directly and bypasses this class's own
        // override. Both calls are left out when nothing matched, so a global change that does not
        // concern this page leaves it untouched.
        CInputPropPage::OnCtrlChanged();
        SafeUpdateData(false);
    }
}

// The element has taken the same values already; the page only shows them and stays unmodified.
void CIntGainPage::SetNormativeValues() {
    if (monthTabs[0] == nullptr || GetElement() == nullptr) {
        return;
    }
    // Must come before the fills below, which read norm.
    FetchNormativeValues();
    values.used.fill(1);
    values.perMonth.fill(0);
    // With separate months off January is the month that counts, so each part goes back to showing
    // it.
    shownMonth.fill(0);
    values.lightingOn.fill(norm.lightingPower);
    values.equipmentOn.fill(norm.equipmentPower);
    for (CMonthsOf zero : {&V::lightingOff, &V::lightingHoliday, &V::equipmentOff, &V::equipmentHoliday,
                           &V::tapWaterOff, &V::tapWaterShareOn, &V::tapWaterShareOff, &V::personsOff,
                           &V::personsHoliday}) {
        (values.*zero).fill(0);
    }
    for (CMonthsOf share : {&V::lightingShareOn, &V::lightingShareOff, &V::lightingShareHoliday}) {
        (values.*share).fill(norm.lightingShare);
    }
    for (CMonthsOf share : {&V::equipmentShareOn, &V::equipmentShareOff, &V::equipmentShareHoliday}) {
        (values.*share).fill(norm.equipmentShare);
    }
    values.tapWaterOn.fill(norm.hotWaterPower);
    values.personsOn.fill(norm.personGain);
    for (std::size_t m = 0; m < 12; ++m) {
        values.lightingSchedule[m].day = norm.gainsSchedule;
        values.equipmentSchedule[m].day = norm.gainsSchedule;
        values.personsSchedule[m].day = norm.personsSchedule;
    }
    SafeUpdateData(false);
}
