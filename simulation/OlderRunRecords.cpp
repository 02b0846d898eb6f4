// simulation/OlderRunRecords.cpp: reading the older programs' run records in their stored layouts.
#include "simulation/OlderRunRecords.h"

#include "platform/Archive.h"

#include <array>
#include <vector>

namespace {

// Raw bytes at the end of the design-day record, read and dropped.
constexpr std::size_t kReservedBytes = 100;

// The values are read in sequence, so a field that is dropped must still be consumed, and with its
// own type, for the next read to land on the right one.
void SkipInts(CArchive& ar, int count) {
    for (int i = 0; i < count; ++i) {
        ar.ReadInt();
    }
}

void SkipFloats(CArchive& ar, int count) {
    for (int i = 0; i < count; ++i) {
        ar.ReadFloat();
    }
}

} // namespace

const CRuntimeClass CSimulation::runtimeClass{"CSimulation", 1, &CObject::runtimeClass,
                                              &CreateObject<CSimulation>};
const CRuntimeClass CExtremeSim::runtimeClass{"CExtremeSim", 1, &CSimulation::runtimeClass,
                                              &CreateObject<CExtremeSim>};
const CRuntimeClass CYearSim::runtimeClass{"CYearSim", 1, &CSimulation::runtimeClass,
                                           &CreateObject<CYearSim>};
// The runtime class chain follows the C++ inheritance, so the base is CYearSim although Serialize
// leaves that class's stored part out.
const CRuntimeClass CProductivitySim::runtimeClass{"CProductivitySim", 1, &CYearSim::runtimeClass,
                                                   &CreateObject<CProductivitySim>};
const CRuntimeClass CCustomSim::runtimeClass{"CCustomSim", 1, &CSimulation::runtimeClass,
                                             &CreateObject<CCustomSim>};

void CSimulation::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    ar.ReadInt();
    ar.ReadString();
}

// The older programs kept day records in the list, of a class that no program registered: only
// an empty list can be read.
void CExtremeSim::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    CSimulation::Serialize(ar);
    ar >> dayOfYear;
    // The order and types of these reads are the layout itself: one int too few here would put a
    // skipped value into dayCount and shift everything after it.
    SkipInts(ar, 2);
    ar >> dayCount >> dayType;
    ar.ReadInt();
    ar >> transmissivity;
    SkipFloats(ar, 2);
    ar >> groundReflection >> meanTemperature >> amplitude >> co2 >> windSpeed;
    ar.ReadInt();
    SerializeTime(ar, maxTemperatureTime);
    SkipInts(ar, 2);
    std::array<std::uint8_t, kReservedBytes> reserved{};
    ar.ReadRaw(reserved.data(), reserved.size());
    // The list comes last, so a refused record has already filled the fields above when the
    // exception leaves.
    if (ar.ReadCount(2) != 0) {
        throw CArchiveException(CArchiveException::Cause::BadClass, "day records in a design-day record");
    }
}

void CYearSim::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    CSimulation::Serialize(ar);
    ar.ReadInt();
    ar.ReadString();
}

void CProductivitySim::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    // Calls the common part directly, past CYearSim::Serialize, which would consume a further int
    // and string and shift the four floats.
    CSimulation::Serialize(ar);
    SkipFloats(ar, 4);
    ar.ReadInt();
}

void CCustomSim::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    CSimulation::Serialize(ar);
    std::vector<std::uint8_t> bytes;
    // One buffer serves all four arrays, since their contents are dropped.
    for (int i = 0; i < 4; ++i) {
        SerializeByteArray(ar, bytes);
    }
    SkipInts(ar, 4);
}

void COlderRunRecords::Serialize(CArchive& ar) {
    // Only the order tells the records apart. The two day records share one layout, so swapping
    // them would raise no error and give the summer day the winter values.
    summerDay.Serialize(ar);
    winterDay.Serialize(ar);
    year.Serialize(ar);
    productivity.Serialize(ar);
    custom.Serialize(ar);
}
