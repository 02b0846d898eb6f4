// xml/XmlQuery.h: wildcard patterns and the conditions of the element query
// (XmlElem::Query, XmlDoc::Query).
#pragma once

#include <string_view>

// Matches the text against the pattern: '*' stands for any run of characters (also none; stars in
// a row count as one), '?' for exactly one character, every other character for itself; ASCII
// letters compare without regard to case unless case-sensitive. Characters are code points of
// the UTF-8 texts. 1 when it matches; otherwise 0, or -1 when the text ran out while the
// pattern still needed characters: in the part before the first star, or anywhere once a star
// has been passed (no later starting point could match then either). Time grows with the text
// length times the longest run of the pattern between stars; no recursion.
int MatchWildcard(std::string_view text, std::string_view pattern, bool caseSensitive = false);

// True for the pattern "*", otherwise exactly when MatchWildcard gives 1.
bool MatchWildcardPattern(std::string_view text, std::string_view pattern, bool caseSensitive = false);

// One triple of a query condition, on the text the item gives for an element:
// - a value that begins with '"' is a pattern (without that quote and, when more follows, its last
//   character): "==" holds when the text matches it ignoring case, "!=" when it does not;
// - any other value is a number: both texts must read as integers (as atoi reads them; a text
//   that reads 0 must start with '0'), else the triple fails; then the numbers are compared by
//   "==", "!=", ">=", "<=", "<" or ">".
// Every other operator holds.
bool EvaluateXmlCondition(std::string_view actual, std::string_view op, std::string_view value);
