// model/GbXmlFields.h: what the gbXML readers of the elements share: children found by their
// lower-case names, numbers taken only when a field can hold them, and import notes.
#pragma once

#include "model/GbXmlUnits.h"
#include "model/XmlFields.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class CInputPage;
class XmlElem;

// gbXML compares element names in lower case and attribute values exactly.

// The first child of `element` whose lower-case name is `name`; null when there is none.
const XmlElem* FindGbXmlChild(const XmlElem& element, std::string_view name);

// The first text of `element` as a number in the program's unit (a decimal point or comma), when
// it is finite and within `range`; nothing otherwise, as if the file gave none: nothing for a text
// of several numbers ("1 200"), for one without a number ("abc", "−90" with a minus sign U+2212)
// and for an element without text. The number is converted by the element's own "unit" attribute, a
// word the schema names for a value of kind `unit`; without one, by the file's factor of `unit`.
// A word the schema does not name for the kind leaves the number as written, with a note in the
// comment of `noteTo` when it is given. A number of kind None is never converted.
std::optional<float> ReadGbXmlFloat(const CGbXmlUnits& units, const XmlElem& element, XmlUnit unit,
                                    CXmlRange range, CInputPage* noteTo = nullptr);

// Notes on `element` why a field keeps its default where the file would set it through `given`
// (the child that gives the number, or null): `missing` when the file gives no number there
// (nothing when `missing` is empty and there is no child); else that its text, quoted, is not one
// number (none, several, or an empty child), or that the number it gives lies outside the range
// the field takes.
void NoteGbXmlDefault(CInputPage& element, const XmlElem* given, std::string_view missing);

// Notes on `element` that the number `written` the file gives as `name` lies outside the range
// the field takes, and that the field keeps its default.
void NoteGbXmlOutOfRange(CInputPage& element, std::string_view written, std::string_view name);
// A number as the file writes it, as a note quotes it: at most 40 letters, with "..." after one
// cut there.
std::string QuoteGbXmlNumber(std::string_view written);

// How a note names the surface or opening `element` of the file: quoted, by the name the element
// made of it has or would have had, its "Name", else its id; followed by the id in brackets
// where the two differ ("'Vegg mot sør' (aim1748)"), so that the user finds it in the program
// and in the file.
std::string GbXmlNoteName(const XmlElem& element);

// A design temperature of a gbXML zone: the value read [°C], nothing when the file gives none it
// can take, and the child that gives it (null without one).
struct CGbXmlDesignTemperature {
    std::optional<float> value;
    const XmlElem* given = nullptr;
};

// The lengths of a "RectangularGeometry" (its children "height" and "width", the last of each
// name) [m]; a length that is missing or not finite is nothing.
struct CGbXmlRectangle {
    std::optional<float> height;
    std::optional<float> width;
    const XmlElem* heightElement = nullptr; // the children read; null when there is none
    const XmlElem* widthElement = nullptr;

    // height × width [m²] when both are above 0 and the area lies within `range`; else nothing.
    std::optional<float> Area(CXmlRange range) const;
    // Area(range); when it gives nothing, notes on `element` why: `missing` when a length is not
    // given, else the length or the area that lies outside its range.
    std::optional<float> AreaOrNote(CInputPage& element, CXmlRange range, std::string_view missing) const;
};
CGbXmlRectangle ReadGbXmlRectangle(const CGbXmlUnits& units, const XmlElem& geometry);
// The lengths of the first "RectangularGeometry" of `owner` (a surface or an opening); none when
// it has none.
CGbXmlRectangle ReadGbXmlRectangleOf(const CGbXmlUnits& units, const XmlElem& owner);
// Notes on `element` that the area `area` [m²], measured by `measuredBy` ("høyde × bredde", or
// the outline), lies outside the range the field takes, and that the field keeps its default.
void NoteGbXmlAreaOutOfRange(CInputPage& element, double area, std::string_view measuredBy);

// Appends "\r\n<IMPORTMELDING: " `note` ">" to the element's comment, a note of more than 1024
// letters cut there; an empty comment takes the note on its first line, without the line break.
// A comment whose notes hold kMostNoteBytes or more takes one last note that says the rest were
// left out, and then none, so that a file of many faults cannot make a comment grow without end.
// False when the note was left out.
bool AddImportNote(CInputPage& element, std::string_view note);

// A run refuses elements without a name: an element the file leaves without one is named by its
// key, the file's id where it gave one. True when it named it.
bool NameByKeyIfUnnamed(CInputPage& element);
// The same for a surface or opening, counted in `namedByKey` for one note on the import rather
// than one on each of what may be hundreds of elements.
void NameGbXmlElement(CInputPage& element, std::size_t& namedByKey);
inline constexpr std::size_t kMostNoteBytes = 16384;
