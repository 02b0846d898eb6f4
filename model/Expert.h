// model/Expert.h: the expert parameters: thirteen values of the thermal model that ordinary users leave
// alone.
#pragma once

#include "platform/Object.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

class CAppContext;
class CTable;
class CUiContext;
class CWnd;
class CXmlReadContext;
class XmlElem;

// The thirteen values, in declaration order.
enum class ExpertValue : std::size_t {
    LightingShare,        // convective share of lighting gains [-]
    EquipmentShare,       // convective share of equipment gains [-]
    PersonShare,          // convective share of persons' gains [-]
    SolarShare,           // convective share of solar gains [-]
    WallCoefficient,      // convective heat-transfer coefficient of walls [W/m²K]
    CeilingCoefficient,   // the same of ceilings [W/m²K]
    FloorCoefficient,     // the same of floors [W/m²K]
    BypassFactor,         // share of the air that passes a cooling coil untouched [-]
    WindowPaneResistance, // inner surface resistance of window panes [m²K/W]
    AccLayerConductance,  // thermal conductance of the heat-storing layer [W/m²K]
    AirVelocity,          // mean velocity of the room air [m/s]
    TurbulenceIntensity,  // turbulence intensity of the room air [%]
    WindowDistance,       // distance from the window for the comfort figures [m]
};
inline constexpr std::size_t kExpertValueCount = 13;

// The expert values a run keeps for its length, copied at its start.
struct CRunExpertValues {
    std::array<float, 4> convectiveShares{}; // lighting, equipment, persons, solar [-]
    std::array<float, 3> heatTransfer{};     // walls, ceilings, floors [W/m²K]
    float bypassFactor = 0;                  // [-]
};

// One set of expert parameters. The program keeps one as the defaults (ProgramExpertValues),
// every document its own copy, stored in the project document and the project XML, edited in
// the expert dialog and copied into every run. Archived only by its records, never with a
// class tag.
//
// Sources: Expert.cpp (values, records, run copy, input table), ExpertXml.cpp (project XML),
// ExpertDlg.cpp (editing in the expert dialog).
class CExpert : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // The built-in defaults.
    CExpert();
    CExpert(const CExpert&) = default;
    CExpert& operator=(const CExpert&) = default;
    friend bool operator==(const CExpert& a, const CExpert& b) { return a.values == b.values; }

    // Values, records, run copy, input table (Expert.cpp)
    float Get(ExpertValue which) const { return values[static_cast<std::size_t>(which)]; }
    void Set(ExpertValue which, float value) { values[static_cast<std::size_t>(which)] = value; }
    // i: 0 lighting, 1 equipment, 2 persons, 3 solar.
    float GetConvectiveShare(int i) const;
    float GetAccLayerConductance() const { return Get(ExpertValue::AccLayerConductance); }
    // i: 0 air velocity, 1 turbulence intensity, 2 distance from the window.
    float GetComfortParameter(int i) const;
    void CopyToRun(CRunExpertValues& run) const;

    // The record of the project document and the expert file: 13 floats, the heat-storing
    // layer's conductance last.
    void Serialize(CArchive& ar) override;
    // Loading only: the 11 floats of the older programs' files; the solar share and the
    // conductance keep their values. Storing writes nothing.
    void SerializeOldFormat(CArchive& ar);

    // "Inndata ekspertverdier" of the input reports.
    std::unique_ptr<CTable> MakeInputTable() const;

    // Project XML (ExpertXml.cpp)
    // The element "expert_val" of the project XML.
    std::unique_ptr<XmlElem> WriteXml() const;
    // The element "global_vars" of the version-7 export.
    std::unique_ptr<XmlElem> WriteGlobalXml() const;
    // Reads the thirteen attributes; an absent one keeps its value. 0 at the first bad value (its
    // message shown; the values read before it are kept), else 1.
    int ReadXml(const XmlElem& element, const CXmlReadContext& context);

    // Editing (ExpertDlg.cpp)
    // Runs the expert dialog on a copy: after OK the values are the dialog's and the result 1;
    // otherwise 0 and nothing changed. `saveProgramValues` saves the program's expert file.
    int Edit(CUiContext& ui, CAppContext& app, std::function<int()> saveProgramValues,
             CWnd* parentWindow = nullptr);

private:
    std::array<float, kExpertValueCount> values{};
};

// Program-wide state: the program's expert parameters, which every new or loaded document
// starts from (the context's CExpert, the built-in defaults until the expert file is read).
CExpert& ProgramExpertValues(CAppContext& context);
