// qt/QtVectorPicture.h: vector pictures drawn by the Qt canvas into SVG.
#pragma once

#include "ui/VectorPicture.h"

class CQtImages;

class CQtVectorPicture : public IVectorPicture {
public:
    explicit CQtVectorPicture(const CQtImages& images) : images(images) {}
    std::string DrawSvg(CSize size, const std::function<void(CCanvas&)>& draw) const override;

private:
    const CQtImages& images;
};
