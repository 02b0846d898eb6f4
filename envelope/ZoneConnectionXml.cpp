// envelope/ZoneConnectionXml.cpp: the zone connection in project XML (one element per pair) and in the
// version-7 export, and its readers.
#include "envelope/ZoneConnection.h"

#include "envelope/ItemChoice.h"
#include "model/ElementDocument.h"
#include "model/ElementItems.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/Project.h"
#include "model/TakeXmlItem.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "model/Zone.h"
#include "platform/Numbers.h"
#include "reference/AccLayer.h"
#include "reference/WindowType.h"
#include "xml/XmlElem.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kCopyTwinCommentNote =
    "<Importmelding: Kommentaren til den andre siden (comment2) hører ikke til en kopi i et tiltak: %s>";

// The words of the types, and the lists a read type selects: the reader takes the
// intermediate-floor constructions of type 6 for ceilings and floors alike.
struct CTypeWord {
    std::string_view word;
    int layerKind;
    int constructionType;
};
constexpr std::array<CTypeWord, 4> kTypeWords{{
    {"vegg", 0, 2},
    {"vindu", 0, 2},
    {"himling", 1, 6},
    {"gulv", 2, 6},
}};

// What the reader accepts. Heat capacities go up to the 200 Wh/(m²K) the page takes, so that
// every project the program writes reads back.
constexpr float kMaxHeatCapacity = 200.0f;  // [Wh/(m²K)]
constexpr float kMaxPercent = 100.0f;
constexpr float kMaxInfiltration = 100000.0f; // [m³/h]
constexpr float kMaxTransfer = 1000000.0f;    // [m³/h]
constexpr float kMaxHour = 24.0f;
constexpr float kMaxWindowU = 20.0f; // [W/(m²K)]

void WriteXmlPeriod(XmlElem& element, std::string_view start, std::string_view end,
                    const CDaySchedule& schedule) {
    float on = 0.0f;
    float off = 0.0f;
    GetXmlSchedulePeriod(schedule, on, off);
    WriteXmlFloat(element, start, on, "%.2f");
    WriteXmlFloat(element, end, off, "%.2f");
}

// Both hours present: the schedule of that period. 0 after a bad hour.
int ReadXmlPeriod(CXmlReadContext& context, const XmlElem& element, std::string_view start,
                  std::string_view end, CDaySchedule& schedule) {
    float on = -1.0f;
    float off = -1.0f;
    if (ReadXmlFloat(context, element, start, on, 0.0f, kMaxHour, XmlUnit::None) == kXmlBadValue ||
        ReadXmlFloat(context, element, end, off, 0.0f, kMaxHour, XmlUnit::None) == kXmlBadValue) {
        return 0;
    }
    if (on >= 0.0f && off >= 0.0f) {
        FillXmlSchedule(schedule, on, off);
    }
    return 1;
}

// 0 after a bad value: the reader has shown its message.
int ReadNumber(CXmlReadContext& context, const XmlElem& element, std::string_view name, float& value,
               float maximum) {
    return ReadXmlFloat(context, element, name, value, 0.0f, maximum, XmlUnit::None) == kXmlBadValue ? 0 : 1;
}

int ReadConnection(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CZoneConnection::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

} // namespace

// The pair stands once in the file, under the zone written first; every export clears the flags
// it sets. A measure's copies stand each for itself, and a side whose twin waits in a deleted zone
// would not read back.
std::unique_ptr<XmlElem> CZoneConnection::WriteXml() {
    return WriteOnce(&CZoneConnection::MakeXml);
}

std::unique_ptr<XmlElem> CZoneConnection::MakeXml() {
    return CConstrPage::WriteXml();
}

std::unique_ptr<XmlElem> CZoneConnection::WriteXmlV7() {
    return WriteOnce(&CZoneConnection::MakeXmlV7);
}

std::unique_ptr<XmlElem> CZoneConnection::WriteOnce(std::unique_ptr<XmlElem> (CZoneConnection::*write)()) {
    if (FacesDeletedZone()) {
        return nullptr;
    }
    if (IsMeasureCopy()) {
        return (this->*write)();
    }
    if (writtenFlag != 0) {
        writtenFlag = 0;
        return nullptr;
    }
    std::unique_ptr<XmlElem> element = (this->*write)();
    if (twin != nullptr) {
        twin->writtenFlag = 1;
    }
    return element;
}

