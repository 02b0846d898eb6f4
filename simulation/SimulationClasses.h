// simulation/SimulationClasses.h: the run classes in the class registry and the reader tables.
#pragma once

class CClassRegistry;
class CElementMakers;
class CElementXmlReaders;

// Registers the run classes, so that a loading archive can create them by their stored names.
void RegisterSimulationClasses(CClassRegistry& registry);

// Registers the project-XML readers of the runs and the clipboard makers.
void RegisterSimulationReaders(CElementXmlReaders& readers, CElementMakers& makers);
