// evaluation/EvaluationSimReport.cpp: the evaluation's section: page header, summary, check tables,
// notes on what it does not check, the TEK17 real values and the key-figure documentation.
#include "evaluation/EvaluationSim.h"

#include "evaluation/EvaluationSimRows.h"
#include "model/Project.h"
#include "model/YearReportItems.h"
#include "platform/Numbers.h"
#include "results/BarChart.h"
#include "results/EvalTable.h"
#include "results/Header.h"
#include "results/MultilineTable.h"
#include "services/Energy.h"

#include <array>

namespace {

using namespace evaluation_rows;

// The report kind of each rule set's page header.
constexpr std::array<int, RuleSet::kCount> kReportKinds{3, 4, 9};

// A summary row's texts when passed and when failed, by rule set.
struct CSummaryTexts {
    // Both arrays are indexed by ruleSet, so their entries stand in the order TEK07, TEK10, TEK17.
    std::array<std::string_view, RuleSet::kCount> passed;
    std::array<std::string_view, RuleSet::kCount> failed;
};

constexpr CSummaryTexts kMeasuresTexts{
    {"Bygningen tilfredsstiller kravene til energitiltak i §8-21 a",
     "Bygningen tilfredsstiller kravene til energitiltak i §14-3 (1)",
     "Bygningen tilfredsstiller kravene til energitiltak i §14-2 (2)"},
    {"Bygningen tilfredsstiller ikke kravene til energitiltak i §8-21 a",
     "Bygningen tilfredsstiller ikke kravene til energitiltak i §14-3 (1)",
     "Bygningen tilfredsstiller ikke kravene til energitiltak i §14-2 (2)"}};
// The TEK10 entry is used for dwellings only; BuildSummaryTable takes the text for other TEK10
// buildings from kHeatLossTek10OtherTexts.
constexpr CSummaryTexts kHeatLossTexts{
    {"Bygningen tilfredsstiller omfordeling energitiltak (varmetapstall) ihht. §8-21 a",
     "Bygningen tilfredsstiller omfordeling energitiltak (varmetapstall) ihht. §14-3 (2)",
     "Bygningen tilfredsstiller omfordeling energitiltak (varmetapstall) ihht. §14-2 (2)"},
    {"Bygningen tilfredsstiller ikke omfordeling energitiltak (varmetapstall) ihht. §8-21 a",
     "Bygningen tilfredsstiller ikke omfordeling energitiltak (varmetapstall) ihht. §14-3 (2)",
     "Bygningen tilfredsstiller ikke omfordeling energitiltak (varmetapstall) ihht. §14-2 (2)"}};
// TEK10 buildings other than dwellings.
constexpr std::array<std::string_view, 2> kHeatLossTek10OtherTexts{
    "Bygningen tilfredsstiller omfordeling energitiltak (varmetapstall) ihht. §14-3 (3)",
    "Bygningen tilfredsstiller ikke omfordeling energitiltak (varmetapstall) ihht. §14-3 (3)"};
constexpr CSummaryTexts kFrameTexts{{"Bygningen tilfredsstiller energirammen ihht. §8-21 b",
                                     "Bygningen tilfredsstiller energirammen ihht. §14-4",
                                     "Bygningen tilfredsstiller energirammen ihht. §14-2 (1)"},
                                    {"Bygningen tilfredsstiller ikke energirammen ihht. §8-21 b",
                                     "Bygningen tilfredsstiller ikke energirammen ihht. §14-4",
                                     "Bygningen tilfredsstiller ikke energirammen ihht. §14-2 (1)"}};
constexpr CSummaryTexts kMinimumTexts{{"Bygningen tilfredsstiller minstekravene i §8-21 c",
                                       "Bygningen tilfredsstiller minstekravene i §14-5",
                                       "Bygningen tilfredsstiller minstekravene i §14-3"},
                                      {"Bygningen tilfredsstiller ikke minstekravene i §8-21 c",
                                       "Bygningen tilfredsstiller ikke minstekravene i §14-5",
                                       "Bygningen tilfredsstiller ikke minstekravene i §14-3"}};
// The air-flow requirement comes from NS3031 and not from a regulation paragraph, so one wording
// serves all three rule sets.
constexpr std::string_view kAirFlowsPassed =
    "Luftmengdene tilfredsstiller minstekrav gitt i NS3031:2014 (tabell A.6)";
constexpr std::string_view kAirFlowsFailed =
    "Luftmengdene tilfredsstiller ikke minstekrav gitt i NS3031:2014 (tabell A.6)";
constexpr CSummaryTexts kAirFlowsTexts{{kAirFlowsPassed, kAirFlowsPassed, kAirFlowsPassed},
                                       {kAirFlowsFailed, kAirFlowsFailed, kAirFlowsFailed}};
// The TEK07 entries are empty because BuildSummaryTable adds no supply row for that rule set.
constexpr CSummaryTexts kSupplyTexts{{"", "Bygningen tilfredsstiller krav til energiforsyning i §14-7",
                                      "Fossilt brensel benyttes ikke i oppvarmingsanlegget (§14-4)"},
                                     {"", "Bygningen tilfredsstiller ikke krav til energiforsyning i §14-7",
                                      "Fossilt brensel benyttes i oppvarmingsanlegget (§14-4)"}};

constexpr std::string_view kNotChecked =
    "Dette er ikke en del av evaluering i TERVAK og må derfor dokumenteres på annen måte.";

// Each text becomes a row label under a single blank header, with no value cells. The views are
// copied into strings, so callers may pass temporaries that live as long as the call.
std::unique_ptr<CMultilineTable> Note(std::string_view title, std::initializer_list<std::string_view> texts) {
    auto note = std::make_unique<CMultilineTable>();
    note->FillTexts(title, {" "}, std::vector<std::string>(texts.begin(), texts.end()), {});
    return note;
}

// The delivered-energy table reads the first pass's totals through this view of the run, so
// that the run's own totals are never touched.
class CFirstPassView : public IYearReportRun {
public:
    // Keeps references only: the run and the totals must both outlive the view.
    CFirstPassView(IYearReportRun& run, const CBuildingTotals& totals) : run(run), totals(totals) {}
    int GetReportOption(int index) const override { return run.GetReportOption(index); }
    const std::string& GetRunName() const override { return run.GetRunName(); }
    CHeaderSource GetHeaderSource() const override { return run.GetHeaderSource(); }
    const CClimate* GetClimate() const override { return run.GetClimate(); }
    std::span<CInputPage* const> GetSolarPanels() const override { return run.GetSolarPanels(); }
    // The non-const calls reach the real run, so only the totals are shielded by the view, not the
    // rest of the run's state.
    void BuildKeyFigureTables(CResultList& results) override { run.BuildKeyFigureTables(results); }
    const CTemperatureHistogram& GetOutdoorTemperatureClasses() const override {
        return run.GetOutdoorTemperatureClasses();
    }
    int GetHourlyFlag(int index) const override { return run.GetHourlyFlag(index); }
    std::unique_ptr<CBarChart> BuildMonthlyBarChart() override { return run.BuildMonthlyBarChart(); }
    std::unique_ptr<CTable> BuildSolarPanelTable() override { return run.BuildSolarPanelTable(); }
    // The one answer that is not forwarded: whoever asks the view for totals gets those handed to
    // the constructor.
    const CBuildingTotals& GetBuildingTotals() const override { return totals; }

private:
    IYearReportRun& run;
    const CBuildingTotals& totals;
};

} // namespace

