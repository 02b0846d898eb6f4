// model/ModelClasses.cpp: the element classes of this folder in the class registry.
#include "model/ModelClasses.h"

#include "model/Project.h"

void RegisterModelClasses(CClassRegistry& registry) {
    registry.Register(CProject::runtimeClass);
}
