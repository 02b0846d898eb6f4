// envelope/Roof.cpp: the roof's construction, copies, areas, validation, global change and measures.
#include "envelope/Roof.h"

#include "model/ElementType.h"
#include "model/ValidationMessages.h"

namespace {

constexpr int kCeilingLayer = 1;
constexpr int kRoofConstruction = 4;

// Global changes of constructions select roofs by 1.
constexpr int kRoofSelector = 1;

} // namespace

const CRuntimeClass CRoof::runtimeClass{"CRoof", 1, &CConstrPage::runtimeClass, &CreateObject<CRoof>};

CRoof::CRoof() : CRoof(nullptr, nullptr) {}

CRoof::CRoof(IElementDocument* document, CInputPage* parent)
    : CConstrPage(document, parent, ElementType::Roof, kCeilingLayer, kRoofConstruction) {}

CRoof& CRoof::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CRoof>(document, &parent), afterId);
}

// Sets the values while the roof is still held by the unique pointer, because the move into
// AddChild gives that pointer up. Direction and tilt are stored as passed, without the range
// checks the XML reader makes.
CRoof& CRoof::Create(IElementDocument* document, CInputPage& parent, std::string name, float area,
                     float direction, float tilt) {
    auto roof = std::make_unique<CRoof>(document, &parent);
    roof->SetName(std::move(name));
    roof->SetArea(area);
    roof->direction = direction;
    roof->inclination = tilt;
    return parent.AddChild(std::move(roof), -1);
}

// The base builds the copy and its children; CopyRoofTo supplies the roof's own part, here and in
// CloneInto, so both kinds of copy carry the same fields.
CInputPage* CRoof::Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) {
    return CloneWithChildren(newParent, noDefaultParent, detached, withoutChildren, &CRoof::CopyRoofTo);
}

CInputPage* CRoof::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    return CloneWithChildrenInto(newDocument, newParent, afterId, &CRoof::CopyRoofTo);
}

// Leaves out the kept measure values and the run state. A new stored field has to be added here,
// or copies silently fall back to its default.
void CRoof::CopyRoofTo(CRoof& copy) const {
    CopyConstructionTo(copy);
    copy.direction = direction;
    copy.inclination = inclination;
    copy.sky = sky;
}

float CRoof::GetNetArea() const {
    return GetAreaLessOpenings();
}

float CRoof::GetTotalHeatCapacity() const {
    return GetHeatCapacity() * (GetArea() - GetOpeningsArea());
}

// Uses the net area, so the skylights' own losses are not in it: U 0.2 on 50 m² with 5 m² of
// openings gives 0.2 × 45 = 9 W/K.
float CRoof::GetUA() const {
    return GetUValue() * GetNetArea();
}

int CRoof::Validate(CErrorList& errors, int mode) {
    // The results are joined with |=, which does not short-circuit, so one call reports every
    // problem.
    int reported = CConstrPage::Validate(errors, mode);
    reported |= ReportIf(GetNameText().empty(), *this, errors, EnvelopeMessage::kNoRoofName, 1);
    // Openings exactly as large as the roof pass, which leaves a net area of 0.
    reported |= ReportIf(GetArea() < GetOpeningsArea(), *this, errors, EnvelopeMessage::kWindowsBeyondRoof);
    return reported;
}

// Passes the same selector as ReplaceValue; the two must agree, or the count would not describe
// what a replacement changes.
int CRoof::CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                      float newValue, float oldValue2, float newValue2) {
    return CountConstructionValue(kRoofSelector, kind, selector, oldItem, newItem, oldValue, newValue,
                                  oldValue2, newValue2);
}

int CRoof::ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                        float oldValue, float newValue, float oldValue2, float newValue2) {
    return ReplaceConstructionValue(kRoofSelector, kind, selector, oldItem, newItem, oldValue, newValue,
                                    oldValue2, newValue2);
}

void CRoof::ApplyMeasure(CInputPage& copy) {
    CConstrPage::ApplyMeasure(copy);
    const auto* source = dynamic_cast<const CRoof*>(&copy);
    // A copy that is not a roof changes only what the base took from it; direction, tilt and sky
    // stay, and none of them is kept for undoing.
    if (source == nullptr) {
        return;
    }
    // Must come before the assignments below, which overwrite the values to be restored. The order
    // follows CMeasureValues: direction and inclination are both floats, so swapping them would
    // still compile.
    measure.Keep({direction, inclination, sky});
    direction = source->direction;
    inclination = source->inclination;
    sky = source->sky;
}

void CRoof::UndoMeasure() {
    CConstrPage::UndoMeasure();
    // Empty when there is nothing to restore, and then the roof's own fields are left alone.
    if (const std::optional<CMeasureValues> own = measure.Restore()) {
        direction = own->direction;
        inclination = own->inclination;
        sky = own->sky;
    }
}
