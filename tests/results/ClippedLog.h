// What a chart drew inside the clip of its plot, read from a recording canvas's log.
#pragma once

#include "ui/Geometry.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The lines of `log` after the clip to `plot` widened by `margin` on every side, up to the
// "unclip" after it; none when the log has no such clip or it is never undone.
inline std::span<const std::string> ClippedLines(const std::vector<std::string>& log, const CRect& plot,
                                                 int margin) {
    const std::string clip = "clip " + std::to_string(plot.left - margin) + "," +
                             std::to_string(plot.top - margin) + " " + std::to_string(plot.right + margin) +
                             "," + std::to_string(plot.bottom + margin);
    const auto from = std::find(log.begin(), log.end(), clip);
    const auto to = std::find(from, log.end(), "unclip");
    if (to == log.end()) {
        return {};
    }
    return {std::next(from), to};
}

// How many of `lines` start with `prefix`.
inline long CountStartingWith(std::span<const std::string> lines, std::string_view prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [prefix](const std::string& l) { return l.starts_with(prefix); });
}
