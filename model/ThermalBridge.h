// model/ThermalBridge.h: one specified linear thermal bridge of a zone: name, length and psi value.
#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

class CUiContext;
class CWnd;
class CXmlReadContext;
class XmlElem;

// A named junction of a zone's envelope with its length and linear thermal transmittance. Not
// an element of the tree: the zone owns its bridges in a list of its own and stores them with
// their class tags inside its archive.
//
// Sources: ThermalBridge.cpp (values, archive, project XML), ThermalBridgeDlg.cpp (editing).
class CThermalBridge : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // An empty name, 10 m and 0.1 W/(m·K).
    CThermalBridge() = default;
    CThermalBridge(std::string name, float length, float value);
    CThermalBridge(const CThermalBridge&) = default;
    CThermalBridge& operator=(const CThermalBridge&) = default;
    // Same name, length and psi value, exactly.
    bool operator==(const CThermalBridge& other) const {
        return name == other.name && length == other.length && value == other.value;
    }

    const std::string& GetName() const { return name; }
    float GetLength() const { return length; }
    float GetValue() const { return value; }
    // Length × psi value [W/K].
    float GetConductance() const { return length * value; }
    void Set(std::string newName, float newLength, float newValue);

    // Runs the thermal-bridge dialog on the three values: after OK they are the dialog's and the
    // result 1; otherwise 0 and nothing changed (ThermalBridgeDlg.cpp).
    int Edit(CUiContext& ui, CWnd* parentWindow = nullptr);

    // Name, length, psi value.
    void Serialize(CArchive& ar) override;

    // "thermal_bridge" with "name", "length" and "value". Project XML writes the psi value with
    // the three decimals the bridge dialog takes; the version-7 export keeps two.
    std::unique_ptr<XmlElem> WriteXml() const;
    std::unique_ptr<XmlElem> WriteXmlV7() const;
    // 1 read; 0 after a bad number (the message shown; values read before it stay). Absent
    // numbers keep their value, an absent name gives an empty one.
    int ReadXml(const XmlElem& element, const CXmlReadContext& context);

private:
    std::unique_ptr<XmlElem> WriteXmlWith(const char* valueFormat) const;

    // Stored fields
    std::string name;
    float length = 10.0f; // [m]
    float value = 0.1f;   // linear thermal transmittance psi [W/(m·K)]
};
