// qt/QtConvert.cpp: conversions at the boundary between the model and Qt.
#include "qt/QtConvert.h"

#include <QTimeZone>

// Copies text, colours, geometry and times between the model's types and Qt's, keeping no state.
// Text is passed with its length, so it needs no terminating zero.
QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QColor ToQColor(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

QRect ToQRect(const CRect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

CRect FromQRect(const QRect& rect) {
    // Adds the width instead of taking QRect::right(), which is one less: x 10 and width 20 give a
    // right edge of 30, where right() says 29.
    return CRect(rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height());
}

QPoint ToQPoint(CPoint point) {
    return QPoint(point.x, point.y);
}

CPoint FromQPoint(const QPoint& point) {
    return CPoint(point.x(), point.y());
}

QDateTime ToQDateTime(CTime time) {
    const CTimeFields f = time.GetLocal();
    // UTC has no clock changes, so an hour that a local zone would skip in spring stays valid.
    return QDateTime(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second), QTimeZone::utc());
}

CTime FromQDateTime(const QDateTime& shown) {
    const QDate date = shown.date();
    const QTime clock = shown.time();
    return CTime::FromLocal(date.year(), date.month(), date.day(), clock.hour(), clock.minute(),
                            clock.second());
}
