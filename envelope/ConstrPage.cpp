// envelope/ConstrPage.cpp: the construction base's inputs, values in force, database items, copies,
// validation, global change and measures.
#include "envelope/ConstrPage.h"

#include "envelope/ItemChoice.h"
#include "envelope/Opening.h"
#include "model/ElementDocument.h"
#include "model/ElementItems.h"
#include "model/ElementType.h"
#include "model/ItemUsersUpdate.h"
#include "model/ValidationMessages.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"

namespace {

// Inner surface resistances [m²K/W]: a floor's heat flows downwards.
constexpr float kFloorSurfaceResistance = 0.13f;
constexpr float kSurfaceResistance = 0.17f;

// Global changes of constructions.
constexpr int kConstructionKind = 1;

} // namespace

const CRuntimeClass CConstrPage::runtimeClass{"CConstrPage", 1, &CInputPage::runtimeClass,
                                              &CreateObject<CConstrPage>};

CConstrPage::CConstrPage() = default;

CConstrPage::CConstrPage(IElementDocument* document, CInputPage* parent, int type, int layerKind,
                         int constructionType)
    : CInputPage(document, parent, type), layerKind(layerKind), constructionType(constructionType),
      surfaceResistance(type == ElementType::Floor ? kFloorSurfaceResistance : kSurfaceResistance) {
    UseLayer(FirstInList<CAccLayer>(GetAppContext(), LayerTypeList(layerKind)));
    UseConstruction(FirstInList<CConstruction>(GetAppContext(), ConstructionTypeList(constructionType)));
}

CConstrPage::~CConstrPage() {
    DropItemLinks();
}

CInputPage* CConstrPage::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    CInputPage* parent = GetCopyParent(newParent, noDefaultParent);
    if (parent == nullptr) {
        return nullptr;
    }
    auto copy = std::make_unique<CConstrPage>(detached != 0 ? nullptr : GetDocument(), parent, GetType(),
                                              layerKind, constructionType);
    CopyConstructionTo(*copy);
    return &parent->AddChild(std::move(copy), -1);
}

void CConstrPage::CopyConstructionTo(CConstrPage& copy) const {
    CopyNameAndComment(copy);
    copy.area = area;
    copy.layerKind = layerKind;
    copy.constructionType = constructionType;
    copy.SetConstructionData(data);
    copy.solarExposed = solarExposed;
    copy.absorption = absorption;
}

CAppContext* CConstrPage::GetAppContext() const {
    return GetDocument() != nullptr ? GetDocument()->GetAppContext() : nullptr;
}

// An item belongs to the list it came from: kept under kinds that name another list, it would
// be stored and reconciled into a list that does not hold it. The new list's first item takes
// its place.
void CConstrPage::SetKinds(int newLayerKind, int newConstructionType) {
    if (LayerTypeList(newLayerKind) != LayerTypeList(layerKind)) {
        UseLayer(FirstInList<CAccLayer>(GetAppContext(), LayerTypeList(newLayerKind)));
    }
    if (ConstructionTypeList(newConstructionType) != ConstructionTypeList(constructionType)) {
        UseConstruction(FirstInList<CConstruction>(GetAppContext(), ConstructionTypeList(newConstructionType)));
    }
    layerKind = newLayerKind;
    constructionType = newConstructionType;
}

void CConstrPage::UseLayer(CAccLayer* item) {
    Relink(*this, data.layer, item);
    TakeLayerValue();
}

void CConstrPage::UseConstruction(CConstruction* item) {
    Relink(*this, data.construction, item);
    TakeConstructionValue();
}

// While the edit is installed, the links that held other items may still point at ones on their
// way out: only the link that took `item` is read.
CInputPage* CConstrPage::RebindDatabaseItem(CDatabaseItem* item) {
    CInputPage* rebound = CInputPage::RebindDatabaseItem(item);
    if (rebound == nullptr) {
        return nullptr;
    }
    if (item == data.construction) {
        TakeConstructionValue();
    }
    if (item == data.layer) {
        TakeLayerValue();
    }
    return rebound;
}

// A stale copy would be written to the files, compared by the list editing's dialogs and be the
// start of a value the user types.
void CConstrPage::TakeConstructionValue() {
    if (data.ownConstruction == 0 && data.construction != nullptr) {
        data.uValue = data.construction->GetUValue();
    }
}

void CConstrPage::TakeLayerValue() {
    if (data.ownLayer == 0 && data.layer != nullptr) {
        data.heatCapacity = data.layer->GetHeatCapacity();
    }
}

void CConstrPage::TakeItemValues() {
    TakeConstructionValue();
    TakeLayerValue();
}

void CConstrPage::SetSolarExposure(int exposed, float coefficient) {
    solarExposed = exposed != 0 ? 1 : 0;
    absorption = coefficient;
}

void CConstrPage::SetConstructionData(const CConstructionData& record) {
    {
        const CItemUsersUpdate update(*this);
        data = record;
    }
    TakeItemValues();
}

float UValueInForce(const CConstructionData& record) {
    if (record.ownConstruction != 0) {
        return record.uValue;
    }
    return record.construction != nullptr ? record.construction->GetUValue() : 0.0f;
}

float HeatCapacityInForce(const CConstructionData& record) {
    if (record.ownLayer != 0) {
        return record.heatCapacity;
    }
    return record.layer != nullptr ? record.layer->GetHeatCapacity() : 0.0f;
}

float CConstrPage::GetUValue() const {
    return UValueInForce(data);
}

float CConstrPage::GetHeatCapacity() const {
    return HeatCapacityInForce(data);
}

std::string CConstrPage::GetConstructionName() const {
    return ItemName(data.construction);
}