// Works from its arguments alone. The minimum requirements and the air flows are needed under
// every rule set, and outside TEK07 the energy supply as well; what differs is which routes may
// stand in for the energy frame. Example: a TEK17 dwelling with minimum, airFlows, supply and
// measures at 1 but fanPower and frame at 0 fails, and setting either fanPower or frame to 1 makes
// it pass.
int CEvaluationSim::OverallVerdict(int rules, bool dwelling, const CEvaluationVerdicts& v) {
    const bool base = v.minimum != 0 && v.airFlows != 0;
    const bool measuresOrHeatLoss = v.measures != 0 || v.heatLoss != 0;
    bool passed = false;
    if (rules == RuleSet::kTek07) {
        // TEK07 does not look at v.supply, which BuildReport sets no check for under this rule
        // set.
        passed = base && (measuresOrHeatLoss || v.frame != 0);
    } else if (dwelling) {
        // Reached for TEK10 and TEK17 dwellings alike, as TEK07 is taken above. Fan power is a
        // condition of the measures and heat-loss route only; a met frame passes without it.
        passed = base && v.supply != 0 && ((v.fanPower != 0 && measuresOrHeatLoss) || v.frame != 0);
    } else if (rules == RuleSet::kTek10) {
        // Other TEK10 buildings must also meet leakage and heat recovery before measures or heat
        // loss can count. With those two and fanPower at 1, heatLoss at 1 is enough even when
        // measures and frame are both 0.
        passed = base && v.supply != 0 &&
                 ((v.leakage != 0 && v.heatRecovery != 0 && v.fanPower != 0 && measuresOrHeatLoss) ||
                  v.frame != 0);
    } else {
        // For other TEK17 buildings the frame is the only route, which is why the report leaves
        // out their measures and heat-loss results.
        passed = base && v.supply != 0 && v.frame != 0;
    }
    return passed ? 1 : 0;
}

