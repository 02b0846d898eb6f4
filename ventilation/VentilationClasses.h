// ventilation/VentilationClasses.h: the ventilation element classes in the class registry and the reader
// tables.
#pragma once

class CClassRegistry;
class CElementMakers;
class CElementXmlReaders;

// Registers the ventilation classes, so that a loading archive can create them by their stored
// names.
void RegisterVentilationClasses(CClassRegistry& registry);

// Registers the project-XML readers of the ventilation kinds and the clipboard makers.
void RegisterVentilationReaders(CElementXmlReaders& readers, CElementMakers& makers);
