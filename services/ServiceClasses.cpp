// services/ServiceClasses.cpp: the element classes of this folder in the class registry and the reader
// tables.
#include "services/ServiceClasses.h"

#include "platform/Object.h"
#include "services/Cooling.h"
#include "services/Heating.h"
#include "services/CalcEfficiency.h"
#include "services/Energy.h"
#include "services/IntGain.h"
#include "services/Persons.h"
#include "services/SolarPanel.h"

// Enters the folder's element classes in the tables that loading and pasting look them up in. Each
// class brings its own runtime class and its own registering functions, so the two functions here
// only hand the tables round.
void RegisterServiceClasses(CClassRegistry& registry) {
    registry.Register(CIntGain::runtimeClass);
    registry.Register(CPersons::runtimeClass);
    registry.Register(CHeating::runtimeClass);
    registry.Register(CCooling::runtimeClass);
    registry.Register(CEnergy::runtimeClass);
    registry.Register(CCalcEfficiency::runtimeClass);
    registry.Register(CCalcEfficiencyRH::runtimeClass);
    registry.Register(CCalcEfficiencyWH::runtimeClass);
    registry.Register(CCalcEfficiencyHC::runtimeClass);
    registry.Register(CSolarPanel::runtimeClass);
}

// The occupants and the efficiency classes are entered in the class registry only. An element that
// is also to be read from project XML or pasted needs its two calls here besides its entry above.
void RegisterServiceReaders(CElementXmlReaders& readers, CElementMakers& makers) {
    CIntGain::RegisterXmlReaders(readers);
    CIntGain::RegisterMaker(makers);
    CHeating::RegisterXmlReaders(readers);
    CHeating::RegisterMaker(makers);
    CCooling::RegisterXmlReaders(readers);
    CCooling::RegisterMaker(makers);
    CEnergy::RegisterXmlReaders(readers);
    CEnergy::RegisterMaker(makers);
    CSolarPanel::RegisterXmlReaders(readers);
    CSolarPanel::RegisterMaker(makers);
}