// Reads the verdicts left by the checks, so the measures, heat-loss, frame, minimum and supply
// checks must have run before it; BuildReport sees to that. Only the air-flow check is started
// from here.
std::unique_ptr<CEvalTable> CEvaluationSim::BuildSummaryTable() {
    // Has to come before the air-flow row and OverallVerdict, which both read verdicts.airFlows.
    CheckAirFlows();
    // Used as an index without a clamp. It relies on ruleSet staying within 0 to RuleSet::kCount -
    // 1, which the readers in EvaluationSimStorage.cpp keep by refusing or ignoring other values.
    const auto r = static_cast<std::size_t>(ruleSet);
    CMarkedRows rows;
    const auto row = [&](std::string_view label, const CSummaryTexts& texts, int verdict) {
        rows.Add(std::string(label), {std::string(verdict != 0 ? texts.passed[r] : texts.failed[r])},
                 verdict != 0);
    };
    // The same condition decides in BuildReport whether the two detailed tables are shown; change
    // both together, or the summary and the tables disagree.
    if (ruleSet != RuleSet::kTek17 || IsDwelling()) {
        row("Energitiltak", kMeasuresTexts, verdicts.measures);
        if (ruleSet == RuleSet::kTek10 && !IsDwelling()) {
            // Entry 0 is the passed text and entry 1 the failed one, the reverse of the verdict's
            // own value.
            rows.Add("Varmetapsramme",
                     {std::string(kHeatLossTek10OtherTexts[verdicts.heatLoss != 0 ? 0 : 1])},
                     verdicts.heatLoss != 0);
        } else {
            row("Varmetapsramme", kHeatLossTexts, verdicts.heatLoss);
        }
    }
    row("Energiramme", kFrameTexts, verdicts.frame);
    row("Minstekrav", kMinimumTexts, verdicts.minimum);
    row("Luftmengder ventilasjon", kAirFlowsTexts, verdicts.airFlows);
    if (ruleSet != RuleSet::kTek07) {
        row("Energiforsyning", kSupplyTexts, verdicts.supply);
    }
    const int overall = OverallVerdict(ruleSet, IsDwelling(), verdicts);
    rows.Add("Samlet evaluering",
             {std::string(overall != 0 ? "Bygningen tilfredsstiller byggeforskriftenes energikrav"
                                       : "Bygningen tilfredsstiller ikke byggeforskriftenes energikrav")},
             overall != 0);
    // Must follow the last Add, since a failed row clears the header's mark. A TEK07 building that
    // misses the measures but meets the frame, the minimum requirements and the air flows has a
    // failed row and still passes overall, so the mark is put back to 1 here.
    rows.SetHeaderMark(overall != 0);
    return rows.Build("Resultater av evalueringen", {"Evaluering av", "Beskrivelse"});
}

