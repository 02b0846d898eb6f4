// envelope/EnvelopeClasses.h: the envelope's element classes in the class registry.
#pragma once

class CClassRegistry;

// Registers the construction base, so that a loading archive can create it by its stored name.
void RegisterEnvelopeClasses(CClassRegistry& registry);
