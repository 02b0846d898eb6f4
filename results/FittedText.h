// results/FittedText.h: titles and lines fitted to their room: made smaller before they are cut.
#pragma once

#include "ui/Canvas.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// A text as an item draws it, and the font it draws it in.
struct CFittedText {
    std::string text;
    CFontSpec font;
};

// `text` in `font` where it fits `width` [device units]; else in the largest font, down to
// kSmallestReadableTenthsPt (or `font`'s own size where that is smaller), in which it does; else at
// that size, cut short as ElideApart cuts a text whose first `shared` bytes begin another. The font
// is left selected.
CFittedText FitText(CCanvas& canvas, const CFontSpec& font, std::string_view text, int width,
                    std::size_t shared = 0);

// For each of `texts`, the longest beginning it shares with another of them that is not the same
// text, in whole characters [bytes]: what tells it apart from the others begins there.
std::vector<std::size_t> SharedBeginnings(std::span<const std::string_view> texts);
