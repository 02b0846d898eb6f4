// services/IntGainReport.cpp: the internal gains' tables in the input report of a run.
#include "services/IntGain.h"

#include "model/Calendar.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"
#include "services/IntGainParts.h"

namespace {

// The texts of a part's table.
struct CReportPart {
    // Selects the used and per-month flags and the branch of ValueText, so an entry's place in the
    // array does not matter for its values.
    int part;
    std::string_view title;
    const char* nameText; // formatted with the element's name
    std::string_view singleLabel;
    std::string_view monthLabel; // followed by the month's name
};
// The order here is the order of the tables in the report. Each name text must keep exactly one
// %s, since the element's name is the only argument formatted into it.
constexpr std::array<CReportPart, GainPart::kCount> kReportParts{{
    {GainPart::kLighting, "Inndata belysning", "%s (internlaster, belysning)",
     "Effekt/Varmetilskudd belysning", "Belysning"},
    {GainPart::kEquipment, "Inndata teknisk utstyr (internlast)", "%s (internlaster, teknisk utstyr)",
     "Effekt/Varmetilskudd teknisk utstyr", "Utstyr"},
    {GainPart::kTapWater, "Inndata oppvarming av tappevann", "%s (internlaster, tappevann)", "Tappevann",
     "Tappevann"},
    {GainPart::kPersons, "Inndata varmetilskudd personer (internlast)",
     "%s (internlaster, varmetilskudd personer)", "Varmetilskudd personer", "Personer"},
}};

// Takes six numbers and then a string, in the order LoadText passes them: power and share for
// operating time, outside it and non-operating days, then the hours. A change of order here needs
// the same change there, as the compiler may not notice a mismatch.
constexpr const char* kLoadText =
    "I driftstiden; Effekt: %.1f W/m²; Varmetilskudd: %.0f %%\nUtenfor driftstiden; Effekt: %.1f W/m²; "
    "Varmetilskudd: %.0f %%\nPå helg/feriedager; Effekt: %.1f W/m²; Varmetilskudd: %.0f %%\nAntall timer "
    "drift "
    "pr døgn: %s";
constexpr const char* kTapWaterText = "Driftsdag; Midlere effekt: %.1f W/m²; Varmetilskudd: %.0f %%; "
                                      "Vanndamp: %.1f g/m²\nHelg/feriedag: Midlere "
                                      "effekt: %.1f W/m²; Varmetilskudd: %.0f %%; ; Vanndamp: %.1f g/m²";
constexpr const char* kPersonsText =
    "I arbeidstiden: %.1f W/m²\nUtenfor arbeidstiden: %.1f W/m²\nFerie/helgedager: %.1f W/m²\nAntall "
    "arbeidstimer: %s";

// `field` must not be null, which rules out the share fields of kPersonsPart.
double At(const CIntGainValues& values, CMonthField field, std::size_t m) {
    return static_cast<double>((values.*field)[m]);
}

// The hours come from the schedule of the same month `m` as the values beside them.
std::string HoursText(const CIntGainValues& values, const CScheduledPart& part, std::size_t m) {
    return FormatHoursMinutes(GetScheduleHours((values.*part.schedule)[m].day));
}

// Serves lighting and equipment only, because it reads the shares that persons lack. A share is
// shown without decimals, so 33.4 appears as 33 %.
std::string LoadText(const CIntGainValues& v, const CScheduledPart& part, std::size_t m) {
    using namespace GainPeriod;
    return FormatString(kLoadText, At(v, part.value[kOn], m), At(v, part.share[kOn], m),
                        At(v, part.value[kOff], m), At(v, part.share[kOff], m),
                        At(v, part.value[kHoliday], m), At(v, part.share[kHoliday], m),
                        HoursText(v, part, m).c_str());
}

// The value text of a part's month `m`.
std::string ValueText(const CIntGainValues& v, int part, std::size_t m) {
    switch (part) {
    case GainPart::kLighting:
        return LoadText(v, kLightingPart, m);
    case GainPart::kEquipment:
        return LoadText(v, kEquipmentPart, m);
    case GainPart::kTapWater:
        // Power, share and vapour of operating days come first, then the same three for
        // non-operating days. Tap water has no schedule, hence no hours.
        return FormatString(
            kTapWaterText, At(v, &CIntGainValues::tapWaterOn, m), At(v, &CIntGainValues::tapWaterShareOn, m),
            At(v, &CIntGainValues::vapourOn, m), At(v, &CIntGainValues::tapWaterOff, m),
            At(v, &CIntGainValues::tapWaterShareOff, m), At(v, &CIntGainValues::vapourOff, m));
    case GainPart::kPersons:
        return FormatString(kPersonsText, At(v, &CIntGainValues::personsOn, m),
                            At(v, &CIntGainValues::personsOff, m), At(v, &CIntGainValues::personsHoliday, m),
                            HoursText(v, kPersonsPart, m).c_str());
    }
    // Reached only for a part number outside the four; kReportParts holds none.
    return {};
}

} // namespace

// With its own values per month a part has a row for each month, else one row of January's.
void CIntGain::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    for (const CReportPart& entry : kReportParts) {
        if (!IsUsed(values, entry.part)) {
            continue;
        }
        // Labels and cells are parallel lists, so every push to one needs a push to the other.
        // With the name row they end up with 13 entries for monthly values and 2 otherwise.
        std::vector<std::string> labels{"Navn:"};
        std::vector<std::string> cells{FormatString(entry.nameText, GetNameText().c_str())};
        if (values.perMonth[static_cast<std::size_t>(entry.part)] != 0) {
            for (std::size_t m = 0; m < 12; ++m) {
                labels.push_back(std::string(entry.monthLabel) + " " + std::string(kMonthNames[m]));
                // The decimal comma is put in after formatting, on the finished text, so the
                // format strings keep their points.
                cells.push_back(WithDecimalComma(ValueText(values, entry.part, m)));
            }
        } else {
            labels.emplace_back(entry.singleLabel);
            // Index 0 is January, whose values stand for the whole year when the part's per-month
            // flag is 0.
            cells.push_back(WithDecimalComma(ValueText(values, entry.part, 0)));
        }
        auto table = std::make_unique<CMultilineTable>();
        table->FillTexts(entry.title, {"Beskrivelse", "Verdi"}, labels, cells);
        // The list takes ownership of the table; tables already in it stay ahead of this one.
        results.push_back(std::move(table));
    }
}
