// xml/XmlPath.h: the steps of an element path ("settings\net").
#pragma once

#include <string_view>
#include <vector>

inline constexpr char kXmlPathSeparator = '\\';

// The names between the separators, in order; none for the empty path. Empty steps are kept
// ("a\\\\b" has three), and find no element.
std::vector<std::string_view> SplitXmlPath(std::string_view path);
