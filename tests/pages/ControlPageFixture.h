// The control test page in a property sheet, as the page view holds a page, with a user and a
// recording canvas to paint on.
#pragma once

#include "ui/PropertySheet.h"
#include "ui/RecordingCanvas.h"
#include "ui/UiTestContext.h"

#include "ControlTestPage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pages_test {

class ControlPageTest : public ::testing::Test {
protected:
    ControlPageTest() {
        host.SetUi(&test.Ui());
        sheet.Create(host);
        sheet.AddPage(page);
    }

    CUserDriver User() { return CUserDriver(test.Ui(), host); }
    // A left click at `point` of control `id`.
    void Click(int id, CPoint point) { User().ClickAt(id, point); }
    void Press(int id, CPoint point) { User().Mouse(id, MouseAction::LeftDown, point); }
    void Release(int id, CPoint point) { User().Mouse(id, MouseAction::LeftUp, point); }
    // What the control paints.
    static std::vector<std::string> Paint(CWnd& control) {
        CRecordingCanvas canvas;
        PaintWindow(control, canvas);
        return canvas.GetLog();
    }
    static bool Contains(const std::vector<std::string>& log, const std::string& line) {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    // The lines of the log that begin with `prefix`.
    static std::vector<std::string> Lines(const std::vector<std::string>& log, const std::string& prefix) {
        std::vector<std::string> found;
        std::copy_if(log.begin(), log.end(), std::back_inserter(found),
                     [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        return found;
    }

    CUiTestContext test;
    CNoInputView view;
    CWnd host;
    CControlTestPage page{test.Ui(), view};
    CPropertySheet sheet{test.Ui()};
};

} // namespace pages_test
