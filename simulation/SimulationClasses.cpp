// simulation/SimulationClasses.cpp: the run classes in the class registry and the reader tables.
#include "simulation/SimulationClasses.h"

#include "platform/Object.h"
#include "simulation/YearSimulation.h"

void RegisterSimulationClasses(CClassRegistry& registry) {
    registry.Register(CSimPage::runtimeClass);
    registry.Register(CYearSimulation::runtimeClass);
}

void RegisterSimulationReaders(CElementXmlReaders& readers, CElementMakers& makers) {
    CYearSimulation::RegisterXmlReader(readers);
    CYearSimulation::RegisterMaker(makers);
}
