// results/FittedText.cpp: titles and lines fitted to their room: made smaller before they are cut.
#include "results/FittedText.h"

#include "results/ItemView.h"
#include "ui/CanvasText.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kTextMarginXMm = 2;
constexpr double kLeastTextMarginOfTextHeight = 0.4;

// The bytes `a` and `b` begin with alike, back to the start of a character.
std::size_t CommonBeginning(std::string_view a, std::string_view b) {
    const auto differ = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    auto common = static_cast<std::size_t>(differ.first - a.begin());
    while (common > 0 && common < a.size() && (static_cast<unsigned char>(a[common]) & 0xC0) == 0x80) {
        --common;
    }
    return common;
}

} // namespace

CFontSpec FitFont(CCanvas& canvas, const CFontSpec& font, std::string_view text, int width) {
    CFontSpec fitted = font;
    const auto fits = [&](int tenthsPt) {
        fitted.heightTenthsPt = tenthsPt;
        canvas.SelectFont(fitted);
        return canvas.GetTextExtent(text).cx <= width;
    };
    // Wider as its font is larger: the largest size that fits lies between the least and its own.
    int small = std::min(font.heightTenthsPt, kSmallestReadableTenthsPt);
    int large = font.heightTenthsPt;
    if (!fits(large) && fits(small)) {
        while (large - small > 1) {
            const int middle = (small + large) / 2;
            (fits(middle) ? small : large) = middle;
        }
        fits(small);
    }
    return fitted;
}

CFittedText FitText(CCanvas& canvas, const CFontSpec& font, std::string_view text, int width,
                    std::size_t shared) {
    CFontSpec fitted = FitFont(canvas, font, text, width);
    return {ElideApart(canvas, text, width, shared), std::move(fitted)};
}

CFittedText FitAxisTitle(CCanvas& canvas, const CFontSpec& font, std::string_view text, int width) {
    CFontSpec fitted = FitFont(canvas, font, text, width);
    return {ElideKeepingUnit(canvas, text, width), std::move(fitted)};
}

CFittedLines FitLines(CCanvas& canvas, const CFontSpec& font, std::span<const std::string_view> texts,
                      std::span<const int> widths) {
    const std::vector<std::size_t> shared = SharedBeginnings(texts);
    CFittedLines fitted{{}, font};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        fitted.font = FitFont(canvas, fitted.font, texts[i], widths[i]);
    }
    canvas.SelectFont(fitted.font);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        fitted.texts.push_back(ElideApart(canvas, texts[i], widths[i], shared[i]));
    }
    return fitted;
}

std::vector<std::size_t> SharedBeginnings(std::span<const std::string_view> texts) {
    // In sorted order, the text a text shares most with is the next different one before or after
    // it: a section of many long titles costs no more than sorting them, and each title one
    // comparison of its beginning with its neighbours', however far into it they differ.
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return texts[a] < texts[b]; });
    std::vector<std::size_t> shared(texts.size(), 0);
    std::size_t groupBegin = 0; // the first of the texts alike in `order` that the loop is in
    for (std::size_t k = 1; k <= order.size(); ++k) {
        if (k < order.size() && texts[order[k]] == texts[order[groupBegin]]) {
            continue;
        }
        // The group [groupBegin, k) against the groups beside it.
        std::size_t most = 0;
        if (groupBegin > 0) {
            most = CommonBeginning(texts[order[groupBegin]], texts[order[groupBegin - 1]]);
        }
        if (k < order.size()) {
            most = std::max(most, CommonBeginning(texts[order[groupBegin]], texts[order[k]]));
        }
        for (std::size_t g = groupBegin; g < k; ++g) {
            shared[order[g]] = most;
        }
        groupBegin = k;
    }
    return shared;
}

int TextMarginX(CCanvas& canvas, const IItemView& view) {
    canvas.SelectFont(view.GetFonts().body);
    const double textHeight = canvas.GetTextExtent("0").cy;
    return std::max(view.MmToDeviceX(kTextMarginXMm),
                    static_cast<int>(std::lround(textHeight * kLeastTextMarginOfTextHeight)));
}
