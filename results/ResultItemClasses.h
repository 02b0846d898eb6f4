// results/ResultItemClasses.h: the persistent classes a result file may hold.
#pragma once

class CClassRegistry;

// Registers every result-item class under its stored name with schema 1: the item base, the
// page header, the three tables and their cell, the charts and their parts, and the energy-label
// scales. Both programs call it before they read result files.
void RegisterResultItemClasses(CClassRegistry& registry);