void CZoneConnection::AddKindXmlAttributes(XmlElem& element) {
    WriteXmlString(element, "type", kTypeWords[static_cast<std::size_t>(type)].word);
    WriteXmlString(element, "facing", FacingKey());
    AddTwinComment(element);
    WriteXmlFloat(element, "opening_area", opening.area, "%.2f");
    WriteXmlFloat(element, "opening_height", opening.height, "%.2f");
    WriteXmlString(element, "always_open", opening.alwaysOpen != 0 ? "true" : "false");
    WriteXmlFloat(element, "percent_open", opening.percentOpen, "%.1f");
    WriteXmlPeriod(element, "start_opening", "end_opening", opening.schedule);
    WriteXmlFloat(element, "infiltration", transfer.infiltration, "%.1f");
    if (transfer.overflow != 0) {
        WriteXmlString(element, "airflow_direction", transfer.direction != 0 ? "ut" : "inn");
        AddTransferFlows(element);
    }
    if (type == kWindow) {
        CConstructionData data;
        GetConstructionData(data);
        WriteXmlFloat(element, "window_uvalue", data.uValue, "%.2f");
        WriteXmlString(element, "window_type", ChoiceXmlText(data.ownConstruction, windowType));
        return;
    }
    AddTwinLayerAttributes(element);
}

// The pair stands once in the file: the other side's comment goes with it, so that each side's
// comment reads back on its own side. A measure's copies stand each for itself.
void CZoneConnection::AddTwinComment(XmlElem& element) const {
    if (twin != nullptr && !IsMeasureCopy() && !twin->GetComment().empty()) {
        WriteXmlString(element, "comment2", twin->GetComment());
    }
}

void CZoneConnection::AddTransferFlows(XmlElem& element) const {
    WriteXmlFloat(element, "ventilation_operating_hours", transfer.operatingHours, "%.1f");
    WriteXmlFloat(element, "ventilation_non_operating_hours", transfer.nonOperatingHours, "%.1f");
    WriteXmlFloat(element, "ventilation_off_days", transfer.offDays, "%.1f");
    WriteXmlPeriod(element, "start_ventilation", "end_ventilation", transfer.schedule);
}

void CZoneConnection::AddTwinLayerAttributes(XmlElem& element) const {
    const CLayerSide other = GetTwinLayerSide();
    WriteXmlFloat(element, "thermal_cap2", other.heatCapacity, "%.1f");
    WriteXmlString(element, "internal_layer2", ChoiceXmlText(other.ownLayer, other.layer));
}

std::unique_ptr<XmlElem> CZoneConnection::MakeXmlV7() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXmlV7();
    AddXmlAttributes(*element);
    XmlElem& e = *element;
    WriteXmlString(e, "type", kTypeWords[static_cast<std::size_t>(type)].word);
    WriteXmlString(e, "facing", FacingKey());
    WriteXmlBool(e, "opening", opening.area > 0.0f ? 1 : 0);
    WriteXmlFloat(e, "opening_area", opening.area, "%.2f");
    WriteXmlFloat(e, "opening_height", opening.height, "%.2f");
    WriteXmlBool(e, "always_open", opening.alwaysOpen);
    WriteXmlFloat(e, "percent_open", opening.percentOpen, "%.1f");
    WriteXmlPeriod(e, "start_opening", "end_opening", opening.schedule);
    WriteXmlFloat(e, "infiltration", transfer.infiltration, "%.1f");
    WriteXmlBool(e, "overflow", transfer.overflow);
    WriteXmlString(e, "airflow_direction", transfer.direction != 0 ? "ut" : "inn");
    AddTransferFlows(e);
    AddTwinLayerAttributes(e);
    return element;
}

std::string CZoneConnection::FacingKey() const {
    return connectedZone != nullptr ? connectedZone->GetKey() : facing;
}

int CZoneConnection::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    if (ReadXmlType(element, context) == 0) {
        return 0;
    }
    const int read = CConstrPage::ReadXml(element, context);
    return read != 0 ? ReadXmlValues(element, context) : 0;
}

int CZoneConnection::ReadXmlType(const XmlElem& element, CXmlReadContext& context) {
    const std::string word = ReadXmlLowerString(element, "type");
    const auto found = std::find_if(kTypeWords.begin(), kTypeWords.end(),
                                    [&word](const CTypeWord& entry) { return entry.word == word; });
    if (found == kTypeWords.end()) {
        context.ShowMessage("Feil ved lesing av xml-fil: Ukjent sonekoblingstype (må være 'vegg', 'vindu', "
                            "'himling' eller 'gulv')");
        return 0;
    }
    type = static_cast<int>(found - kTypeWords.begin());
    if (type != kWindow) {
        SetKinds(found->layerKind, found->constructionType);
    }
    KeepPendingLayerInTwinList(GetAppContext());
    return 1;
}

