// services/CoolingArchive.cpp: the local cooling in project documents and in the older programs' files.
#include "services/Cooling.h"

#include "model/OlderProgramImport.h"
#include "platform/Archive.h"
#include "reference/DatabaseItemOf.h"

#include <memory>
#include <vector>

namespace {

// Written first; the older layout starts with the set point and has no operative control.
constexpr float kLayoutMarker = -1000.0f;

// The older programs gave one water temperature; supply and return lie this far below and above.
constexpr float kLegacySupplyBelow = 3.0f; // [K]
constexpr float kLegacyReturnAbove = 2.0f; // [K]

// The run and the input table index their months with them, so a damaged file stops here.
void CheckMonths(const CCoolingValues& v) {
    if (!v.HasValidMonths()) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "cooling month out of range");
    }
}

// What both layouts hold after the set point.
void SerializeCommon(CArchive& ar, CCoolingValues& v) {
    CRoomUnitValues& u = v.unit;
    SerializeValues(ar, u.capacity, v.noCoolingOnHolidays, u.returnTemp, u.supplyTemp, u.convectiveShare,
                    u.waterBorne, v.monthWindow, v.startMonth, v.stopMonth, u.pumpPower, v.schedule);
}

} // namespace

// While an input file of the older programs is imported their record is read instead; storing
// always writes the marked layout.
void CCooling::Serialize(CArchive& ar) {
    if (IsLoadingOlderProgramFile(ar)) {
        LoadLegacy(ar);
        return;
    }
    CInputPage::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kLayoutMarker << values.operativeControl << values.setPoint;
        SerializeCommon(ar, values);
        return;
    }
    const float first = ar.ReadFloat();
    if (first == kLayoutMarker) {
        ar >> values.operativeControl >> values.setPoint;
    } else {
        values.operativeControl = 0;
        values.setPoint = first;
    }
    SerializeCommon(ar, values);
    CheckMonths(values);
}

// The record's operating time is one period; operative control and the specific pump power keep
// their defaults.
void CCooling::LoadLegacy(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    SetName(ar.ReadString());
    SetStoredId(ar.ReadInt());
    std::vector<std::unique_ptr<CInputPage>> children; // the element has none of its own
    SerializeObList(ar, children);
    CCoolingValues& v = values;
    float on = 0.0f;
    float off = 0.0f;
    float waterTemp = 0.0f;
    ar >> v.setPoint >> v.unit.capacity >> on >> off >> v.noCoolingOnHolidays >> waterTemp >>
        v.unit.convectiveShare;
    ar >> v.unit.waterBorne >> v.monthWindow >> v.startMonth >> v.stopMonth;
    CheckMonths(v);
    FillSchedule(v.schedule, on, off);
    v.unit.supplyTemp = waterTemp - kLegacySupplyBelow;
    v.unit.returnTemp = waterTemp + kLegacyReturnAbove;
}
