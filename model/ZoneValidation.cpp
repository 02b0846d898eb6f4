// model/ZoneValidation.cpp: the zone's input check: its own inputs, its name among the zones, its children.
#include "model/Zone.h"

#include "model/ElementType.h"
#include "model/Project.h"
#include "model/ValidationMessages.h"
#include "model/ZoneChildren.h"

#include <algorithm>
#include <vector>

namespace {

// Design-day and year runs (0) and the profitability of measures (3) may run a zone that lacks
// heating, ventilation or internal gains; the other runs may not.
int MissingSystemValue(int mode) {
    return mode == 0 || mode == 3 ? 1 : 0;
}

// What the children give the zone.
struct CChildMarks {
    bool buildingBody = false;
    bool ventilation = false;
    bool internalGains = false;
    bool heating = false;
    float heatCapacity = 0.0f; // of the building body [Wh/K]
};

} // namespace

// A zone copy below a measure is checked for its own inputs only; its size is checked too,
// since a measure puts the copy's values into the model zone for a run.
int CZone::Validate(CErrorList& errors, int mode) {
    int reported = ValidateInputs(errors);
    if (GetParent() == nullptr || GetParent()->GetType() != ElementType::Project) {
        return reported;
    }
    reported |= ReportIf(HasLaterNamesake(), *this, errors, ZoneMessage::kDuplicateName);
    return ValidateChildren(errors, mode) | reported;
}

int CZone::ValidateInputs(CErrorList& errors) {
    int reported = ReportIf(GetNameText().empty(), *this, errors, ZoneMessage::kNoName);
    reported |= ReportIf(values.ownFurniture == 0 && furnitureItem == nullptr, *this, errors,
                         ZoneMessage::kNoFurniture);
    reported |= ReportIf(values.ownOperatingDays == 0 && operatingScheme == nullptr, *this, errors,
                         ZoneMessage::kNoOperatingDays);
    reported |= ReportIf(!(values.floorArea > 0.0f), *this, errors, ZoneMessage::kNoFloorArea);
    reported |= ReportIf(!(values.volume > 0.0f), *this, errors, ZoneMessage::kNoVolume);
    return reported;
}

// Of two zones with one name, the first in the tree is reported.
bool CZone::HasLaterNamesake() const {
    const auto* project = dynamic_cast<const CProject*>(GetParent());
    return project != nullptr && project->HasLaterNamesake(*this);
}

int CZone::ValidateChildren(CErrorList& errors, int mode) {
    int reported = 0;
    CChildMarks marks;
    for (const auto& child : GetChildren()) {
        const int type = child->GetType();
        if (child->IsBuildingBody() != 0) {
            marks.buildingBody = true;
            const auto* body = dynamic_cast<const IBuildingBody*>(child.get());
            marks.heatCapacity += body != nullptr ? body->GetTotalHeatCapacity() : 0.0f;
        }
        marks.ventilation |= type == ElementType::Cav || type == ElementType::Vav;
        marks.internalGains |= type == ElementType::IntGain;
        marks.heating |= type == ElementType::Heating;
        reported |= child->Validate(errors, mode) != 0 ? 1 : 0;
    }
    reported |= ReportIf(marks.heatCapacity == 0.0f, *this, errors, ZoneMessage::kNoHeatCapacity);
    reported |= ReportIf(!marks.buildingBody, *this, errors, ZoneMessage::kNoBuildingBody);
    const int value = MissingSystemValue(mode);
    reported |= ReportIf(!marks.heating, *this, errors, ZoneMessage::kNoHeating, value);
    reported |= ReportIf(!marks.ventilation, *this, errors, ZoneMessage::kNoVentilation, value);
    reported |= ReportIf(!marks.internalGains, *this, errors, ZoneMessage::kNoInternalGains, value);
    return reported;
}
