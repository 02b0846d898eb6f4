// model/GbXmlFields.h: what the gbXML readers of the elements share: children found by their
// lower-case names, numbers taken only when a field can hold them, and import notes.
#pragma once

#include "model/GbXmlUnits.h"
#include "model/XmlFields.h"

#include <optional>
#include <string>
#include <string_view>

class CInputPage;
class XmlElem;

// gbXML compares element names in lower case and attribute values exactly.

// The first child of `element` whose lower-case name is `name`; null when there is none.
const XmlElem* FindGbXmlChild(const XmlElem& element, std::string_view name);

// The first text of `element` as a number in the program's unit, when it is finite and within
// `range`; nothing otherwise, as if the file gave none. An element without text reads as 0, as
// the file's number then is. The number is converted by the element's own "unit" attribute, a
// word the schema names for a value of kind `unit`; without one, by the file's factor of `unit`.
// A word the schema does not name for the kind leaves the number as written, with a note in the
// comment of `noteTo` when it is given. A number of kind None is never converted.
std::optional<float> ReadGbXmlFloat(const CGbXmlUnits& units, const XmlElem& element, XmlUnit unit, CXmlRange range,
                                    CInputPage* noteTo = nullptr);

// The lengths of a "RectangularGeometry" (its children "height" and "width", the last of each
// name) [m]; a length that is missing or not finite is nothing.
struct CGbXmlRectangle {
    std::optional<float> height;
    std::optional<float> width;

    // height × width [m²] when both are above 0 and the area lies within `range`; else nothing.
    std::optional<float> Area(CXmlRange range) const;
};
CGbXmlRectangle ReadGbXmlRectangle(const CGbXmlUnits& units, const XmlElem& geometry);

// Appends "\r\n<IMPORTMELDING: " `note` ">" to the element's comment.
void AddImportNote(CInputPage& element, std::string_view note);
