// qt/QtImages.cpp: model images as Qt images.
#include "qt/QtImages.h"

#include "ui/CursorShape.h"
#include "ui/ImageList.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <optional>

namespace {

// Turns model images into Qt images, icons and cursors. ToQImage takes the first source that
// applies: the image's own pixels, registered artwork, a system icon, then a grey box. ToQIcon
// goes through it for list entries. Artwork and cursors sit in two maps, so they must be
// registered before they are asked for, or the fallback is returned.
QImage FromPixels(const CImage& image) {
    const std::size_t needed = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (image.pixels.size() < needed) {
        return QImage(); // a picture that does not hold its pixels draws nothing
    }
    QImage picture(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            line[x] = image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                   static_cast<std::size_t>(x)];
        }
    }
    return picture;
}

QImage Placeholder(int width, int height) {
    QImage box(width, height, QImage::Format_ARGB32);
    box.fill(QColor(236, 236, 236));
    QPainter painter(&box);
    painter.setPen(QColor(160, 160, 160));
    // The outline runs one pixel beyond the given size, so a box 16 wide needs 15 to keep its
    // right edge inside.
    painter.drawRect(0, 0, width - 1, height - 1);
    return box;
}

// The system's icons by their resource ids.
std::optional<QStyle::StandardPixmap> SystemIcon(int resourceId) {
    constexpr std::pair<int, QStyle::StandardPixmap> kIcons[] = {
        {32513, QStyle::SP_MessageBoxCritical},
        {32514, QStyle::SP_MessageBoxQuestion},
        {32515, QStyle::SP_MessageBoxWarning},
        {32516, QStyle::SP_MessageBoxInformation},
    };
    for (const auto& [id, icon] : kIcons) {
        if (id == resourceId) {
            return icon;
        }
    }
    return std::nullopt;
}

} // namespace

void CQtImages::Register(int resourceId, QImage picture) {
    // Registering an id again replaces its picture.
    artwork[resourceId] = std::move(picture);
}

QImage CQtImages::ToQImage(const CImage& image) const {
    if (image.IsEmpty()) {
        return QImage();
    }
    // Pixels win over the resource id, which is looked up only for an image without them.
    if (!image.pixels.empty()) {
        return FromPixels(image);
    }
    auto it = artwork.find(image.resourceId);
    if (it == artwork.end()) {
        const std::optional<QStyle::StandardPixmap> icon = SystemIcon(image.resourceId);
        return icon ? QApplication::style()->standardIcon(*icon).pixmap(image.width, image.height).toImage()
                    : Placeholder(image.width, image.height);
    }
    // The aspect ratio gives way to the size the model states: artwork of 32 x 32 asked for at 16
    // x 24 comes out as exactly 16 x 24.
    return it->second.size() == QSize(image.width, image.height)
               ? it->second
               : it->second.scaled(image.width, image.height, Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
}

void CQtImages::RegisterCursor(std::string name, QImage picture, QPoint hotSpot) {
    cursors[std::move(name)] = QCursor(QPixmap::fromImage(picture), hotSpot.x(), hotSpot.y());
}

QCursor CQtImages::ToQCursor(std::string_view shape) const {
    if (shape == kPointingHandCursor) {
        return QCursor(Qt::PointingHandCursor);
    }
    const auto it = cursors.find(shape);
    return it != cursors.end() ? it->second : QCursor(Qt::ArrowCursor);
}

QIcon CQtImages::ToQIcon(const CImageList& list, int index) const {
    // An index outside the list gives an empty icon, so a list with fewer images than the control
    // has entries does no harm.
    if (index < 0 || index >= list.GetImageCount()) {
        return QIcon();
    }
    return QIcon(QPixmap::fromImage(ToQImage(list.GetImage(index))));
}
