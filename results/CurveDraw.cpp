// results/CurveDraw.cpp: how the viewer draws one curve of a graph, and its lines of text.
#include "results/Curve.h"

#include "platform/Numbers.h"
#include "results/ChartScale.h"
#include "results/ItemText.h"
#include "ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

namespace {

constexpr COLORREF kTextColour = RGB(0, 0, 0);
constexpr std::size_t kMarkedPoints = 8;

std::string ValuesLine(const std::string& axisTitle, const std::vector<float>& values,
                       const std::string& format) {
    std::string line = axisTitle;
    for (const float value : values) {
        line += '\t';
        line += WithFirstDecimalComma(FormatNumber(format, value));
    }
    return line + "\n";
}

// Where a curve's number may stand: inside the plot, off the value axis along its left and the x
// axis along its bottom, each drawn `penWidth` wide on the plot's edge.
CRect MarkRoom(const CRect& plot, int penWidth) {
    return {plot.left - penWidth / 2 + penWidth, plot.top, plot.right, plot.bottom - penWidth / 2};
}

// The top-left corner of `glyphs` moved as little as it takes to lie in `room`; nothing where it is
// larger than that room.
std::optional<CPoint> MoveInto(const CRect& room, const CRect& glyphs) {
    if (glyphs.Width() > room.Width() || glyphs.Height() > room.Height()) {
        return std::nullopt;
    }
    return CPoint{std::clamp(glyphs.left, room.left, room.right - glyphs.Width()),
                  std::clamp(glyphs.top, room.top, room.bottom - glyphs.Height())};
}

// Where a number may stand at a point of its curve: over it, and where none of the curve's points
// has room there, beside it or under it.
enum class MarkSide { Over, Right, Left, Under };
constexpr MarkSide kSidesOfAnyPoint[] = {MarkSide::Over, MarkSide::Right, MarkSide::Left, MarkSide::Under};

// The glyphs (`size` wide, `ascent` high) of a number at `side` of `point`, half the curve's pen
// off it.
CRect MarkGlyphs(CPoint point, MarkSide side, CSize size, int ascent, int penWidth) {
    const int off = penWidth / 2;
    switch (side) {
    case MarkSide::Over:
        return {CPoint{point.x - size.cx / 2, point.y - off - ascent}, CSize(size.cx, ascent)};
    case MarkSide::Right:
        return {CPoint{point.x + off + 1, point.y - ascent / 2}, CSize(size.cx, ascent)};
    case MarkSide::Left:
        return {CPoint{point.x - off - 1 - size.cx, point.y - ascent / 2}, CSize(size.cx, ascent)};
    case MarkSide::Under:
        return {CPoint{point.x - size.cx / 2, point.y + off + 1}, CSize(size.cx, ascent)};
    }
    return {};
}

// The number `mark` at `side` of `point`, moved into `room` where it reaches out of it; left out
// where it does not fit there or would meet one in `marksTaken`, to which it is added when drawn.
// Whether it was drawn.
bool DrawMark(CCanvas& canvas, const std::string& mark, CPoint point, MarkSide side, const CRect& room,
              int penWidth, std::vector<CRect>& marksTaken) {
    const CSize size = canvas.GetTextExtent(mark);
    const int ascent = canvas.GetTextMetrics().ascent;
    const std::optional<CPoint> topLeft = MoveInto(room, MarkGlyphs(point, side, size, ascent, penWidth));
    if (!topLeft) {
        return false;
    }
    const CRect box(*topLeft, size);
    if (std::any_of(marksTaken.begin(), marksTaken.end(),
                    [&](const CRect& taken) { return taken.Meets(box); })) {
        return false;
    }
    canvas.DrawText({topLeft->x + size.cx / 2, topLeft->y + ascent}, mark);
    marksTaken.push_back(box);
    return true;
}

// The number `mark` over each of `marked` where it fits (DrawMark); where it fits over none, once
// at the first point of `along` (the whole line) over, beside or under which it fits: a curve the
// legend numbers shows its number wherever there is room for one along it.
void DrawMarks(CCanvas& canvas, const std::string& mark, std::span<const CPoint> marked,
               std::span<const CPoint> along, const CRect& room, int penWidth,
               std::vector<CRect>& marksTaken) {
    canvas.SetTextAlign(TextAlignX::Center, TextAlignY::Baseline);
    bool drawn = false;
    for (const CPoint point : marked) {
        drawn = DrawMark(canvas, mark, point, MarkSide::Over, room, penWidth, marksTaken) || drawn;
    }
    for (auto point = along.begin(); !drawn && point != along.end(); ++point) {
        for (auto side = std::begin(kSidesOfAnyPoint); !drawn && side != std::end(kSidesOfAnyPoint); ++side) {
            drawn = DrawMark(canvas, mark, *point, *side, room, penWidth, marksTaken);
        }
    }
}

// Draws a run of two or more connected points and empties it.
void DrawRun(CCanvas& canvas, std::vector<CPoint>& run) {
    if (run.size() > 1) {
        canvas.DrawPolyline(run);
    }
    run.clear();
}

// The points in the plot that a curve's number may stand over: every few of its points, and where
// none of those has room, points along its whole line.
struct CMarkPoints {
    std::vector<CPoint> marked;
    std::vector<CPoint> along;
};

// The stretch of the line from `from` to `to` that lies in `clip`, as the fractions of the line where
// it begins and ends; none where the line misses `clip`. A point far outside the plot then costs
// no more steps than the plot's own size.
std::optional<std::pair<double, double>> StretchIn(CPoint from, CPoint to, const CRect& clip) {
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double towards[] = {-dx, dx, -dy, dy};
    const double room[] = {static_cast<double>(from.x) - clip.left, static_cast<double>(clip.right) - from.x,
                           static_cast<double>(from.y) - clip.top, static_cast<double>(clip.bottom) - from.y};
    double begin = 0;
    double end = 1;
    for (int side = 0; side < 4; ++side) {
        if (towards[side] == 0) {
            if (room[side] < 0) {
                return std::nullopt;
            }
            continue;
        }
        const double at = room[side] / towards[side];
        if (towards[side] < 0) {
            begin = std::max(begin, at);
        } else {
            end = std::min(end, at);
        }
    }
    if (begin > end) {
        return std::nullopt;
    }
    return std::pair{begin, end};
}

// Adds to `along` the points of the line from `from` to `to` (`to` itself, not `from`) at most
// `step` apart that lie in `clip`.
void AddAlong(std::vector<CPoint>& along, CPoint from, CPoint to, int step, const CRect& clip) {
    const auto stretch = StretchIn(from, to, clip);
    if (!stretch) {
        return;
    }
    const auto [begin, end] = *stretch;
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double length = std::max(std::abs(dx), std::abs(dy)) * (end - begin);
    const int steps = std::max(1, static_cast<int>(length / step));
    for (int k = 1; k <= steps; ++k) {
        const double at = begin + (end - begin) * k / steps;
        const CPoint point{from.x + static_cast<int>(std::lround(dx * at)),
                           from.y + static_cast<int>(std::lround(dy * at))};
        if (clip.PtInRect(point)) {
            along.push_back(point);
        }
    }
}

// The line through the points of `x` and `y` drawn clipped to `clip`, broken where a point is not
// finite; the points in `clip` that the number of curve `number` may stand over, those along the
// line `step` apart.
CMarkPoints DrawLine(CCanvas& canvas, std::span<const float> x, std::span<const float> y,
                     const CPlotScale& scale, const CRect& clip, int number, int step) {
    const std::size_t count = std::min(x.size(), y.size());
    const std::size_t interval = count >= kMarkedPoints ? count / kMarkedPoints : 1;
    CMarkPoints points;
    std::vector<CPoint> run;
    canvas.PushClip(clip);
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) {
            DrawRun(canvas, run);
            continue;
        }
        const CPoint point = scale.Map(x[i], y[i]);
        AddAlong(points.along, run.empty() ? point : run.back(), point, step, clip);
        run.push_back(point);
        if (i > 0 && (i + static_cast<std::size_t>(number)) % interval == 0 && clip.PtInRect(point)) {
            points.marked.push_back(point);
        }
    }
    DrawRun(canvas, run);
    canvas.PopClip();
    return points;
}

} // namespace

