// results/ItemText.h: how numbers read in the items' text forms for the clipboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// `text` with its first '.' made ',': a number as a spreadsheet here reads it.
std::string WithFirstDecimalComma(std::string text);

// A cell that is a number as the results write it ("-3", "12.5", "12,5"), alone or with one of
// the units they write after it ("12,5 kWh", "0,18 W/m²K", "90°"): the number with a decimal comma,
// and the unit without the blank before it. The rule is the results' own, not that of typed
// numbers, so that a name or a note that begins with a number is not split.
struct CNumberCell {
    std::string number;
    std::string unit;
};
// Nothing for any other text: a word, a name ("1. etasje", "2 etg. nord", "3-lags glass"), a time
// ("15.01 kl 08"), a reference such as "(tabell A.6)", several numbers.
std::optional<CNumberCell> NumberCellOf(std::string_view text);

// A value "12.5 kWh" as "12,5<tab>kWh": decimal comma, and the unit in a column of its own. A
// text that is not one number stays as it is shown.
std::string SplitValueAndUnit(std::string text);
