// evaluation/PassiveCriteriaTables.cpp: the verdict, reference and note tables of the passive-house
// evaluation, each row compared at the decimals it shows.
#include "evaluation/PassiveCriteria.h"

#include "model/Rounding.h"
#include "platform/Numbers.h"
#include "results/EvalTable.h"
#include "results/MultilineTable.h"
#include "simulation/KeyFigures.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view kDescription = "Beskrivelse";
constexpr std::string_view kValue = "Verdi";
constexpr std::string_view kRequirement = "Krav";
// The single decimal must agree with the 1 that AddEnergyRows passes to AtMost. If only one of
// them changed, a row could show a value equal to its limit and still be marked as failed.
constexpr std::string_view kEnergyFormat = "%.1f kWh/m²";

// Rows of a verdict table, collected one by one: label, cells and mark.
class CRows {
public:
    // The cells of all rows go into one flat list, so a row's values must number one less than the
    // headers later given to Make, the first header standing over the labels. Nothing here checks
    // that count; a row with a value too few would shift the cells of the rows after it.
    void Add(std::string_view label, std::vector<std::string> values, bool met) {
        labels.emplace_back(label);
        for (std::string& value : values) {
            cells.push_back(std::move(value));
        }
        marks.push_back(met ? 1 : 0);
    }
    // The table, its header row marked with `verdict`.
    std::unique_ptr<CEvalTable> Make(std::string_view title, const std::vector<std::string>& headers,
                                     bool verdict) {
        // The header's mark goes in front of the row marks, so three rows give four marks. Since
        // this changes the collected marks, Make is meant to be called once per collection, after
        // the last Add.
        marks.insert(marks.begin(), verdict ? 1 : 0);
        auto table = std::make_unique<CEvalTable>();
        table->FillTextsMarked(title, headers, labels, cells, marks);
        return table;
    }

private:
    std::vector<std::string> labels;
    // Row by row: with two values per row, the second row's values are at positions 2 and 3.
    std::vector<std::string> cells;
    // 1 for met and 0 for not met, one per row until Make puts the header's mark first.
    std::vector<std::int32_t> marks;
};

std::string Format(std::string_view format, float value) {
    return FormatDecimalComma(format, value);
}

// 12000 over 150 m² gives 80. An area of zero or less gives 0 instead of a division by zero, and a
// 0 passes a maximum requirement, so callers that judge the result must test the area themselves.
float PerArea(float value, float area) {
    return area > 0.0f ? value / area : 0.0f;
}

// The index goes straight to the array without a range check here; callers pass the KeyFigures
// constants.
float KeyOf(const PassiveCriteria::CInputs& inputs, std::size_t index) {
    return inputs.keys[index];
}

float FloorArea(const PassiveCriteria::CInputs& inputs) {
    return KeyOf(inputs, KeyFigures::kHeatedFloorArea);
}

// The value at most the limit, at `decimals`.
bool AtMost(float value, float limit, int decimals) {
    return MeetsMaximum(value, limit, decimals);
}

// A multi-line table of one column under a single blank, one row per text.
std::unique_ptr<CMultilineTable> NoteTable(std::string_view title, const std::vector<std::string>& notes) {
    auto table = std::make_unique<CMultilineTable>();
    // The notes stand in the label column, so the list of further cells stays empty.
    table->FillTexts(title, {" "}, notes, {});
    return table;
}

