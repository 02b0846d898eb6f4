// results/PieSlice.cpp: a pie sector, its label and its stored layout.
#include "results/PieSlice.h"

#include "platform/Archive.h"
#include "platform/Numbers.h"

constinit const CRuntimeClass CPieSlice::runtimeClass{"CPieSlice", 1, &CObject::runtimeClass,
                                                      &CreateObject<CPieSlice>};

CPieSlice::CPieSlice(std::string_view name, COLORREF colour, float share)
    : share(share), colour(colour), name(name) {
    MakeLabel();
}

// Only the number part takes the decimal comma: a '.' in the name stays.
void CPieSlice::MakeLabel() { label = name + FormatDecimalComma(" %.1f %%", static_cast<double>(share * 100)); }

void CPieSlice::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << name << share << colour;
        return;
    }
    ar >> name >> share >> colour;
    MakeLabel();
}