int CZoneConnection::ReadXmlValues(const XmlElem& element, CXmlReadContext& context) {
    if (ReadNumber(context, element, "thermal_cap2", pendingLayer.heatCapacity, kMaxHeatCapacity) == 0) {
        return 0;
    }
    facing = ReadXmlString(element, "facing");
    twinComment = ReadXmlComment(element, "comment2");
    opening.alwaysOpen = ReadXmlLowerString(element, "always_open") == "true" ? 1 : 0;
    const bool bad =
        ReadNumber(context, element, "opening_area", opening.area, kOpeningAreaRange.maximum) == 0 ||
        ReadNumber(context, element, "opening_height", opening.height, kOpeningHeightRange.maximum) == 0 ||
        ReadNumber(context, element, "percent_open", opening.percentOpen, kMaxPercent) == 0 ||
        ReadXmlPeriod(context, element, "start_opening", "end_opening", opening.schedule) == 0 ||
        ReadNumber(context, element, "infiltration", transfer.infiltration, kMaxInfiltration) == 0 ||
        ReadXmlTransfer(element, context) == 0 || (type == kWindow && ReadXmlWindow(element, context) == 0);
    if (bad) {
        return 0;
    }
    ReadXmlTwinLayer(element, context.itemNotes);
    // After the layer, whose import note of the other side joins its comment.
    NoteTwinCommentOfCopy();
    return 1;
}

int CZoneConnection::ReadXmlTransfer(const XmlElem& element, CXmlReadContext& context) {
    const std::string direction = ReadXmlLowerString(element, "airflow_direction");
    if (direction == "inn" || direction == "ut") {
        transfer.overflow = 1;
        transfer.direction = direction == "ut" ? 1 : 0;
    }
    const bool read =
        ReadNumber(context, element, "ventilation_operating_hours", transfer.operatingHours, kMaxTransfer) !=
            0 &&
        ReadNumber(context, element, "ventilation_non_operating_hours", transfer.nonOperatingHours,
                   kMaxTransfer) != 0 &&
        ReadNumber(context, element, "ventilation_off_days", transfer.offDays, kMaxTransfer) != 0 &&
        ReadXmlPeriod(context, element, "start_ventilation", "end_ventilation", transfer.schedule) != 0;
    return read ? 1 : 0;
}

// A window type the database does not know keeps the current one, with a note.
int CZoneConnection::ReadXmlWindow(const XmlElem& element, CXmlReadContext& context) {
    CConstructionData data;
    GetConstructionData(data);
    if (ReadNumber(context, element, "window_uvalue", data.uValue, kMaxWindowU) == 0) {
        return 0;
    }
    const std::string name = ReadXmlString(element, "window_type");
    UseWindowType(
        TakeXmlItem(GetAppContext(), kWindowTypeList, name, windowType, context.itemNotes.Of(*this)));
    data.ownConstruction = IsOwnValueXml(name) ? 1 : 0;
    SetConstructionData(data);
    return 1;
}

// The type has put the twin's layer in its list already: what the file names replaces it only by
// an item of that list. A measure's copy holds the layer itself and takes its note; a side hands
// the note to its twin with the twin's comment.
void CZoneConnection::ReadXmlTwinLayer(const XmlElem& element, CXmlItemNotes& notes) {
    const std::string name = ReadXmlString(element, "internal_layer2");
    CItemNotes twinNotes;
    CItemNotes& noted = IsMeasureCopy() ? notes.Of(*this) : twinNotes;
    UsePendingLayer(TakeXmlItem(GetAppContext(), LayerTypeList(TwinLayerKind(GetLayerKind())), name,
                                pendingLayer.layer, noted));
    pendingLayer.ownLayer = IsOwnValueXml(name) ? 1 : 0;
    notes.WriteOtherSide(twinNotes, twinComment, *this);
}

// A measure's copy makes no twin to give the other side's comment to, and its partner copy
// stands for itself with its own comment: the copy keeps the text in a note of its own comment.
void CZoneConnection::NoteTwinCommentOfCopy() {
    if (!IsMeasureCopy() || twinComment.empty()) {
        return;
    }
    const std::string comment = GetComment();
    SetComment(comment + (comment.empty() ? "" : "\r\n") +
               FormatString(kCopyTwinCommentNote, std::exchange(twinComment, {}).c_str()));
}

// The twin comes into being in the zone the file names; a measure's copies are paired by their
// measure. A connection can only face another zone.
int CZoneConnection::FinishXmlRead() {
    if (twin != nullptr || IsMeasureCopy()) {
        return 1;
    }
    CProject* project = FindProject();
    CInputPage* zone = project != nullptr ? project->FindZoneByKey(facing) : nullptr;
    connectedZone = zone != GetParent() ? dynamic_cast<CZone*>(zone) : nullptr;
    if (connectedZone == nullptr) {
        if (GetDocument() != nullptr) {
            GetDocument()->ShowMessage(
                FormatString("Feil ved lesing av xml-fil: Sonekobling til ukjent sone (%s)", facing.c_str()));
        }
        return 0;
    }
    pairingNumber = DrawPairingNumber();
    MakeTwin();
    twin->SetComment(std::exchange(twinComment, {}));
    return 1;
}

void CZoneConnection::RegisterXmlReaders(CElementXmlReaders& readers) {
    readers.Register(ElementType::Zone, "zone_connection", &ReadConnection);
    readers.Register(ElementType::Measure, "zone_connection", &ReadConnection);
}
