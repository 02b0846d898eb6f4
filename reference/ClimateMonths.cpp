// reference/ClimateMonths.cpp: the stored monthly pairs.
#include "reference/ClimateMonths.h"

#include "reference/EmbeddedRecords.h"

// Stores, loads and compares the monthly pairs by handing the whole array to shared helpers, with
// a runtime class entry that can create an instance.
const CRuntimeClass CClimateMonths::runtimeClass{"CClimateMonths", 1, &CObject::runtimeClass,
                                                 &CreateObject<CClimateMonths>};

void CClimateMonths::Serialize(CArchive& ar) {
    SerializeEach(ar, months);
}

bool CClimateMonths::IsDifferent(const CClimateMonths& other) const {
    return AnyDifferent(months, other.months);
}
