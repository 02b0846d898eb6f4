// envelope/Wall.cpp: the wall's construction, copies, areas, validation, global change and measures.
#include "envelope/Wall.h"

#include "envelope/Opening.h"
#include "model/ChildIteration.h"
#include "model/ElementType.h"
#include "model/ValidationMessages.h"

#include <vector>

namespace {

constexpr int kFacadeLayer = 0;
constexpr int kFacadeConstruction = 0;
constexpr float kDefaultArea = 15.0f; // [m²]

// Global changes of constructions (kind 1) of walls (selector 0).
constexpr int kConstructionKind = 1;
constexpr int kWallSelector = 0;

bool IsWallChange(int kind, int selector) {
    return kind == kConstructionKind && selector == kWallSelector;
}

} // namespace

const CRuntimeClass CWall::runtimeClass{"CWall", 1, &CConstrPage::runtimeClass, &CreateObject<CWall>};

CWall::CWall() : CWall(nullptr, nullptr) {}

CWall::CWall(IElementDocument* document, CInputPage* parent)
    : CConstrPage(document, parent, ElementType::Wall, kFacadeLayer, kFacadeConstruction) {
    SetArea(kDefaultArea);
}

CWall& CWall::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CWall>(document, &parent), afterId);
}

CInputPage* CWall::Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) {
    CInputPage* parent = GetCopyParent(newParent, noDefaultParent);
    if (parent == nullptr) {
        return nullptr;
    }
    const std::vector<CInputPage*> sources = SnapshotOf(GetChildren());
    CWall& copy = Create(detached != 0 ? nullptr : GetDocument(), *parent, -1);
    CopyWallTo(copy);
    if (withoutChildren == 0) {
        CloneChildrenReversed(sources, copy, detached);
    }
    return &copy;
}

CInputPage* CWall::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    const std::vector<CInputPage*> sources = SnapshotOf(GetChildren());
    CWall& copy = Create(newDocument, *newParent, afterId);
    CopyWallTo(copy);
    CloneChildrenIntoReversed(sources, newDocument, copy);
    return &copy;
}

void CWall::CopyWallTo(CWall& copy) const {
    CopyConstructionTo(copy);
    copy.direction = direction;
    copy.horizon = horizon;
}

float CWall::GetOpeningsArea() const {
    float openings = 0.0f;
    for (const auto& child : GetChildren()) {
        if (const auto* opening = dynamic_cast<const IEnvelopeOpening*>(child.get())) {
            openings += opening->GetOpeningArea();
        }
    }
    return openings;
}

float CWall::GetNetArea() const {
    float net = GetArea() - GetOpeningsArea();
    const CInputPage* parent = GetParent();
    if (parent != nullptr && parent->GetType() == ElementType::Measure) {
        if (const auto* model = dynamic_cast<const CWall*>(GetMeasure())) {
            net -= model->GetOpeningsArea();
        }
    }
    return net;
}

float CWall::GetTotalHeatCapacity() const {
    return GetHeatCapacity() * (GetArea() - GetOpeningsArea());
}

float CWall::GetUA() const {
    return GetUValue() * GetNetArea();
}

int CWall::Validate(CErrorList& errors, int mode) {
    int reported = CConstrPage::Validate(errors, mode);
    reported |= ReportIf(GetNameText().empty(), *this, errors, EnvelopeMessage::kNoWallName, 1);
    reported |= ReportIf(GetOpeningsArea() > GetArea(), *this, errors, EnvelopeMessage::kOpeningsBeyondWall);
    return reported;
}

int CWall::CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                      float newValue, float oldValue2, float newValue2) {
    const int own = IsWallChange(kind, selector) ? CountConstruction(oldItem, oldValue) : 0;
    return own + CConstrPage::CountValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2,
                                         newValue2);
}

int CWall::ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                        float oldValue, float newValue, float oldValue2, float newValue2) {
    const int own =
        IsWallChange(kind, selector) ? ReplaceConstruction(oldItem, newItem, oldValue, newValue) : 0;
    return own + CConstrPage::ReplaceValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2,
                                           newValue2);
}

void CWall::ApplyMeasure(CInputPage& copy) {
    CConstrPage::ApplyMeasure(copy);
    const auto* source = dynamic_cast<const CWall*>(&copy);
    if (source == nullptr) {
        return;
    }
    measure.Keep({direction, horizon});
    direction = source->direction;
    horizon = source->horizon;
}

void CWall::UndoMeasure() {
    CConstrPage::UndoMeasure();
    if (const std::optional<CMeasureValues> own = measure.Restore()) {
        direction = own->direction;
        horizon = own->horizon;
    }
}
