// simulation/ProjectOldRuns.cpp: the design-day runs that an older program's file brings with it.
#include "model/Project.h"

#include "simulation/SummerSim.h"
#include "simulation/WinterSim.h"

// The file holds the summer day's record first; the runs come in the same order.
void CProject::ImportOldRuns(const CExtremeSim& summerDay, const CExtremeSim& winterDay) {
    CSummerSim::Create(GetDocument(), *this).ImportLegacySettings(summerDay);
    CWinterSim::Create(GetDocument(), *this).ImportLegacySettings(winterDay);
}
