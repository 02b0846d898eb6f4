// ventilation/VentilationClasses.cpp: the ventilation element classes in the class registry and the reader
// tables.
#include "ventilation/VentilationClasses.h"

#include "platform/Object.h"
#include "ventilation/CAV.h"
#include "ventilation/VAV.h"
#include "ventilation/WindowAiring.h"

// Enters four runtime classes in the class registry, but only CCAV, CVAV and CWindowAiring in the
// reader and maker tables; CVentilation gets neither there. The two functions share no state and
// each works on the tables passed in.
void RegisterVentilationClasses(CClassRegistry& registry) {
    registry.Register(CVentilation::runtimeClass);
    registry.Register(CCAV::runtimeClass);
    registry.Register(CVAV::runtimeClass);
    registry.Register(CWindowAiring::runtimeClass);
}

void RegisterVentilationReaders(CElementXmlReaders& readers, CElementMakers& makers) {
    CCAV::RegisterXmlReader(readers);
    CCAV::RegisterMaker(makers);
    CVAV::RegisterXmlReader(readers);
    CVAV::RegisterMaker(makers);
    CWindowAiring::RegisterXmlReaders(readers);
    CWindowAiring::RegisterMaker(makers);
}
