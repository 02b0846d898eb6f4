// results/CurveDraw.cpp: how the viewer draws one curve of a graph, and its lines of text.
#include "results/Curve.h"

#include "platform/Numbers.h"
#include "results/ChartScale.h"
#include "results/ItemText.h"
#include "ui/Canvas.h"
#include "ui/CanvasText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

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

// The number `mark` over each of `points`, its baseline half the curve's pen above it, moved into
// `room` where it reaches out of it; left out where it does not fit there or would meet one in
// `marksTaken`, to which each drawn is added.
void DrawMarks(CCanvas& canvas, const std::string& mark, std::span<const CPoint> points, const CRect& room,
               int penWidth, std::vector<CRect>& marksTaken) {
    canvas.SetTextAlign(TextAlignX::Center, TextAlignY::Baseline);
    const CSize size = canvas.GetTextExtent(mark);
    const int ascent = canvas.GetTextMetrics().ascent;
    for (const CPoint point : points) {
        const CRect glyphs(CPoint{point.x - size.cx / 2, point.y - penWidth / 2 - ascent}, CSize(size.cx, ascent));
        const std::optional<CPoint> topLeft = MoveInto(room, glyphs);
        if (!topLeft) {
            continue;
        }
        const CRect box(*topLeft, size);
        if (std::none_of(marksTaken.begin(), marksTaken.end(), [&](const CRect& taken) { return taken.Meets(box); })) {
            canvas.DrawText({topLeft->x + size.cx / 2, topLeft->y + ascent}, mark);
            marksTaken.push_back(box);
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

} // namespace

// A point that is not finite is absent: the line breaks there and it carries no number. The line
// is clipped to the plot; a point outside it carries no number either.
void CCurve::Draw(CCanvas& canvas, const CPlotScale& scale, const CRect& legend, int nameRight, int penWidth,
                  int number, std::vector<CRect>& marksTaken) const {
    canvas.SelectPen(CPen{PenStyle::Solid, penWidth, colour});
    canvas.SetTextColour(colour);
    const CRect clip = PlotClip(scale.plot, penWidth);
    const std::size_t count = std::min(x.size(), y.size());
    const std::size_t interval = count >= kMarkedPoints ? count / kMarkedPoints : 1;
    std::vector<CPoint> run;
    std::vector<CPoint> marks;
    canvas.PushClip(clip);
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) {
            DrawRun(canvas, run);
            continue;
        }
        const CPoint point = scale.Map(x[i], y[i]);
        run.push_back(point);
        if (i > 0 && (i + static_cast<std::size_t>(number)) % interval == 0 && clip.PtInRect(point)) {
            marks.push_back(point);
        }
    }
    DrawRun(canvas, run);
    canvas.PopClip();
    const std::string mark = std::to_string(number);
    DrawMarks(canvas, mark, marks, MarkRoom(scale.plot, penWidth), penWidth, marksTaken);
    canvas.DrawLine({legend.left, legend.bottom}, {legend.right, legend.bottom});
    canvas.DrawText({(legend.left + legend.right) / 2, legend.bottom - penWidth / 2}, mark);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Baseline);
    canvas.SetTextColour(kTextColour);
    const int nameLeft = legend.right + legend.Width();
    canvas.DrawText({nameLeft, legend.bottom}, ElideText(canvas, name, nameRight - nameLeft));
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
}

void CCurve::GetText(std::string& text, const std::string& yAxisTitle, const std::string& xAxisTitle,
                     const std::string& yFormat, const std::string& xFormat) const {
    text += name + "\n";
    text += ValuesLine(xAxisTitle, x, xFormat);
    text += ValuesLine(yAxisTitle, y, yFormat);
}
