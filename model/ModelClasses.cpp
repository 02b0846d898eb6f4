// model/ModelClasses.cpp: the element classes of this folder in the class registry and the reader tables.
#include "model/ModelClasses.h"

#include "model/Project.h"
#include "model/ThermalBridge.h"
#include "model/Zone.h"

void RegisterModelClasses(CClassRegistry& registry) {
    registry.Register(CProject::runtimeClass);
    registry.Register(CZone::runtimeClass);
    registry.Register(CThermalBridge::runtimeClass);
}

void RegisterModelReaders(CElementXmlReaders& readers, CElementMakers& makers) {
    CZone::RegisterXmlReaders(readers);
    CZone::RegisterMaker(makers);
}
