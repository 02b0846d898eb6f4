// envelope/ZoneConnection.cpp: the zone connection's construction, its twin and its database items.
#include "envelope/ZoneConnection.h"

#include "model/ElementDocument.h"
#include "model/ElementItems.h"
#include "model/ElementType.h"
#include "model/Project.h"
#include "model/SelectInputView.h"
#include "model/Zone.h"
#include "reference/AccLayer.h"
#include "reference/WindowType.h"

namespace {

constexpr float kDefaultArea = 10.0f;        // [m²]
constexpr float kInsertedOpeningSize = 2.0f; // area [m²] and height [m] of an inserted connection

// Open 06:00-18:00 on operating days.
constexpr int kFirstOpenSlot = 24;
constexpr int kFirstClosedSlot = 72;

// What a type means for the two sides: the twin's type, both layer kinds and the common
// construction type. Ceilings and floors take the intermediate-floor constructions.
struct CTypeSides {
    int twinType;
    int ownLayerKind;
    int twinLayerKind;
    int constructionType;
};
constexpr std::array<CTypeSides, 4> kTypeSides{{
    {CZoneConnection::kWall, 0, 0, 2},
    {CZoneConnection::kWindow, 0, 0, 2},
    {CZoneConnection::kFloor, 1, 2, 3},
    {CZoneConnection::kCeiling, 2, 1, 6},
}};

const CTypeSides& SidesOf(int type) {
    return kTypeSides[static_cast<std::size_t>(type >= 0 && type < 4 ? type : 0)];
}

CDaySchedule DefaultDay() {
    CDaySchedule day{};
    for (int i = kFirstOpenSlot; i < kFirstClosedSlot; ++i) {
        day[static_cast<std::size_t>(i)] = 1;
    }
    return day;
}

ISelectInputView* ViewOf(IElementDocument* document) {
    return document != nullptr && !document->IsClosing() ? document->GetSelectInputView() : nullptr;
}

} // namespace

const CRuntimeClass CZoneConnection::runtimeClass{"CZoneConnection", 1, &CConstrPage::runtimeClass,
                                                  &CreateObject<CZoneConnection>};

CZoneConnection::CZoneConnection() : CZoneConnection(nullptr, nullptr) {}

CZoneConnection::CZoneConnection(IElementDocument* document, CInputPage* parent)
    : CConstrPage(document, parent, ElementType::ZoneConnection, 0, 2) {
    SetArea(kDefaultArea);
    opening.schedule = DefaultDay();
    transfer.schedule = DefaultDay();
    UseWindowType(FirstInList<CWindowType>(GetAppContext(), kWindowTypeList));
    SetPendingLayer(GetLayerSide());
}

// Built in the partner's connected zone; its caller links the partner to it.
CZoneConnection::CZoneConnection(CZoneConnection& partner)
    : CConstrPage(partner.GetDocument(), partner.connectedZone, ElementType::ZoneConnection, 0,
                  partner.GetConstructionType()) {
    SetName(partner.GetNameText());
    pairingNumber = DrawPairingNumber();
    twin = &partner;
    partnerNumber = partner.pairingNumber;
    connectedZone = dynamic_cast<CZone*>(partner.GetParent());
    SetArea(partner.GetArea());
    type = SidesOf(partner.type).twinType;
    SetKinds(SidesOf(type).ownLayerKind, partner.GetConstructionType());
    CConstructionData data;
    partner.GetConstructionData(data);
    const CLayerSide own = partner.pendingLayer;
    data.layer = own.layer;
    data.ownLayer = own.ownLayer;
    data.heatCapacity = own.heatCapacity;
    SetConstructionData(data);
    opening = partner.opening;
    transfer = partner.transfer;
    transfer.direction = 1 - partner.transfer.direction;
    UseWindowType(partner.windowType);
}

CZoneConnection::~CZoneConnection() {
    if (CZoneConnection* other = twin) {
        twin = nullptr;
        other->ForgetTwin(this);
        DestroyTwin(*other);
    }
    DropItemLinks();
}

// A twin whose parent is gone is being destroyed by its owner already (both sides in one list).
void CZoneConnection::DestroyTwin(CZoneConnection& other) {
    CInputPage* holder = other.GetParent();
    if (holder == nullptr) {
        return;
    }
    if (other.IsDeleted() == 0 && holder->IsDeleted() == 0) {
        if (ISelectInputView* view = ViewOf(other.GetDocument())) {
            view->DeleteElement(other);
        }
    }
    holder->RemoveChild(&other);
}

CZoneConnection& CZoneConnection::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CZoneConnection>(document, &parent), afterId);
}

CZoneConnection& CZoneConnection::Insert(IElementDocument* document, CZone& parent, int afterId) {
    CZoneConnection& connection = Create(document, parent, afterId);
    connection.opening.area = kInsertedOpeningSize;
    connection.opening.height = kInsertedOpeningSize;
    if (document != nullptr) {
        connection.pairingNumber = connection.DrawPairingNumber();
        connection.connectedZone = connection.ChooseConnectedZone(parent, nullptr);
        connection.MakeTwin();
    }
    return connection;
}

void CZoneConnection::MakeTwin() {
    if (connectedZone == nullptr) {
        return;
    }
    CZoneConnection& made =
        connectedZone->AddChild(std::unique_ptr<CZoneConnection>(new CZoneConnection(*this)), -1);
    LinkTwin(made);
    partnerNumber = made.pairingNumber;
    if (ISelectInputView* view = ViewOf(GetDocument())) {
        view->InsertElement(made, false);
    }
}

int CZoneConnection::DrawPairingNumber() {
    return GetDocument() != nullptr ? GetDocument()->NewConnectionNumber() : -1;
}

