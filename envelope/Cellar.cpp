// envelope/Cellar.cpp: the cellar's construction, values in force, database items, copies, validation,
// global change and measures.
#include "envelope/Cellar.h"

#include "envelope/ItemChoice.h"
#include "model/ElementDocument.h"
#include "model/ElementItems.h"
#include "model/ElementType.h"
#include "model/ItemUsersUpdate.h"
#include "model/ValidationMessages.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/GroundCondition.h"

namespace {

// The floor's two types go to the base class, which holds the floor; the wall's two choose the
// lists its items come from.
constexpr int kFloorLayer = 2;
constexpr int kFloorConstruction = 5;
constexpr int kWallLayer = 0;
constexpr int kCellarWallConstruction = 1;
constexpr float kDefaultArea = 60.0f; // [m²]

// Global changes of constructions of floors on the ground.
constexpr int kFloorSelector = 2;

// Tells whether there is a source for a U value, an own construction or a linked one; the value
// itself may still be zero, which Validate checks separately.
bool HasUValue(const CConstructionData& record) {
    return record.ownConstruction != 0 || record.construction != nullptr;
}

} // namespace

const CRuntimeClass CCellar::runtimeClass{"CCellar", 1, &CConstrPage::runtimeClass, &CreateObject<CCellar>};

CCellar::CCellar() : CCellar(nullptr, nullptr) {}

// The base class is given the floor's types, while the ground and the wall, which belong to this
// class, get their first items here.
CCellar::CCellar(IElementDocument* document, CInputPage* parent)
    : CConstrPage(document, parent, ElementType::Cellar, kFloorLayer, kFloorConstruction) {
    SetArea(kDefaultArea);
    CAppContext* context = GetAppContext();
    UseFirstGround(*this, context, inputs.ground);
    CConstructionData& wall = inputs.wall;
    Relink(*this, wall.construction,
           FirstInList<CConstruction>(context, ConstructionTypeList(kCellarWallConstruction)));
    // The wall's stored values start as those of the linked items. Without an item the stored
    // value keeps its initial state, and Validate reports the missing one.
    if (wall.construction != nullptr) {
        wall.uValue = wall.construction->GetUValue();
    }
    Relink(*this, wall.layer, FirstInList<CAccLayer>(context, LayerTypeList(kWallLayer)));
    if (wall.layer != nullptr) {
        wall.heatCapacity = wall.layer->GetHeatCapacity();
    }
}

// The parent takes ownership of the new cellar; the returned reference is only for filling it in.
CCellar& CCellar::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CCellar>(document, &parent), afterId);
}

// Done in this body because `inputs` and the kept inputs are still alive here; in the base class's
// destructor they are gone, and a virtual call no longer reaches CCellar.
CCellar::~CCellar() {
    DropItemLinks();
}

// GetCopyParent decides where the copy goes, and without a parent nothing is made. A detached copy
// has a parent but no document, so code that uses GetDocument() must allow for null.
CInputPage* CCellar::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    CInputPage* parent = GetCopyParent(newParent, noDefaultParent);
    if (parent == nullptr) {
        return nullptr;
    }
    CCellar& copy = Create(detached != 0 ? nullptr : GetDocument(), *parent, -1);
    CopyCellarTo(copy);
    return &copy;
}

// Unlike Clone, this looks for no other parent: null in gives null out.
CInputPage* CCellar::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    CCellar& copy = Create(newDocument, *newParent, afterId);
    CopyCellarTo(copy);
    return &copy;
}

// Replaces the first items that the copy's constructor linked. Only the inputs in force are
// copied, not those kept by a measure, so a copy made under a measure has the measure's inputs as
// its own.
void CCellar::CopyCellarTo(CCellar& copy) const {
    CopyConstructionTo(copy);
    copy.SetInputs(inputs);
}

void CCellar::SetInputs(const CInputs& record) {
    // Must stand before the assignment: it is constructed while the old links are in place and
    // destroyed once the new ones are.
    const CItemUsersUpdate update(*this);
    inputs = record;
}

float CCellar::GetWallUValue() const {
    return UValueInForce(inputs.wall);
}

float CCellar::GetWallHeatCapacity() const {
    return HeatCapacityInForce(inputs.wall);
}

float CCellar::GetWallArea() const {
    return inputs.wallLength * inputs.wallHeight;
}

std::string CCellar::GetWallConstructionName() const {
    return ItemName(inputs.wall.construction);
}

std::string CCellar::GetWallLayerName() const {
    return ItemName(inputs.wall.layer);
}

std::string CCellar::GetGroundConditionName() const {
    return ItemName(inputs.ground.item);
}

// Adds the wall to the base class's total as heat capacity per area times area: a wall 10 long and
// 2.5 high with a heat capacity of 4 adds 4 * 25 = 100.
float CCellar::GetTotalHeatCapacity() const {
    return CConstrPage::GetTotalHeatCapacity() + GetWallHeatCapacity() * GetWallArea();
}

