// qt/QtVectorPicture.cpp: vector pictures through the SVG drawing.
#include "qt/QtVectorPicture.h"

#include "qt/QtPictures.h"

namespace {

constexpr int kScreenUnitsPerInch = 100; // the viewer's screen scale: 0.254 mm per unit

} // namespace

std::string CQtVectorPicture::DrawSvg(CSize size, const std::function<void(CCanvas&)>& draw) const {
    return ::DrawSvg(size, kScreenUnitsPerInch, images, draw);
}
