// ui/CanvasText.cpp: millimetre conversion, line measuring and word wrap on any canvas.
#include "ui/CanvasText.h"

#include <algorithm>

double MmPerDeviceUnit(int dpi) {
    return dpi > 0 ? 25.4 / dpi : 25.4 / 96;
}

int MmToDevice(double mm, double mmPerUnit) {
    return static_cast<int>(mm / mmPerUnit + 0.5);
}

double DeviceToMm(int units, double mmPerUnit) {
    return units * mmPerUnit;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < text.size() || lines.empty()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

CSize MeasureLines(CCanvas& canvas, std::string_view text) {
    CSize total;
    for (std::string_view line : SplitLines(text)) {
        const CSize size = canvas.GetTextExtent(line);
        total.cx = std::max(total.cx, size.cx);
        total.cy += size.cy;
    }
    return total;
}

namespace {

std::string_view TrimBlanksRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

// Appends the wrapped lines of one line without breaks.
void WrapLine(CCanvas& canvas, std::string_view line, int width, std::vector<std::string>& out) {
    std::string current;
    std::size_t pos = 0;
    while (pos < line.size()) {
        std::size_t wordEnd = line.find(' ', pos);
        wordEnd = wordEnd == std::string_view::npos ? line.size() : wordEnd;
        const std::size_t tokenEnd = std::min(line.size(), line.find_first_not_of(' ', wordEnd));
        const std::string_view word = line.substr(pos, wordEnd - pos);
        const bool fits = canvas.GetTextExtent(current + std::string(word)).cx <= width;
        if (!current.empty() && !fits && !TrimBlanksRight(current).empty()) {
            out.emplace_back(TrimBlanksRight(current));
            current.clear();
        }
        current += line.substr(pos, tokenEnd - pos);
        pos = tokenEnd;
    }
    out.emplace_back(TrimBlanksRight(current));
}

} // namespace

std::vector<std::string> WrapText(CCanvas& canvas, std::string_view text, int width) {
    std::vector<std::string> lines;
    for (std::string_view line : SplitLines(text)) {
        WrapLine(canvas, line, width, lines);
    }
    return lines;
}

CSize MeasureWrapped(CCanvas& canvas, std::string_view text, int width) {
    CSize total;
    for (const std::string& line : WrapText(canvas, text, width)) {
        const CSize size = canvas.GetTextExtent(line);
        total.cx = std::max(total.cx, size.cx);
        total.cy += size.cy;
    }
    return total;
}

void DrawWrapped(CCanvas& canvas, std::string_view text, const CRect& box) {
    canvas.PushClip(box);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    int y = box.top;
    for (const std::string& line : WrapText(canvas, text, box.Width())) {
        canvas.DrawText({box.left, y}, line);
        y += canvas.GetTextExtent(line).cy;
    }
    canvas.PopClip();
}
