// simulation/SimulationClasses.cpp: the run classes in the class registry and the reader tables.
#include "simulation/SimulationClasses.h"

#include "platform/Object.h"
#include "simulation/SummerSim.h"
#include "simulation/WinterSim.h"
#include "simulation/YearSimulation.h"

// Enters the shared run base and the year, summer and winter runs in the class registry, and those
// three runs in the tables for project XML and clipboard elements.
void RegisterSimulationClasses(CClassRegistry& registry) {
    registry.Register(CSimPage::runtimeClass);
    registry.Register(CYearSimulation::runtimeClass);
    registry.Register(CSummerSim::runtimeClass);
    registry.Register(CWinterSim::runtimeClass);
}

// Each run fills both tables itself; the base has no entry in either.
void RegisterSimulationReaders(CElementXmlReaders& readers, CElementMakers& makers) {
    CYearSimulation::RegisterXmlReader(readers);
    CYearSimulation::RegisterMaker(makers);
    CSummerSim::RegisterXmlReader(readers);
    CSummerSim::RegisterMaker(makers);
    CWinterSim::RegisterXmlReader(readers);
    CWinterSim::RegisterMaker(makers);
}