// `met` is both input and output: a failing row turns it false and no row turns it true again, so
// the caller must start it at true. The rows appear in the order of the calls.
void AddEnergyRows(const PassiveCriteria::CInputs& inputs, CRows& rows, bool& met) {
    using namespace PassiveCriteria;
    const float area = FloorArea(inputs);
    const auto check = [&](std::string_view label, float value, float limit, std::string_view format) {
        // Without a floor area PerArea gives 0, which would pass as a very low need. The area test
        // makes such a row fail, the lighting row included, although its value is not divided by
        // the area.
        const bool rowMet = area > 0.0f && AtMost(value, limit, 1);
        rows.Add(label, {Format(format, value), Format(format, limit)}, rowMet);
        // The row is added before the verdict is combined, so the table still lists the rows that
        // follow a failed one.
        met = met && rowMet;
    };
    const CBuildingTotals& totals = inputs.totals;
    check("Netto oppvarmingsbehov", PerArea(GetNetHeatingNeed(totals), area),
          GetHeatingNeedLimit(inputs.standard, area, inputs.meanTemp), kEnergyFormat);
    // Room cooling and the cooling coil are judged as one need: 600 and 900 kWh on 150 m² make
    // 10.0 kWh/m².
    const float cooling =
        totals.netEnergy[NetEnergyPost::kRoomCooling] + totals.netEnergy[NetEnergyPost::kCoolingCoil];
    check("Netto kjølebehov", PerArea(cooling, area), GetCoolingNeedLimit(inputs.standard, inputs.summerTemp),
          kEnergyFormat);
    // The last row depends on the building type: residential buildings are judged on delivered
    // energy and leave here, the others on lighting power.
    if (inputs.standard.IsResidential()) {
        // This limit is divided by the floor area just as the value is, whereas the heating and
        // cooling limits are passed on as they come.
        check("Energibruk el./fossile energibærere", PerArea(inputs.deliveredEnergy, area),
              PerArea(GetFossilEnergyLimit(totals), area), kEnergyFormat);
        return;
    }
    // The key figure is compared directly in W/m², so it must not go through PerArea.
    check("Gjennomsnittlig effektbehov belysning", KeyOf(inputs, KeyFigures::kLightingPower),
          GetLightingLimit(inputs.standard.category), "%.1f W/m²");
}

} // namespace

