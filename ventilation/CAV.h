// ventilation/CAV.h: constant-air-volume ventilation of a zone: balanced, extract-only or natural.
#pragma once

#include "ventilation/CavValues.h"
#include "ventilation/Ventilation.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class CElementMakers;
class CElementXmlReaders;
class CMultilineTable;
class CProject;
class CXmlReadContext;
class XmlElem;

// The constant-air-volume ventilation element (type code 10), a child of a zone. Its flows are
// per floor area and its coil capacities per floor area; the zone's floor area makes totals of
// them. In a run it books its supply and extract air, fan power and heat, heat recovery with frost
// protection and moisture recovery, heating and cooling coils and night cooling in the zone's
// sums of each quarter hour, and offers its extract-air heat pump's capacity.
//
// Owns nothing beyond the element base. Points to (not owned): its zone, the parent.
//
// Sources: CAV.cpp (construction, defaults, queries), CAVArchive.cpp (project document layouts,
// older programs' record), CAVReports.cpp (heat-loss coefficients).
class CCAV : public CVentilation {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction, defaults, queries (CAV.cpp)
    // Dynamic creation: no document, no parent, the defaults of an element without a document.
    CCAV();
    // With the standard values of the project of `document` when it has one; the parent is only
    // recorded (Create makes the element a child).
    CCAV(IElementDocument* document, CInputPage* parent);
    // A new element put after the child of `parent` whose subtree holds `afterId` (-1: at the end).
    static CCAV& Create(IElementDocument* document, CInputPage& parent, int afterId);
    const CCavValues& GetValues() const { return values; }
    // Takes `newValues` with the type, months and fan positions clamped to their ranges.
    void SetValues(const CCavValues& newValues);
    int HasExtractHeatPump() const override;
    int HasSupplyAirInMonth(int month) const override;
    int IsOperatingInMonth(int month) const override;
    // 1 when `month` (0–11) lies in the operating months; the last month is the first without.
    int IsOperatingMonth(int month) const;
    void AddCoilCapacities(float& heating, float& cooling) const override;
    // Leaves the capacities as they are for a floor area that is not above 0.
    void DivideCoilCapacities(float floorArea) override;
    // The run's mean flows once a day has been accumulated, else the inputs [m³/h].
    void AddAirFlows(std::span<float, 6> sums) const override;
    float GetMaxAirFlowPerArea() const override;
    // The maker for clipboard text.
    static void RegisterMaker(CElementMakers& makers);

    // Project document (CAVArchive.cpp)
    void Serialize(CArchive& ar) override;
    // The older programs' record, when `ar` is loading.
    void LoadLegacy(CArchive& ar);

    // Heat-loss coefficients (CAVReports.cpp)
    float GetMeanHeatLossCoefficient(float recoveryFactor) const override;
    float GetMeanHeatLossCoefficientAt(float efficiency) const override;

private:
    // CAV.cpp
    void TakeProjectDefaults(const CProject& project);
    // The project above the element, or the document's.
    CProject* FindProject() const;
    // CAVArchive.cpp
    void StoreLayout(CArchive& ar);
    void LoadLayout(CArchive& ar);
    // Both directions: the groups before the marker, the heat pump, the night cooling with the
    // SFP in operating time, the reduced flows with the SFP outside it.
    void SerializeCommonGroups(CArchive& ar);
    void SerializeHeatPumpGroup(CArchive& ar);
    void SerializeNightCoolingAndSfp(CArchive& ar);
    void SerializeReducedGroup(CArchive& ar);
    // The groups that follow the contamination risk and holiday flag of `marker`.
    void LoadMarkedGroups(CArchive& ar, int marker);
    // Throws when a stored type, month or fan position lies out of its range.
    void CheckLoadedChoices() const;
    // CAVReports.cpp
    // The mean flow of the year [m³/h].
    float GetMeanAirFlowOfYear() const;

    // Stored fields
    CCavValues values;
};
