// import/IFCRelation.h: the relation entities that attach children to their parents.
#pragma once

#include "import/IFCObject.h"
#include "import/IfcKeywords.h"

#include <optional>
#include <vector>

// A relation between one relating object and one related object or a list of them. Its numbers
// are read when it is made. It is indexed under its relating number, or under each related
// number, as its users look it up.
class CIFCRelation : public CIFCObject {
public:
    enum class Related { One, List };
    enum class IndexBy { Relating, Related };

    CIFCRelation(std::uint32_t number, std::string_view text, int relatingParameter, int relatedParameter,
                 Related related, IndexBy indexBy);

    const std::optional<std::uint32_t>& GetRelating() const { return relating; }
    const std::vector<std::optional<std::uint32_t>>& GetRelated() const { return related; }
    // The numbers it is indexed under, each once.
    std::vector<std::uint32_t> IndexKeys() const;

private:
    std::optional<std::uint32_t> relating;
    std::vector<std::optional<std::uint32_t>> related;
    IndexBy indexBy;
};

// IFCRELAGGREGATES: parameter 5 the whole, parameter 6 its parts.
class CIFCAggregate : public CIFCRelation {
public:
    CIFCAggregate(std::uint32_t number, std::string_view text)
        : CIFCRelation(number, text, 5, 6, Related::List, IndexBy::Relating) {}
};

// IFCRELCONTAINEDINSPATIALSTRUCTURE: parameter 6 the structure, parameter 5 its elements.
class CIFCContainedElement : public CIFCRelation {
public:
    CIFCContainedElement(std::uint32_t number, std::string_view text)
        : CIFCRelation(number, text, 6, 5, Related::List, IndexBy::Relating) {}
};

// IFCRELDEFINESBYPROPERTIES: parameter 6 the definition, parameter 5 the objects it defines.
class CIFCDefinesByProperties : public CIFCRelation {
public:
    CIFCDefinesByProperties(std::uint32_t number, std::string_view text)
        : CIFCRelation(number, text, 6, 5, Related::List, IndexBy::Related) {}
};

// IFCRELDEFINESBYTYPE: parameter 6 the type, parameter 5 the objects of that type.
class CIFCDefinesByType : public CIFCRelation {
public:
    CIFCDefinesByType(std::uint32_t number, std::string_view text)
        : CIFCRelation(number, text, 6, 5, Related::List, IndexBy::Related) {}
};

// IFCRELVOIDSELEMENT: parameter 5 the element, parameter 6 the opening in it.
class CIFCVoidsElement : public CIFCRelation {
public:
    CIFCVoidsElement(std::uint32_t number, std::string_view text)
        : CIFCRelation(number, text, 5, 6, Related::One, IndexBy::Relating) {}
};

// IFCRELFILLSELEMENT: parameter 5 the opening, parameter 6 the element filling it.
class CIFCFillsElement : public CIFCRelation {
public:
    CIFCFillsElement(std::uint32_t number, std::string_view text)
        : CIFCRelation(number, text, 5, 6, Related::One, IndexBy::Relating) {}
};

// What a space boundary says lies beyond its element, seen from its space.
enum class IfcBoundarySide {
    Unsaid,   // ".NOTDEFINED.", "$" or anything else
    Internal, // another space of the building
    External, // the outdoor air, the ground, water or another building
};

// IFCRELSPACEBOUNDARY, and its first and second levels of the later schema, which add parameters
// after these: parameter 5 the space, parameter 6 the element that bounds it, parameter 9 what
// lies beyond.
class CIFCSpaceBoundary : public CIFCRelation {
public:
    CIFCSpaceBoundary(std::uint32_t number, std::string_view text)
        : CIFCRelation(number, text, 5, 6, Related::One, IndexBy::Related) {}
    IfcBoundarySide GetSide() const;
};

// The keywords a space boundary is written with.
inline constexpr IfcKeyword kIfcSpaceBoundaryKeywords[] = {
    IfcKeyword::RelSpaceBoundary, IfcKeyword::RelSpaceBoundary1stLevel, IfcKeyword::RelSpaceBoundary2ndLevel};
