// results/FittedText.cpp: titles and lines fitted to their room: made smaller before they are cut.
#include "results/FittedText.h"

#include "results/ItemView.h"
#include "ui/CanvasText.h"

#include <algorithm>
#include <numeric>

namespace {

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

CFittedText FitText(CCanvas& canvas, const CFontSpec& font, std::string_view text, int width,
                    std::size_t shared) {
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
    return {ElideApart(canvas, text, width, shared), fitted};
}

std::vector<std::size_t> SharedBeginnings(std::span<const std::string_view> texts) {
    // Only what a canvas shows of a text counts; in sorted order, the text a text shares most with
    // is the next different one before or after it, so that a section of many long titles costs
    // no more than sorting them.
    std::vector<std::string_view> shown(texts.begin(), texts.end());
    for (std::string_view& text : shown) {
        text = text.substr(0, ShownLength(text));
    }
    std::vector<std::size_t> order(shown.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return shown[a] < shown[b]; });
    std::vector<std::size_t> shared(shown.size(), 0);
    std::size_t groupBegin = 0; // the first of the texts alike in `order` that the loop is in
    for (std::size_t k = 1; k <= order.size(); ++k) {
        if (k < order.size() && shown[order[k]] == shown[order[groupBegin]]) {
            continue;
        }
        // The group [groupBegin, k) against the groups beside it.
        std::size_t most = 0;
        if (groupBegin > 0) {
            most = CommonBeginning(shown[order[groupBegin]], shown[order[groupBegin - 1]]);
        }
        if (k < order.size()) {
            most = std::max(most, CommonBeginning(shown[order[groupBegin]], shown[order[k]]));
        }
        for (std::size_t g = groupBegin; g < k; ++g) {
            shared[order[g]] = most;
        }
        groupBegin = k;
    }
    return shared;
}
