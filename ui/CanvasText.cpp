// ui/CanvasText.cpp: millimetre conversion, line measuring and word wrap on any canvas.
#include "ui/CanvasText.h"

#include "platform/Text.h"

#include <algorithm>
#include <functional>
#include <optional>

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

// How far back from where a text differs the beginning of its word is looked for [bytes]: a word
// longer than a canvas shows is never shown from its beginning.
constexpr std::size_t kWordSearch = 4 * CCanvas::kMostShownChars;

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where the character that ends at byte `end` of `text` begins.
std::size_t LetterBefore(std::string_view text, std::size_t end) {
    std::size_t at = end;
    while (at > 0 && IsContinuationByte(text[--at])) {
    }
    return at;
}

// Where the word that holds byte `at` begins (the last word where `at` is the text's end): after
// the last blank before it; none where no blank lies within kWordSearch bytes before it.
std::optional<std::size_t> WordStart(std::string_view text, std::size_t at) {
    const std::size_t from = at > kWordSearch ? at - kWordSearch : 0;
    const std::size_t blank = text.substr(from, at - from).rfind(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    return from + blank + 1;
}

// `text`, too wide for `width`, cut so that it shows its rest from byte `from` on: the longest
// beginning before `from` that fits with "…" and the whole rest after it; where "…" and the rest
// are too wide already, "…" and the rest cut short as ElideText cuts it. None where that shows the
// text no further than byte `through`. Only what a page can show of the text is read.
std::optional<std::string> CutBefore(CCanvas& canvas, std::string_view text, std::size_t from,
                                     std::size_t through, int width) {
    const std::string_view rest = text.substr(from);
    if (ShownLength(rest) == rest.size()) {
        const auto withRest = [rest](std::string_view beginning) {
            return WithEllipsis(beginning) + std::string(rest);
        };
        if (canvas.GetTextExtent(withRest({})).cx <= width) {
            const std::string_view head = text.substr(0, from);
            return withRest(head.substr(0, FittingBeginning(canvas, head, width, withRest)));
        }
    }
    const std::string cut = ElideText(canvas, rest, width - canvas.GetTextExtent(kEllipsis).cx);
    const std::size_t kept = cut.ends_with(kEllipsis) ? cut.size() - kEllipsis.size() : cut.size();
    if (from + kept <= through) {
        return std::nullopt;
    }
    return std::string(kEllipsis) + cut;
}

// Where the unit in brackets that ends `text` begins, with the blanks before it; none where the
// text ends otherwise or is only the unit.
std::optional<std::size_t> UnitStart(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    if (end == std::string_view::npos || text[end] != ']') {
        return std::nullopt;
    }
    const std::size_t from = end > kWordSearch ? end - kWordSearch : 0;
    std::size_t open = text.substr(from, end - from).rfind('[');
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    open += from;
    while (open > 0 && text[open - 1] == ' ') {
        --open;
    }
    return open > 0 ? std::optional(open) : std::nullopt;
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
    const std::size_t differ = std::min(shared, text.size());
    if (differ == 0 || canvas.GetTextExtent(text).cx <= width || cut.size() - kEllipsis.size() > differ) {
        return cut;
    }
    // What tells it apart: the letter in which it differs, or where it ends within what it
    // shares, its end. It is shown from the beginning of its word, else from the letter before.
    const std::size_t through = differ < text.size() ? differ : text.size() - 1;
    std::vector<std::size_t> froms;
    if (const std::optional<std::size_t> word = WordStart(text, differ); word && *word <= through) {
        froms.push_back(*word);
    }
    froms.push_back(LetterBefore(text, differ));
    for (const std::size_t from : froms) {
        if (std::optional<std::string> apart = CutBefore(canvas, text, from, through, width)) {
            return *std::move(apart);
        }
    }
    return cut;
}

std::string ElideKeepingUnit(CCanvas& canvas, std::string_view text, int width) {
    if (canvas.GetTextExtent(text).cx <= width) {
        return ShownText(text);
    }
    const std::optional<std::size_t> unit = UnitStart(text);
    if (unit) {
        if (std::optional<std::string> kept = CutBefore(canvas, text, *unit, text.size() - 1, width)) {
            return *std::move(kept);
        }
    }
    return ElideText(canvas, text, width);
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
