// import/IFCProperties.cpp: resolving units, quantities and property sets.
#include "import/IFCProperties.h"

#include "import/IFCRelation.h"
#include "import/IfcModel.h"

void CIFCUnitAssignment::Resolve(CIfcModel& model) {
    for (const auto& number : GetReferenceList(1)) {
        if (auto* unit = model.Resolved<CIFCSIUnit>(IfcKeyword::SIUnit, number)) {
            units.push_back(unit);
        }
    }
}

// Later quantities of a kind overwrite earlier ones.
void CIFCElementQuantity::Resolve(CIfcModel& model) {
    for (const auto& number : GetReferenceList(6)) {
        if (const CIFCObject* quantity = model.Find(IfcKeyword::QuantityLength, number)) {
            length = quantity->GetFloat(4) * model.lengthUnit;
        } else if (const CIFCObject* quantity = model.Find(IfcKeyword::QuantityArea, number)) {
            area = quantity->GetFloat(4);
        } else if (const CIFCObject* quantity = model.Find(IfcKeyword::QuantityVolume, number)) {
            volume = quantity->GetFloat(4);
        }
    }
}

// The first single value of its list whose name holds "IsExternal" decides.
void CIFCPropertySet::Resolve(CIfcModel& model) {
    for (const auto& number : GetReferenceList(5)) {
        const CIFCObject* value = model.Find(IfcKeyword::PropertySingleValue, number);
        if (value != nullptr && value->GetParam(1).find("IsExternal") != std::string::npos) {
            external = value->GetParam(3).find(".F.") != std::string::npos ? 0 : 1;
            return;
        }
    }
}

CIFCElementQuantity* ResolveIfcQuantities(CIfcModel& model, const CIFCObject& object) {
    for (const CIFCRelation* relation : model.Relations(IfcKeyword::RelDefinesByProperties, object.GetNumber())) {
        const auto& definition = relation->GetRelating();
        if (auto* quantities = model.Resolved<CIFCElementQuantity>(IfcKeyword::ElementQuantity, definition)) {
            return quantities;
        }
    }
    return nullptr;
}
