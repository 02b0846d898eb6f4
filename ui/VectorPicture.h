// ui/VectorPicture.h: a drawing made into a vector picture (the picture of a copy).
#pragma once

#include "ui/Canvas.h"

#include <functional>
#include <string>

// Draws on a vector canvas of `size` device units (100 to the inch, as on the screen) and gives
// the picture as an SVG document.
class IVectorPicture {
public:
    virtual ~IVectorPicture() = default;
    virtual std::string DrawSvg(CSize size, const std::function<void(CCanvas&)>& draw) const = 0;
};
