// app/AppClasses.h: the persistent classes and element readers the main program registers at start.
#pragma once

class CAppContext;
class CClassRegistry;

// Registers every persistent class the main program's files may hold (element tree, component
// database, climate data, result items, expert values, thermal bridges, the older programs' run
// records) under its stored name.
void RegisterAppClasses(CClassRegistry& registry);

// Fills the context's class registry, and its project-XML readers, element makers and element
// creators, before the first file is read.
void RegisterProgramObjects(CAppContext& context);