// Works in two stages: first the checks run and their tables are held in locals, then the items
// are appended in reading order. The summary stands ahead of the tables whose verdicts it needs,
// so the stages can't be merged.
void CEvaluationSim::BuildReport(CResultList& items, const std::string& sectionName) {
    // May be null; the header then gets an empty project name and the input table at the end is
    // left out.
    CProject* project = GetProject();
    if (project != nullptr) {
        project->WarnRoomTemperatures();
    }
    auto header = std::make_unique<CHeader>(kReportKinds[static_cast<std::size_t>(ruleSet)]);
    header->Fill(GetHeaderSource(), GetRunName(), project != nullptr ? project->GetNameText() : "",
                 sectionName);
    items.push_back(std::move(header));

    // Every check runs, so that every verdict is set; the report shows those of the rule set.
    std::unique_ptr<CEvalTable> measures = CheckEnergyMeasures();
    std::unique_ptr<CEvalTable> heatLoss = CheckHeatLossNumbers();
    std::unique_ptr<CEvalTable> frame = CheckEnergyFrame();
    std::unique_ptr<CEvalTable> minimum = CheckMinimumRequirements();
    // Stays null under TEK07, where nothing appends it.
    std::unique_ptr<CEvalTable> supply;
    if (ruleSet == RuleSet::kTek17) {
        supply = CheckEnergySupplyTek17();
    } else if (ruleSet == RuleSet::kTek10) {
        supply = CheckEnergySupplyTek10();
    }
    items.push_back(BuildSummaryTable());
    // For TEK17 buildings other than dwellings the two tables are not appended and are freed on
    // return; their checks ran for the verdicts.
    if (ruleSet != RuleSet::kTek17 || IsDwelling()) {
        items.push_back(std::move(measures));
        items.push_back(std::move(heatLoss));
    }
    items.push_back(std::move(frame));
    items.push_back(std::move(minimum));
    if (ruleSet == RuleSet::kTek10) {
        items.push_back(BuildSolarFactorNote());
        items.push_back(std::move(supply));
    } else if (ruleSet == RuleSet::kTek17) {
        items.push_back(std::move(supply));
        AppendTek17Notes(items);
        items.push_back(BuildRealValuesBudgetTable());
        // Null when the run has no CEnergy, hence AppendItem here in place of a plain push_back.
        AppendItem(items, BuildRealValuesDeliveredTable());
        if (!GetSolarPanels().empty()) {
            items.push_back(BuildSolarPanelTable());
        }
    }
    BuildKeyFigureTables(items);
    if (project != nullptr) {
        items.push_back(project->MakeInputTable());
    }
}

// The categories split three ways: 0 gets the chimney note, 1 the meter note for flats, and those
// above 1 the non-residential meter note. Pipe insulation applies to all. Category 4 with 1200 m²
// gets the non-residential meter, pipe and flexible-heating notes; category 0 with the same area
// gets pipe and chimney.
void CEvaluationSim::AppendTek17Notes(CResultList& items) const {
    const int category = GetCategory();
    if (category > 1) {
        items.push_back(BuildEnergyMeterNoteNonResidential());
    }
    if (category == 1) {
        items.push_back(BuildEnergyMeterNoteFlats());
    }
    items.push_back(BuildPipeInsulationNote());
    // The limit is strict: exactly 1000 m² gets no note.
    if (GetFloorAreaFigure() > 1000.0f && category != 0) {
        items.push_back(BuildFlexibleHeatingNote());
    }
    if (category == 0) {
        items.push_back(BuildChimneyNote());
    }
}

// Takes its figures from firstPassTotals, whereas the posts in CheckEnergyFrame come from totals,
// so the two tables can differ for the same post.
std::unique_ptr<CTable> CEvaluationSim::BuildRealValuesBudgetTable() const {
    std::vector<std::string> labels;
    std::vector<std::string> cells;
    // Each call adds one label and two cells, to fill the three columns; the cells lie row after
    // row in one flat list.
    const auto row = [&](std::string_view label, float energy) {
        labels.emplace_back(label);
        cells.push_back(Comma("%.0f kWh", energy));
        cells.push_back(Comma("%.1f kWh/m²", PerFloorArea(energy)));
    };
    const CBuildingTotals& first = firstPassTotals;
    // Label and value are paired by index alone, so kEnergyRows must keep the order of the
    // netEnergy posts.
    for (std::size_t i = 0; i < YearReport::kEnergyRows.size(); ++i) {
        row(YearReport::kEnergyRows[i], first.netEnergy[i]);
    }
    using namespace HeatPumpArray;
    const float electricity = first.heatPump[kElectricity];
    // The heat-pump rows depend on electricity use, as in CheckEnergyFrame. Here the heat is
    // listed as a positive figure and subtracted in the total, while there it is listed as
    // negative and added. With a net need of 50000 kWh, 12000 kWh of heat and 4000 kWh of
    // electricity, the last row shows 42000 kWh.
    if (electricity > 0.0f) {
        const float heat =
            first.heatPump[kRoomHeating] + first.heatPump[kHeatingCoil] + first.heatPump[kTapWater];
        row("Levert avtrekksvarmepumpe ihht. tillegg N", heat);
        row("Energibruk til drift av avtrekksvarmepumpe", electricity);
        row("Totalt netto energibehov inkl. avtrekksvarmepumpe",
            first.netEnergy[NetEnergyPost::kTotal] - heat + electricity);
    }
    auto table = std::make_unique<CTable>();
    table->FillTexts("Energibudsjett reelle verdier (§14-2 (5))",
                     {"Energipost", "Energibehov", "Spesifikt energibehov"}, labels, cells);
    return table;
}

