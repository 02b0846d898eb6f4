// envelope/Wall.cpp: the wall's construction, copies, areas, validation, global change and measures.
#include "envelope/Wall.h"

#include "model/ElementType.h"
#include "model/ValidationMessages.h"

namespace {

constexpr int kFacadeLayer = 0;
constexpr int kFacadeConstruction = 0;
constexpr float kDefaultArea = 15.0f; // [m²]

// Global changes of constructions select walls by 0.
constexpr int kWallSelector = 0;

} // namespace

const CRuntimeClass CWall::runtimeClass{"CWall", 1, &CConstrPage::runtimeClass, &CreateObject<CWall>};

// Even a wall made for the archive passes through the constructor below, so it holds the default
// area, a direction of 90° and a clear measure state until its fields are read.
CWall::CWall() : CWall(nullptr, nullptr) {}

CWall::CWall(IElementDocument* document, CInputPage* parent)
    : CConstrPage(document, parent, ElementType::Wall, kFacadeLayer, kFacadeConstruction) {
    SetArea(kDefaultArea);
}

CWall& CWall::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CWall>(document, &parent), afterId);
}

// The values are set while the wall is still held by the unique_ptr; AddChild then takes ownership
// and hands back the reference that is returned.
CWall& CWall::Create(IElementDocument* document, CInputPage& parent, std::string name, float area,
                     float direction) {
    auto wall = std::make_unique<CWall>(document, &parent);
    wall->SetName(std::move(name));
    wall->SetArea(area);
    wall->direction = direction;
    return parent.AddChild(std::move(wall), -1);
}

CInputPage* CWall::Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) {
    return CloneWithChildren(newParent, noDefaultParent, detached, withoutChildren, &CWall::CopyWallTo);
}

CInputPage* CWall::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    return CloneWithChildrenInto(newDocument, newParent, afterId, &CWall::CopyWallTo);
}

// Carries over inputs only. Kept measure values and run results stay behind, so a new stored field
// must be added here or both Clone and CloneInto lose it.
void CWall::CopyWallTo(CWall& copy) const {
    CopyConstructionTo(copy);
    copy.direction = direction;
    copy.horizon = horizon;
}

float CWall::GetNetArea() const {
    return GetAreaLessOpenings();
}

float CWall::GetTotalHeatCapacity() const {
    return GetHeatCapacity() * (GetArea() - GetOpeningsArea());
}

// A wall of 15 m² with 3 m² of openings and a U-value of 0.2 gives 0.2 × 12 = 2.4 W/K.
float CWall::GetUA() const {
    return GetUValue() * GetNetArea();
}

// The answers are joined with |=, so every check runs and reports even after an earlier one has
// failed. Openings exactly as large as the wall pass, which leaves a net area of 0.
int CWall::Validate(CErrorList& errors, int mode) {
    int reported = CConstrPage::Validate(errors, mode);
    reported |= ReportIf(GetNameText().empty(), *this, errors, EnvelopeMessage::kNoWallName, 1);
    reported |= ReportIf(GetOpeningsArea() > GetArea(), *this, errors, EnvelopeMessage::kOpeningsBeyondWall);
    return reported;
}

int CWall::CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                      float newValue, float oldValue2, float newValue2) {
    return CountConstructionValue(kWallSelector, kind, selector, oldItem, newItem, oldValue, newValue,
                                  oldValue2, newValue2);
}

int CWall::ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                        float oldValue, float newValue, float oldValue2, float newValue2) {
    return ReplaceConstructionValue(kWallSelector, kind, selector, oldItem, newItem, oldValue, newValue,
                                    oldValue2, newValue2);
}

// A copy that is not a wall gets the construction part only, and nothing is kept here.
void CWall::ApplyMeasure(CInputPage& copy) {
    CConstrPage::ApplyMeasure(copy);
    const auto* source = dynamic_cast<const CWall*>(&copy);
    if (source == nullptr) {
        return;
    }
    // Must come before the two assignments, or UndoMeasure would bring back the measure's values
    // instead of the wall's own.
    measure.Keep({direction, horizon});
    direction = source->direction;
    horizon = source->horizon;
}

void CWall::UndoMeasure() {
    CConstrPage::UndoMeasure();
    // Without kept values the direction and the horizon stay as they are.
    if (const std::optional<CMeasureValues> own = measure.Restore()) {
        direction = own->direction;
        horizon = own->horizon;
    }
}
