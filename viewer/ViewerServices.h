// viewer/ViewerServices.h: what the viewer's window draws, measures, prints and chooses fonts with.
#pragma once

class CCanvas;
class IFontChooser;
class IPrinterService;
class IVectorPicture;

// References to services owned by the program (or a test). `measuring` holds the screen's
// text metrics for pagination; `pictures` draws the picture copies.
struct CViewerServices {
    CCanvas& measuring;
    const IVectorPicture& pictures;
    IPrinterService& printer;
    IFontChooser& fontChooser;
};
