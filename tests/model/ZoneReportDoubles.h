// Test doubles for the zone's results and reports: a run that is both a year run and a design-day
// run as the reports see them, an energy supply, a solar panel and a zone connection that build
// marked items and answer fixed values, and a zone stepped through a year as the year run does.
#pragma once

#include "ZoneRunFixture.h"

#include "model/Project.h"
#include "model/ReportElements.h"
#include "model/ReportRun.h"
#include "platform/Archive.h"
#include "results/BarChart.h"
#include "results/Graph.h"
#include "results/MultilineTable.h"
#include "results/PieChart.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "results/Table.h"
#include "results/TableVal.h"

#include <functional>
#include <vector>

namespace zone_report {

using namespace zone_run;

// A table whose title names the builder that made it, so a report's order can be read back.
inline std::unique_ptr<CTable> MarkedTable(const std::string& title) {
    auto table = std::make_unique<CTable>();
    table->FillTexts(title, {"Beskrivelse"}, {}, {});
    return table;
}

// A run that answers both kinds of report: every option on unless `options` says otherwise, and
// items of its own marked with their builders' names.
class CTestReportRun : public CTestZoneRun, public IYearReportRun, public IDesignDayReportRun {
public:
    CTestReportRun() { options.fill(1); hourlyFlags.fill(1); }

    // One override serves IZoneRun and IDesignDayReportRun.
    CRunClimateBlock& GetClimateBlock() override { return climate; }
    int GetRunMonth() const override { return month; }

    int GetReportOption(int index) const override {
        return index >= 0 && index < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(index)] : 0;
    }
    const std::string& GetRunName() const override { return name; }
    CHeaderSource GetHeaderSource() const override { return {}; }
    const CClimate* GetClimate() const override { return nullptr; }
    std::span<CInputPage* const> GetSolarPanels() const override { return solarPanels; }
    void BuildKeyFigureTables(CResultList& results) override {
        for (int i = 1; i <= 3; ++i) {
            results.push_back(MarkedTable("Nøkkeltall " + std::to_string(i)));
        }
    }
    const CTemperatureHistogram& GetOutdoorTemperatureClasses() const override { return outdoorHours; }
    int GetHourlyFlag(int index) const override {
        return index >= 0 && index < 14 ? hourlyFlags[static_cast<std::size_t>(index)] : 0;
    }
    std::unique_ptr<CBarChart> BuildMonthlyBarChart() override {
        auto chart = std::make_unique<CBarChart>();
        chart->SetBars("Solcellestolper", "", {}, {}, {}, 100.0f, 0.0f, 1.0f, {}, 1.0f, "%.0f");
        return chart;
    }
    std::unique_ptr<CTable> BuildSolarPanelTable() override { return MarkedTable("Solcelletabell"); }
    const CBuildingTotals& GetBuildingTotals() const override { return totals; }
    std::unique_ptr<CTable> BuildDesignResultTable() override { return MarkedTable("Dimensjonerende verdier"); }
    std::unique_ptr<CTable> BuildSettingsTable() override { return MarkedTable("Innstillinger"); }
    std::unique_ptr<CGraph> BuildMonthlyTables(std::span<const float, 97>) override {
        auto graph = std::make_unique<CGraph>();
        graph->SetCurves("Energiproduksjon solceller (PV)", "", "", {}, {}, "%.0f", "%.0f", "%.0f", "%.0f", 100.0f,
                         0.0f, 0.0f, 24.0f, 1.0f, {}, {}, 1.0f, 1.0f);
        return graph;
    }
    const IDesignDayRun& GetDesignDay() const override { throw std::logic_error("no climate, no design day"); }

    std::array<int, 17> options{};
    std::array<int, 14> hourlyFlags{};
    std::string name = "Testkjøring";
    CBuildingTotals totals;
    std::vector<CInputPage*> solarPanels;
    CTemperatureHistogram outdoorHours{};
};

