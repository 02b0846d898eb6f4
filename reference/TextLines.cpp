// reference/TextLines.cpp: line splitting that takes LF and CR LF alike.
#include "reference/TextLines.h"

// Cuts one line per call and advances `pos`, so "a\r\n\nb" gives "a", "" and "b". Blank lines also
// come back empty, so callers must compare `pos` with the text's size to detect the end.
std::string_view NextLine(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) {
        return {};
    }
    const std::size_t end = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    pos = end == std::string_view::npos ? text.size() : end + 1;
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}
