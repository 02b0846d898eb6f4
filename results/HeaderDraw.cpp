// results/HeaderDraw.cpp: the page header's layout and its drawing on every page.
#include "results/Header.h"

#include "platform/Numbers.h"
#include "results/FittedText.h"
#include "results/ItemView.h"
#include "ui/Canvas.h"
#include "ui/CanvasText.h"

#include <algorithm>

namespace {

constexpr std::string_view kProgramName = "TERVAK";
constexpr char kBlank[] = " ";
constexpr double kRuleMm = 0.8;
constexpr double kGapMm = 1;
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The lines drawn under the rule; the ninth stands at each page's foot.
constexpr std::size_t kHeadLines = 8;

std::string PageNumber(int page, int count) {
    return FormatString("Side %d av %d", page, count);
}

} // namespace

void CHeader::SetUserLogo(CImage logo) {
    userLogo = logo.IsEmpty() ? CImage{} : std::move(logo);
    logoAspect =
        userLogo.IsEmpty() ? 0.0f : static_cast<float>(userLogo.width) / static_cast<float>(userLogo.height);
}

// However small the header, a rule is a unit wide at least, and the gap beside it keeps the
// text off it where a print draws the text below its measured line (a rule is drawn centred).
int CHeader::Layout(CPoint topLeft, int width, CCanvas& canvas) {
    const IItemView& view = View();
    CLaidOut& out = laidOut;
    out.scale = GetScale();
    out.fonts = view.GetFonts();
    const int rule = std::max(1, view.MmToDeviceY(kRuleMm));
    const int gap = std::max(view.MmToDeviceY(kGapMm), kLineRoundingUnits + (rule + 1) / 2);
    const int gapX = view.MmToDeviceX(kGapMm);
    canvas.SelectFont(out.fonts.heading1);
    const CSize name = canvas.GetTextExtent(kProgramName);
    canvas.SelectFont(out.fonts.heading2);
    const int h2 = canvas.GetTextExtent(reportTitle).cy;
    canvas.SelectFont(out.fonts.body);
    out.footHeight = canvas.GetTextExtent(lines[2]).cy;

    const int logoSize = name.cy + h2;
    const int logoWidth = static_cast<int>(static_cast<float>(logoSize) * logoAspect);
    const int ownWidth = logoSize + gapX + name.cx + (logoWidth > 0 ? gapX + logoWidth : 0);
    const int right = topLeft.x + std::max(width, ownWidth);
    out.leftLogo = CRect(CPoint(topLeft.x, topLeft.y + rule + gap), CSize(logoSize, logoSize));
    out.rightLogo =
        CRect(static_cast<int>(static_cast<float>(right) - static_cast<float>(logoSize) * logoAspect),
              out.leftLogo.top, right, out.leftLogo.bottom);
    out.namePosition = CPoint(out.leftLogo.right + gapX, out.leftLogo.top);
    out.titlePosition = out.namePosition + CPoint(0, name.cy);
    out.secondLineY = out.leftLogo.bottom + gap;
    // The lines stand at the pitch of the size they are drawn at.
    FitHeadLines(canvas, right - topLeft.x);
    const int lineHeight = canvas.GetTextExtent(lines[2]).cy;
    for (std::size_t i = 0; i < kHeadLines; ++i) {
        out.textPositions[i] =
            CPoint(topLeft.x, out.secondLineY + rule + gap + static_cast<int>(i) * lineHeight);
    }
    out.shownTitle = FitText(canvas, out.fonts.heading2, reportTitle,
                             (logoWidth > 0 ? out.rightLogo.left - gapX : right) - out.titlePosition.x);
    out.lineWidth = rule;
    out.textBottom = out.textPositions[kHeadLines - 1].y + lineHeight;
    out.rect = CRect(topLeft.x, topLeft.y, right, out.textPositions[kHeadLines - 1].y);
    rect = out.rect;
    return rect.bottom;
}

// The lines at one size: the largest at which each fits, each cut apart from the others below 5 pt.
void CHeader::FitHeadLines(CCanvas& canvas, int width) {
    const std::vector<std::string_view> headLines(lines.begin(), lines.begin() + kHeadLines);
    const std::vector<int> widths(kHeadLines, width);
    CFittedLines fitted = FitLines(canvas, laidOut.fonts.body, headLines, widths);
    laidOut.linesFont = fitted.font;
    std::move(fitted.texts.begin(), fitted.texts.end(), laidOut.shownLines.begin());
}

