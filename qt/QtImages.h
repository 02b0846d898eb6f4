// qt/QtImages.h: the pictures that model images stand for: decoded pixels or built-in artwork.
#pragma once

#include "ui/Image.h"

#include <QCursor>
#include <QIcon>
#include <QImage>

#include <map>
#include <string>
#include <string_view>

class CImageList;

// A loaded picture carries its pixels; a built-in bitmap is named by a resource id, whose artwork
// the program registers here. The system's message icons (error, question, warning,
// information) come from the style. A resource without artwork shows as a neutral framed box
// of its size, so that a missing picture is visible but never breaks a layout.
class CQtImages {
public:
    void Register(int resourceId, QImage artwork);
    bool HasArtwork(int resourceId) const { return artwork.count(resourceId) != 0; }

    // The picture at the image's own size; a null image for an empty one.
    QImage ToQImage(const CImage& image) const;
    // Every image of the list as an icon (one per index), for list views, trees and toolbars.
    QIcon ToQIcon(const CImageList& list, int index) const;

    // A pointer shape of the program's artwork, by the name windows ask for (ui/CursorShape.h),
    // pointing at `hotSpot` of the picture.
    void RegisterCursor(std::string name, QImage picture, QPoint hotSpot);
    // The arrow for the empty name and for a name without artwork, the system's pointing hand
    // for kPointingHandCursor.
    QCursor ToQCursor(std::string_view shape) const;

private:
    std::map<int, QImage> artwork;
    std::map<std::string, QCursor, std::less<>> cursors;
};
