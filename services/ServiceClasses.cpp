// services/ServiceClasses.cpp: the element classes of this folder in the class registry and the reader
// tables.
#include "services/ServiceClasses.h"

#include "platform/Object.h"
#include "services/Cooling.h"
#include "services/Heating.h"
#include "services/IntGain.h"
#include "services/Persons.h"

void RegisterServiceClasses(CClassRegistry& registry) {
    registry.Register(CIntGain::runtimeClass);
    registry.Register(CPersons::runtimeClass);
    registry.Register(CHeating::runtimeClass);
    registry.Register(CCooling::runtimeClass);
}

void RegisterServiceReaders(CElementXmlReaders& readers, CElementMakers& makers) {
    CIntGain::RegisterXmlReaders(readers);
    CIntGain::RegisterMaker(makers);
    CHeating::RegisterXmlReaders(readers);
    CHeating::RegisterMaker(makers);
    CCooling::RegisterXmlReaders(readers);
    CCooling::RegisterMaker(makers);
}
