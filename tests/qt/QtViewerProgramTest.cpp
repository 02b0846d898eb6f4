// The viewer on the screen: its window on a three-zone result file with a selected table.
#include "QtUiFixture.h"
#include "app/CommandIds.h"
#include "app/CommandLineInfo.h"
#include "platform/TemporaryFolder.h"
#include "qt/ProgramArtwork.h"
#include "qt/QtBackend.h"
#include "qt/QtCanvas.h"
#include "qt/QtPictures.h"
#include "qt/QtPrinterService.h"
#include "qt/QtVectorPicture.h"
#include "results/Header.h"
#include "results/Table.h"
#include "ui/FontChooser.h"
#include "viewer/OutputChildFrame.h"
#include "viewer/TERVAKOutputView.h"
#include "viewer/TERVAKViewerApp.h"

#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

namespace {

CResultFile ThreeZones() {
    CResultFile file;
    file.zoneCount = 3;
    for (std::int64_t s = 0; s < SectionCountOf(3); ++s) {
        CResultSection section;
        section.name = s == 0 ? "Alle soner" : "Sone " + std::to_string(s);
        section.items.push_back(std::make_unique<CHeader>(2));
        for (int t = 0; t < 3; ++t) {
            auto table = std::make_unique<CTable>();
            table->FillTexts("Energibudsjett " + std::to_string(t + 1), {"Post", "Verdi"},
                             {"Romoppvarming", "Lys"}, {"12.5 kWh", "1.5 kWh"});
            section.items.push_back(std::move(table));
        }
        file.sections.push_back(std::move(section));
    }
    return file;
}

class QtViewerProgram : public ::testing::Test {
protected:
    QtViewerProgram() { RegisterViewerArtwork(backend.Images()); }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    CTemporaryFolder folder;
    CUiTestContext test{"TERVAK Viewer"};
    CQtBackend backend{test.Ui()};
    QImage measuringImage{1, 1, QImage::Format_ARGB32};
    QPainter measuringPainter{&measuringImage};
    CQtCanvas measuring{measuringPainter, CanvasDevice::Screen, backend.Images()};
    CQtVectorPicture pictures{backend.Images()};
    CQtPrinterService printer{test.Ui().Loop(), backend.Printing()};
    CScriptedFontChooser fontChooser;
    CTERVAKViewerApp app{test.App(), test.Ui(), {measuring, pictures, printer, fontChooser}};
};

TEST_F(QtViewerProgram, ShowsTheZoneTabsAndTheSectionsPagesWithASelectedTable) {
    const std::filesystem::path path = folder.GetPath() / "tre-soner.tvo";
    std::string error;
    ASSERT_TRUE(SaveResultFile(path, ThreeZones(), error)) << error;
    CCommandLineInfo commandLine;
    commandLine.fileName = path.string();
    ASSERT_TRUE(app.InitInstance(commandLine));
    backend.Host().FlushLayouts();
    auto* window = qobject_cast<QMainWindow*>(backend.Host().WidgetOf(*app.GetMainWnd()));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), "tre-soner.tvo - TERVAKViewer");

    CTERVAKOutputView& view = *app.GetMainWnd()->GetView();
    view.OnSize(view.GetClientRect().Size());
    const CRect table = (*app.GetDocument().GetSectionList())[1]->GetRect();
    view.OnLButtonDown({table.left + 5, table.top + 5}, 0);
    ASSERT_NE(view.GetSelectedItem(), nullptr);
    backend.Host().FlushLayouts();
    QTest::qWait(50);
    EXPECT_TRUE(SaveScreenshot(*window, "viewer-three-zones.png"));

    // The picture copy: an SVG of the table's size with its title and without the selection.
    view.OnCmdMsg(kCmdCopy, CmdMode::Execute, nullptr);
    const std::string svg = test.Clipboard().GetData(CF_ENHMETAFILE).value_or("");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("Energibudsjett 1"), std::string::npos);
    EXPECT_EQ(svg.find("#eeee00"), std::string::npos);
    const QImage picture = RenderSvg(svg);
    EXPECT_EQ(picture.width(), table.Width());
    EXPECT_EQ(picture.height(), table.Height());
}

} // namespace
