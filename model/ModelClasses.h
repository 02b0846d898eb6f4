// model/ModelClasses.h: the persistent classes of the element tree that a project document may hold.
#pragma once

class CClassRegistry;

// Registers the project and the other element classes of this folder, so that a loading
// archive can create them by their stored names.
void RegisterModelClasses(CClassRegistry& registry);