// The item's class and type choose the link it replaces. A layer of type 0 goes to the wall, one
// of type 2 fails all three tests and goes to the base class, as does a construction of type 5. A
// null item also ends there, since each cast gives null.
void CCellar::SetDatabaseItem(CDatabaseItem* item) {
    auto* layer = dynamic_cast<CAccLayer*>(item);
    auto* construction = dynamic_cast<CConstruction*>(item);
    if (layer != nullptr && layer->GetLayerType() != kFloorLayer) {
        Relink(*this, inputs.wall.layer, layer);
    } else if (construction != nullptr && construction->GetConstructionType() != kFloorConstruction) {
        Relink(*this, inputs.wall.construction, construction);
    } else if (auto* ground = dynamic_cast<CGroundCondition*>(item)) {
        UseGround(*this, inputs.ground, ground);
    } else {
        CConstrPage::SetDatabaseItem(item);
        return;
    }
    // Reached only when the wall or the ground changed; the base class's branch has returned. A
    // detached copy has no document to mark.
    if (GetDocument() != nullptr) {
        GetDocument()->SetModifiedFlag();
    }
}

// While a measure is in force the cellar is still a user of its own items, which it keeps.
void CCellar::ListItemLinks(CItemLinks& links) {
    CConstrPage::ListItemLinks(links);
    AddInputLinks(inputs, links);
    // Null when no measure has put inputs aside. Under a measure the list holds three links in
    // force and three kept ones, besides the base class's.
    if (CInputs* own = measure.GetKept()) {
        AddInputLinks(*own, links);
    }
}

void CCellar::AddInputLinks(CInputs& record, CItemLinks& links) {
    links.emplace_back(record.ground.item, GroundList());
    links.emplace_back(record.wall.construction, ConstructionTypeList(kCellarWallConstruction));
    links.emplace_back(record.wall.layer, LayerTypeList(kWallLayer));
}

// Every value the basement's coefficients divide by is checked, so that no run meets a missing
// item or a division by zero.
int CCellar::Validate(CErrorList& errors, int mode) {
    // The results are combined with |= and not returned early, so one call reports every problem
    // found.
    int reported = CConstrPage::Validate(errors, mode);
    reported |= ReportIf(GetNameText().empty(), *this, errors, EnvelopeMessage::kNoCellarName, 1);
    const CConstructionData& wall = inputs.wall;
    reported |= ReportIf(!HasUValue(wall), *this, errors, EnvelopeMessage::kNoConstruction);
    reported |=
        ReportIf(wall.ownLayer == 0 && wall.layer == nullptr, *this, errors, EnvelopeMessage::kNoLayer);
    reported |= ValidateGround(*this, errors, inputs.ground);
    // Written as a negated comparison so that a NaN is reported too, as well as zero and negative
    // lengths.
    reported |= ReportIf(!(inputs.wallLength > 0.0f), *this, errors, EnvelopeMessage::kNoWallLength);
    CConstructionData floor;
    GetConstructionData(floor);
    // A U value is tested only where it has a source. A wall without a construction gets
    // kNoConstruction alone, while an own construction with U value 0 gets kNoUValue, once even if
    // the floor fails as well.
    const bool floorU = HasUValue(floor) && !(GetUValue() > 0.0f);
    const bool wallU = HasUValue(wall) && !(GetWallUValue() > 0.0f);
    reported |= ReportIf(floorU || wallU, *this, errors, EnvelopeMessage::kNoUValue);
    return reported;
}

// Must pass the same selector as ReplaceValue, or the number counted would not match what is
// replaced.
int CCellar::CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                        float oldValue, float newValue, float oldValue2, float newValue2) {
    return CountConstructionValue(kFloorSelector, kind, selector, oldItem, newItem, oldValue, newValue,
                                  oldValue2, newValue2);
}

int CCellar::ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                          float oldValue, float newValue, float oldValue2, float newValue2) {
    return ReplaceConstructionValue(kFloorSelector, kind, selector, oldItem, newItem, oldValue, newValue,
                                    oldValue2, newValue2);
}

// The item links change without the user lists: the cellar stays a user of its own items.
void CCellar::ApplyMeasure(CInputPage& copy) {
    CConstrPage::ApplyMeasure(copy);
    // A copy of another class leaves the cellar's inputs alone, though the base class has already
    // handled it by then.
    const auto* source = dynamic_cast<const CCellar*>(&copy);
    if (source == nullptr) {
        return;
    }
    // Put aside before the next line overwrites them; in the other order UndoMeasure would bring
    // back the measure's inputs.
    measure.Keep(inputs);
    inputs = source->inputs;
}

void CCellar::UndoMeasure() {
    CConstrPage::UndoMeasure();
    // Empty when nothing was kept, and then the inputs stay as they are. A plain assignment, not
    // SetInputs, mirrors ApplyMeasure, which left the user lists untouched.
    if (const std::optional<CInputs> own = measure.Restore()) {
        inputs = *own;
    }
}
