// envelope/WindowStorage.cpp: the window in the project document, and the older programs' window and
// glazed-door records.
#include "envelope/Window.h"

#include "model/ElementItems.h"
#include "model/OlderProgramImport.h"
#include "platform/Archive.h"
#include "reference/ConstShading.h"
#include "reference/DatabaseItemOf.h"
#include "reference/EmbeddedRecords.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"

#include <array>
#include <cstdint>

namespace {

// Written after the frame width; the layout before it stored the frame flag in its place and
// had no flag for the window type.
constexpr std::int32_t kLayoutMarker = 128;

constexpr const char* kMergedShadingNote =
    "\r\n<Importmelding: Solskjermingsfaktor for vindusrute er slått sammen med kunstig solskjerming.>\r\n";
constexpr const char* kNightUValueNote = "\r\n<Importmelding: Annen U-verdi på natten støttes ikke i TERVAK>";
constexpr const char* kWinterShadingNote =
    "\r\n<Importmelding: Annen solskjerming i vintermåneder støttes ikke i TERVAK>";
constexpr const char* kGlazedDoorNote =
    "\r\n<Importmelding: Ytterdører med glassinnslag behandles som vinduer i TERVAK>";

// One of the older record's two descriptions of glazing and shading; the record says which it uses.
struct CLegacyGlazing {
    float uValue = 0;      // [W/(m²K)]
    float glazedShare = 0; // [-]
    float solarFactor = 0; // of the pane [-]
    float drawnFactor = 0; // of the shading drawn [-]
    float openFactor = 0;  // of the shading withdrawn [-]
};

// What the window takes of the older programs' record, after name, id and children.
struct CLegacyWindowRecord {
    std::int32_t number = 0;
    float height = 0; // [m]
    float width = 0;  // [m]
    CLegacyGlazing a;
    CLegacyGlazing b;
    std::int32_t glazingFromA = 0; // nonzero: pane values A, else B
    std::int32_t shadingFromA = 0; // nonzero: shading factors A, else B
    std::int32_t automatic = 0;
    float threshold = 0; // [W/m²]
    CWindowProjections projections;
    std::int32_t nightUValue = 0;
    std::int32_t winterShading = 0;
};

void SkipInts(CArchive& ar, int count) {
    for (int i = 0; i < count; ++i) {
        ar.ReadInt();
    }
}

CLegacyWindowRecord ReadLegacyRecord(CArchive& ar) {
    CLegacyWindowRecord r;
    ar >> r.number >> r.height >> r.width >> r.a.uValue >> r.a.glazedShare;
    SkipFloats(ar, 1);
    ar >> r.a.solarFactor >> r.a.drawnFactor >> r.a.openFactor;
    SkipFloats(ar, 2);
    ar >> r.glazingFromA >> r.shadingFromA;
    SkipInts(ar, 1);
    ar >> r.automatic >> r.threshold;
    r.projections = CWindow::ReadLegacyProjections(ar);
    ar >> r.nightUValue;
    SkipFloats(ar, 3);
    ar >> r.winterShading;
    SkipInts(ar, 4);
    SkipFloats(ar, 4);
    ar.ReadString();
    ar >> r.b.uValue >> r.b.glazedShare >> r.b.solarFactor;
    SkipFloats(ar, 1);
    ar.ReadString();
    ar >> r.b.drawnFactor >> r.b.openFactor;
    SkipFloats(ar, 2);
    SkipInts(ar, 1);
    ar.ReadString();
    SkipFloats(ar, 4);
    SkipInts(ar, 1);
    return r;
}

} // namespace

