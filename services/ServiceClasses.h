// services/ServiceClasses.h: the persistent classes of the technical systems that a project document may
// hold.
#pragma once

class CClassRegistry;
class CElementMakers;
class CElementXmlReaders;

// Registers the internal gains, the occupants, the solar panels, heating and cooling, so that a
// loading archive can create them by their stored names.
void RegisterServiceClasses(CClassRegistry& registry);

// Registers the project-XML readers and the clipboard makers of this folder's elements.
void RegisterServiceReaders(CElementXmlReaders& readers, CElementMakers& makers);
