// services/CalcEfficiency.h: a system-efficiency calculator: the factors whose product is one of a carrier's
// heating efficiencies.
#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>
#include <string_view>

struct CCalcDialogLayout;
class CUiContext;
class CWnd;
class CXmlReadContext;
class XmlElem;

// The three factors of a calculator and the description of the system each was picked from.
struct CEfficiencyFactors {
    float production = 0;   // production efficiency; heat pumps and solar collectors above 1 [-]
    float distribution = 0; // [-]
    float emission = 0;     // room or emission efficiency; tap water does not use it [-]
    std::string productionText;
    std::string distributionText;
    std::string emissionText;
};

// The base keeps the factors and their stored forms; the three kinds below differ in their total,
// their XML tag and the dialog Edit opens. An energy-supply carrier owns one of each.
//
// Sources: CalcEfficiency.cpp (totals, copies, archive, XML), CalcEfficiencyDlg.cpp (Edit).
class CCalcEfficiency : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CCalcEfficiency() = default;
    explicit CCalcEfficiency(CEfficiencyFactors factors) : factors(std::move(factors)) {}
    CCalcEfficiency(const CCalcEfficiency&) = default;
    CCalcEfficiency& operator=(const CCalcEfficiency&) = default;

    // Runs the kind's dialog on copies of the factors for `carrier` (0–7); `smallHouse` 1 picks
    // the small houses' values. True after OK, with the factors taken; false after Cancel. The
    // base has no dialog.
    virtual bool Edit(CUiContext& ui, int carrier, int smallHouse, CWnd* parentWindow = nullptr);
    // The system efficiency: production × distribution × emission [-].
    virtual float GetTotal() const;
    // The element name in project XML; empty: the base writes none.
    virtual std::string_view GetXmlTag() const { return {}; }

    const CEfficiencyFactors& GetFactors() const { return factors; }
    // True when any of the three values differs; the texts are not compared.
    bool IsDifferent(const CCalcEfficiency& other) const;
    // The three values and the three texts.
    void CopyValues(const CCalcEfficiency& other) { factors = other.factors; }

    // Three floats, then the three texts; no class tag, inside the carrier's record.
    void Serialize(CArchive& ar) override;
    // The values read with their range check (an absent one stays, a bad one ends the read:
    // false), then the texts, empty when absent.
    bool ReadXml(const CXmlReadContext& context, const XmlElem& element);
    // Null for the base.
    std::unique_ptr<XmlElem> WriteXml() const;

protected:
    // Shows the dialog of `layout` and takes its factors after OK (CalcEfficiencyDlg.cpp).
    bool EditWith(const CCalcDialogLayout& layout, CUiContext& ui, int carrier, int smallHouse,
                  CWnd* parentWindow);

private:
    CEfficiencyFactors factors;
};

// Room heating: dialog 404.
class CCalcEfficiencyRH : public CCalcEfficiency {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    using CCalcEfficiency::CCalcEfficiency;

    bool Edit(CUiContext& ui, int carrier, int smallHouse, CWnd* parentWindow = nullptr) override;
    std::string_view GetXmlTag() const override { return "efficiency_room_heating"; }
};

// Tap-water heating: dialog 1104; its total leaves the third value out.
class CCalcEfficiencyWH : public CCalcEfficiency {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    using CCalcEfficiency::CCalcEfficiency;

    bool Edit(CUiContext& ui, int carrier, int smallHouse, CWnd* parentWindow = nullptr) override;
    // production × distribution [-].
    float GetTotal() const override;
    std::string_view GetXmlTag() const override { return "efficiency_water_heating"; }
};

// Ventilation heating coils: dialog 1105.
class CCalcEfficiencyHC : public CCalcEfficiency {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    using CCalcEfficiency::CCalcEfficiency;

    bool Edit(CUiContext& ui, int carrier, int smallHouse, CWnd* parentWindow = nullptr) override;
    std::string_view GetXmlTag() const override { return "efficiency_heating_coil"; }
};
