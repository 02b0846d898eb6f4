// reference/CO2Albedo.cpp: the stored monthly pair.
#include "reference/CO2Albedo.h"

#include "reference/EmbeddedRecords.h"

// Stores CO2 before albedo in one sequence for both directions; swapping the calls would exchange
// the values of existing files.
const CRuntimeClass CCO2Albedo::runtimeClass{"CCO2Albedo", 1, &CObject::runtimeClass,
                                             &CreateObject<CCO2Albedo>};

void CCO2Albedo::Serialize(CArchive& ar) {
    SerializeField(ar, co2);
    SerializeField(ar, albedo);
}
