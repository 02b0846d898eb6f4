// reference/Person.cpp: defaults, monthly values and stored values of the person type.
#include "reference/Person.h"

#include "reference/MonthlySineValue.h"

const CRuntimeClass CPerson::runtimeClass{"CPerson", 1, &CDatabaseItem::runtimeClass, &CreateObject<CPerson>};

CPerson::CPerson() {
    SetName("Standard varmeavgivelse personer");
}

// Winter is passed before summer, as in the three methods below. With the default values January
// gives 80 W and July 100 W; swapped arguments would turn the year round.
float CPerson::GetHeatGain(int month) const {
    return MonthlySineValue(month, winter.heatGain, summer.heatGain);
}

float CPerson::GetVapour(int month) const {
    return MonthlySineValue(month, winter.vapour, summer.vapour);
}

float CPerson::GetClothing(int month) const {
    return MonthlySineValue(month, winter.clothing, summer.clothing);
}

float CPerson::GetActivity(int month) const {
    return MonthlySineValue(month, winter.activity, summer.activity);
}

void CPerson::Serialize(CArchive& ar) {
    CDatabaseItem::Serialize(ar);
    // Summer is stored before winter. The loop goes over pointers to the members, so reading fills
    // the person itself and not copies.
    for (CPersonValues* season : {&summer, &winter}) {
        SerializeValues(ar, season->heatGain, season->vapour, season->clothing, season->activity);
    }
}
