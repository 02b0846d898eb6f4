// qt/QtImageDecoder.h: picture files decoded with Qt's image readers.
#pragma once

#include "ui/ImageDecoder.h"

// Any format Qt reads (JPEG, PNG, BMP, ...), up to a size that a logo sensibly has.
class CQtImageDecoder : public IImageDecoder {
public:
    static constexpr int kMaxSide = 8192; // [px]

    CImage Decode(std::span<const std::uint8_t> bytes) const override;
};
