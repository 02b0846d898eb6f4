// qt/ProgramArtworkDials.cpp: the two clock faces of the operating-hours control, drawn from the cells
// the control hit-tests, and their greyed form for a disabled control.
#include "pages/OpHoursCtrl.h"
#include "qt/ProgramArtworkParts.h"
#include "qt/QtImages.h"

#include <QPolygon>

namespace {

using namespace artwork;
using namespace OpHoursGeometry;

struct CDialColours {
    QColor background;
    QColor hours;
    QColor halfHours;
    QColor quarters;
    QColor lines;
    QColor text;
};

const CDialColours kLiveDial{kFace, QColor(188, 204, 232), QColor(210, 222, 242), QColor(230, 237, 248),
                            QColor(96, 112, 140), kDark};
const CDialColours kGreyDial{kFace, QColor(214, 214, 210), QColor(222, 222, 218), QColor(230, 230, 226),
                             QColor(170, 170, 166), kDisabledText};

QPolygon ToQPolygon(const CPolygon& polygon) {
    QPolygon points;
    for (CPoint p : polygon) {
        points << QPoint(p.x, p.y);
    }
    return points;
}

template <std::size_t N>
void DrawRing(QPainter& painter, const std::array<CPolygon, N>& cells, const QColor& fill, const QColor& lines) {
    painter.setPen(lines);
    painter.setBrush(fill);
    for (const CPolygon& cell : cells) {
        painter.drawPolygon(ToQPolygon(cell), Qt::OddEvenFill);
    }
}

// The white disc the operating quarters show on, with the hours marked inside its rim.
void DrawFace(QPainter& painter, int dial, const CDialColours& colours) {
    const QPoint centre(kCentres[static_cast<std::size_t>(dial)].x, kCentres[static_cast<std::size_t>(dial)].y);
    painter.setPen(colours.lines);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, kSliceRim, kSliceRim);
    for (int hour = 0; hour < 12; ++hour) {
        const CPoint tick = DialPoint(dial, kSliceRim - 4, hour * 30.0);
        const CPoint rim = DialPoint(dial, kSliceRim, hour * 30.0);
        painter.setPen(colours.lines);
        painter.drawLine(QPoint(tick.x, tick.y), QPoint(rim.x, rim.y));
        const CPoint label = DialPoint(dial, kSliceRim - 13, hour * 30.0);
        DrawCentredText(painter, QRect(label.x - 10, label.y - 6, 20, 12), QString::number(hour + 12 * dial), 10,
                        colours.text);
    }
}

QImage Dials(const CDialColours& colours) {
    QImage image = Blank(QSize(kSize.cx, kSize.cy), colours.background);
    QPainter painter(&image);
    const CRegions regions = MakeRegions();
    DrawRing(painter, regions.quarters, colours.quarters, colours.lines);
    DrawRing(painter, regions.halfHours, colours.halfHours, colours.lines);
    DrawRing(painter, regions.hours, colours.hours, colours.lines);
    for (int dial = 0; dial < 2; ++dial) {
        DrawFace(painter, dial, colours);
    }
    const QRect button(kAdjustButton.left, kAdjustButton.top, kAdjustButton.Width(), kAdjustButton.Height());
    DrawBevel(painter, button, false, kFace);
    DrawCentredText(painter, button, "Juster...", 11, colours.text);
    // What the marks mean, right of the dials.
    painter.fillRect(QRect(396, 92, 12, 12), colours.text);
    DrawCentredText(painter, QRect(410, 88, 48, 20), "= drift", 11, colours.text);
    DrawCentredText(painter, QRect(384, 150, 74, 16), "Kvarter", 10, colours.text);
    DrawCentredText(painter, QRect(384, 164, 74, 16), "Halvtime", 10, colours.text);
    DrawCentredText(painter, QRect(384, 178, 74, 16), "Time (innerst)", 10, colours.text);
    return image;
}

} // namespace

void RegisterDialArtwork(CQtImages& images) {
    images.Register(COpHoursCtrl::kDialsId, Dials(kLiveDial));
    images.Register(COpHoursCtrl::kDisabledDialsId, Dials(kGreyDial));
}