// A point that is not finite is absent: the line breaks there and it carries no number. The line
// is clipped to the plot; a point outside it carries no number either.
void CCurve::Draw(CCanvas& canvas, const CPlotScale& scale, const CRect& legend, int penWidth, int number,
                  std::vector<CRect>& marksTaken) const {
    canvas.SelectPen(CPen{PenStyle::Solid, penWidth, colour});
    canvas.SetTextColour(colour);
    const std::string mark = std::to_string(number);
    const int step = std::max(1, canvas.GetTextExtent(mark).cx / 2);
    const CMarkPoints points = DrawLine(canvas, x, y, scale, PlotClip(scale.plot, penWidth), number, step);
    DrawMarks(canvas, mark, points.marked, points.along, MarkRoom(scale.plot, penWidth), penWidth,
              marksTaken);
    canvas.DrawLine({legend.left, legend.bottom}, {legend.right, legend.bottom});
    canvas.DrawText({(legend.left + legend.right) / 2, legend.bottom - penWidth / 2}, mark);
    canvas.SetTextColour(kTextColour);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
}

void CCurve::GetText(std::string& text, const std::string& yAxisTitle, const std::string& xAxisTitle,
                     const std::string& yFormat, const std::string& xFormat) const {
    text += name + "\n";
    text += ValuesLine(xAxisTitle, x, xFormat);
    text += ValuesLine(yAxisTitle, y, yFormat);
}
