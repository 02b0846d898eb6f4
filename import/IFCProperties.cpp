// import/IFCProperties.cpp: resolving units, quantities and property sets.
#include "import/IFCProperties.h"

#include "import/IFCRelation.h"
#include "import/IfcModel.h"

// Turns the references in units, quantity sets and property sets into links and values that need
// no further lookup. References that do not lead to the expected kind of entity are skipped.
// Lengths are multiplied by the model's lengthUnit at the moment their set is resolved, so that
// factor must be set before then. ResolveIfcQuantities collects an object's sets, and
// CIfcQuantitySets::Find then picks a value from them by name. The collected sets are pointers
// into the model, which must outlive them.
void CIFCUnitAssignment::Resolve(CIfcModel& model) {
    for (const auto& number : GetReferenceList(1)) {
        if (auto* unit = model.Resolved<CIFCSIUnit>(IfcKeyword::SIUnit, number)) {
            units.push_back(unit);
        }
    }
}

void CIFCElementQuantity::Resolve(CIfcModel& model) {
    for (const auto& number : GetReferenceList(6)) {
        if (const CIFCObject* quantity = model.Find(IfcKeyword::QuantityLength, number)) {
            // Scaled here once: a written 2400 with a lengthUnit of 0.001 is stored as 2.4.
            quantities.push_back(
                {IfcQuantityKind::Length, quantity->GetText(1), quantity->GetFloat(4) * model.lengthUnit});
        } else if (const CIFCObject* quantity = model.Find(IfcKeyword::QuantityArea, number)) {
            quantities.push_back({IfcQuantityKind::Area, quantity->GetText(1), quantity->GetFloat(4)});
        } else if (const CIFCObject* quantity = model.Find(IfcKeyword::QuantityVolume, number)) {
            quantities.push_back({IfcQuantityKind::Volume, quantity->GetText(1), quantity->GetFloat(4)});
        }
    }
}

bool CIFCElementQuantity::IsStandard() const {
    const std::string name = GetText(3);
    return name == "BaseQuantities" || (name.starts_with("Qto_") && name.ends_with("BaseQuantities"));
}

std::optional<float> CIFCElementQuantity::Find(IfcQuantityKind kind, std::string_view name) const {
    for (const CQuantity& quantity : quantities) {
        if (quantity.kind == kind && quantity.name == name) {
            // The first match decides. If it is 0 or negative the search of this set ends with
            // nothing, even when a later quantity has the same name, and the caller goes on to its
            // next set.
            return quantity.value > 0.0f ? std::optional<float>(quantity.value) : std::nullopt;
        }
    }
    return std::nullopt;
}

// Of two sets of one standing that give a name, the later one counts.
std::optional<float> CIfcQuantitySets::Find(IfcQuantityKind kind, std::span<const std::string_view> names) const {
    // The order of names outranks the standing of the set. With the names A and B, a program's own
    // set that gives A wins over a standard set that gives only B.
    for (const std::string_view name : names) {
        for (const bool standard : {true, false}) {
            for (auto set = sets.rbegin(); set != sets.rend(); ++set) {
                if ((*set)->IsStandard() != standard) {
                    continue;
                }
                if (const std::optional<float> value = (*set)->Find(kind, name)) {
                    return value;
                }
            }
        }
    }
    return std::nullopt;
}

// The first single value of its list whose name holds "IsExternal" decides.
void CIFCPropertySet::Resolve(CIfcModel& model) {
    for (const auto& number : GetReferenceList(5)) {
        const CIFCObject* value = model.Find(IfcKeyword::PropertySingleValue, number);
        if (value == nullptr || value->GetParam(1).find("IsExternal") == std::string::npos) {
            continue;
        }
        const std::string nominal = value->GetParam(3);
        // Searched for rather than compared, because the split item still carries its type name
        // and closing parenthesis, as in "IFCBOOLEAN.F.)".
        if (nominal.find(".F.") != std::string::npos) {
            external = false;
        } else if (nominal.find(".T.") != std::string::npos) {
            external = true;
        }
        // Returns even when neither mark was found, so `external` stays empty and later values are
        // not asked.
        return;
    }
}

CIfcQuantitySets ResolveIfcQuantities(CIfcModel& model, const CIFCObject& object) {
    CIfcQuantitySets sets;
    for (const CIFCRelation* relation : model.Relations(IfcKeyword::RelDefinesByProperties, object.GetNumber())) {
        const auto& definition = relation->GetRelating();
        // A relation may lead to another kind of definition, which gives null here and is passed
        // over. Sets are added in relation order, which the choice of the later set in Find
        // depends on.
        if (const auto* set = model.Resolved<CIFCElementQuantity>(IfcKeyword::ElementQuantity, definition)) {
            sets.Add(*set);
        }
    }
    return sets;
}
