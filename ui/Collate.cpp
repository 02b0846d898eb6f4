// ui/Collate.cpp: the sort order of list items.
#include "ui/Collate.h"

#include "platform/Text.h"

namespace {

char32_t FoldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') {
        return c + (U'a' - U'A');
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) { // Latin-1 capitals
        return c + 0x20;
    }
    return c;
}

// Sort weight: Norwegian letters follow z; everything else keeps its folded code point.
char32_t Weight(char32_t c) {
    c = FoldCase(c);
    switch (c) {
    case 0xE6: // æ
        return U'z' + 1;
    case 0xF8: // ø
        return U'z' + 2;
    case 0xE5: // å
        return U'z' + 3;
    default:
        return c;
    }
}

template <class Map> int Compare(std::string_view a, std::string_view b, Map map) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = map(DecodeUtf8(a, i));
        const char32_t cb = map(DecodeUtf8(b, j));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    if (i < a.size()) {
        return 1;
    }
    return j < b.size() ? -1 : 0;
}

} // namespace

int CompareUiText(std::string_view a, std::string_view b) {
    return Compare(a, b, Weight);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return Compare(a, b, FoldCase) == 0;
}