std::unique_ptr<CTable> CEvaluationSim::BuildRealValuesDeliveredTable() {
    CEnergy* energy = GetEnergy();
    if (energy == nullptr) {
        return nullptr;
    }
    // The view lives only until this method returns, so the finished table must not refer back to
    // it.
    CFirstPassView firstPass(*this, firstPassTotals);
    return energy->CreateDeliveredEnergyTable(firstPass, 0);
}

// Shows the same figure that CheckEnergyFrame hands to ComputeEnergyFrame for the solar addition.
// The 20 and 10 in the sentence are typed in, so a change to kSolarBonusThreshold or kSolarBonus
// has to be repeated here.
std::unique_ptr<CTable> CEvaluationSim::BuildSolarPanelTable() {
    auto table = std::make_unique<CMultilineTable>();
    table->FillTexts(
        "Solcellepanel (PV-system)", {" "},
        {FormatDecimalComma("Energiproduksjonen fra solcellepaneler tilsvarer %.1f kWh/m² (når denne er "
                            "større enn 20 kWh/m² økes energirammen med 10 kWh/m²)",
                            static_cast<double>(PerFloorArea(firstPassTotals.solarUsed)))},
        {});
    return table;
}

// One text with a line break inside, so it makes a single row, unlike notes that pass kNotChecked
// as a second text.
std::unique_ptr<CMultilineTable> CEvaluationSim::BuildSolarFactorNote() {
    return Note(
        "Krav til solfaktor for solutsatte fasader",
        {"Kravet til total solfaktor for vinduer/solskjerming på solutsatte fasader er ikke en del av "
         "evalueringen i TERVAK.\nDer dette er aktuelt må det dokumenteres separat."});
}

// The 1000 m² in the text repeats the limit tested in AppendTek17Notes; keep the two equal.
std::unique_ptr<CMultilineTable> CEvaluationSim::BuildFlexibleHeatingNote() {
    return Note(
        "Krav til energifleksible varmeløsninger (§14-4 (2))",
        {"Bygning over 1000 m2 oppvarmet bruksareal skal ha energifleksible varmesystemer og tilrettelegges "
         "for bruk av lavtemperatur varmeløsninger.",
         kNotChecked});
}

std::unique_ptr<CMultilineTable> CEvaluationSim::BuildEnergyMeterNoteNonResidential() {
    return Note(
        "Krav til formålsdelte energimålere (§14-2 (6))",
        {"Yrkesbygninger skal ha formålsdelte energimålere for oppvarming og tappevann.", kNotChecked});
}

std::unique_ptr<CMultilineTable> CEvaluationSim::BuildEnergyMeterNoteFlats() {
    return Note(
        "Krav til formålsdelte energimålere (§14-2 (6))",
        {"Boligblokker skal ha formålsdelte energimålere for oppvarming og tappevann når de har sentral "
         "produksjon av av varme til romovpparming. ventilasjonsvarme eller sentral varmtvannsproduksjon.",
         kNotChecked});
}

// The adjacent literals join into one text, so the note has two rows: this one and kNotChecked.
std::unique_ptr<CMultilineTable> CEvaluationSim::BuildPipeInsulationNote() {
    return Note(
        "Krav til isolering av rør, utstyr og kanaler (§14-3 (2))",
        {"Rør, utstyr og kanaler som er knyttet til bygningens varmesystem skal isoleres. "
         "Isolasjonstykkelsen "
         "skal være økonomisk optimal beregnet etter norsk standard eller en likeverdig europeisk standard. ",
         kNotChecked});
}

// Closes with its own sentence in place of kNotChecked, naming the chimney requirement as the
// thing to document.
std::unique_ptr<CMultilineTable> CEvaluationSim::BuildChimneyNote() {
    return Note(
        "Krav til løsninger for energiforsyning i småhus (§14-4 (4))",
        {"Boenheter i småhus skal oppføres med skorstein.",
         "Kravet til skorstein gjelder ikke dersom boenheten har vannbårent oppvarmingsanlegg",
         "Kravet til skorstein gjelder ikke dersom årlig netto energibehov til oppvarming ikke overstiger "
         "kravet til passivhus i NS3700:2013",
         "Dette kravet er ikke en del av evalueringen i TERVAK og må dokumenteres på annen måte"});
}
