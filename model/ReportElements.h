// model/ReportElements.h: what the zone's reports and hourly values ask of the energy supply and the solar
// panels, whose classes are built elsewhere.
#pragma once

#include <memory>

class CPieChart;
class CTable;
class IYearReportRun;

// The energy supply's items of a year report, and its input documentation. Each builder returns
// a new item that the caller owns.
class IEnergySupplyReport {
public:
    // Delivered energy per carrier; `flag` 0 in the zone report.
    virtual std::unique_ptr<CTable> CreateDeliveredEnergyTable(IYearReportRun& run, int flag) = 0;
    // The energy budget covered by each energy source.
    virtual std::unique_ptr<CTable> CreateCoverageTable(IYearReportRun& run) = 0;
    virtual std::unique_ptr<CTable> CreateCO2Table(IYearReportRun& run) = 0;
    virtual std::unique_ptr<CTable> CreateCostTable(IYearReportRun& run) = 0;
    virtual std::unique_ptr<CPieChart> CreateDeliveredEnergyPie(IYearReportRun& run) = 0;
    virtual std::unique_ptr<CTable> CreateInputTable() = 0;

protected:
    ~IEnergySupplyReport() = default;
};

// The electricity the energy supply needs per unit of net energy of each purpose [-].
class IElectricityFactors {
public:
    virtual float GetElFactorRoomHeating() const = 0;
    virtual float GetElFactorHeatingCoil() const = 0;
    virtual float GetElFactorTapWater() const = 0;
    virtual float GetElFactorRoomCooling() const = 0;
    virtual float GetElFactorCoolingCoil() const = 0;

protected:
    ~IElectricityFactors() = default;
};

// The energy supply's preparation at a year run's start: its mean efficiencies and electric
// factors for the run's quarter hours.
class IEnergyEfficiencies {
public:
    virtual void PrepareEfficiencies() = 0;

protected:
    ~IEnergyEfficiencies() = default;
};

// A solar panel: its input documentation and its production over the year.
class ISolarPanelReport {
public:
    virtual std::unique_ptr<CTable> CreateInputTable() = 0;
    // The electricity produced in hour 0–8759 of the year [kWh].
    virtual float GetHourlyProduction(int hourOfYear) const = 0;

protected:
    ~ISolarPanelReport() = default;
};
