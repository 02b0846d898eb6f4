// results/ChartFrame.cpp: what every chart draws first: the visible check, selection and title.
#include "results/ChartFrame.h"

#include "results/ItemView.h"

#include <algorithm>

namespace {

constexpr COLORREF kSelection = RGB(255, 255, 192);
constexpr int kMostAxisTitleShare = 4; // an axis title takes at most 1/4 of the item's width

} // namespace

std::optional<CRect> BeginChart(CCanvas& canvas, const CRect& rect, const CRect& visible,
                                bool selectedOnScreen, const CReportFonts& fonts, const std::string& title) {
    if (!rect.Meets(visible)) {
        return std::nullopt;
    }
    const CRect box = rect.Offset(CPoint() - visible.TopLeft());
    if (selectedOnScreen) {
        canvas.FillRect(box, kSelection);
    }
    canvas.SelectFont(fonts.heading2);
    canvas.SetTextAlign(TextAlignX::Center, TextAlignY::Top);
    canvas.DrawText({(box.left + box.right) / 2, box.top}, title);
    return box;
}

CChartTitle PlaceChartTitle(CSize title, int left, int width, int axisRight, int bodyLine) {
    const int itemWidth = std::max(width, title.cx);
    const int titleLeft = left + (itemWidth - title.cx) / 2;
    return {itemWidth, titleLeft < axisRight ? title.cy : std::max(0, title.cy - 2 * bodyLine)};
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
    return std::min(canvas.GetTextExtent(axisTitle).cx, width / kMostAxisTitleShare);
}
