// platform/Object.h: the base of every persistent class, its run-time class and the class registry.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class CArchive;
class CObject;

// Identity of a persistent class: the stored name, the schema and the declared base. The
// declared base decides kind-of tests, so a class may derive in C++ from one class and
// declare another (a multi-line table shares the table's code but is no kind of table). The
// declared base must still be one of the class's C++ bases, since loaders cast along it.
struct CRuntimeClass {
    const char* className;
    std::uint16_t schema;
    const CRuntimeClass* baseClass;
    std::unique_ptr<CObject> (*createObject)();

    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

// Creation function for dynamically creatable classes: `&CreateObject<CTable>`.
template <class T> std::unique_ptr<CObject> CreateObject() { return std::make_unique<T>(); }

class CObject {
public:
    CObject() = default;
    virtual ~CObject() = default;

    static const CRuntimeClass runtimeClass;
    virtual const CRuntimeClass* GetRuntimeClass() const { return &runtimeClass; }

    // Stores or loads the object's own fields, as the archive's direction says.
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

protected:
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
    CObject(CObject&&) = default;
    CObject& operator=(CObject&&) = default;
};

// The classes a loading archive may create, by stored name. Each program registers its own set.
class CClassRegistry {
public:
    // Adds a class; registering a second, different class under a known name is a logic error.
    void Register(const CRuntimeClass& runtimeClass);
    const CRuntimeClass* Find(std::string_view className) const;

private:
    std::map<std::string, const CRuntimeClass*, std::less<>> classes;
};
