// pages/SimPageImages.h: the small pictures of the run pages' lists.
#pragma once

#include "ui/ImageList.h"

inline constexpr int kSimPageImageSize = 16; // [px]

// Image 0 an error (a prohibition sign), image 1 a warning (a triangle with an exclamation mark).
CImageList MakeErrorImages();
// Image 0 a pencil.
CImageList MakeDocumentationImages();
