// ui/Collate.h: the order in which sorted list boxes and combo boxes keep their items.
#pragma once

#include <string_view>

// Compares two texts as a Norwegian user expects a sorted list: letters without regard to
// case, with æ, ø and å after z in that order; other characters by code point. Negative,
// zero or positive like strcmp.
int CompareUiText(std::string_view a, std::string_view b);

// Equal without regard to case (how list and combo boxes find a string).
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
