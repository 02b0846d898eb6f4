// results/TableVal.cpp: cell texts and their stored form.
#include "results/TableVal.h"

#include "platform/Archive.h"
#include "platform/Numbers.h"

// Formats a cell's number into text when the cell is made and archives that text alone, so a cell
// read back needs neither value nor format.
constinit const CRuntimeClass CTableVal::runtimeClass{"CTableVal", 1, &CObject::runtimeClass,
                                                      &CreateObject<CTableVal>};

CTableVal::CTableVal(std::string_view format, float value)
    : text(FormatDecimalComma(format, static_cast<double>(value))) {}

void CTableVal::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << text;
        return;
    }
    ar >> text;
}
