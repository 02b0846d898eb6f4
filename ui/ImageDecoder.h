// ui/ImageDecoder.h: the service that turns a picture file's bytes into pixels.
#pragma once

#include "ui/Image.h"

#include <cstdint>
#include <span>

// Which formats are understood is the implementation's matter. The bytes come from outside:
// anything that is not a picture of a sensible size gives an empty image.
class IImageDecoder {
public:
    virtual ~IImageDecoder() = default;
    virtual CImage Decode(std::span<const std::uint8_t> bytes) const = 0;
};

// For programs and tests without a picture library: nothing is a picture.
class CNoImageDecoder : public IImageDecoder {
public:
    CImage Decode(std::span<const std::uint8_t>) const override { return {}; }
};
