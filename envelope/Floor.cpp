// envelope/Floor.cpp: the floor's construction, values in force, database items, copies, validation, global
// change and measures.
#include "envelope/Floor.h"

#include "envelope/ItemChoice.h"
#include "model/ElementDocument.h"
#include "model/ElementItems.h"
#include "model/ElementType.h"
#include "model/ItemUsersUpdate.h"
#include "model/ValidationMessages.h"
#include "reference/EdgeInsulation.h"
#include "reference/GroundCondition.h"
#include "reference/UnheatedZone.h"

namespace {

// Builds, copies, checks and alters a floor while keeping track of the database items its inputs
// point to. Edits go through SetInputs or SetDatabaseItem, which also move the floor between the
// items' user lists; a measure swaps `inputs` directly and keeps the old record for UndoMeasure.
// The edge and unheated-zone values exist twice, typed and in the item, and the `own` flag decides
// which of the two the getters return.
constexpr int kFloorLayer = 2;
constexpr int kFloorConstruction = 5;

// The typed U-value and layer capacity of a floor from the text import.
constexpr float kImportedUValue = 0.18f;       // [W/(m²K)]
constexpr float kImportedHeatCapacity = 60.0f; // [Wh/(m²K)]

// Global changes of constructions of floors on the ground.
constexpr int kFloorSelector = 2;

// Asks a temporary item for its list index, so that the number is kept in the item's class alone.
int EdgeInsulationList() {
    return CEdgeInsulation().GetListIndex();
}

int UnheatedZoneList() {
    return CUnheatedZone().GetListIndex();
}

} // namespace

// Archives find the class by this name, so changing it would cut off files already stored.
const CRuntimeClass CFloor::runtimeClass{"CFloor", 1, &CConstrPage::runtimeClass, &CreateObject<CFloor>};

CFloor::CFloor() : CFloor(nullptr, nullptr) {}

CFloor::CFloor(IElementDocument* document, CInputPage* parent)
    : CConstrPage(document, parent, ElementType::Floor, kFloorLayer, kFloorConstruction) {
    CAppContext* context = GetAppContext();
    UseFirstGround(*this, context, inputs.ground);
    Relink(*this, inputs.edge.item, FirstInList<CEdgeInsulation>(context, EdgeInsulationList()));
    // The typed values start as copies of the item's, so setting `own` at first changes nothing in
    // force. Without an item the defaults of the struct stay.
    if (inputs.edge.item != nullptr) {
        inputs.edge.conductivity = inputs.edge.item->GetConductivity();
        inputs.edge.thickness = inputs.edge.item->GetThickness();
    }
    Relink(*this, inputs.unheated.item, FirstInList<CUnheatedZone>(context, UnheatedZoneList()));
    if (inputs.unheated.item != nullptr) {
        inputs.unheated.factor = inputs.unheated.item->GetHeatLossFactor();
    }
}

CFloor& CFloor::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CFloor>(document, &parent), afterId);
}

// The typed values stay out of force (the flags are clear) until the user makes them his own.
CFloor& CFloor::Create(IElementDocument* document, CInputPage& parent, std::string name, int floorType,
                       float area, float perimeter) {
    auto floor = std::make_unique<CFloor>(document, &parent);
    floor->SetName(std::move(name));
    floor->SetArea(area);
    CConstructionData data;
    // Read, changed and written back whole, so that the items and flags set by the constructor
    // survive.
    floor->GetConstructionData(data);
    data.uValue = kImportedUValue;
    data.heatCapacity = kImportedHeatCapacity;
    floor->SetConstructionData(data);
    CInputs& inputs = floor->inputs;
    // Written without the range check of SetInputs, so the caller has to pass one of the FloorType
    // values.
    inputs.floorType = floorType;
    inputs.perimeter = perimeter;
    // The constructor filled the typed values from the first items; from here they return to the
    // struct's defaults. With a first unheated zone of factor 0.9 the typed factor becomes 0.8
    // again, while GetHeatLossFactor still gives 0.9.
    inputs.ground.heatCapacity = CGroundInputs{}.heatCapacity;
    inputs.ground.conductivity = CGroundInputs{}.conductivity;
    const CEdgeInsulationInputs edge;
    inputs.edge.conductivity = edge.conductivity;
    inputs.edge.thickness = edge.thickness;
    inputs.unheated.factor = CUnheatedZoneInputs{}.factor;
    return parent.AddChild(std::move(floor), -1);
}

