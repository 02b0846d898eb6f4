// app/InsertableElements.h: the classes of the elements a user inserts, by type code.
#pragma once

class CElementCreators;

// Registers the creator of every element class an insert command makes: each class's own
// Create, and for the zone connection the insertion that makes its twin in another zone.
void RegisterElementCreators(CElementCreators& creators);
