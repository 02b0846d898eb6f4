// results/EnergyMarkChart.cpp: the older energy-label scale's grade and stored layout.
#include "results/EnergyMarkChart.h"

#include "platform/Archive.h"

// Keeps a figure with its six limits; Set derives the letter from them, and the archive carries
// the numbers alone.
constinit const CRuntimeClass CEnergyMarkChart::runtimeClass{"CEnergyMarkChart", 1, &CGraphicsItem::runtimeClass,
                                                             &CreateObject<CEnergyMarkChart>};

void CEnergyMarkChart::Set(float newFigure, const CGradeLimits& newLimits) {
    figure = newFigure;
    limits = newLimits;
    gradeLetter = GradeLetter(figure, limits, EGradeRule::LimitExcluded);
}

void CEnergyMarkChart::Serialize(CArchive& ar) {
    // The figure goes first in both directions; another order would shift the limits read after
    // it.
    ar.IsStoring() ? ar << figure : ar >> figure;
    SerializeGradeLimits(ar, limits);
}
