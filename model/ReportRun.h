// model/ReportRun.h: what the zone's reports read of the run that writes them.
#pragma once

#include "model/BuildingTotals.h"
#include "model/ZoneRunState.h"
#include "reference/ClimateRun.h"
#include "results/Header.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class CBarChart;
class CClimate;
class CGraph;
class CGraphicsItem;
class CInputPage;
class CTable;

// A section of a result file as a run builds it: the list owns its items.
using CResultList = std::vector<std::unique_ptr<CGraphicsItem>>;

// Appends `item` when the builder gave one (builders of elements the building lacks give none).
template <class Item> void AppendItem(CResultList& results, std::unique_ptr<Item> item) {
    if (item != nullptr) {
        results.push_back(std::move(item));
    }
}

// A run at its end, as the zones' section builders see it: its report options, what its page
// header shows, and the items the run builds itself. The run classes implement the two kinds
// below, so that the zone does not depend on them.
class IReportRun {
public:
    // 1 when the run's report option `index` is on; callers pass only indices the run has.
    virtual int GetReportOption(int index) const = 0;
    virtual const std::string& GetRunName() const = 0;
    virtual CHeaderSource GetHeaderSource() const = 0;
    // The run's climate element; null when it has none.
    virtual const CClimate* GetClimate() const = 0;
    // The solar panels the run stepped, in project order.
    virtual std::span<CInputPage* const> GetSolarPanels() const = 0;
    // Appends the three key-figure tables of the run.
    virtual void BuildKeyFigureTables(CResultList& results) = 0;

protected:
    ~IReportRun() = default;
};

// The year run and the runs built on it.
class IYearReportRun : public IReportRun {
public:
    // Hours of the year per outdoor-temperature class.
    virtual const CTemperatureHistogram& GetOutdoorTemperatureClasses() const = 0;
    // 1 when column `index` (0–13) goes into the hourly text file.
    virtual int GetHourlyFlag(int index) const = 0;
    // The solar panels' monthly bar chart and production table; built only when the run has panels.
    virtual std::unique_ptr<CBarChart> BuildMonthlyBarChart() = 0;
    virtual std::unique_ptr<CTable> BuildSolarPanelTable() = 0;
    // The building totals of the run's last year, filled after its last quarter hour.
    virtual const CBuildingTotals& GetBuildingTotals() const = 0;

protected:
    ~IYearReportRun() = default;
};

// A design summer or winter day run.
class IDesignDayReportRun : public IReportRun {
public:
    // The same two as IZoneRun, so that one override in a run serves both.
    virtual CRunClimateBlock& GetClimateBlock() = 0;
    virtual int GetRunMonth() const = 0;
    // The run's design values and its settings, for the input documentation.
    virtual std::unique_ptr<CTable> BuildDesignResultTable() = 0;
    virtual std::unique_ptr<CTable> BuildSettingsTable() = 0;
    // The solar panels' production over the day against the report's time axis [h]; asked only
    // of a summer run with panels.
    virtual std::unique_ptr<CGraph> BuildMonthlyTables(std::span<const float, 97> timeAxis) = 0;
    // The run's design-day settings, from which the climate builds its input table.
    virtual const IDesignDayRun& GetDesignDay() const = 0;

protected:
    ~IDesignDayReportRun() = default;
};
