// shell/AlphaToolBar.h: the toolbar whose buttons show alpha-blended images, with a darkened picture
// under the mouse and a grey one while disabled.
#pragma once

#include "ui/ImageList.h"
#include "ui/ToolBar.h"

#include <optional>
#include <span>

// A toolbar resource: image size and one command per button (0 is a separator).
struct CToolBarResource {
    int version = 1;
    int imageWidth = 16;  // [px]
    int imageHeight = 16; // [px]
    std::span<const int> commands;
};

// The colour that stands for "transparent" in bitmaps without alpha: RGB(192, 192, 192).
inline constexpr std::uint32_t kMaskRgb = 0xC0C0C0u;

// Three lists from one toolbar bitmap: the images as drawn, the hot ones (each colour channel c
// becomes 255 × (c / 255)^1.4) and the disabled ones (grey v = 255 × (g / 255)^0.5 of the luminance
// g = 0.299 R + 0.587 G + 0.114 B). A 32-bit bitmap keeps its alpha; any other is read as 24-bit,
// where RGB(192, 192, 192) is transparent and stays so in all three.
class CAlphaImageList {
public:
    virtual ~CAlphaImageList() = default;

    // 1 created; `alpha` 1 asks for the hot and disabled lists too.
    int Create(int width, int height, int alpha, int initialCount);
    // 1 added: the bitmap holds its images side by side, `bitsPerPixel` 32 or 24.
    int AddBitmap(const CImage& bitmap, int bitsPerPixel);
    // 0 normal, 1 hot, 2 disabled; null for any other and for lists that were not made.
    const CImageList* GetImageList(int which) const;
    int GetColourDepth() const { return depth; }

private:
    std::optional<CImageList> normal;
    std::optional<CImageList> hot;
    std::optional<CImageList> disabled;
    int depth = 4;
    CSize imageSize{-1, -1};
};

// Created at the top of its frame; loading builds the buttons and the three image lists.
class CAlphaToolBar : public CToolBar {
public:
    // Non-zero when the toolbar is made: it becomes a child of `parentWindow`.
    int Create(CWnd& parentWindow, int controlId);
    // Non-zero when the resource (version 1) and its bitmap were taken.
    int LoadToolBar(const CToolBarResource& resource, const CImage& bitmap, int alpha);
    const CAlphaImageList& GetImages() const { return images; }

private:
    CAlphaImageList images;
};
