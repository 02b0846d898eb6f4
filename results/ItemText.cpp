// results/ItemText.cpp: how numbers read in the items' text forms for the clipboard.
#include "results/ItemText.h"

#include "ui/NumberText.h"

std::string WithFirstDecimalComma(std::string text) {
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text[point] = ',';
    }
    return text;
}

std::optional<CNumberCell> NumberCellOf(std::string_view text) {
    const CNumberText read = ReadNumberText(text);
    if (read.kind != NumberTextKind::One) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(read.end);
    const std::size_t unit = rest.find_first_not_of(" \t");
    return CNumberCell{WithFirstDecimalComma(std::string(text.substr(0, read.end))),
                       unit == std::string_view::npos ? std::string() : std::string(rest.substr(unit))};
}

std::string SplitValueAndUnit(std::string text) {
    const std::optional<CNumberCell> cell = NumberCellOf(text);
    if (!cell) {
        return text;
    }
    return cell->unit.empty() ? cell->number : cell->number + '\t' + cell->unit;
}
