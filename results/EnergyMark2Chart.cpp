// results/EnergyMark2Chart.cpp: the energy-label scale's grade, labels and stored layout.
#include "results/EnergyMark2Chart.h"

#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "results/EnergyMarkTexts.h"
#include "results/HeatingMark.h"

// Holds a figure, a share and six limits, and derives the grade letter and label texts from them.
// The constructor, Set and loading each end in MakeLabels, so the labels follow the current
// limits.
constinit const CRuntimeClass CEnergyMark2Chart::runtimeClass{
    "CEnergyMark2Chart", 1, &CGraphicsItem::runtimeClass, &CreateObject<CEnergyMark2Chart>};

CEnergyMark2Chart::CEnergyMark2Chart() {
    title = kEnergyMarkTitle;
    MakeLabels();
}

void CEnergyMark2Chart::Set(float newFigure, float newHeatingShare, const CGradeLimits& newLimits) {
    figure = newFigure;
    heatingShare = newHeatingShare;
    limits = newLimits;
    // Reads the members, so it must follow the assignments above.
    gradeLetter = GradeLetter(figure, limits, EGradeRule::LimitIncluded);
    MakeLabels();
}

void CEnergyMark2Chart::MakeLabels() {
    const auto rowLabel = [](char letter, const char* format, float limit) {
        std::string label(1, letter);
        label += FormatDecimalComma(format, limit);
        return label;
    };
    for (std::size_t i = 0; i < limits.size(); ++i) {
        rowLabels[i] = rowLabel(static_cast<char>('A' + i), " <= %.2f kWh/m²", limits[i]);
    }
    // G has no limit of its own: it repeats F's, the last, with the sign reversed.
    rowLabels[kRows - 1] = rowLabel('G', " > %.2f kWh/m²", limits.back());
    columnLabels[0] = FormatDecimalComma(">= %.1f %%", kHeatingMarkBounds[1]);
    // Starts at 1, since the first two columns share bound 1, one on each side of it. The bounds
    // must not outnumber the columns.
    for (std::size_t i = 1; i < kHeatingMarkBounds.size(); ++i) {
        columnLabels[i] = FormatDecimalComma("< %.1f %%", kHeatingMarkBounds[i]);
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
