// envelope/EnvelopeClasses.h: the envelope's element classes in the class registry and the reader tables.
#pragma once

class CClassRegistry;
class CElementMakers;
class CElementXmlReaders;

// Registers the construction base, the wall, the door, the window, the roof and the partition, so that a
// loading archive can create them by their stored names.
void RegisterEnvelopeClasses(CClassRegistry& registry);

// Registers the project-XML readers and the clipboard makers of the envelope's elements.
void RegisterEnvelopeReaders(CElementXmlReaders& readers, CElementMakers& makers);
