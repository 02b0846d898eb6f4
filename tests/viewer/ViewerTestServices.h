// The viewer's services for its tests: recording canvas and pictures, a printer double and a
// scripted font chooser.
#pragma once

#include "ui/FakePrinterService.h"
#include "ui/FontChooser.h"
#include "ui/RecordingCanvas.h"
#include "viewer/ViewerServices.h"

#include "RecordingVectorPicture.h"

struct CViewerTestServices {
    CRecordingCanvas measuring;
    CRecordingVectorPicture pictures;
    CFakePrinterService printer;
    CScriptedFontChooser fontChooser;

    CViewerServices Services() { return {measuring, pictures, printer, fontChooser}; }
};
