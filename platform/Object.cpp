// platform/Object.cpp: run-time classes, kind-of tests and the class registry.
#include "platform/Object.h"

#include <stdexcept>

// Answers kind-of tests by walking the declared bases and finds registered classes by name. This
// root class has no base, so a walk that reaches it ends there.
constinit const CRuntimeClass CObject::runtimeClass{"CObject", 0xFFFF, nullptr, nullptr};

// A class counts as derived from itself; a null `base` gives false.
bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->baseClass) {
        if (c == base) {
            return true;
        }
    }
    return false;
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* c) const { return GetRuntimeClass()->IsDerivedFrom(c); }

void CClassRegistry::Register(const CRuntimeClass& runtimeClass) {
    // emplace leaves an existing entry alone, so registering the same class object twice changes
    // nothing.
    const auto [it, added] = classes.emplace(runtimeClass.className, &runtimeClass);
    if (!added && it->second != &runtimeClass) {
        throw std::logic_error(std::string("two classes registered as ") + runtimeClass.className);
    }
}

const CRuntimeClass* CClassRegistry::Find(std::string_view className) const {
    const auto it = classes.find(className);
    return it == classes.end() ? nullptr : it->second;
}
