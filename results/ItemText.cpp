// results/ItemText.cpp: how numbers read in the items' text forms for the clipboard.
#include "results/ItemText.h"

std::string WithFirstDecimalComma(std::string text) {
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text[point] = ',';
    }
    return text;
}

std::string SplitValueAndUnit(std::string text) {
    std::string split = WithFirstDecimalComma(text);
    if (const std::size_t space = split.find(' '); space != std::string::npos) {
        split[space] = '\t';
    }
    return split;
}
