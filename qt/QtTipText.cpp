// qt/QtTipText.cpp: a long tip broken into lines that fit the screen.
#include "qt/QtTipText.h"

#include <QFontMetrics>
#include <QSize>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Where the next character after `at` begins: a pair of surrogates stays whole.
qsizetype NextCharacter(const QString& text, qsizetype at) {
    return at + (text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1);
}

// Adds the lines of one line of `text` to `lines`.
void WrapLine(const QString& text, const QFontMetrics& metrics, int width, QStringList& lines) {
    QString line;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype next = NextCharacter(text, at);
        const QString longer = line + text.mid(at, next - at);
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            at = next;
            continue;
        }
        const qsizetype space = line.lastIndexOf(' ');
        if (space > 0) {
            lines << line.left(space);
            line = line.mid(space + 1);
        } else {
            lines << line;
            line.clear();
        }
    }
    lines << line;
}

// `text` in lines no wider than `width` in `metrics`: broken at its line breaks, and where a line
// would be wider, after its last space that keeps it narrow enough, or else between two letters
// (a word wider than the line). Nothing is left out.
QString WrapTipText(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& line : text.split('\n')) {
        WrapLine(line, metrics, width, lines);
    }
    return lines.join('\n');
}

} // namespace

QString TipText(const QString& text, const QFontMetrics& metrics, const QSize& screen) {
    const int half = screen.width() / 2;
    const double length = metrics.horizontalAdvance(text);
    if (length <= half) {
        return text;
    }
    const double tallest = std::max(1.0, screen.height() * 0.75);
    const int width = static_cast<int>(std::ceil(length * metrics.lineSpacing() / tallest));
    return WrapTipText(text, metrics, std::clamp(width, half, std::max(half, screen.width())));
}
