// envelope/EnvelopeClasses.cpp: the envelope's element classes in the class registry and the reader tables.
#include "envelope/EnvelopeClasses.h"

#include "envelope/Cellar.h"
#include "envelope/ConstrPage.h"
#include "envelope/Door.h"
#include "envelope/Floor.h"
#include "envelope/Partition.h"
#include "envelope/Roof.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "envelope/ZoneConnection.h"

// Connects the envelope's element classes to the tables through which stored data becomes
// elements. This function hands the classes' runtime descriptors to the class registry;
// RegisterEnvelopeReaders lets the element classes enter their own XML readers and makers, so tag
// names and type codes stay with the classes. A new element needs a line in the first and a pair
// in the second.
void RegisterEnvelopeClasses(CClassRegistry& registry) {
    registry.Register(CConstrPage::runtimeClass);
    registry.Register(CWall::runtimeClass);
    registry.Register(CDoor::runtimeClass);
    registry.Register(CWindow::runtimeClass);
    registry.Register(CRoof::runtimeClass);
    registry.Register(CFloor::runtimeClass);
    registry.Register(CCellar::runtimeClass);
    registry.Register(CPartition::runtimeClass);
    registry.Register(CZoneConnection::runtimeClass);
}

// The construction base has no pair here, though it is in the registry: elements derived from it,
// such as the floor, register for themselves.
void RegisterEnvelopeReaders(CElementXmlReaders& readers, CElementMakers& makers) {
    CWall::RegisterXmlReaders(readers);
    CWall::RegisterMaker(makers);
    CDoor::RegisterXmlReaders(readers);
    CDoor::RegisterMaker(makers);
    CWindow::RegisterXmlReaders(readers);
    CWindow::RegisterMaker(makers);
    CRoof::RegisterXmlReaders(readers);
    CRoof::RegisterMaker(makers);
    CFloor::RegisterXmlReaders(readers);
    CFloor::RegisterMaker(makers);
    CCellar::RegisterXmlReaders(readers);
    CCellar::RegisterMaker(makers);
    CPartition::RegisterXmlReaders(readers);
    CPartition::RegisterMaker(makers);
    CZoneConnection::RegisterXmlReaders(readers);
    CZoneConnection::RegisterMaker(makers);
}
