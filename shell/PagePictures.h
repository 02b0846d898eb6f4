// shell/PagePictures.h: the pictures that pages show and the Qt backend draws, by resource id.
#pragma once

#include "ui/Geometry.h"

// The solar panel's eight horizon sectors seen from above.
inline constexpr int kSolarSectorPictureId = 1177;
inline constexpr CSize kSolarSectorPictureSize{150, 150}; // [px]