void CHeader::KeepLayoutForPage(int page) {
    if (page < 0) {
        return;
    }
    if (page == 0) {
        pageLayouts.clear();
        layoutOfPage.clear();
    }
    const auto same = std::find_if(pageLayouts.begin(), pageLayouts.end(), [&](const CLaidOut& kept) {
        return kept.scale == laidOut.scale && kept.rect == laidOut.rect;
    });
    const auto index = static_cast<std::size_t>(same - pageLayouts.begin());
    if (same == pageLayouts.end()) {
        pageLayouts.push_back(laidOut);
    }
    layoutOfPage.resize(std::max(layoutOfPage.size(), static_cast<std::size_t>(page) + 1), index);
    layoutOfPage[static_cast<std::size_t>(page)] = index;
}

const CHeader::CLaidOut& CHeader::LayoutOf(int page) const {
    const auto at = static_cast<std::size_t>(page);
    return page >= 0 && at < layoutOfPage.size() ? pageLayouts[layoutOfPage[at]] : laidOut;
}

// A page count below the pages kept forgets the layouts of those past it.
void CHeader::SetPages(int count, int height, int margin) {
    pageCount = count;
    pageHeight = height;
    bottomMargin = margin;
    layoutOfPage.resize(std::min(layoutOfPage.size(), static_cast<std::size_t>(std::max(0, count))));
}

// The product line and the page number at one size, the largest at which both fit with a blank
// between them beside the widest page number; the product line is cut short where it does not fit
// even at 5 pt, so that the two never meet. Both stand in the bottom margin.
void CHeader::DrawFoot(CCanvas& canvas, const CLaidOut& shown, CPoint shift, int page) const {
    const int footY = pageHeight - bottomMargin;
    const std::string widest = PageNumber(pageCount, pageCount);
    const std::string product = ShownText(lines[kLineCount - 1]);
    FitFont(canvas, shown.fonts.body, product + kBlank + widest, shown.rect.Width());
    const int room = shown.rect.Width() - canvas.GetTextExtent(widest).cx - canvas.GetTextExtent(kBlank).cx;
    canvas.SetTextAlign(TextAlignX::Right, TextAlignY::Top);
    canvas.DrawText(CPoint(shown.rect.right, footY) + shift, PageNumber(page + 1, pageCount));
    canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
    canvas.DrawText(CPoint(shown.rect.left, footY) + shift, ElideText(canvas, product, room));
}

void CHeader::Draw(CCanvas& canvas, const CRect& visible) {
    for (int page = 0; page < pageCount; ++page) {
        const CLaidOut& shown = LayoutOf(page);
        const CPoint pageOffset(0, page * pageHeight);
        const CRect footer(shown.rect.left, pageHeight - bottomMargin, shown.rect.right, pageHeight);
        if (!shown.rect.Offset(pageOffset).Meets(visible) && !footer.Offset(pageOffset).Meets(visible)) {
            continue;
        }
        const CPoint shift = pageOffset - visible.TopLeft();
        canvas.SelectPen(CPen{PenStyle::Solid, shown.lineWidth, kBlack});
        canvas.SetTextColour(kBlack);
        canvas.SetTextAlign(TextAlignX::Left, TextAlignY::Top);
        canvas.SelectFont(shown.fonts.heading1);
        canvas.DrawText(shown.namePosition + shift, kProgramName);
        canvas.SelectFont(shown.shownTitle.font);
        canvas.DrawText(shown.titlePosition + shift, shown.shownTitle.text);
        canvas.SelectFont(shown.linesFont);
        for (std::size_t i = 0; i < kHeadLines; ++i) {
            canvas.DrawText(shown.textPositions[i] + shift, shown.shownLines[i]);
        }
        DrawFoot(canvas, shown, shift, page);
        canvas.DrawImage(CImage{kBuiltInLogoId, kBuiltInLogoSize, kBuiltInLogoSize}, shown.leftLogo.Offset(shift));
        if (!userLogo.IsEmpty()) {
            canvas.DrawImage(userLogo, shown.rightLogo.Offset(shift));
        }
        const int top = shown.rect.top + shift.y;
        const int second = shown.secondLineY + shift.y;
        canvas.DrawLine({shown.rect.left + shift.x, top}, {shown.rect.right + shift.x, top});
        canvas.DrawLine({shown.rect.left + shift.x, second}, {shown.rect.right + shift.x, second});
    }
}
