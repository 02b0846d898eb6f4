// results/ItemText.h: how numbers read in the items' text forms for the clipboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// `text` with its first '.' made ',': a number as a spreadsheet here reads it.
std::string WithFirstDecimalComma(std::string text);

// A text that is one number, a unit after it or not (the one rule of typed numbers): the number
// as written with a decimal comma, and the unit without the blanks before it.
struct CNumberCell {
    std::string number;
    std::string unit;
};
// Nothing for any other text: a word, a reference such as "(tabell A.6)", several numbers.
std::optional<CNumberCell> NumberCellOf(std::string_view text);

// A value "12.5 kWh" as "12,5<tab>kWh": decimal comma, and the unit in a column of its own. A
// text that is not one number stays as it is shown.
std::string SplitValueAndUnit(std::string text);
