// shell/Artwork.h: the main program's toolbar and element-tree pictures, drawn as small pixel maps.
#pragma once

#include "shell/AlphaToolBar.h"
#include "ui/Image.h"
#include "ui/ImageList.h"

// Toolbar resource 128: the buttons of the main window, in order.
const CToolBarResource& MainToolBarResource();
// Its bitmap: one 16 × 16 image per button, side by side, 32 bits with alpha.
CImage MainToolBarBitmap();

inline constexpr int kElementImageSize = 18; // [px]
inline constexpr int kElementImageCount = 62;
inline constexpr int kSelectedImageOffset = 31;
// Bitmap resource 470: 62 images of 18 × 18, image i the icon of element type i and image 31 + i
// the same when its item is selected; RGB(192, 192, 192) where nothing is drawn.
CImage ElementBitmap();
// The bitmap cut into its 62 images, for the tree and the lists that show elements.
CImageList MakeElementImages();