void CWindow::Serialize(CArchive& ar) {
    if (IsLoadingOlderProgramFile(ar)) {
        LoadLegacy(ar);
        return;
    }
    CInputPage::Serialize(ar);
    CWindowSize& s = inputs.size;
    CWindowGlazing& g = inputs.glazing;
    CWindowShading& h = inputs.shading;
    CWindowProjections& p = inputs.projections;
    SerializeValues(ar, s.number, s.height, s.width, s.frameFactor, s.frameWidthGiven, s.frameWidth);
    if (ar.IsStoring()) {
        ar << kLayoutMarker;
        SerializeValues(ar, g.ownWindowType, g.ownFrame);
    } else if (const std::int32_t marker = ar.ReadInt(); marker == kLayoutMarker) {
        SerializeValues(ar, g.ownWindowType, g.ownFrame);
    } else {
        g.ownWindowType = 0;
        g.ownFrame = marker;
    }
    SerializeValues(ar, g.uValueFrame, g.thermalBridgeFrame, g.uValuePane, h.constFactor, h.variable,
                    h.ownConstShading, h.ownVarShading, h.activeFactor, h.inactiveFactor, h.automatic,
                    g.totalUValueGiven, g.uValue, h.autoFlux);
    SerializeValues(ar, p.overhang, p.firstFin, p.secondFin, p.depthOverhang, p.distanceOverhang,
                    p.depthExtensionRight, p.distanceExtensionRight, p.depthExtensionLeft,
                    p.distanceExtensionLeft);
    if (ar.IsStoring()) {
        StoreItem(ar, g.windowType);
        StoreItem(ar, g.frame);
        StoreItem(ar, h.constShading);
        StoreItem(ar, h.varShading);
        return;
    }
    UseWindowType(nullptr);
    UseWindowType(ResolveItem<CWindowType>(ar, *this));
    UseFrame(nullptr);
    UseFrame(ResolveItem<CWindowFrame>(ar, *this));
    UseConstShading(nullptr);
    UseConstShading(ResolveItem<CConstShading>(ar, *this));
    UseVarShading(nullptr);
    UseVarShading(ResolveItem<CVarShading>(ar, *this));
}

CWindowProjections CWindow::ReadLegacyProjections(CArchive& ar) {
    CWindowProjections p;
    const std::int32_t outsideShading = ar.ReadInt();
    SkipInts(ar, 1);
    ar >> p.overhang >> p.firstFin >> p.secondFin;
    SkipFloats(ar, 1);
    ar >> p.depthOverhang >> p.distanceOverhang >> p.depthExtensionRight >> p.distanceExtensionRight >>
        p.depthExtensionLeft >> p.distanceExtensionLeft;
    if (outsideShading == 0) {
        p.overhang = p.firstFin = p.secondFin = 0;
    }
    return p;
}

// The record's pane and shading become a total U-value and a variable shading whose typed
// factors hold the pane's solar factor; the items are the first of their lists, as a new
// window's, so that the window passes the input check.
void CWindow::LoadLegacy(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    LoadLegacyBasePart(ar);
    const CLegacyWindowRecord r = ReadLegacyRecord(ar);
    TakeFirstItems(ar.GetContext());
    const CLegacyGlazing& glazing = r.glazingFromA != 0 ? r.a : r.b;
    const CLegacyGlazing& shading = r.shadingFromA != 0 ? r.a : r.b;
    TakeOlderSize(r.number, r.height, r.width, glazing.glazedShare, glazing.uValue);
    CWindowShading& s = inputs.shading;
    s.variable = 1;
    s.ownVarShading = 1;
    s.activeFactor = glazing.solarFactor * shading.drawnFactor;
    s.inactiveFactor = glazing.solarFactor * shading.openFactor;
    s.automatic = r.automatic;
    s.autoFlux = r.threshold;
    inputs.projections = r.projections;
    std::string comment = kMergedShadingNote;
    if (r.nightUValue != 0) {
        comment += kNightUValueNote;
    }
    if (r.winterShading != 0) {
        comment += kWinterShadingNote;
    }
    SetComment(std::move(comment));
}

void CWindow::LoadLegacyGlazedDoor(const CGlazedDoorRecord& record, CAppContext* context) {
    TakeFirstItems(context);
    SetName(record.name);
    SetStoredId(record.id);
    TakeOlderSize(record.number, record.height, record.width, record.glassShare, record.uValue);
    inputs.shading.variable = 0;
    inputs.shading.ownConstShading = 1;
    inputs.shading.constFactor = record.solarFactor;
    inputs.projections = record.projections;
    SetComment(kGlazedDoorNote);
}

// The older records describe the frame by the glazed share and the heat loss by one U-value.
void CWindow::TakeOlderSize(int number, float height, float width, float glazedShare, float uValue) {
    inputs.size.number = number;
    inputs.size.height = height;
    inputs.size.width = width;
    inputs.size.frameWidthGiven = 0;
    inputs.size.frameFactor = 1.0f - glazedShare;
    inputs.glazing.totalUValueGiven = 1;
    inputs.glazing.uValue = uValue;
}
