// Where a chart's texts lie, read back from a recording canvas's log at its fixed metrics.
#pragma once

#include "platform/Text.h"
#include "ui/Geometry.h"

#include <algorithm>
#include <span>
#include <sstream>
#include <string>
#include <vector>

struct CDrawnText {
    std::string text;
    CRect box;
};

// Every text of `log` with the box it covers, from the font and alignment selected before it
// (a canvas of `dpiY` dots per inch: a line H = round(tenths × dpiY / 720) high, each character H / 2
// wide, ascent H − H / 5).
inline std::vector<CDrawnText> DrawnTexts(std::span<const std::string> log, int dpiY = 96) {
    std::vector<CDrawnText> texts;
    int height = 0;
    std::string alignX = "left";
    std::string alignY = "top";
    for (const std::string& line : log) {
        std::istringstream in(line);
        std::string verb;
        in >> verb;
        if (verb == "font") {
            std::string face;
            int tenths = 0;
            in >> face >> tenths;
            height = (tenths * dpiY + 360) / 720;
        } else if (verb == "align") {
            in >> alignX >> alignY;
        } else if (verb == "text") {
            int x = 0;
            int y = 0;
            char comma = 0;
            in >> x >> comma >> y;
            const std::size_t quote = line.find('"');
            const std::string text = line.substr(quote + 1, line.size() - quote - 2);
            const int width = static_cast<int>(Utf8Length(text)) * std::max(1, height / 2);
            const int left = alignX == "left" ? x : alignX == "center" ? x - width / 2 : x - width;
            const int top = alignY == "top"        ? y
                            : alignY == "baseline" ? y - (height - height / 5)
                                                   : y - height;
            texts.push_back({text, CRect(left, top, left + width, top + height)});
        }
    }
    return texts;
}

// The pairs of `texts` whose boxes overlap, as "a / b"; none when no two overlap.
inline std::vector<std::string> OverlappingTexts(const std::vector<CDrawnText>& texts) {
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i].box.Meets(texts[j].box)) {
                pairs.push_back(texts[i].text + " / " + texts[j].text);
            }
        }
    }
    return pairs;
}

// Adds to `rules` the box a straight line from `from` to `to` covers, drawn with a pen `width` wide
// (at least a unit) centred on the line as a print draws it, taken half a unit wider on either
// side; nothing for a slanted line.
inline void AddRule(std::vector<CRect>& rules, CPoint from, CPoint to, int width) {
    const int half = (std::max(1, width) + 1) / 2;
    if (from.y == to.y) {
        rules.emplace_back(std::min(from.x, to.x), from.y - half, std::max(from.x, to.x), from.y + half);
    } else if (from.x == to.x) {
        rules.emplace_back(from.x - half, std::min(from.y, to.y), from.x + half, std::max(from.y, to.y));
    }
}

// Adds to `rules` the four sides of a frame drawn a unit wide inside `r`.
inline void AddFrame(std::vector<CRect>& rules, const CRect& r) {
    rules.insert(rules.end(),
                 {CRect(r.left, r.top, r.right, r.top + 1), CRect(r.left, r.bottom - 1, r.right, r.bottom),
                  CRect(r.left, r.top, r.left + 1, r.bottom), CRect(r.right - 1, r.top, r.right, r.bottom)});
}

// Each straight rule of `log` (a "line" across or down, in the width of the pen selected before it)
// and each side of each "frame", as AddRule and AddFrame take them.
inline std::vector<CRect> DrawnRules(std::span<const std::string> log) {
    std::vector<CRect> rules;
    int width = 1;
    for (const std::string& line : log) {
        std::istringstream in(line);
        std::string verb;
        in >> verb;
        char comma = 0;
        if (verb == "pen") {
            std::string style;
            in >> style >> width;
        } else if (verb == "line") {
            CPoint from;
            CPoint to;
            in >> from.x >> comma >> from.y >> to.x >> comma >> to.y;
            AddRule(rules, from, to, width);
        } else if (verb == "frame") {
            CRect r;
            in >> r.left >> comma >> r.top >> r.right >> comma >> r.bottom;
            AddFrame(rules, r);
        }
    }
    return rules;
}

// The texts of `texts` that meet one of `rules`, each taken to reach `below` units under its box,
// as a print may draw it.
inline std::vector<std::string> TextsOnRules(const std::vector<CDrawnText>& texts,
                                             const std::vector<CRect>& rules, int below) {
    std::vector<std::string> on;
    for (const CDrawnText& text : texts) {
        const CRect reach(text.box.left, text.box.top, text.box.right, text.box.bottom + below);
        if (!text.text.empty() &&
            std::any_of(rules.begin(), rules.end(), [&](const CRect& rule) { return rule.Meets(reach); })) {
            on.push_back(text.text);
        }
    }
    return on;
}

// The texts of `texts` that reach past `left` or `right`.
inline std::vector<std::string> TextsPast(const std::vector<CDrawnText>& texts, int left, int right) {
    std::vector<std::string> past;
    for (const CDrawnText& text : texts) {
        if (text.box.left < left || text.box.right > right) {
            past.push_back(text.text);
        }
    }
    return past;
}