CProject* CZoneConnection::FindProject() const {
    CInputPage* above = GetParent();
    while (above != nullptr && above->GetParent() != nullptr) {
        above = above->GetParent();
    }
    return dynamic_cast<CProject*>(above);
}

CZone* CZoneConnection::ChooseConnectedZone(const CInputPage& parent, CZone* preferred) const {
    CProject* project = FindProject();
    if (project == nullptr) {
        return nullptr;
    }
    std::vector<CInputPage*> zones;
    project->GetZones(zones);
    CZone* first = nullptr;
    for (CInputPage* zone : zones) {
        if (zone == &parent) {
            continue;
        }
        if (zone == preferred) {
            return preferred;
        }
        if (first == nullptr) {
            first = dynamic_cast<CZone*>(zone);
        }
    }
    return first;
}

void CZoneConnection::SetTwin(CZoneConnection& other) {
    LinkTwin(other);
    other.LinkTwin(*this);
}

// The side's other layer was held by its twin, and the side holds it from now on.
void CZoneConnection::ForgetTwin(const CZoneConnection* connection) {
    if (twin == nullptr || twin != connection) {
        return;
    }
    SetPendingLayer(twin->GetLayerSide());
    twin = nullptr;
}

// The twin holds the side's other layer: the pending layer holds nothing while there is a twin,
// so that no item waits there that no page shows.
void CZoneConnection::LinkTwin(CZoneConnection& other) {
    twin = &other;
    SetPendingLayer({});
}

void CZoneConnection::SetType(int newType) {
    type = newType >= 0 && newType < 4 ? newType : kWall;
    const CTypeSides& sides = SidesOf(type);
    SetKinds(sides.ownLayerKind, sides.constructionType);
    if (twin == nullptr) {
        KeepPendingLayerInTwinList(GetAppContext());
        return;
    }
    twin->type = sides.twinType;
    twin->SetKinds(sides.twinLayerKind, sides.constructionType);
}

// The twin that a reader or an import makes later takes the pending layer: it must be an item of
// the twin's list, as SetKinds keeps an own layer.
void CZoneConnection::KeepPendingLayerInTwinList(CAppContext* context) {
    const int list = LayerTypeList(TwinLayerKind(GetLayerKind()));
    if (!IsInList(context, list, pendingLayer.layer)) {
        UsePendingLayer(FirstInList<CAccLayer>(context, list));
    }
}

// A twin is never without a zone nor in this side's own zone: every operation reads the twin's
// zone, and destroying a zone that holds both sides would destroy one from inside the other.
void CZoneConnection::SetConnectedZone(CZone* zone) {
    if (zone == nullptr || zone == connectedZone || zone == GetParent()) {
        return;
    }
    if (twin == nullptr) {
        connectedZone = zone;
        return;
    }
    if (connectedZone == nullptr || connectedZone->GetChildIndex(twin) < 0) {
        return;
    }
    ISelectInputView* view = ViewOf(GetDocument());
    if (view != nullptr) {
        view->DeleteElement(*twin);
    }
    zone->AddChild(connectedZone->RemoveChild(twin), -1);
    connectedZone = zone;
    if (view != nullptr) {
        view->InsertElement(*twin, false);
    }
    if (GetDocument() != nullptr) {
        GetDocument()->SetModifiedFlag();
    }
}

std::string CZoneConnection::GetWindowTypeName() const {
    return windowType != nullptr ? windowType->GetName() : std::string();
}

CZoneConnection::CLayerSide CZoneConnection::GetLayerSide() const {
    CConstructionData data;
    GetConstructionData(data);
    return {data.layer, data.ownLayer, data.heatCapacity};
}

CZoneConnection::CLayerSide CZoneConnection::GetTwinLayerSide() const {
    return twin != nullptr ? twin->GetLayerSide() : pendingLayer;
}

void CZoneConnection::SetTwinLayerSide(const CLayerSide& side) {
    if (twin == nullptr) {
        SetPendingLayer(side);
        return;
    }
    CConstructionData data;
    twin->GetConstructionData(data);
    data.layer = side.layer;
    data.ownLayer = side.ownLayer;
    data.heatCapacity = side.heatCapacity;
    twin->SetConstructionData(data);
}

bool CZoneConnection::IsMeasureCopy() const {
    return GetParent() != nullptr && GetParent()->GetType() == ElementType::Measure;
}

bool CZoneConnection::FacesDeletedZone() const {
    return twin != nullptr && connectedZone != nullptr && connectedZone->IsDeleted() != 0;
}

void CZoneConnection::UseWindowType(CWindowType* item) {
    Relink(*this, windowType, item);
}

void CZoneConnection::UsePendingLayer(CAccLayer* item) {
    Relink(*this, pendingLayer.layer, item);
}

void CZoneConnection::SetPendingLayer(const CLayerSide& side) {
    UsePendingLayer(side.layer);
    pendingLayer.ownLayer = side.ownLayer;
    pendingLayer.heatCapacity = side.heatCapacity;
}

void CZoneConnection::SetDatabaseItem(CDatabaseItem* item) {
    if (auto* glazing = dynamic_cast<CWindowType*>(item)) {
        UseWindowType(glazing);
        if (GetDocument() != nullptr) {
            GetDocument()->SetModifiedFlag();
        }
        return;
    }
    CConstrPage::SetDatabaseItem(item);
}

// Without a twin the own and the pending layer may be items of one list, or one item.
void CZoneConnection::ListItemLinks(CItemLinks& links) {
    CConstrPage::ListItemLinks(links);
    links.emplace_back(windowType, kWindowTypeList);
    links.emplace_back(pendingLayer.layer, LayerTypeList(TwinLayerKind(GetLayerKind())));
}
