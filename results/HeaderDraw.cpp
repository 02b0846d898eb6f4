// results/HeaderDraw.cpp: the page header's layout and its drawing on every page.
#include "results/Header.h"

#include "platform/Numbers.h"
#include "results/ItemView.h"
#include "ui/Canvas.h"
#include "ui/CanvasText.h"

#include <algorithm>

namespace {

constexpr std::string_view kProgramName = "TERVAK";
constexpr double kRuleMm = 0.8;
constexpr double kGapMm = 1;
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The lines drawn under the rule; the ninth stands at each page's foot.
constexpr int kHeadLines = 8;

} // namespace

void CHeader::SetUserLogo(CImage logo) {
    userLogo = logo.IsEmpty() ? CImage{} : std::move(logo);
    logoAspect =
        userLogo.IsEmpty() ? 0.0f : static_cast<float>(userLogo.width) / static_cast<float>(userLogo.height);
}

int CHeader::Layout(CPoint topLeft, int width, CCanvas& canvas) {
    const IItemView& view = View();
    const int rule = view.MmToDeviceY(kRuleMm);
    const int gap = view.MmToDeviceY(kGapMm);
    const int gapX = view.MmToDeviceX(kGapMm);
    canvas.SelectFont(view.GetFonts().heading1);
    const CSize name = canvas.GetTextExtent(kProgramName);
    canvas.SelectFont(view.GetFonts().heading2);
    const int h2 = canvas.GetTextExtent(reportTitle).cy;
    canvas.SelectFont(view.GetFonts().body);
    const int lineHeight = canvas.GetTextExtent(lines[2]).cy;

    const int logoSize = name.cy + h2;
    const int logoWidth = static_cast<int>(static_cast<float>(logoSize) * logoAspect);
    const int ownWidth = logoSize + gapX + name.cx + (logoWidth > 0 ? gapX + logoWidth : 0);
    const int right = topLeft.x + std::max(width, ownWidth);
    leftLogo = CRect(CPoint(topLeft.x, topLeft.y + rule + gap), CSize(logoSize, logoSize));
    rightLogo = CRect(static_cast<int>(static_cast<float>(right) - static_cast<float>(logoSize) * logoAspect),
                      leftLogo.top, right, leftLogo.bottom);
    namePosition = CPoint(leftLogo.right + gapX, leftLogo.top);
    titlePosition = namePosition + CPoint(0, name.cy);
    secondLineY = leftLogo.bottom + gap;
    for (int i = 0; i < kHeadLines; ++i) {
        textPositions[static_cast<std::size_t>(i)] =
            CPoint(topLeft.x, secondLineY + rule + gap + i * lineHeight);
        shownLines[static_cast<std::size_t>(i)] =
            ElideText(canvas, lines[static_cast<std::size_t>(i)], right - topLeft.x);
    }
    canvas.SelectFont(view.GetFonts().heading2);
    shownTitle =
        ElideText(canvas, reportTitle, (logoWidth > 0 ? rightLogo.left - gapX : right) - titlePosition.x);
    lineWidth = rule;
    textBottom = textPositions[kHeadLines - 1].y + lineHeight;
    footHeight = lineHeight;
    rect = CRect(topLeft.x, topLeft.y, right, textPositions[kHeadLines - 1].y);
    return rect.bottom;
}

void CHeader::SetPages(int count, int height, int bottomMargin) {
    pageCount = count;
    pageHeight = height;
    const int footY = height - bottomMargin;
    textPositions[kLineCount - 1] = CPoint(rect.left, footY);
    textPositions[kLineCount] = CPoint(rect.right, footY);
    footer = CRect(rect.left, footY, rect.right, height);
}

// The product line leaves room for the page number beside it.
void CHeader::DrawFoot(CCanvas& canvas, CPoint shift, int page) const {
    const std::string number = FormatString("Side %d av %d", page + 1, pageCount);
    const int room = footer.Width() - canvas.GetTextExtent(number).cx - View().MmToDeviceX(kGapMm);
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    canvas.DrawText(textPositions[kLineCount - 1] + shift, ElideText(canvas, lines[kLineCount - 1], room));
    canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Top);
    canvas.DrawText(textPositions[kLineCount] + shift, number);
}

void CHeader::Draw(CCanvas& canvas, const CRect& visible) {
    const CReportFonts& fonts = View().GetFonts();
    for (int page = 0; page < pageCount; ++page) {
        const CPoint pageOffset(0, page * pageHeight);
        if (!rect.Offset(pageOffset).Meets(visible) && !footer.Offset(pageOffset).Meets(visible)) {
            continue;
        }
        const CPoint shift = pageOffset - visible.TopLeft();
        canvas.SelectPen(CPen{PenStyle::Solid, lineWidth, kBlack});
        canvas.SetTextColour(kBlack);
        canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
        canvas.SelectFont(fonts.heading1);
        canvas.DrawText(namePosition + shift, kProgramName);
        canvas.SelectFont(fonts.heading2);
        canvas.DrawText(titlePosition + shift, shownTitle);
        canvas.SelectFont(fonts.body);
        for (int i = 0; i < kHeadLines; ++i) {
            canvas.DrawText(textPositions[static_cast<std::size_t>(i)] + shift,
                            shownLines[static_cast<std::size_t>(i)]);
        }
        DrawFoot(canvas, shift, page);
        canvas.DrawImage(CImage{kBuiltInLogoId, kBuiltInLogoSize, kBuiltInLogoSize}, leftLogo.Offset(shift));
        if (!userLogo.IsEmpty()) {
            canvas.DrawImage(userLogo, rightLogo.Offset(shift));
        }
        const int top = rect.top + shift.y;
        const int second = secondLineY + shift.y;
        canvas.DrawLine({rect.left + shift.x, top}, {rect.right + shift.x, top});
        canvas.DrawLine({rect.left + shift.x, second}, {rect.right + shift.x, second});
    }
}
