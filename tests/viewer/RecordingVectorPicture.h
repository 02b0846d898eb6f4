// A vector picture for the viewer's tests: the drawing on a recording vector canvas, its log as
// the picture.
#pragma once

#include "ui/RecordingCanvas.h"
#include "ui/VectorPicture.h"

class CRecordingVectorPicture : public IVectorPicture {
public:
    std::string DrawSvg(CSize size, const std::function<void(CCanvas&)>& draw) const override {
        CRecordingCanvas canvas(CanvasDevice::Vector);
        draw(canvas);
        std::string picture = "picture " + std::to_string(size.cx) + "x" + std::to_string(size.cy) + "\n";
        for (const std::string& line : canvas.GetLog()) {
            picture += line + "\n";
        }
        return picture;
    }
};
