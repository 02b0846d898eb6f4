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
