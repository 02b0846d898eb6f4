// import/IFCProperties.h: units, quantities and property sets of an IFC model.
#pragma once

#include "import/IFCObject.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CIFCSIUnit : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
};

class CIFCUnitAssignment : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    const std::vector<CIFCSIUnit*>& GetUnits() const { return units; }

private:
    std::vector<CIFCSIUnit*> units; // links: owned by the model
};

// What a quantity measures.
enum class IfcQuantityKind { Length, Area, Volume };

// One quantity set of an element, a space or a storey: its quantities by name. Lengths are in
// metres, areas and volumes as written.
class CIFCElementQuantity : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;

    // Whether it is a base-quantity set of the standard ("Qto_...BaseQuantities", or
    // "BaseQuantities" in the older schema), not one a program adds of its own.
    bool IsStandard() const;
    // The first quantity of `kind` named `name` when it is above 0.
    std::optional<float> Find(IfcQuantityKind kind, std::string_view name) const;

private:
    struct CQuantity {
        IfcQuantityKind kind;
        std::string name;
        float value;
    };
    std::vector<CQuantity> quantities;
};

// The quantity sets of one object, in the order of its relations. A quantity is chosen by name,
// never by its place: the standard's base quantities first, a program's own set only for the
// names the standard's sets lack; of two sets of one standing the later one.
class CIfcQuantitySets {
public:
    void Add(const CIFCElementQuantity& set) { sets.push_back(&set); }
    bool IsEmpty() const { return sets.empty(); }
    // The quantity of `kind` by the first of `names` that a set gives, the standard's sets
    // asked before the others for each name; nothing when none gives one above 0.
    std::optional<float> Find(IfcQuantityKind kind, std::span<const std::string_view> names) const;

private:
    std::vector<const CIFCElementQuantity*> sets; // links: owned by the model
};

class CIFCPropertySet : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // What its "IsExternal" value says; nothing when it has none, or one that is neither ".T."
    // nor ".F.".
    std::optional<bool> GetExternal() const { return external; }

private:
    std::optional<bool> external;
};

// Every element quantity the IFCRELDEFINESBYPROPERTIES relating `object` define, resolved.
CIfcQuantitySets ResolveIfcQuantities(CIfcModel& model, const CIFCObject& object);
