// results/FittedText.cpp: titles and lines fitted to their room: made smaller before they are cut.
#include "results/FittedText.h"

#include "results/ItemView.h"
#include "ui/CanvasText.h"

#include <algorithm>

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
    std::vector<std::size_t> shared(texts.size(), 0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i] == texts[j]) {
                continue;
            }
            const std::size_t common = CommonBeginning(texts[i], texts[j]);
            shared[i] = std::max(shared[i], common);
            shared[j] = std::max(shared[j], common);
        }
    }
    return shared;
}
