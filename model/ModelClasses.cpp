// model/ModelClasses.cpp: the element classes of this folder, and the climate element, in the class
// registry and the reader tables.
#include "model/ModelClasses.h"

#include "model/Project.h"
#include "model/ThermalBridge.h"
#include "model/Zone.h"
#include "reference/Climate.h"

void RegisterModelClasses(CClassRegistry& registry) {
    registry.Register(CProject::runtimeClass);
    registry.Register(CZone::runtimeClass);
    registry.Register(CThermalBridge::runtimeClass);
    registry.Register(CClimate::runtimeClass);
}

void RegisterModelReaders(CElementXmlReaders& readers, CElementMakers& makers) {
    CZone::RegisterXmlReaders(readers);
    CZone::RegisterMaker(makers);
    RegisterClimateXmlReader(readers);
    CProject::RegisterGbXmlReader(readers);
}
