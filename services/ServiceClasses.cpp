// services/ServiceClasses.cpp: the element classes of this folder in the class registry and the reader
// tables.
#include "services/ServiceClasses.h"

#include "platform/Object.h"
#include "services/IntGain.h"
#include "services/Persons.h"
#include "services/SolarPanel.h"

void RegisterServiceClasses(CClassRegistry& registry) {
    registry.Register(CIntGain::runtimeClass);
    registry.Register(CPersons::runtimeClass);
    registry.Register(CSolarPanel::runtimeClass);
}

void RegisterServiceReaders(CElementXmlReaders& readers, CElementMakers& makers) {
    CIntGain::RegisterXmlReaders(readers);
    CIntGain::RegisterMaker(makers);
    CSolarPanel::RegisterXmlReaders(readers);
    CSolarPanel::RegisterMaker(makers);
}