// The links are dropped here because, in the base's destructor, a virtual call would no longer
// reach CFloor's overrides such as ListItemLinks.
CFloor::~CFloor() {
    DropItemLinks();
}

CInputPage* CFloor::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    CInputPage* parent = GetCopyParent(newParent, noDefaultParent);
    if (parent == nullptr) {
        return nullptr;
    }
    // A detached copy gets no document but still becomes the last child of its parent.
    CFloor& copy = Create(detached != 0 ? nullptr : GetDocument(), *parent, -1);
    CopyFloorTo(copy);
    return &copy;
}

CInputPage* CFloor::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    CFloor& copy = Create(newDocument, *newParent, afterId);
    CopyFloorTo(copy);
    return &copy;
}

// Takes the inputs in force, a measure's included; the record that `measure` keeps is not copied.
// SetInputs enters the copy in the user lists of its items.
void CFloor::CopyFloorTo(CFloor& copy) const {
    CopyConstructionTo(copy);
    copy.SetInputs(inputs);
}

// A floor type or edge orientation outside its choices is taken as a floor on the ground and a
// vertical edge insulation, the defaults.
void CFloor::SetInputs(const CInputs& record) {
    // Stands before the assignment and lives to the end of the function, so that it spans the
    // change of links; after the assignment the old ones would be gone.
    const CItemUsersUpdate update(*this);
    inputs = record;
    if (inputs.floorType < FloorType::kGround || inputs.floorType > FloorType::kUnheatedZone) {
        inputs.floorType = FloorType::kGround;
    }
    if (inputs.edge.vertical != 0) {
        inputs.edge.vertical = 1;
    }
    if (inputs.edge.present != 0) {
        inputs.edge.present = 1;
    }
}

float CFloor::GetEdgeConductivity() const {
    if (inputs.edge.own != 0) {
        return inputs.edge.conductivity;
    }
    return inputs.edge.item != nullptr ? inputs.edge.item->GetConductivity() : 0.0f;
}

float CFloor::GetEdgeThickness() const {
    if (inputs.edge.own != 0) {
        return inputs.edge.thickness;
    }
    return inputs.edge.item != nullptr ? inputs.edge.item->GetThickness() : 0.0f;
}

float CFloor::GetHeatLossFactor() const {
    if (inputs.unheated.own != 0) {
        return inputs.unheated.factor;
    }
    return inputs.unheated.item != nullptr ? inputs.unheated.item->GetHeatLossFactor() : 0.0f;
}

std::string CFloor::GetGroundConditionName() const {
    return ItemName(inputs.ground.item);
}

std::string CFloor::GetEdgeInsulationName() const {
    return ItemName(inputs.edge.item);
}

std::string CFloor::GetUnheatedZoneName() const {
    return ItemName(inputs.unheated.item);
}

void CFloor::SetDatabaseItem(CDatabaseItem* item) {
    if (auto* ground = dynamic_cast<CGroundCondition*>(item)) {
        UseGround(*this, inputs.ground, ground);
    } else if (auto* edge = dynamic_cast<CEdgeInsulation*>(item)) {
        Relink(*this, inputs.edge.item, edge);
    } else if (auto* unheated = dynamic_cast<CUnheatedZone*>(item)) {
        Relink(*this, inputs.unheated.item, unheated);
    }
    // Runs for the floor's own kinds of item too, since the document must be marked modified in
    // every case.
    CConstrPage::SetDatabaseItem(item);
}

