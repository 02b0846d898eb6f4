// results/ItemText.h: how numbers read in the items' text forms for the clipboard.
#pragma once

#include <string>

// `text` with its first '.' made ',': a number as a spreadsheet here reads it.
std::string WithFirstDecimalComma(std::string text);

// A value "12.5 kWh" as "12,5<tab>kWh": decimal comma, and the unit in a column of its own.
std::string SplitValueAndUnit(std::string text);
