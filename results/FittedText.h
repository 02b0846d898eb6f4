// results/FittedText.h: titles and lines fitted to their room: made smaller before they are cut.
#pragma once

#include "ui/Canvas.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class IItemView;

// A text as an item draws it, and the font it draws it in.
struct CFittedText {
    std::string text;
    CFontSpec font;
};

// The largest font, from `font`'s own size down to kSmallestReadableTenthsPt (or its own size
// where that is smaller), in which `text` fits `width` [device units]; that least size where it
// fits in none. The font is left selected.
CFontSpec FitFont(CCanvas& canvas, const CFontSpec& font, std::string_view text, int width);

// `text` in FitFont's font, cut short where it is too wide even so as ElideApart cuts a text whose
// first `shared` bytes begin another. The font is left selected.
CFittedText FitText(CCanvas& canvas, const CFontSpec& font, std::string_view text, int width,
                    std::size_t shared = 0);

// An axis title as FitText fits a title, but cut so that its unit stays (ElideKeepingUnit).
CFittedText FitAxisTitle(CCanvas& canvas, const CFontSpec& font, std::string_view text, int width);

// Texts that stand together (the header's lines, a legend) at one size: the largest at which each
// fits its width (widths[i] for texts[i], as many), as FitFont finds it; each cut short where it
// is too wide even so, apart from the others (ElideApart with SharedBeginnings). The font is left
// selected.
struct CFittedLines {
    std::vector<std::string> texts;
    CFontSpec font;
};
CFittedLines FitLines(CCanvas& canvas, const CFontSpec& font, std::span<const std::string_view> texts,
                      std::span<const int> widths);

// For each of `texts`, the longest beginning it shares with another of them that is not the same
// text, in whole characters [bytes]: what tells it apart from the others begins there.
std::vector<std::size_t> SharedBeginnings(std::span<const std::string_view> texts);

// The room a text keeps across from a frame or a rule beside it [device units]: 2 mm, or where the
// body text is large, 0.4 of its height (2 mm is a gap at the usual sizes, hardly one at 72 pt).
int TextMarginX(CCanvas& canvas, const IItemView& view);
