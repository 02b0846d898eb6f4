// model/ModelClasses.cpp: the element classes of this folder, and the climate element, in the class registry.
#include "model/ModelClasses.h"

#include "model/Project.h"
#include "reference/Climate.h"

void RegisterModelClasses(CClassRegistry& registry) {
    registry.Register(CProject::runtimeClass);
    registry.Register(CClimate::runtimeClass);
}
