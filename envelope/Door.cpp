// envelope/Door.cpp: the door's construction, copies, inputs, door type, validation, run start and measures.
#include "envelope/Door.h"

#include "model/ElementDocument.h"
#include "model/ElementItems.h"
#include "model/ElementType.h"
#include "model/ItemUsersUpdate.h"
#include "model/ValidationMessages.h"
#include "model/Zone.h"
#include "reference/DoorType.h"

namespace {

// Keeps a facade door's area and U-value, the latter typed or taken from a linked door type, and
// adds its conductance to the zone when a run starts. Both ways of copying go through Create and
// then CopyDoorTo. Ordinary changes of the link go through Relink or under a CItemUsersUpdate, so
// that the door type's user list follows, while a measure swaps the whole record without touching
// that list.
constexpr int kDoorTypeList = 10;

} // namespace

const CRuntimeClass CDoor::runtimeClass{"CDoor", 1, &CInputPage::runtimeClass, &CreateObject<CDoor>};

CDoor::CDoor() : CDoor(nullptr, nullptr) {}

CDoor::CDoor(IElementDocument* document, CInputPage* parent)
    : CInputPage(document, parent, ElementType::Door) {
    UseDoorType(FirstInList<CDoorType>(GetAppContext(), kDoorTypeList));
    if (data.doorType != nullptr) {
        // The typed value starts out equal to the type's, so that switching to an own U-value does
        // not jump to the record's default of 1.2.
        data.uValue = data.doorType->GetUValue();
    }
}

CDoor& CDoor::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CDoor>(document, &parent), afterId);
}

CDoor& CDoor::Create(IElementDocument* document, CInputPage& parent, std::string name, float area) {
    auto door = std::make_unique<CDoor>(document, &parent);
    door->SetName(std::move(name));
    door->area = area;
    return parent.AddChild(std::move(door), -1);
}

CDoor::~CDoor() {
    // Without this the door type's user list would keep pointing to a destroyed door.
    DropItemLinks();
}

CInputPage* CDoor::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    CInputPage* parent = GetCopyParent(newParent, noDefaultParent);
    if (parent == nullptr) {
        return nullptr;
    }
    // A detached copy gets no document but is still made a child of the parent.
    CDoor& copy = Create(detached != 0 ? nullptr : GetDocument(), *parent, -1);
    CopyDoorTo(copy);
    return &copy;
}

CInputPage* CDoor::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    CDoor& copy = Create(newDocument, *newParent, afterId);
    CopyDoorTo(copy);
    return &copy;
}

void CDoor::CopyDoorTo(CDoor& copy) const {
    CopyNameAndComment(copy);
    // Takes the values in force, so a door copied during a measure gets the measure's area and
    // data, not the kept ones.
    copy.area = area;
    copy.SetDoorData(data);
}

CAppContext* CDoor::GetAppContext() const {
    return GetDocument() != nullptr ? GetDocument()->GetAppContext() : nullptr;
}

void CDoor::UseDoorType(CDoorType* item) {
    Relink(*this, data.doorType, item);
}

float CDoor::GetUValue() const {
    if (data.ownUValue != 0) {
        return data.uValue;
    }
    return data.doorType != nullptr ? data.doorType->GetUValue() : 0.0f;
}

std::string CDoor::GetDoorTypeName() const {
    return data.doorType != nullptr ? data.doorType->GetName() : std::string();
}

void CDoor::SetDoorData(const CDoorData& record) {
    // Must be alive around the assignment, which may change the door type; its scope lets the user
    // lists be brought in line with the new link.
    const CItemUsersUpdate update(*this);
    data = record;
}

void CDoor::SetDatabaseItem(CDatabaseItem* item) {
    // An item of another sort leaves the link alone. The ownUValue flag is not changed either, so
    // a typed U-value stays in force after a new door type is set.
    if (auto* doorType = dynamic_cast<CDoorType*>(item)) {
        UseDoorType(doorType);
    }
    if (GetDocument() != nullptr) {
        GetDocument()->SetModifiedFlag();
    }
}

// While a measure is in force the door is still a user of its own door type, which it keeps.
void CDoor::ListItemLinks(CItemLinks& links) {
    links.emplace_back(data.doorType, kDoorTypeList);
    if (CMeasureValues* own = measure.GetKept()) {
        links.emplace_back(own->data.doorType, kDoorTypeList);
    }
}

int CDoor::Validate(CErrorList& errors, int) {
    int reported = ReportIf(GetNameText().empty(), *this, errors, EnvelopeMessage::kNoDoorName, 1);
    // A typed U-value makes the door type optional. The results are joined with |= so that a
    // missing name does not keep this check from running.
    reported |= ReportIf(data.ownUValue == 0 && data.doorType == nullptr, *this, errors,
                         EnvelopeMessage::kNoDoorType);
    return reported;
}

void CDoor::InitSummerRun(IZoneRun&) {
    InitZone();
}

void CDoor::InitWinterRun(IZoneRun&) {
    InitZone();
}

void CDoor::InitYearRun(IZoneRun&, int) {
    InitZone();
}

// The zone is the parent of the door's facade.
void CDoor::InitZone() {
    CInputPage* wall = GetParent();
    // A door whose grandparent is not a zone adds nothing to the run.
    auto* zone = dynamic_cast<CZone*>(wall != nullptr ? wall->GetParent() : nullptr);
    if (zone == nullptr) {
        return;
    }
    // A door of 2.5 m² with U 1.2 adds 3.0 W/K.
    zone->GetNetwork().doorConductance += area * GetUValue();
    zone->GetRunSums().facadeArea += area;
}

// The door-type link changes without the user list: the door stays a user of its own type.
void CDoor::ApplyMeasure(CInputPage& copy) {
    CInputPage::ApplyMeasure(copy);
    const auto* source = dynamic_cast<const CDoor*>(&copy);
    if (source == nullptr) {
        return;
    }
    // The door's own values must be kept before the next two lines overwrite them.
    measure.Keep({area, data});
    area = source->area;
    data = source->data;
}

void CDoor::UndoMeasure() {
    CInputPage::UndoMeasure();
    // Nothing is changed when no values are kept, as after a copy that was not a door.
    if (const std::optional<CMeasureValues> own = measure.Restore()) {
        area = own->area;
        data = own->data;
    }
}