// The project's energy supply: marked items and fixed electricity factors.
class CEnergySupplyDouble : public CInputPage, public IEnergySupplyReport, public IElectricityFactors {
public:
    CEnergySupplyDouble() : CInputPage(nullptr, nullptr, ElementType::Energy) {}
    std::unique_ptr<CTable> CreateDeliveredEnergyTable(IYearReportRun&, int) override {
        return MarkedTable("Levert energi");
    }
    std::unique_ptr<CTable> CreateCoverageTable(IYearReportRun&) override { return MarkedTable("Dekning"); }
    std::unique_ptr<CTable> CreateCO2Table(IYearReportRun&) override { return MarkedTable("CO2"); }
    std::unique_ptr<CTable> CreateCostTable(IYearReportRun&) override { return MarkedTable("Kostnad"); }
    std::unique_ptr<CPieChart> CreateDeliveredEnergyPie(IYearReportRun&) override {
        auto pie = std::make_unique<CPieChart>();
        pie->SetSlices("Levert energi (kake)", {"Sum"}, {}, {}, std::array<float, 1>{0.0f}, {"%.0f"}, 40.0f);
        return pie;
    }
    std::unique_ptr<CTable> CreateInputTable() override { return MarkedTable("Inndata energiforsyning"); }
    float GetElFactorRoomHeating() const override { return factors[0]; }
    float GetElFactorHeatingCoil() const override { return factors[1]; }
    float GetElFactorTapWater() const override { return factors[2]; }
    float GetElFactorRoomCooling() const override { return factors[3]; }
    float GetElFactorCoolingCoil() const override { return factors[4]; }

    std::array<float, 5> factors{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
};

// A solar panel producing the same in every hour.
class CSolarPanelDouble : public CInputPage, public ISolarPanelReport {
public:
    CSolarPanelDouble() : CInputPage(nullptr, nullptr, ElementType::SolarPanel) {}
    std::unique_ptr<CTable> CreateInputTable() override { return MarkedTable("Inndata " + GetNameText()); }
    float GetHourlyProduction(int) const override { return production; }
    float production = 0.0f; // [kWh]
};

// A zone connection with constant flows through its opening and transferred from the other zone.
class CConnectionFlowsDouble : public CChildDouble, public IZoneConnectionFlows {
public:
    CConnectionFlowsDouble() : CChildDouble(ElementType::ZoneConnection) {}
    int HasAirTransfer() const override { return transfer; }
    std::string GetOtherZoneName() const override { return "Naborom"; }
    const CDayCurve& GetOpeningFlow() const override { return opening; }
    const CDayCurve& GetTransferFlow() const override { return transferred; }
    int transfer = 1;
    CDayCurve opening{};
    CDayCurve transferred{};

protected:
    void Prepare(IZoneRun&) override { Zone().RegisterZoneConnection(*this); }
};

// Steps a zone through the 365 days of a year as the year run does: month starts (none for
// January, whose values the initialisation sets), 96 steps a day with the day's climate from
// `climateOfDay`, and the day accumulation. `afterDay` sees the day's arrays before the
// accumulation clears them.
inline void StepYear(CZone& zone, CTestZoneRun& run, const std::function<void(int yearDay)>& climateOfDay,
                     const std::function<void(int yearDay)>& afterDay = {}) {
    run.kind = RunKind::Year;
    run.month = 0;
    run.day = 0;
    run.yearDay = 0;
    zone.InitYearRun(run, 0);
    for (int yearDay = 0; yearDay < kDaysPerYear; ++yearDay) {
        const int month = MonthNumberOfDay(yearDay) - 1;
        if (month != run.month) {
            run.month = month;
            zone.StartMonth(run);
        }
        run.day = DayOfMonth(yearDay) - 1;
        run.yearDay = yearDay;
        climateOfDay(yearDay);
        for (int q = 0; q < kSlotsPerDay; ++q) {
            run.quarterHour = q;
            zone.StepYear(run);
        }
        if (afterDay) {
            afterDay(yearDay);
        }
        zone.AccumulateDay(run);
    }
}

// Writes the categories the internal gains fill, and the ventilation's fan heat and loss, with
// values that change through the day.
class CCategoriesDouble : public CChildDouble {
public:
    CCategoriesDouble() : CChildDouble(ElementType::IntGain) {}

protected:
    void Step(IZoneRun& run) override {
        const std::size_t q = Quarter(run);
        const float swing = static_cast<float>(q % 24);
        CZoneStepArrays& arrays = Zone().GetStepArrays();
        arrays.gainCategory[q][GainCategory::kLightingPower] = 100.0f + swing;
        arrays.gainCategory[q][GainCategory::kEquipmentPower] = 200.0f - swing;
        arrays.gainCategory[q][GainCategory::kTapWaterPower] = 50.0f;
        arrays.gainCategory[q][GainCategory::kLightingGain] = 90.0f + swing;
        arrays.gainCategory[q][GainCategory::kEquipmentGain] = 180.0f;
        arrays.gainCategory[q][GainCategory::kTapWaterGain] = 5.0f;
        arrays.gainCategory[q][GainCategory::kPersonsGain] = 150.0f;
        arrays.fanHeat[q] = 30.0f;
        arrays.ventilationLoss[q] = 40.0f + swing;
        Zone().GetStepTerms().convectiveGains += 400.0f;
    }
};

// An office of 25 m² with heating, cooling, balanced ventilation with coils, fans and heat
// recovery, occupants and the categories above, through a year whose outdoor temperature swings with the
// season and the hour.
struct CYearZone : CBoxZone {
    CYearZone() {
        heating = &AddDouble<CHeatingDouble>(zone);
        heating->pumpPower = 40.0f;
        AddDouble<CCoolingDouble>(zone).setPoint = 25.0f;
        ventilation = &AddDouble<CVentilationDouble>(zone);
        ventilation->supply = ventilation->extract = 100.0f;
        ventilation->supplyTemp = 18.0f;
        ventilation->coil = ventilation->heatingCoil = ventilation->coolingCoil = 1;
        ventilation->coilPower = 120.0f;
        ventilation->coolingCoilPower = 60.0f;
        ventilation->fanPower = 75.0f;
        ventilation->heatRecovery = 500.0f;
        ventilation->uncoveredHeating = 20.0f;
        AddDouble<CCategoriesDouble>(zone);
        AddDouble<CPersonsDouble>(zone);
        SetValue(&CZoneValues::leakageN50, 1.5f);
    }

