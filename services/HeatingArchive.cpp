// services/HeatingArchive.cpp: the room heating in project documents and in the older programs' files.
#include "services/Heating.h"

#include "model/OlderProgramImport.h"
#include "platform/Archive.h"
#include "reference/DatabaseItemOf.h"

#include <memory>
#include <vector>

namespace {

// The older programs gave one water temperature; supply and return lie this far above and below.
constexpr float kLegacySupplyAbove = 3.0f; // [K]
constexpr float kLegacyReturnBelow = 2.0f; // [K]

// The run indexes its months with them, so a damaged file stops here.
void CheckMonths(const CHeatingValues& v) {
    if (!v.HasValidMonths()) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "summer month out of range");
    }
}

} // namespace

// While an input file of the older programs is imported their record is read instead; storing
// always writes this layout.
void CHeating::Serialize(CArchive& ar) {
    if (IsLoadingOlderProgramFile(ar)) {
        LoadLegacy(ar);
        return;
    }
    CInputPage::Serialize(ar);
    CHeatingValues& v = values;
    CRoomUnitValues& u = v.unit;
    SerializeValues(ar, v.summerStrategy, v.setPointOn, v.setPointOff, v.firstSummerMonth, v.lastSummerMonth,
                    v.summerSetPointOn, v.summerSetPointOff);
    SerializeValues(ar, u.capacity, u.waterBorne, u.supplyTemp, u.returnTemp, u.pumpPower, u.convectiveShare);
    for (std::size_t q = 0; q < kSlotsPerDay; ++q) {
        SerializeValues(ar, v.schedule[q], v.summerSchedule[q]);
    }
    if (ar.IsLoading()) {
        CheckMonths(v);
    }
}

// The record's operating times are one period each; the specific pump power keeps its default.
void CHeating::LoadLegacy(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    SetName(ar.ReadString());
    SetStoredId(ar.ReadInt());
    std::vector<std::unique_ptr<CInputPage>> children; // the element has none of its own
    SerializeObList(ar, children);
    CHeatingValues& v = values;
    float on = 0.0f;
    float off = 0.0f;
    float summerOn = 0.0f;
    float summerOff = 0.0f;
    float waterTemp = 0.0f;
    ar >> v.summerStrategy >> v.setPointOn >> v.setPointOff >> on >> off >> v.firstSummerMonth >>
        v.lastSummerMonth;
    ar >> v.summerSetPointOn >> v.summerSetPointOff >> summerOn >> summerOff;
    ar >> v.unit.capacity >> v.unit.waterBorne >> waterTemp >> v.unit.convectiveShare;
    CheckMonths(v);
    FillSchedule(v.schedule, on, off);
    FillSchedule(v.summerSchedule, summerOn, summerOff);
    v.unit.supplyTemp = waterTemp + kLegacySupplyAbove;
    v.unit.returnTemp = waterTemp - kLegacyReturnBelow;
}
