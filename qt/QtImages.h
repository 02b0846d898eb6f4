// qt/QtImages.h: the pictures that model images stand for: decoded pixels or built-in artwork.
#pragma once

#include "ui/Image.h"

#include <QIcon>
#include <QImage>

#include <map>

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

private:
    std::map<int, QImage> artwork;
};
