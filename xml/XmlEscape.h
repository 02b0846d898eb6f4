// xml/XmlEscape.h: the escaping rule of stored names, values and texts, and its inverse.
#pragma once

#include <string>
#include <string_view>

// The five characters & < > " ' as references. Every ampersand is escaped, also one that
// starts "&#": the model holds UTF-8 and needs no numeric references, and copying them would
// turn a name such as "A&#66;" into "AB" when it is read back.
std::string EscapeXmlText(std::string_view text);

// The same for an attribute's value, with tabs and line breaks also as numeric references: a
// reader takes one written as it stands for a blank, as XML normalizes values.
std::string EscapeXmlAttributeValue(std::string_view text);

// The text with the five named references and the numeric references ("&#233;", "&#x41;")
// replaced by their characters. A reference must end with ';'. A numeric reference to 0 yields
// nothing; one beyond U+10FFFF, to a surrogate, or without ';' stays as it stands, and so does
// every ampersand that starts no known reference.
std::string UnescapeXmlText(std::string_view text);

// Whether the unescaped form of a stored text equals the text, without unescaping when the
// stored text holds no reference (the common case of name lookups).
bool UnescapedEquals(std::string_view stored, std::string_view text);