namespace PassiveCriteria {

// Each part is brought to a loss per m² of heated floor, and only their sum is held against the
// requirement. The returned verdict is the one that marks the table.
CVerdictTable BuildHeatLossTable(const CInputs& inputs) {
    const float area = FloorArea(inputs);
    using namespace KeyFigures;
    // A building part counts as U-value times area over the floor area: 0.12 times 200 m² over 150
    // m² gives 0.16. The thermal bridge figure is already normalised and is taken undivided, while
    // the infiltration coefficient applies to the whole building and is divided.
    std::vector<std::pair<std::string_view, float>> parts{
        {"Varmetapstall yttervegger", PerArea(KeyOf(inputs, kWallU) * KeyOf(inputs, kWallArea), area)},
        {"Varmetapstall tak", PerArea(KeyOf(inputs, kRoofU) * KeyOf(inputs, kRoofArea), area)},
        {"Varmetapstall gulv på grunn/mot det fri",
         PerArea(KeyOf(inputs, kFloorU) * KeyOf(inputs, kFloorsArea), area)},
        {"Varmetapstall glass/vinduer/dører",
         PerArea(KeyOf(inputs, kWindowDoorU) * KeyOf(inputs, kWindowDoorArea), area)},
        {"Varmetapstall kuldebroer", KeyOf(inputs, kThermalBridges)},
        {"Varmetapstall infiltrasjon", PerArea(inputs.infiltrationCoefficient, area)}};
    // Only the 2010 edition counts the ventilation's heat loss.
    if (inputs.standard.Is2010()) {
        parts.emplace_back("Varmetapstall ventilasjon", PerArea(inputs.ventilationCoefficient, area));
    }
    float total = 0.0f;
    // The sum must be complete before the total and the requirement join the same list, or they
    // would be counted as losses.
    for (const auto& part : parts) {
        total += part.second;
    }
    const float requirement = GetHeatLossRequirement(inputs.standard, area);
    // The total is summed from unrounded parts, so the shown parts need not add up to it: 0.164
    // and 0.164 show as 0.16 twice, but their sum shows as 0.33. Without a floor area the verdict
    // is false, whatever the sum.
    const bool met = area > 0.0f && AtMost(total, requirement, 2);
    parts.emplace_back("Totalt varmetapstall", total);
    parts.emplace_back("Krav varmetapstall", requirement);
    CRows rows;
    // All rows carry the same mark, because no single part has a requirement of its own.
    for (const auto& [label, value] : parts) {
        rows.Add(label, {Format("%.2f", value)}, met);
    }
    return {rows.Make("Varmetapsbudsjett", {std::string(kDescription), std::string(kValue)}, met), met};
}

CVerdictTable BuildEnergyPerformanceTable(const CInputs& inputs) {
    CRows rows;
    bool met = true;
    AddEnergyRows(inputs, rows, met);
    // The header's mark is fixed at true here; the verdict over the rows is returned beside the
    // table.
    auto table = rows.Make("Energiytelse",
                           {std::string(kDescription), std::string(kValue), std::string(kRequirement)}, true);
    return {std::move(table), met};
}

CVerdictTable BuildComponentTable(const CInputs& inputs) {
    const CPassiveStandard& standard = inputs.standard;
    CRows rows;
    bool met = true;
    // The caller supplies the row's verdict, because the rows differ in direction: most have a
    // maximum, heat recovery a minimum, and thermal bridges an exception.
    const auto check = [&](std::string_view label, float value, float limit, std::string_view format,
                           bool rowMet) {
        rows.Add(label, {Format(format, value), Format(format, limit)}, rowMet);
        met = met && rowMet;
    };
    // A building without windows and doors gets no such row, and the missing row leaves the
    // verdict as it is.
    if (KeyOf(inputs, KeyFigures::kWindowDoorArea) > 0.0f) {
        const float u = KeyOf(inputs, KeyFigures::kWindowDoorU);
        const float limit = GetWindowURequirement(standard);
        check("U-verdi glass/vinduer/dører [W/m²K]", u, limit, "%.2f", AtMost(u, limit, 2));
    }
    const float bridges = KeyOf(inputs, KeyFigures::kThermalBridges);
    const float bridgeLimit = GetThermalBridgeRequirement(standard);
    const bool bridgesMet = AtMost(bridges, bridgeLimit, 2);
    // An upgraded existing building may keep its bridges where NS 3701 or NS 3700:2013 allows it.
    const bool excused = !bridgesMet && inputs.rehabilitation != 0 && !standard.Is2010();
    // An excused row shows its true figures but counts as met: with 0.05 against a limit of 0.03
    // the numbers still show the excess, and the row added below explains the mark.
    check("Normalisert kuldebroverdi [W/m²K]", bridges, bridgeLimit, "%.2f", bridgesMet || excused);
    if (excused) {
        // This row goes in directly and not through `check`, as it has no numbers to format and
        // must not affect the verdict.
        rows.Add("Oppgraderingsprosjekt hvor det er praktisk umulig å tilfredsstille kravet til norm. "
                 "kuldebroverdi",
                 {"-", "-"}, true);
    }
    // The unit's efficiency is weighted by the share of heat recovery: 80 with a share of 0.9
    // counts as 72.
    const float recovery = KeyOf(inputs, KeyFigures::kRecoveryEfficiency) * inputs.heatRecoveryShare;
    const float recoveryLimit = GetHeatRecoveryRequirement(standard, inputs.contaminatedShare);
    // Here a higher value is better, so the test is a minimum, made at the zero decimals the row
    // shows.
    check("Årsmidlere temperaturvirkningsgrad varmegjenvinner ventilasjon [%]", recovery, recoveryLimit,
          "%.0f", MeetsMinimum(recovery, recoveryLimit, 0));
    const float fanPower = KeyOf(inputs, KeyFigures::kSfp);
    const float fanLimit = GetFanPowerRequirement(standard);
    check("Spesifikk vifteeffekt (SFP) [kW/m³/s]:", fanPower, fanLimit, "%.2f",
          AtMost(fanPower, fanLimit, 2));
    const float leakage = KeyOf(inputs, KeyFigures::kLeakage);
    const float leakageLimit = GetLeakageRequirement(standard);
    check("Lekkasjetall (lufttetthet ved 50 Pa trykkforskjell) [luftvekslinger pr time]", leakage,
          leakageLimit, "%.2f", AtMost(leakage, leakageLimit, 2));
    auto table = rows.Make("Minstekrav enkeltkomponenter",
                           {std::string(kDescription), std::string(kValue), std::string(kRequirement)}, true);
    return {std::move(table), met};
}

// This table computes nothing anew: it puts the verdicts already reached into sentences, one row
// each, and closes with the overall result.
std::unique_ptr<CEvalTable> BuildSummaryTable(const CPassiveStandard& standard, const CVerdicts& verdicts) {
    const auto text = [](bool met, std::string_view yes, std::string_view no) {
        return std::string(met ? yes : no);
    };
    // The NS3701 texts serve as the default and are replaced for residential buildings only, where
    // the edition decides between two further pairs.
    std::string_view airMet = "Luftmengdene tilfredsstiller minstekrav gitt i NS3701 (tabell A.2)";
    std::string_view airNotMet = "Luftmengdene tilfredsstiller ikke minstekrav gitt i NS3701 (tabell A.2)";
    if (standard.IsResidential()) {
        airMet = standard.Is2010() ? "Luftmengdene tilfredsstiller minstekrav gitt i NS3700:2010 (tabell A.1)"
                                   : "Luftmengdene tilfredsstiller minstekrav gitt i NS3700:2013";
        airNotMet = standard.Is2010()
                        ? "Luftmengdene tilfredsstiller ikke minstekrav gitt i NS3700:2010 (tabell A.1)"
                        : "Luftmengdene tilfredsstiller ikke minstekrav gitt i NS3700:2013";
    }
    // Taken once for both the last row and the header's mark, so the two cannot disagree.
    const bool all = verdicts.All();
    CRows rows;
    rows.Add("Varmetapsramme",
             {text(verdicts.heatLoss, "Bygningen tilfredsstiller kravet for varmetapstall",
                   "Bygningen tilfredsstiller ikke kravet for varmetapstall")},
             verdicts.heatLoss);
    rows.Add("Energiytelse",
             {text(verdicts.energyPerformance, "Bygningen tilfredsstiller krav til energiytelse",
                   "Bygningen tilfredsstiller ikke krav til energiytelse")},
             verdicts.energyPerformance);
    rows.Add("Minstekrav",
             {text(verdicts.components, "Bygningen tilfredsstiller minstekrav til enkeltkomponenter",
                   "Bygningen tilfredsstiller ikke minstekrav til enkeltkomponenter")},
             verdicts.components);
    rows.Add("Luftmengder ventilasjon", {text(verdicts.airFlows, airMet, airNotMet)}, verdicts.airFlows);
    // The low-energy level changes only the last word of the overall sentence, not the tests
    // behind it.
    const std::string_view kind = standard.IsLowEnergy() ? "lavenergihus" : "passivhus";
    rows.Add("Samlet evaluering",
             {(all ? "Bygningen tilfredsstiller alle krav til "
                   : "Bygningen tilfredsstiller ikke alle krav til ") +
              std::string(kind)},
             all);
    return rows.Make("Resultater av evalueringen",
                     {std::string(standard.GetTitle()), std::string(kDescription)}, all);
}

std::unique_ptr<CMultilineTable> BuildStandardsNoteTable() {
    // Adjacent literals join into one string, so only the commas separate the rows: this makes
    // three notes. A lost comma would merge two notes without a compile error.
    return NoteTable(
        "Passivhusstandarden og byggeforskrifter",
        {"Passivstandardene refererer flere steder til at bygningen også må overholde krav i "
         "byggeforskriftene "
         "(TEK).",
         "Ved evaluering mot byggeforskrifter benyttes det til dels andre normerte data og forutsetninger.",
         "Krav til byggeforskrifter må derfor dokumenteres ved å kjøre en separat evaluering mot aktuelle "
         "byggeforskrifter."});
}

std::unique_ptr<CMultilineTable> BuildLightingNoteTable() {
    return NoteTable(
        "Krav til energibehov belysning",
        {"Minst 60 % av installert effekt skal være underlagt dynamisk dagslys- og konstantlysstyring.",
         "Alle rom skal ha dynamisk behovsstyring ved tilstedeværelse. Store rom skal ha minst en "
         "styringssone "
         "per 30 m2.",
         "Energibehovet skal dokumenteres etter NS-EN 15193 basert på prosjektert eller installert effekt og "
         "styringssystemets innvirkning på energibehovet.",
         "All belysning skal minst tilfredsstille kvalitetskravene for belysning gitt i NS-EN 12464-1.\n"});
}

std::unique_ptr<CMultilineTable> BuildReferenceTable(const CPassiveStandard& standard,
                                                     const std::array<std::string, 5>& texts) {
    // The edition for buildings that are not residential; the others get one of the two NS 3700
    // editions below.
    std::string_view edition = "NS 3701:2012";
    if (standard.IsResidential()) {
        edition = standard.Is2010() ? "NS 3700:2010" : "NS 3700:2013";
    }
    const std::string calculation = "Utført etter " + std::string(edition) +
                                    " med validert dynamisk\ntimesberegning etter reglene i NS 3031:2007";
    auto table = std::make_unique<CMultilineTable>();
    // Labels and cells are matched by position: the calculation text belongs to the first label,
    // and texts[0] to texts[4] to the five after it. A reordered label needs its text moved too.
    table->FillTexts("Referanseinformasjon beregning",
                     {std::string(standard.GetTitle()), std::string(kDescription)},
                     {"Beregning", "Kommune, gårds- og bruksnummer", "Konstruksjon og plassering",
                      "Tekniske installasjoner", "Soneinndeling", "Arealvurdering"},
                     {calculation, texts[0], texts[1], texts[2], texts[3], texts[4]});
    return table;
}

} // namespace PassiveCriteria
