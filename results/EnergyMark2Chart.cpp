// results/EnergyMark2Chart.cpp: the energy-label scale's grade, labels and stored layout.
#include "results/EnergyMark2Chart.h"

#include "platform/Archive.h"
#include "platform/Numbers.h"

constinit const CRuntimeClass CEnergyMark2Chart::runtimeClass{"CEnergyMark2Chart", 1, &CGraphicsItem::runtimeClass,
                                                              &CreateObject<CEnergyMark2Chart>};

namespace {

// Upper bounds of the heating-mark columns [%], worst column first.
constexpr std::array<double, CEnergyMark2Chart::kColumns> kColumnBounds{101.0, 82.5, 65.0, 47.5, 30.0};

} // namespace

CEnergyMark2Chart::CEnergyMark2Chart() {
    title = "ENERGIMERKE";
    MakeLabels();
}

void CEnergyMark2Chart::Set(float newFigure, float newHeatingShare, const CGradeLimits& newLimits) {
    figure = newFigure;
    heatingShare = newHeatingShare;
    limits = newLimits;
    gradeLetter = GradeLetter(figure, limits, EGradeRule::LimitIncluded);
    MakeLabels();
}

void CEnergyMark2Chart::MakeLabels() {
    for (std::size_t i = 0; i < limits.size(); ++i) {
        rowLabels[i] = FormatString("%c <= %.2f kWh/m²", static_cast<int>('A' + i), static_cast<double>(limits[i]));
    }
    rowLabels[kRows - 1] = FormatString("%c > %.2f kWh/m²", 'G', static_cast<double>(limits.back()));
    columnLabels[0] = FormatString(">= %.1f %%", kColumnBounds[1]);
    for (std::size_t i = 1; i < kColumnBounds.size(); ++i) {
        columnLabels[i] = FormatString("< %.1f %%", kColumnBounds[i]);
    }
}

void CEnergyMark2Chart::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << figure << heatingShare;
        SerializeGradeLimits(ar, limits);
        return;
    }
    ar >> figure >> heatingShare;
    SerializeGradeLimits(ar, limits);
    MakeLabels();
}
