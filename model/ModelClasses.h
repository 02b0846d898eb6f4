// model/ModelClasses.h: the persistent classes of the element tree that a project document may hold.
#pragma once

class CClassRegistry;
class CElementMakers;
class CElementXmlReaders;

// Registers the project, the zone and the other persistent classes of this folder, and the
// climate element, so that a loading archive can create them by their stored names (the older
// programs' files hold the climate element in the project's list).
void RegisterModelClasses(CClassRegistry& registry);

// Registers the project-XML readers and the clipboard makers of this folder's elements.
void RegisterModelReaders(CElementXmlReaders& readers, CElementMakers& makers);
