// ventilation/VentilationClasses.h: the ventilation element classes in the class registry and the reader
// tables.
#pragma once

class CClassRegistry;
class CElementMakers;
class CElementXmlReaders;

// Registers the ventilation classes, so that a loading archive can create them by their stored
// names.
void RegisterVentilationClasses(CClassRegistry& registry);

// Registers the clipboard makers of the ventilation kinds.
void RegisterVentilationReaders(CElementXmlReaders& readers, CElementMakers& makers);
