// qt/QtTipText.h: a long tip broken into lines that fit the screen.
#pragma once

#include <QString>

class QFontMetrics;
class QSize;

// `text` as a tip shows it on a screen of `screen` (its free area): on one line where that is at
// most half the screen wide, else wrapped to half the screen's width, or wider where the lines
// would otherwise be taller than three quarters of the screen, up to the whole width.
QString TipText(const QString& text, const QFontMetrics& metrics, const QSize& screen);
