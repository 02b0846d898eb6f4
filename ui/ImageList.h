// ui/ImageList.h: a list of equally sized images that list views and trees index into.
#pragma once

#include "ui/Geometry.h"
#include "ui/Image.h"

#include <vector>

class CImageList {
public:
    CImageList(int width, int height) : size(width, height) {}

    // The index of the added image.
    int Add(const CImage& image) {
        images.push_back(image);
        return static_cast<int>(images.size()) - 1;
    }
    int GetImageCount() const { return static_cast<int>(images.size()); }
    CSize GetImageSize() const { return size; }
    const CImage& GetImage(int index) const { return images.at(static_cast<std::size_t>(index)); }

private:
    CSize size;
    std::vector<CImage> images;
};