    static float OutdoorTemp(int yearDay, int q) {
        const float season = -std::cos(2.0f * 3.1415927f * static_cast<float>(yearDay - 15) / 365.0f);
        const float hour = std::sin(2.0f * 3.1415927f * static_cast<float>(q - 36) / 96.0f);
        return 6.0f + 14.0f * season + 5.0f * hour;
    }

    void Run(const std::function<void(int)>& afterDay = {}) {
        StepYear(zone, run, [this](int yearDay) {
            for (int q = 0; q < kSlotsPerDay; ++q) {
                run.climate.outdoorTemp[static_cast<std::size_t>(q)] = OutdoorTemp(yearDay, q);
            }
        }, afterDay);
    }

    CHeatingDouble* heating = nullptr;
    CVentilationDouble* ventilation = nullptr;
};

// A zone with a day's arrays set by hand, for single days of the accumulation.
struct CDayZone : CBoxZone {
    CDayZone() {
        CZoneValues v = zone.GetValues();
        v.monthMasks.fill(0); // every day an operating day
        zone.SetValues(v);
        AddDouble<CHeatingDouble>(zone);
        ventilation = &AddDouble<CVentilationDouble>(zone);
        run.kind = RunKind::Year;
        zone.InitYearRun(run, 0);
    }
    void SetDay(int yearDay) {
        run.yearDay = yearDay;
        run.month = MonthNumberOfDay(yearDay) - 1;
        run.day = DayOfMonth(yearDay) - 1;
    }
    void SetTemperatures(float air, float operative) {
        zone.GetCurves().airTemp.fill(air);
        zone.GetCurves().operativeTemp.fill(operative);
    }
    CVentilationDouble* ventilation = nullptr;
};

// A result file of one zone section holding `items`, written and read back with the reader.
inline CResultFile WriteAndRead(const std::string& zoneName, CResultList items) {
    CResultFile file;
    file.zoneCount = 1;
    file.sections.push_back({zoneName, std::move(items)});
    CArchive out;
    WriteResultFile(out, file);
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    CArchive in(out.GetBytes(), registry);
    return ReadResultFile(in);
}

// Titles of the project's and the expert values' input tables in the reports of `box`.
inline std::string ProjectInputTitle(const CBoxZone& box) { return box.fixture.project.MakeInputTable()->GetTitle(); }
inline std::string ExpertInputTitle(CBoxZone& box) {
    return box.fixture.document.GetExpert().MakeInputTable()->GetTitle();
}

// The texts of a table's cells, row by row, the header row first.
inline std::vector<std::string> Cells(const CTable& table) {
    std::vector<std::string> texts;
    for (const auto& cell : table.GetCells()) {
        texts.push_back(cell->GetText());
    }
    return texts;
}

// Class name and title of every item, for comparing a report's order.
inline std::vector<std::string> Outline(const CResultList& items) {
    std::vector<std::string> outline;
    for (const auto& item : items) {
        outline.push_back(std::string(item->GetRuntimeClass()->className) + ": " + item->GetTitle());
    }
    return outline;
}

} // namespace zone_report
