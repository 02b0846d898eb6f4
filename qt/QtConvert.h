// qt/QtConvert.h: the model's strings, colours and geometry in Qt's types and back.
#pragma once

#include "platform/Colour.h"
#include "platform/Time.h"
#include "ui/Geometry.h"

#include <QColor>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

// The model holds UTF-8; Qt holds UTF-16.
QString ToQString(std::string_view utf8);
std::string ToUtf8(const QString& text);

QColor ToQColor(COLORREF colour);

// A model rectangle's right and bottom lie outside it, as QRect's width and height count.
QRect ToQRect(const CRect& rect);
CRect FromQRect(const QRect& rect);
QPoint ToQPoint(CPoint point);
CPoint FromQPoint(const QPoint& point);

// A point in time as the fixed CET/CEST clock shows it, without the host's zone coming in: the
// calendar fields travel as a zone-less (UTC) QDateTime.
QDateTime ToQDateTime(CTime time);
CTime FromQDateTime(const QDateTime& shown);
