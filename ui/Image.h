// ui/Image.h: a picture that controls and items draw: a built-in bitmap or decoded pixels.
#pragma once

#include <cstdint>
#include <vector>

// A built-in bitmap is named by its resource id and its size; the backend that draws it supplies
// the artwork. A loaded picture (a logo file) carries its pixels, row by row from the top,
// each 0xAARRGGBB. An image with neither is empty and draws nothing.
struct CImage {
    int resourceId = 0;
    int width = 0;  // [px]
    int height = 0; // [px]
    std::vector<std::uint32_t> pixels{};

    bool IsEmpty() const { return width <= 0 || height <= 0 || (resourceId == 0 && pixels.empty()); }
};
