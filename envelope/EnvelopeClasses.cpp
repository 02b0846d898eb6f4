// envelope/EnvelopeClasses.cpp: the envelope's element classes in the class registry.
#include "envelope/EnvelopeClasses.h"

#include "envelope/ConstrPage.h"

void RegisterEnvelopeClasses(CClassRegistry& registry) {
    registry.Register(CConstrPage::runtimeClass);
}
