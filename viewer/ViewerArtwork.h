// viewer/ViewerArtwork.h: the viewer's toolbar.
#pragma once

#include "shell/AlphaToolBar.h"
#include "ui/Image.h"

// Toolbar resource 128: open; print, preview, print setup; copy; fonts; help.
const CToolBarResource& ViewerToolBarResource();
// Its bitmap: one 16 × 16 image per button, side by side. Open, copy and help are the main
// program's pictures.
CImage ViewerToolBarBitmap();