std::string CConstrPage::GetLayerName() const {
    return ItemName(data.layer);
}

std::string CConstrPage::GetConstructionLabel() const {
    return ChoiceLabel(data.ownConstruction, data.construction);
}

std::string CConstrPage::GetLayerLabel() const {
    return ChoiceLabel(data.ownLayer, data.layer);
}

float CConstrPage::GetOpeningsArea() const {
    float openings = 0.0f;
    for (const auto& child : GetChildren()) {
        if (const auto* opening = dynamic_cast<const IEnvelopeOpening*>(child.get())) {
            openings += opening->GetOpeningArea();
        }
    }
    return openings;
}

float CConstrPage::GetAreaLessOpenings() const {
    float net = area - GetOpeningsArea();
    const CInputPage* parent = GetParent();
    if (parent != nullptr && parent->GetType() == ElementType::Measure) {
        const auto* model = dynamic_cast<const CConstrPage*>(GetMeasure());
        if (model != nullptr && model->GetType() == GetType()) {
            net -= model->GetOpeningsArea();
        }
    }
    return net;
}

float CConstrPage::GetTotalHeatCapacity() const {
    return GetHeatCapacity() * area;
}

float CConstrPage::GetNetArea() const {
    return area;
}

// The U-value in force, as the list of constructions shows it beside this figure.
float CConstrPage::GetUA() const {
    return GetUValue() * area;
}

void CConstrPage::SetDatabaseItem(CDatabaseItem* item) {
    if (auto* layer = dynamic_cast<CAccLayer*>(item)) {
        UseLayer(layer);
    } else if (auto* construction = dynamic_cast<CConstruction*>(item)) {
        UseConstruction(construction);
    }
    if (GetDocument() != nullptr) {
        GetDocument()->SetModifiedFlag();
    }
}

// While a measure is in force the element is still a user of its own items, which it keeps.
void CConstrPage::ListItemLinks(CItemLinks& links) {
    const int layerList = LayerTypeList(layerKind);
    const int constructionList = ConstructionTypeList(constructionType);
    links.emplace_back(data.layer, layerList);
    links.emplace_back(data.construction, constructionList);
    if (CMeasureValues* own = measure.GetKept()) {
        links.emplace_back(own->data.layer, layerList);
        links.emplace_back(own->data.construction, constructionList);
    }
}

int CConstrPage::Validate(CErrorList& errors, int mode) {
    int reported = ReportIf(data.ownConstruction == 0 && data.construction == nullptr, *this, errors,
                            EnvelopeMessage::kNoConstruction);
    reported |=
        ReportIf(data.ownLayer == 0 && data.layer == nullptr, *this, errors, EnvelopeMessage::kNoLayer);
    for (const auto& child : GetChildren()) {
        reported |= child->Validate(errors, mode) != 0 ? 1 : 0;
    }
    return reported;
}

int CConstrPage::CountConstructionValue(int ownSelector, int kind, int selector, CDatabaseItem* oldItem,
                                        CDatabaseItem* newItem, float oldValue, float newValue,
                                        float oldValue2, float newValue2) {
    const int own =
        kind == kConstructionKind && selector == ownSelector ? CountConstruction(oldItem, oldValue) : 0;
    return own +
           CInputPage::CountValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2, newValue2);
}

int CConstrPage::ReplaceConstructionValue(int ownSelector, int kind, int selector, CDatabaseItem* oldItem,
                                          CDatabaseItem* newItem, float oldValue, float newValue,
                                          float oldValue2, float newValue2) {
    const int own = kind == kConstructionKind && selector == ownSelector
                        ? ReplaceConstruction(oldItem, newItem, oldValue, newValue)
                        : 0;
    return own + CInputPage::ReplaceValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2,
                                          newValue2);
}

// A U-value taken from an item is the item's: only a typed one is changed by its value, as a
// window's typed values are.
int CConstrPage::CountConstruction(const CDatabaseItem* oldItem, float oldValue) const {
    if (oldItem != nullptr) {
        return data.construction != nullptr && data.construction->GetName() == oldItem->GetName() ? 1 : 0;
    }
    return data.ownConstruction != 0 && data.uValue == oldValue ? 1 : 0;
}

// A new item that is no construction replaces nothing.
int CConstrPage::ReplaceConstruction(const CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                                     float newValue) {
    if (CountConstruction(oldItem, oldValue) == 0) {
        return 0;
    }
    if (oldItem == nullptr) {
        data.uValue = newValue;
        return 1;
    }
    auto* construction = dynamic_cast<CConstruction*>(newItem);
    if (construction == nullptr) {
        return 0;
    }
    UseConstruction(construction);
    return 1;
}

CConstrPage::CMeasureValues CConstrPage::GetMeasureValues() const {
    return {area, data, solarExposed, absorption};
}

// The item links change without the user lists: the element stays a user of its own items. Values
// kept while a measure was in force may be older than their items'.
void CConstrPage::TakeMeasureValues(const CMeasureValues& values) {
    area = values.area;
    data = values.data;
    solarExposed = values.solarExposed;
    absorption = values.absorption;
    TakeItemValues();
}

void CConstrPage::ApplyMeasure(CInputPage& copy) {
    CInputPage::ApplyMeasure(copy);
    const auto* source = dynamic_cast<const CConstrPage*>(&copy);
    if (source == nullptr) {
        return;
    }
    measure.Keep(GetMeasureValues());
    TakeMeasureValues(source->GetMeasureValues());
}

void CConstrPage::UndoMeasure() {
    CInputPage::UndoMeasure();
    if (const std::optional<CMeasureValues> own = measure.Restore()) {
        TakeMeasureValues(*own);
    }
}
