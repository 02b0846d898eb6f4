// reference/Climate.h: the climate element: the project's choice of climate location, second root of the
// tree.
#pragma once

#include "model/InputPage.h"
#include "reference/ClimateRun.h"

#include <memory>
#include <string>
#include <string_view>

class CAppContext;
class CClimateList;
class CElementXmlReaders;
class CNewClimate;
class CTable;
class CXmlReadContext;
class XmlElem;

// What a run shows when it asked for the standard-conditions location and the climate list has
// none: such a run cannot start.
inline constexpr std::string_view kNoStandardLocationText =
    "Klimadatabasen har ikke klimastedet Oslo, som brukes for beregning med normerte klimadata. "
    "Simuleringen kan ikke startes.";

// The project's climate location. The document owns the element beside the project; it has no
// parent and no children. It points to one location of the program's climate list, is recorded
// among that location's users and carries the location's name. Runs take their outdoor climate
// through it: the design days, and the quarter-hour provider of year runs, which the evaluation
// and energy-label runs switch to the location "Oslo" for their pass under standard conditions.
// Project documents store the location by value; loading matches it with the list.
//
// Points to (not owned): the climate list, the chosen location and the "Oslo" location of the
// current year run. The list must outlive the element.
//
// Sources: Climate.cpp (location choice, element operations), ClimateRuns.cpp (run hooks and
// input tables), ClimateXml.cpp (project XML, gbXML location, version-7 export),
// ClimateArchive.cpp (project documents and the older programs' files), pages/ClimatePage.cpp (page
// exchange).
class CClimate : public CInputPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Dynamic creation: no list and no location until an archive loads the element.
    CClimate();
    // The element of `document` (null for an element read only for a while), on the first
    // location of `list`, or on none when the list is empty.
    CClimate(IElementDocument* document, CClimateList& list);
    ~CClimate() override;

    // Location choice (Climate.cpp). Every change leaves the users of the old location first and
    // then joins those of the new one.
    CNewClimate* GetClimateData() const { return location; }
    // The list the element chooses from; null until one is attached.
    CClimateList* GetClimateList() const { return climateList; }
    // The page's choice: the location (null: none) and its name; marks the document modified.
    void SetLocation(CNewClimate* newLocation);
    // Only the pointer: after a climate database edit, when the new copy of the location already
    // records this element as its user. The "Oslo" of the last run was an old location too: the
    // next run looks it up again.
    void SetLocationPtr(CNewClimate* newLocation) {
        location = newLocation;
        overrideLocation = nullptr;
        overrideActive = 0;
    }
    // Location `index` (0-based) of the list with its name; nothing when there is none.
    void SetLocationByIndex(int index);
    // Name, comment and location of `other`, an element read from an older program's file.
    void CopyFrom(const CClimate& other);
    // The chosen location's outdoor temperature of day 0-364, hour 0-23; 0 without one [°C].
    float GetHourTemperature(int day, int hour) const;
    // The energy label's climate source: "%s (MeteoNorm)" with the chosen location's name.
    std::string FormatSourceText() const;

    // Element operations (Climate.cpp)
    // Without a location: "Velg klimasted. %s" as an error, and 1.
    int Validate(CErrorList& errors, int mode) override;
    // The page gets the location and the comment; only the comment comes back (the page sets
    // the location on the element itself). 0 when the page's exchange fails (pages/ClimatePage.cpp).
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;
    // The first root item, showing at most 63 characters of the name.
    CTreeInsertRecord& GetTreeInsertStruct(CTreeInsertRecord& record) override;
    // The document's project: the page after the climate page.
    CInputPage* GetNext() override;
    // The last location named exactly "Oslo", when the list has one.
    void SetStandardValues() override;

    // Run hooks and input tables (ClimateRuns.cpp). The element is no child of the project, so
    // no tree walk reaches it: the runs call these hooks, which take the run's climate interface,
    // themselves. Their names differ from the tree's run hooks of the base, which stay without
    // effect, so that a call meant for the climate cannot end in one of those.
    // Fill the run's whole design day from the chosen location; false without one.
    bool InitSummerClimate(IDesignDayRun& run) const;
    bool InitWinterClimate(IDesignDayRun& run) const;
    // Flag 1 (the pass under standard conditions) makes the list's first location named exactly
    // "Oslo" the active location until the next year run starts, flag 0 the chosen one; a
    // passive-house run always takes the chosen one. The active location then gives the run its
    // year values. False, and the run must not step, when there is no location to take: the
    // element has none (its validation says so), or the flag asked for "Oslo" and the list has
    // no location of that name (kNoStandardLocationText says so).
    bool InitYearClimate(IYearClimateRun& run, int flag);
    // Whether the climate list has the location that flag 1 asks for.
    bool HasStandardLocation() const;
    // The chosen location's year values, the override cleared; false without a location.
    bool InitYearValuesNoOverride(IYearClimateRun& run);
    // The active location fills the run's climate of the current quarter hour.
    void StepYearClimate(IYearClimateRun& run) const;
    // The active location's CO2 and albedo of the run's month.
    void SetMonthValues(IClimateRun& run) const;
    // The run's day-end hook: nothing to prepare.
    IClimateRun& PrepareRun(IClimateRun& run) const;
    // The chosen location's climate input tables; null without a location. The caller owns them.
    std::unique_ptr<CTable> AddSummerInputTable(const IDesignDayRun& run) const;
    std::unique_ptr<CTable> AddWinterInputTable(const IDesignDayRun& run) const;
    std::unique_ptr<CTable> AddYearInputTable() const;

    // Project XML, gbXML, version-7 export (ClimateXml.cpp)
    // The project's "climate" element: key and comment, and the location named exactly by
    // "name", whose name the element takes. 0 after "Feil ved lesing av xml-fil: Ukjent
    // klimasted ('%s')" when the list has none of that name; the location then stays.
    int ReadXml(const XmlElem& element, const CXmlReadContext& context);
    // The Location element of a gbXML campus: the location of its "Name", else the one nearest
    // to its "Latitude" and "Longitude" within 100 km; the comment tells what was done.
    void ReadGbXmlLocation(const XmlElem& element, const CXmlReadContext& context);
    // 1 when the list has a location named exactly `name`, which the element takes; else 0.
    int SetLocationByName(const std::string& name);
    // The first of the nearest locations, when one lies closer than 100 km.
    void SetNearestLocation(float latitude, float longitude);
    // The base element with the location's file name, position, temperatures and albedos.
    std::unique_ptr<XmlElem> WriteXmlV7() override;

    // Project documents and the older programs' files (ClimateArchive.cpp)
    // The base part, then the location by value ("Dummy climate" without one). Loading matches
    // the stored location with the climate list of the archive's context; the element keeps its
    // stored name unless the location was renamed or replaced on the way. While an older
    // program's file is imported: LegacyLoad.
    void Serialize(CArchive& ar) override;
    // The older programs' climate element: its name, and the list's location named as its
    // location record, when there is one; the comment tells which.
    void LegacyLoad(CArchive& ar);

private:
    // Climate.cpp
    void TakeLocation(CNewClimate* newLocation);
    void TakeLocationAndName(CNewClimate* newLocation);
    void TakeFirstLocation();
    CNewClimate* FindLocation(std::string_view name) const;
    void AttachList(CAppContext* context);
    // ClimateRuns.cpp
    CNewClimate* ActiveLocation() const;
    // ClimateArchive.cpp
    CClimateList& ListFor(CArchive& ar);

    // Stored field (by value, in project documents)
    CNewClimate* location = nullptr; // the chosen location; an entry of the list

    // Run state
    CNewClimate* overrideLocation = nullptr; // "Oslo" of the current year run; an entry of the list
    int overrideActive = 0;                  // 1 while a year run uses overrideLocation

    // Links (not owned)
    CClimateList* climateList = nullptr;
};

// Registers the reader of the project XML's "climate" element: the document's climate element
// reads it.
void RegisterClimateXmlReader(CElementXmlReaders& readers);
