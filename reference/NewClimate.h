// reference/NewClimate.h: one climate location: position, hourly year, monthly values and design days.
#pragma once

#include "reference/ClimateDimSummerDay.h"
#include "reference/ClimateDimWinterDay.h"
#include "reference/ClimateRun.h"
#include "reference/ClimateYear.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CClimate;
class CClimateList;
class CTable;
class CUiContext;
class CWnd;

// The location whose position the program fixes, and which the evaluation and energy-label
// runs take for their pass under standard conditions.
inline constexpr std::string_view kStandardLocationName = "Oslo";

// The name under which a project document stores "no location": never a location of its own.
inline constexpr std::string_view kPlaceholderLocationName = "Dummy climate";

// The eight figures of a location that the key-figure tables report, in their order.
struct ClimateKeyFigures {
    float latitude = 0;                  // [°]
    float longitude = 0;                 // [°]
    float designSummerMeanTemp = 0;      // mean of the n50 maximum and minimum [°C]
    float designWinterMeanTemp = 0;      // daily mean of the design winter day [°C]
    float annualMeanTemp = 0;            // [°C]
    float annualMeanGlobalRadiation = 0; // global horizontal [W/m²]
    float annualMeanRH = 0;              // [%]
    float annualMeanWind = 0;            // [m/s]
};

// A location of the climate list. The list owns it; climate elements register as its users and
// hold plain pointers. One location is about 420 kB in a single allocation: always on the heap.
//
// Data, accessors and statistics are in NewClimate.cpp, the stored layout in NewClimateArchive.cpp,
// the quarter-hour provider of year runs in NewClimateProvider.cpp, the design days in
// NewClimateDesignDays.cpp, the climate input tables in NewClimateTables.cpp and the locations
// that project documents carry in NewClimateResolve.cpp.
class CNewClimate : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // "Std. klima" at Oslo's position, time zone 1, all hourly values 0, default design days.
    CNewClimate();
    // Copies everything, the users included: the database editor works on copies that must
    // still know which locations are in use.
    CNewClimate(const CNewClimate&) = default;

    // Data and accessors (NewClimate.cpp)
    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    std::int32_t GetProtected() const { return isProtected; }
    void SetProtected(std::int32_t flag) { isProtected = flag; }
    float GetLatitude() const { return latitude; }
    float GetLongitude() const { return longitude; }
    void SetPosition(float newLatitude, float newLongitude);
    float GetTimeZone() const { return timeZone; }
    void SetTimeZone(float hours) { timeZone = hours; }
    CClimateYear& GetYear() { return year; }
    const CClimateYear& GetYear() const { return year; }
    CClimateDimWinterDay& GetDesignWinterDay() { return designWinterDay; }
    const CClimateDimWinterDay& GetDesignWinterDay() const { return designWinterDay; }
    CClimateDimSummerDay& GetDesignSummerDay() { return designSummerDay; }
    const CClimateDimSummerDay& GetDesignSummerDay() const { return designSummerDay; }

    // Users: every climate element that uses the location is recorded, each once, so that a
    // second element (one read only while zones are added from another project) can come and
    // go without taking the document's registration with it.
    void SetUser(CClimate* element);
    void ClearUser(CClimate* element);
    bool IsPreselected() const { return !users.empty(); }
    bool IsUsedBy(const CClimate* element) const;
    // Points every user at this location and gives it the location's name, without touching
    // any registration: for a copy that replaced its original, whose users it carries over.
    void RepointUsers();
    // A location copied into a new one starts without the users of the original.
    void ForgetUsers() { users.clear(); }

    // True when position, time zone, a design day or the year differ; name and protected flag
    // are not compared.
    bool IsDifferent(const CNewClimate& other) const;
    // What an edit can change: true when neither the name, the protected flag nor the values
    // differ.
    bool IsEditedAlike(const CNewClimate& other) const {
        return name == other.name && isProtected == other.isProtected && !IsDifferent(other);
    }

    // Statistics (NewClimate.cpp)
    ClimateKeyFigures GetKeyFigures() const;
    CMonthTemperatures GetMonthTemperatures(int month) const { return year.GetMonthTemperatures(month); }
    float GetAnnualMeanTemperature() const { return year.GetAnnualMeanTemperature(); }
    float GetDesignSummerTemperature() const { return designSummerDay.GetTemperature(); }
    float GetDesignWinterTemperature() const { return designWinterDay.GetTemperature(); }
    float GetAlbedo(int month) const { return year.GetAlbedo(month); }
    float GetHourTemperature(int day, int hour) const { return year.GetTemperature(day, hour); }
    // Distance [km] from the given position, equirectangular on a sphere of 6371 km.
    float GetDistance(float otherLatitude, float otherLongitude) const;

    // The location editor (NewClimateDlg.cpp): edits a copy over `parentWindow`; after OK the copy's
    // values come back, and the answer is 1. The name must differ from every other location of
    // `locations`, the list the database dialog works on (this location itself is skipped).
    int Edit(CUiContext& ui, const std::vector<std::unique_ptr<CNewClimate>>& locations, CWnd* parentWindow);

    // Stored layout (NewClimateArchive.cpp)
    void Serialize(CArchive& ar) override;
    // Reads one design day of an older location record and discards it.
    static void SkipLegacyDesignDay(CArchive& ar);

    // Quarter-hour provider of year runs (NewClimateProvider.cpp); no allocation.
    void GetStepValues(IYearClimateRun& run) const;
    void SetMonthValues(IClimateRun& run) const;
    void InitYearValues(IYearClimateRun& run) const;
    // The run's day-end hook: the hourly year needs no preparation.
    void PrepareRun(IClimateRun&) const {}

    // Design days (NewClimateDesignDays.cpp): fill the whole day of the run's climate block.
    void InitSummerDesignDay(IDesignDayRun& run) const;
    void InitWinterDesignDay(IDesignDayRun& run) const;

    // Climate input tables "Inndata klima" of the run reports (NewClimateTables.cpp); the caller
    // owns the table. The design-day tables show the values the run's design day is made of.
    std::unique_ptr<CTable> CreateSummerInputTable(const IDesignDayRun& run) const;
    std::unique_ptr<CTable> CreateWinterInputTable(const IDesignDayRun& run) const;
    std::unique_ptr<CTable> CreateYearInputTable() const;

    // Locations carried by project documents (NewClimateResolve.cpp)
    // Stores a default location named "Dummy climate": the element that stores it has none.
    static void WritePlaceholder(CArchive& ar);
    // Reads one location stored in a project and answers the location of `list` the element is
    // to use: null for the placeholder; the list's first location of the same name when its data
    // are the same; otherwise what the list's questions answer. A location that is added is
    // appended to the list, which then stores its file. `storedName` receives the name the
    // location was stored under. Throws CArchiveException when the location cannot be read.
    static CNewClimate* ReadAndResolve(CArchive& ar, CClimateList& list, std::string& storedName);

private:
    // Stored fields
    std::string name;
    std::int32_t isProtected = 0;
    float latitude = 59.92f;  // north positive [°]
    float longitude = 10.75f; // east positive [°]
    float timeZone = 1.0f;    // hours ahead of GMT [h]
    CClimateYear year;
    CClimateDimWinterDay designWinterDay;
    CClimateDimSummerDay designSummerDay;

    // Links: the climate elements using the location; not owned, not stored
    std::vector<CClimate*> users;
};
