// ui/CanvasText.cpp: millimetre conversion, line measuring and word wrap on any canvas.
#include "ui/CanvasText.h"

#include "platform/Text.h"

#include <algorithm>
#include <functional>

double MmPerDeviceUnit(int dpi) {
    return dpi > 0 ? 25.4 / dpi : 25.4 / 96;
}

int MmToDevice(double mm, double mmPerUnit) {
    return static_cast<int>(mm / mmPerUnit + 0.5);
}

double DeviceToMm(int units, double mmPerUnit) {
    return units * mmPerUnit;
}

std::size_t ShownLength(std::string_view text, std::size_t mostChars) {
    // A text of no more bytes than that has no more characters.
    if (text.size() <= mostChars) {
        return text.size();
    }
    std::size_t end = 0;
    std::size_t kept = 0; // the end of the characters kept where the text is cut
    for (std::size_t n = 0; n < mostChars && end < text.size(); ++n) {
        kept = end;
        DecodeUtf8(text, end);
    }
    return end == text.size() ? end : kept;
}

std::string ShownText(std::string_view text, std::size_t mostChars) {
    const std::size_t end = ShownLength(text, mostChars);
    return end == text.size() ? std::string(text) : std::string(text.substr(0, end)) + "…";
}

namespace {

constexpr std::string_view kEllipsis = "…";

// The bytes of the longest beginning of `text`, in whole characters and up to those a canvas shows,
// that `shown` makes a text no wider than `width` in the selected font; 0 where none is.
std::size_t FittingBeginning(CCanvas& canvas, std::string_view text, int width,
                             const std::function<std::string(std::string_view)>& shown) {
    std::vector<std::size_t> ends{0};
    for (std::size_t pos = 0; pos < text.size() && ends.size() < CCanvas::kMostShownChars;) {
        DecodeUtf8(text, pos);
        ends.push_back(pos);
    }
    std::size_t fits = 0;
    std::size_t tooWide = ends.size() - 1;
    while (tooWide - fits > 1) {
        const std::size_t middle = (fits + tooWide) / 2;
        (canvas.GetTextExtent(shown(text.substr(0, ends[middle]))).cx <= width ? fits : tooWide) = middle;
    }
    return ends[fits];
}

std::string WithEllipsis(std::string_view beginning) {
    return std::string(beginning) + std::string(kEllipsis);
}

} // namespace

std::string ElideText(CCanvas& canvas, std::string_view text, int width) {
    if (canvas.GetTextExtent(text).cx <= width) {
        return ShownText(text);
    }
    return WithEllipsis(text.substr(0, FittingBeginning(canvas, text, width, WithEllipsis)));
}

std::string ElideApart(CCanvas& canvas, std::string_view text, int width, std::size_t shared) {
    std::string cut = ElideText(canvas, text, width);
    if (shared == 0 || text.empty() || !cut.ends_with(kEllipsis) || cut.size() - kEllipsis.size() > shared) {
        return cut;
    }
    // From the word in which it differs, or its last word where it ends as another goes on.
    const std::size_t space = text.rfind(' ', std::min(shared, text.size()) - 1);
    if (space == std::string_view::npos) {
        return cut;
    }
    const std::size_t from = space + 1;
    const std::string_view rest = text.substr(from);
    const auto withRest = [rest](std::string_view beginning) {
        return WithEllipsis(beginning) + std::string(rest);
    };
    const std::string_view head = text.substr(0, from);
    if (canvas.GetTextExtent(withRest({})).cx <= width) {
        return withRest(head.substr(0, FittingBeginning(canvas, head, width, withRest)));
    }
    return std::string(kEllipsis) + ElideText(canvas, rest, width - canvas.GetTextExtent(kEllipsis).cx);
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
    if (ShownLength(text) < text.size()) {
        return MeasureLines(canvas, ShownText(text));
    }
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
    if (ShownLength(text) < text.size()) {
        return WrapText(canvas, ShownText(text), width);
    }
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
        canvas.DrawText({box.left, y}, ElideText(canvas, line, box.Width()));
        y += canvas.GetTextExtent(line).cy;
    }
    canvas.PopClip();
}
