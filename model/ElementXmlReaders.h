// model/ElementXmlReaders.h: the readers of element kinds in project XML, found by parent and tag.
#pragma once

#include "xml/XmlParser.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

class CClassRegistry;
class CInputPage;
class CXmlReadContext;
class XmlElem;

// Reads `element` into the element tree below `parent` (usually: makes a new element of its
// class under the parent and lets it read its attributes and children): 1 read, 0 refused (the
// reader has shown its message).
using CElementXmlReader =
    std::function<int(CInputPage& parent, const XmlElem& element, CXmlReadContext& context)>;

// The "parent type" under which readers of a whole document's root element are registered.
inline constexpr int kXmlDocumentRoot = -1;
// The "parent type" under which the two ventilation classes register their readers, as "cav"
// and "vav": one tag, "ventilation", holds both, and its "type" attribute tells them apart.
inline constexpr int kXmlVentilationKind = -2;

// Program-wide state, reached through CAppContext::State<CElementXmlReaders>(). Each element
// class registers the reader of its tag under the type codes of the elements that may hold it,
// so that a container reads its children without knowing their classes. Tags are the lower-case
// names that GetXmlElementName gives.
class CElementXmlReaders {
public:
    // Registers `reader` for `tag` below elements of `parentType`, in place of any earlier one.
    void Register(int parentType, std::string_view tag, CElementXmlReader reader);
    // The reader of `tag` below elements of `parentType`; null when none is registered.
    const CElementXmlReader* Find(int parentType, std::string_view tag) const;

private:
    std::map<std::pair<int, std::string>, CElementXmlReader> readers;
};

// What the reading of project XML shows when the elements of a file take more memory than its
// size allows (CProjectFileBounds::XmlBudget), or the file holds more than an XML file of its
// size may.
inline constexpr std::string_view kXmlTooLargeText =
    "Feil ved lesing av xml-fil: Filen har flere elementer enn et prosjekt av dens størrelse kan ha";

// Reads one child element of `parent` with the reader registered for its tag below the parent's
// type code: that reader's result. A tag without a reader shows "Ukjent tag" and gives 0. The
// children the read added are charged to the context's memory budget; past it the message
// kXmlTooLargeText is shown and the result is 0.
int ReadXmlChild(CInputPage& parent, const XmlElem& element, CXmlReadContext& context);

// The same budget for the parse of a project XML file, so that a file of too many elements is
// refused before they are made: an XML element whose tag makes an element of the tree costs the
// memory of that element's class (found by name in `classes`; the smaller where one tag makes
// either of two), what ReadXmlChild charges once it is made; other tags cost nothing.
XmlElementBudget ProjectXmlElementBudget(const CClassRegistry& classes, std::size_t memoryBudget);
