// results/ResultItemClasses.cpp: registration of the result-item classes.
#include "results/ResultItemClasses.h"

#include "results/BarChart.h"
#include "results/EnergyMark2Chart.h"
#include "results/EnergyMarkChart.h"
#include "results/EvalTable.h"
#include "results/Graph.h"
#include "results/Header.h"
#include "results/HeatingMarkBar.h"
#include "results/MultilineTable.h"
#include "results/PieChart.h"

// Enters in the given registry the runtime class of each result item and of the parts that items
// are built from, such as cells, bars, curves and slices. LoadResultFile hands such a registry to
// its archive, so a new persistent class has to be added to this list before files that hold it
// can be read.
void RegisterResultItemClasses(CClassRegistry& registry) {
    for (const CRuntimeClass* runtimeClass : {
             &CGraphicsItem::runtimeClass, &CHeader::runtimeClass, &CTable::runtimeClass,
             &CEvalTable::runtimeClass, &CMultilineTable::runtimeClass, &CTableVal::runtimeClass,
             &CBarChart::runtimeClass, &CBar::runtimeClass, &CGraph::runtimeClass, &CCurve::runtimeClass,
             &CPieChart::runtimeClass, &CPieSlice::runtimeClass, &CEnergyMark2Chart::runtimeClass,
             &CEnergyMarkChart::runtimeClass, &CHeatingMarkBar::runtimeClass}) {
        registry.Register(*runtimeClass);
    }
}