// While a measure is in force the floor is still a user of its own items, which it keeps.
void CFloor::ListItemLinks(CItemLinks& links) {
    CConstrPage::ListItemLinks(links);
    AddInputLinks(inputs, links);
    if (CInputs* own = measure.GetKept()) {
        AddInputLinks(*own, links);
    }
}

// Serves both the record in force and the one kept during a measure. An item pointer added to
// CInputs needs a line here, or the floor's use of it goes unlisted.
void CFloor::AddInputLinks(CInputs& record, CItemLinks& links) {
    links.emplace_back(record.ground.item, GroundList());
    links.emplace_back(record.edge.item, EdgeInsulationList());
    links.emplace_back(record.unheated.item, UnheatedZoneList());
}

// Every value a run divides by is checked, so that no run meets an item that is missing or a
// conductivity of 0.
int CFloor::Validate(CErrorList& errors, int mode) {
    int reported = CConstrPage::Validate(errors, mode);
    // Results are joined with |= so that a failed check does not stop the later ones and the user
    // sees their messages together.
    reported |= ReportIf(GetNameText().empty(), *this, errors, EnvelopeMessage::kNoFloorName, 1);
    if (inputs.floorType == FloorType::kGround) {
        reported |= ValidateGroundFloor(errors);
    }
    if (inputs.floorType == FloorType::kUnheatedZone) {
        reported |= ReportIf(inputs.unheated.own == 0 && inputs.unheated.item == nullptr, *this, errors,
                             EnvelopeMessage::kNoUnheatedZone);
    }
    return reported;
}

int CFloor::ValidateGroundFloor(CErrorList& errors) {
    int reported = ValidateGround(*this, errors, inputs.ground);
    CConstructionData construction;
    GetConstructionData(construction);
    // A floor with neither its own construction nor an item gets no U-value message here, as it
    // has nothing to take one from.
    const bool hasU = construction.ownConstruction != 0 || construction.construction != nullptr;
    reported |= ReportIf(hasU && !(GetUValue() > 0.0f), *this, errors, EnvelopeMessage::kNoUValue);
    if (inputs.edge.present == 0) {
        return reported;
    }
    // Returns early because GetEdgeConductivity gives 0 without an item, which would add a second
    // message for the same cause.
    if (inputs.edge.own == 0 && inputs.edge.item == nullptr) {
        return reported | ReportIf(true, *this, errors, EnvelopeMessage::kNoEdgeInsulation);
    }
    // The negated comparison also catches a conductivity that is not a number, which `<= 0` would
    // let through.
    return reported |
           ReportIf(!(GetEdgeConductivity() > 0.0f), *this, errors, EnvelopeMessage::kEdgeConductivity);
}

// Must pass the same selector as ReplaceValue, so that the count covers the constructions a
// replacement would change.
int CFloor::CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                       float newValue, float oldValue2, float newValue2) {
    return CountConstructionValue(kFloorSelector, kind, selector, oldItem, newItem, oldValue, newValue,
                                  oldValue2, newValue2);
}

int CFloor::ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                         float oldValue, float newValue, float oldValue2, float newValue2) {
    return ReplaceConstructionValue(kFloorSelector, kind, selector, oldItem, newItem, oldValue, newValue,
                                    oldValue2, newValue2);
}

// The item links change without the user lists: the floor stays a user of its own items.
void CFloor::ApplyMeasure(CInputPage& copy) {
    CConstrPage::ApplyMeasure(copy);
    const auto* source = dynamic_cast<const CFloor*>(&copy);
    if (source == nullptr) {
        return;
    }
    // Kept before the assignment, which would otherwise overwrite the only record of the floor's
    // own inputs.
    measure.Keep(inputs);
    inputs = source->inputs;
}

void CFloor::UndoMeasure() {
    CConstrPage::UndoMeasure();
    // Nothing is restored when no record was kept, for example after a measure whose copy was not
    // a floor; the inputs then stay as they are.
    if (const std::optional<CInputs> own = measure.Restore()) {
        inputs = *own;
    }
}
