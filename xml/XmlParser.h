// xml/XmlParser.h: builds element trees from XML text in one pass over the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class XmlElem;
class XmlProlog;

// Elements nested deeper than this end the parse with status 2; it bounds the recursion of the
// writer, the copies and the comparisons on loaded trees.
constexpr int kMaxXmlDepth = 1000;

// A text of n bytes may hold at most kXmlItemAllowance + n / kXmlBytesPerItem items (elements,
// attributes, texts, comments, CDATA); the item past it ends the parse with status 2. An item
// takes some hundred bytes in memory, so a text of tiny items would otherwise take many times
// its own size. Real files spend more bytes on an item (a coordinate of a building-model file,
// the densest met, about twenty), so the bound holds memory to some ten times the text.
constexpr std::size_t kXmlItemAllowance = std::size_t{1} << 18;
constexpr std::size_t kXmlBytesPerItem = 16;

// What the elements of a text may take once a reader makes its own objects of them, for a
// reader that knows what each element becomes: the parse charges every element its `cost`
// [bytes] as its start tag is read, and stops past `limit` in all, long before the reader would
// have made that much.
struct XmlElementBudget {
    std::function<std::size_t(const XmlElem& element)> cost;
    std::size_t limit = SIZE_MAX;
};

struct XmlParseResult {
    // The last top-level element that has its end, or the first self-closing one when none
    // came before it; null when there is none.
    std::unique_ptr<XmlElem> root;
    // 0, or 2 when an element has no end (or nests too deep, or holds one item too many, or
    // goes past the element budget): the parse stops there.
    int status = 0;
    // For status 2: byte offset of the start tag of the top-level element left open, or of
    // the tag that nested too deep or went past the items allowed or the budget.
    std::size_t errorPosition = 0;
    // Status 2 came from the items allowed or the budget: the text, well-formed or not, holds
    // more than its size may.
    bool tooLarge = false;
    // Status 2 came from an element nested deeper than kMaxXmlDepth.
    bool tooDeep = false;
    // Status 2 came from a start tag whose attributes cannot be read: its text, at most 80
    // letters of it (with "..." after a text cut there); empty otherwise.
    std::string unreadableTag;
    // Status 2 came from a start tag that gives an attribute twice, which XML forbids: the
    // attribute's name (unreadableTag quotes the tag); empty otherwise.
    std::string repeatedAttribute;
    // Where the root stands in the text: its '<', and just past the '>' that ends it.
    std::size_t rootBegin = 0;
    std::size_t rootEnd = 0;
};

// Parses the text from a '<' on. The parser is lenient: end tags close the innermost open
// element whatever their name; a start tag ends at its first '>' outside the quotes of its
// values (an end tag, at its first '>'); a start tag whose attributes cannot be read (a value
// without quotes or without its closing quote, a name without '=', an attribute given twice) ends
// the parse with status 2; a tab, line feed or carriage return written in a value reads as a
// blank, as XML reads it (a character reference to one stays that character);
// text between tags is trimmed; text and CDATA outside the root are dropped; comments and processing
// instructions outside the root go to the prolog (position 0 before the first element, 1 after),
// inside an element to the element at its current child count.
// A budget, when given, bounds the elements as XmlElementBudget says.
XmlParseResult ParseXmlElement(std::string_view text, XmlProlog& prolog, const XmlElementBudget* budget = nullptr);

// Adds the text, trimmed of blanks, tabs, CR and LF, as a text item kept as it stands (it is
// already escaped); nothing without an element or when nothing is left.
void AddTrimmedText(XmlElem* element, std::string_view text, int position);

// A new element parsed from text (with or without declaration); null when the text does not
// hold a complete element, or none at all.
std::unique_ptr<XmlElem> ElementFromText(std::string_view text);

// A new element parsed from text that is that one element and nothing else: its '<' first, and
// after its end only blanks, tabs, CR and LF. Null for any other text: none, a part of one, one
// with anything before or after it (a declaration, a comment, another element).
std::unique_ptr<XmlElem> SingleElementFromText(std::string_view text);
