// envelope/ZoneConnectionStorage.cpp: the zone connection in the project document, the older programs'
// record and clipboard text, and its maker.
#include "envelope/ZoneConnection.h"

#include "model/ElementItems.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/OlderProgramImport.h"
#include "model/Project.h"
#include "model/TextLineReader.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "reference/AccLayer.h"
#include "reference/DatabaseItemOf.h"
#include "reference/EmbeddedRecords.h"
#include "reference/WindowType.h"

#include <cmath>

namespace {

// Moves a zone connection in and out of three forms: the project archive, the older programs'
// record and the clipboard text. Each reader takes its values in a fixed order, runs KeepInRange
// on them and settles the layer of the other side. Archive loads then leave the connection without
// its twin, while a text read looks up the other zone by name and makes the twin at once. The
// clipboard path starts in the registered maker, which creates the connection that ReadText fills.
float FiniteOrZero(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace

void CZoneConnection::Serialize(CArchive& ar) {
    if (IsLoadingOlderProgramFile(ar)) {
        LoadLegacy(ar);
        return;
    }
    CConstrPage::Serialize(ar);
    // The same call stores and loads, so the order and types of these values are the file format;
    // moving one would shift every value after it.
    SerializeValues(ar, pairingNumber, partnerNumber, type, opening.area, opening.height, opening.percentOpen,
                    transfer.infiltration, transfer.overflow, transfer.direction, transfer.operatingHours,
                    transfer.nonOperatingHours, transfer.offDays, opening.alwaysOpen);
    // The two schedules alternate slot by slot here, unlike the clipboard text, which writes each
    // one whole.
    for (std::size_t i = 0; i < kSlotsPerDay; ++i) {
        SerializeValues(ar, opening.schedule[i], transfer.schedule[i]);
    }
    if (ar.IsStoring()) {
        StoreItem(ar, windowType);
        return;
    }
    UseWindowType(nullptr);
    UseWindowType(ResolveItem<CWindowType>(ar, *this, kWindowTypeList));
    KeepInRange();
    KeepPendingLayerInTwinList(ar.GetContext());
    // The archive holds the pairing numbers but no pointer to the other side, so a loaded
    // connection starts without twin.
    twin = nullptr;
}

// The hours of the two periods become schedules; the records' values become the user's own.
void CZoneConnection::LoadLegacy(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    // Tells whether the record had its own construction; the answer is needed only at the end,
    // once type and window U-value are read.
    const int storedOwnConstruction = CConstrPage::LoadLegacy(ar);
    ar >> pairingNumber >> partnerNumber >> type >> opening.area >> opening.height;
    const float openFrom = ar.ReadFloat();
    const float openTo = ar.ReadFloat();
    ar >> opening.percentOpen >> transfer.infiltration >> transfer.overflow >> transfer.direction >>
        transfer.operatingHours >> transfer.nonOperatingHours >> transfer.offDays;
    const float ventilateFrom = ar.ReadFloat();
    const float ventilateTo = ar.ReadFloat();
    ar >> opening.alwaysOpen;
    // Read and dropped, as are the three floats below, to keep the stream in step with the record.
    ar.ReadString();
    const float windowU = ar.ReadFloat();
    SkipFloats(ar, 3);
    FillSchedule(opening.schedule, openFrom, openTo);
    FillSchedule(transfer.schedule, ventilateFrom, ventilateTo);
    // Has to come before the window test: a type outside the range becomes a wall here and must
    // not receive the window's U-value.
    KeepInRange();
    if (storedOwnConstruction == 0 && type == kWindow) {
        // Fetched first and written back whole, so that only the U-value changes.
        CConstructionData data;
        GetConstructionData(data);
        data.uValue = windowU;
        SetConstructionData(data);
    }
    KeepPendingLayerInTwinList(ar.GetContext());
    twin = nullptr;
}

// Files and clipboard text come from anywhere; a run takes the square root of the opening height
// and would spread a NaN through both zones' balances.
void CZoneConnection::KeepInRange() {
    // type indexes the name tables of the report and the XML, so a value such as 7 would read past
    // their four entries.
    if (type < kWall || type > kFloor) {
        type = kWall;
    }
    transfer.direction = transfer.direction == 0 ? 0 : 1;
    // Replaces only NaN and infinity, with 0; finite values stay as read, negative ones included.
    for (float* value : {&opening.area, &opening.height, &opening.percentOpen, &transfer.infiltration,
                         &transfer.operatingHours, &transfer.nonOperatingHours, &transfer.offDays}) {
        *value = FiniteOrZero(*value);
    }
    // Comes after the loop because a NaN compares false with 0 and would slip through this test
    // alone.
    if (opening.height < 0.0f) {
        opening.height = 0.0f;
    }
}

// Writes one value per line in the order ReadTextValues expects, so the two must change together.
// Floats are rounded on the way: an area of 0.126 is pasted as 0.13.
void CZoneConnection::WriteText(std::string& text) {
    CConstrPage::WriteText(text);
    text += FormatString("%d\n", type);
    for (const int slot : opening.schedule) {
        text += FormatString("%d\n", slot);
    }
    text +=
        FormatString("%d\n%.2f\n%.2f\n%d\n", openingSpare, opening.area, opening.height, opening.alwaysOpen);
    text += FormatString("%.2f\n%.2f\n%d\n%d\n", opening.percentOpen, transfer.infiltration,
                         transfer.overflow, transfer.direction);
    text += FormatString("%.2f\n%.2f\n%.2f\n", transfer.operatingHours, transfer.nonOperatingHours,
                         transfer.offDays);
    for (const int slot : transfer.schedule) {
        text += FormatString("%d\n", slot);
    }
    // The other side's layer travels along, because the pasted connection gets a new twin rather
    // than the copied one's.
    const CLayerSide other = GetTwinLayerSide();
    text += FormatString("%d\n%s\n%s\n", ventilationSpare, GetWindowTypeName().c_str(),
                         GetOtherZoneName().c_str());
    // Without a layer an empty line still goes out, since the reader counts lines.
    text += FormatString("%d\n%s\n%.1f\n", other.ownLayer,
                         other.layer != nullptr ? other.layer->GetName().c_str() : "", other.heatCapacity);
}

bool CZoneConnection::ReadText(std::string_view& text) {
    const bool read = CConstrPage::ReadText(text);
    return read && ReadTextValues(text);
}

// A connection below a measure stays without twin; one that finds no other zone of the name
// stays without, and its reader discards it.
bool CZoneConnection::ReadTextValues(std::string_view& text) {
    // The values go straight into the members and errors are checked once, after the last line. A
    // false return therefore leaves the connection partly filled and not yet held in range.
    CTextLineReader lines(text);
    type = lines.Int();
    for (int& slot : opening.schedule) {
        slot = lines.Int();
    }
    openingSpare = lines.Int();
    opening.area = lines.Float();
    opening.height = lines.Float();
    opening.alwaysOpen = lines.Int();
    opening.percentOpen = lines.Float();
    transfer.infiltration = lines.Float();
    transfer.overflow = lines.Int();
    transfer.direction = lines.Int();
    transfer.operatingHours = lines.Float();
    transfer.nonOperatingHours = lines.Float();
    transfer.offDays = lines.Float();
    for (int& slot : transfer.schedule) {
        slot = lines.Int();
    }
    ventilationSpare = lines.Int();
    const std::string windowName = ValidUtf8(lines.Text());
    const std::string zoneName = ValidUtf8(lines.Text());
    CLayerSide other;
    other.ownLayer = lines.Int() != 0 ? 1 : 0;
    const std::string layerName = ValidUtf8(lines.Text());
    other.heatCapacity = lines.Float();
    // The function gives no page for any child type, as a connection takes no children from the
    // text.
    if (!lines.Ok() || !ReadChildrenText(text, [](int) -> CInputPage* { return nullptr; })) {
        return false;
    }
    KeepInRange();
    UseWindowType(FindInList<CWindowType>(GetAppContext(), kWindowTypeList, windowName));
    // Sought in the list for the twin's kind of layer, which is derived from this side's kind, not
    // in this side's own list.
    other.layer =
        FindInList<CAccLayer>(GetAppContext(), LayerTypeList(TwinLayerKind(GetLayerKind())), layerName);
    // Set before linking, so that the other side's layer is in place when MakeTwin runs.
    SetPendingLayer(other);
    LinkAfterTextRead(zoneName);
    return true;
}

// The first zone of that name in the project's order wins if several share it. The connection's
// own parent is passed over, so pasting into the very zone the text names finds no partner unless
// another zone has the same name.
void CZoneConnection::LinkAfterTextRead(const std::string& zoneName) {
    CProject* project = FindProject();
    if (IsMeasureCopy() || project == nullptr) {
        return;
    }
    std::vector<CInputPage*> zones;
    project->GetZones(zones);
    for (CInputPage* zone : zones) {
        if (zone != GetParent() && zone->GetNameText() == zoneName) {
            connectedZone = dynamic_cast<CZone*>(zone);
            MakeTwin();
            return;
        }
    }
}

// The clipboard text's connection: the defaults and a new pairing number, for ReadText to fill.
void CZoneConnection::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::ZoneConnection, [](CInputPage& parent) -> CInputPage& {
        CZoneConnection& connection = Create(parent.GetDocument(), parent, -1);
        // Drawn here because ReadTextValues reads no pairing number, yet may make the twin before
        // it returns.
        connection.pairingNumber = connection.DrawPairingNumber();
        return connection;
    });
}
