// results/ChartFrame.cpp: what every chart draws first: the visible check, selection and title.
#include "results/ChartFrame.h"

#include "results/ItemView.h"

#include <algorithm>

namespace {

// Sizes and places the title and texts around a chart's plot during layout, and draws the
// selection background and title when painting starts. The functions share the canvas's selected
// font: text is measured in whatever font was selected last, so the order of calls decides the
// results. FitTitle selects the title font itself and PlaceChartTitle builds on it, while
// WidestText and AxisTitleRoom measure in the font their caller has left selected.
constexpr COLORREF kSelection = RGB(255, 255, 192);
constexpr int kMostAxisTitleShare = 4; // an axis title takes at most 1/4 of the item's width

} // namespace

std::optional<CRect> BeginChart(CCanvas& canvas, const CRect& rect, const CRect& visible,
                                bool selectedOnScreen, const CFittedText& title) {
    if (!rect.Meets(visible)) {
        return std::nullopt;
    }
    // Subtracting the visible corner turns page coordinates into view ones: a left side at 500
    // with the view beginning at 400 lands at 100.
    const CRect box = rect.Offset(CPoint() - visible.TopLeft());
    if (selectedOnScreen) {
        canvas.FillRect(box, kSelection);
    }
    canvas.SelectFont(title.font);
    canvas.SetTextAlign(TextAlignX::Center, TextAlignY::Top);
    canvas.DrawText({(box.left + box.right) / 2, box.top}, title.text);
    return box;
}

CChartTitle FitTitle(CCanvas& canvas, const IItemView& view, const std::string& title, std::size_t shared,
                     int width, int margin) {
    canvas.SelectFont(view.GetTitleFont());
    // A title 350 wide with margins of 10 asks for 370; with an item of 300 and a page room of
    // 360, the item becomes 360 and the title gets 340.
    const int itemWidth =
        std::max(width, std::min(canvas.GetTextExtent(title).cx + 2 * margin, view.GetRoomWidth()));
    return {itemWidth, 0, FitText(canvas, view.GetTitleFont(), title, itemWidth - 2 * margin, shared)};
}

CChartTitle PlaceChartTitle(CCanvas& canvas, const IItemView& view, const std::string& title,
                            std::size_t shared, int left, int width, int axisRight, int bodyLine) {
    CChartTitle fitted = FitTitle(canvas, view, title, shared, width);
    const CSize size = canvas.GetTextExtent(fitted.shown.text);
    const int titleLeft = left + (fitted.width - size.cx) / 2;
    // A title 26 high that clears the axis column moves the plot down 6 when body lines are 10
    // high; one reaching over the column moves it the whole 26.
    fitted.drop = titleLeft < axisRight ? size.cy : std::max(0, size.cy - 2 * bodyLine);
    return fitted;
}

CFontSpec ChartTextFont(CCanvas& canvas, const IItemView& view, int lines, int plotHeight) {
    const CFontSpec own = view.GetFonts().body;
    CFontSpec font = own;
    const auto stacked = [&] {
        canvas.SelectFont(font);
        return lines * canvas.GetTextMetrics().height;
    };
    if (plotHeight <= 0 || stacked() <= plotHeight) {
        return font;
    }
    // In proportion first; a device's line heights are whole units, so a tenth of a point less
    // while that is still too tall.
    const double factor = static_cast<double>(plotHeight) / stacked();
    font = ReadableFont(own, factor);
    for (double tenths = font.heightTenthsPt; stacked() > plotHeight;) {
        const CFontSpec smaller = ReadableFont(own, --tenths / own.heightTenthsPt);
        // ReadableFont stops shrinking at its limit; without this exit the loop could go on with
        // lines that never fit.
        if (smaller.heightTenthsPt >= font.heightTenthsPt) {
            break;
        }
        font = smaller;
    }
    canvas.SelectFont(font);
    return font;
}

CTitleHeights MeasureTitle(CCanvas& canvas, const CReportFonts& fonts, const std::string& title) {
    CTitleHeights heights;
    canvas.SelectFont(fonts.body);
    heights.body = canvas.GetTextExtent(title).cy;
    canvas.SelectFont(fonts.heading1);
    heights.heading1 = canvas.GetTextExtent(title).cy;
    canvas.SelectFont(fonts.heading2);
    heights.heading2 = canvas.GetTextExtent(title).cy;
    return heights;
}

int WidestText(CCanvas& canvas, std::span<const std::string> texts) {
    int widest = 0;
    for (const std::string& text : texts) {
        widest = std::max(widest, canvas.GetTextExtent(text).cx);
    }
    return widest;
}

int AxisTitleRoom(CCanvas& canvas, const std::string& axisTitle, int width) {
    // In an item 400 wide, a title of 130 gets 100.
    return std::min(canvas.GetTextExtent(axisTitle).cx, width / kMostAxisTitleShare);
}
