// results/ItemText.cpp: how numbers read in the items' text forms for the clipboard.
#include "results/ItemText.h"

#include <algorithm>
#include <iterator>

namespace {

// The units the results write after a number, each with what stands between the two: a blank,
// or nothing for an angle's degree sign ("90°").
constexpr std::string_view kResultUnits[] = {
    " °C",     " °",       "°",         " %",        " m",     " m²",    " m³",     " m/s",   " m³/h",
    " m³/hm²", " kWh",     " kWh/m²",   " Wh/m²",    " W",     " kW",    " W/m²",   " W/m²K", " W/(m²K)",
    " W/mK",   " kW/m³/s", " kW/(l/s)", " kr",       " kr/år", " kr/m²", " kr/kWh", " kg",    " kg/m²",
    " g/kg",   " PPM",     " år",       " personer", " met",   " ach",   " 1/h"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// How many bytes at the start of `text` are a number as a result writes it: an optional minus,
// digits, and a decimal point or comma with digits after it or not at all.
std::size_t WrittenNumberLength(std::string_view text) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const auto digits = [&text, &at] {
        const std::size_t first = at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
        }
        return at > first;
    };
    if (!digits()) {
        return 0;
    }
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        const std::size_t separator = at++;
        if (!digits()) {
            return separator;
        }
    }
    return at;
}

} // namespace

std::string WithFirstDecimalComma(std::string text) {
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text[point] = ',';
    }
    return text;
}

std::optional<CNumberCell> NumberCellOf(std::string_view text) {
    const std::size_t length = WrittenNumberLength(text);
    if (length == 0) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(length);
    const std::string number = WithFirstDecimalComma(std::string(text.substr(0, length)));
    if (rest.empty()) {
        return CNumberCell{number, {}};
    }
    if (std::ranges::find(kResultUnits, rest) == std::end(kResultUnits)) {
        return std::nullopt;
    }
    return CNumberCell{number, std::string(rest.substr(rest.find_first_not_of(' ')))};
}

std::string SplitValueAndUnit(std::string text) {
    const std::optional<CNumberCell> cell = NumberCellOf(text);
    if (!cell) {
        return text;
    }
    return cell->unit.empty() ? cell->number : cell->number + '\t' + cell->unit;
}
