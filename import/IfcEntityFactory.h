// import/IfcEntityFactory.h: the object the reader makes of an entity of a known keyword.
#pragma once

#include "import/IFCObject.h"
#include "import/IfcKeywords.h"

#include <memory>

// The object of the keyword's class with the entity's number and parameter text. A wall, slab,
// window, door or opening of any of its keywords (kIfcWallKeywords, kIfcSlabKeywords,
// kIfcWindowKeywords, kIfcDoorKeywords, kIfcOpeningKeywords) is made as the one of its first
// keyword is.
std::unique_ptr<CIFCObject> MakeIfcEntity(IfcKeyword keyword, std::uint32_t number, std::string_view text);
