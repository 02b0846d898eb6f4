// ventilation/WindowAiringArchive.cpp: the window airing in project documents and in the older programs'
// files.
#include "ventilation/WindowAiring.h"

#include "model/OlderProgramImport.h"
#include "platform/Archive.h"
#include "reference/DatabaseItemOf.h"

#include <cmath>
#include <cstdint>

namespace {

// Written after the months; an older layout has the input mode there.
constexpr std::int32_t kCurrentLayout = 128;

constexpr const char* kImportNote =
    "\r\n<Importmelding: Modellen for vinduslufting er forandret i TERVAK.\r\n"
    "Størrelse åpning og driftstid er importert, andre inndata må sjekkes.>";

void Skip(CArchive& ar, int ints, int floats) {
    for (int i = 0; i < ints; ++i) {
        ar.ReadInt();
    }
    for (int i = 0; i < floats; ++i) {
        float ignored = 0.0f;
        ar >> ignored;
    }
}

// A damaged file must not carry a NaN into the zone's balance.
void CheckFinite(const CWindowAiringValues& v) {
    bool finite = std::isfinite(v.openingArea) && std::isfinite(v.openingHeight) &&
                  std::isfinite(v.openingAngle) && std::isfinite(v.startTemp) && std::isfinite(v.endTemp);
    for (const float share : v.monthlyShare) {
        finite = finite && std::isfinite(share);
    }
    if (!finite) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "stored value is not a number");
    }
}

void FinishLoad(CWindowAiringValues& v) {
    CheckFinite(v);
    ClampWindowAiringValues(v);
}

} // namespace

// While an input file of the older programs is imported their record is read instead; storing
// always writes the current layout.
void CWindowAiring::Serialize(CArchive& ar) {
    if (IsLoadingOlderProgramFile(ar)) {
        LoadLegacy(ar);
        return;
    }
    CInputPage::Serialize(ar);
    CWindowAiringValues& v = values;
    SerializeValues(ar, v.openingArea, v.openingHeight, v.number, v.firstMonth, v.lastMonth);
    if (ar.IsStoring()) {
        ar << kCurrentLayout;
        SerializeValues(ar, v.inputMode, v.hinged, v.openingAngle, v.startTemp, v.endTemp, v.monthlyShare,
                        v.schedule);
        return;
    }
    const std::int32_t marker = ar.ReadInt();
    if (marker == kCurrentLayout) {
        SerializeValues(ar, v.inputMode, v.hinged, v.openingAngle, v.startTemp, v.endTemp);
    } else {
        v.inputMode = marker;
        SerializeValues(ar, v.hinged, v.openingAngle);
    }
    SerializeValues(ar, v.monthlyShare, v.schedule);
    FinishLoad(v);
}

// The record gives the opening, the operating hours as one period, the months and the monthly
// shares; the rest keeps its defaults and the comment says so.
void CWindowAiring::LoadLegacy(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    LoadLegacyLeafHead(ar, *this);
    CWindowAiringValues& v = values;
    float start = 0.0f;
    float end = 0.0f;
    ar >> v.openingArea >> v.openingHeight >> start >> end >> v.firstMonth >> v.lastMonth;
    // Inputs of the older programs' model of airing, which this one does not use.
    Skip(ar, 2, 2);
    Skip(ar, 3, 3);
    SerializeValues(ar, v.monthlyShare);
    FinishLoad(v);
    FillSchedule(v.schedule, start, end);
    SetComment(kImportNote);
}
