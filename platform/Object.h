// platform/Object.h: the base of every persistent class, its run-time class and the class registry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class CArchive;
class CObject;

// How objects of a dynamically creatable class are made, and the memory one of them takes
// before it holds anything of its own.
struct CObjectFactory {
    std::unique_ptr<CObject> (*make)();
    std::size_t objectSize; // [bytes]
};

// Identity of a persistent class: the stored name, the schema and the declared base. The
// declared base decides kind-of tests, so a class may derive in C++ from one class and
// declare another (a multi-line table shares the table's code but is no kind of table). The
// declared base must still be one of the class's C++ bases, since loaders cast along it.
struct CRuntimeClass {
    const char* className;
    std::uint16_t schema;
    const CRuntimeClass* baseClass;
    const CObjectFactory* factory; // null for a class that is never created by name

    bool IsDerivedFrom(const CRuntimeClass* base) const;
    bool IsCreatable() const { return factory != nullptr; }
    // A new object; only for a creatable class.
    std::unique_ptr<CObject> createObject() const { return factory->make(); }
    // The memory an object of the class takes [bytes]; 0 for a class that is not creatable.
    std::size_t GetObjectSize() const { return factory != nullptr ? factory->objectSize : 0; }
};

template <class T> std::unique_ptr<CObject> MakeObject() { return std::make_unique<T>(); }
// The factory of a dynamically creatable class: `&CreateObject<CTable>`.
template <class T> inline constexpr CObjectFactory CreateObject{&MakeObject<T>, sizeof(T)};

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
