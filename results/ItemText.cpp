// results/ItemText.cpp: how numbers read in the items' text forms for the clipboard.
#include "results/ItemText.h"

std::string WithFirstDecimalComma(std::string text) {
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text[point] = ',';
    }
    return text;
}

std::string SplitValueAndUnit(std::string text) {
    text = WithFirstDecimalComma(std::move(text));
    if (const std::size_t space = text.find(' '); space != std::string::npos) {
        text[space] = '\t';
    }
    return text;
}
