// The IFC import's dialogs on screen: the storeys' check marks reach the storeys, the progress
// window's cancel button answers while the reader works, the closing words with the values to
// enter, and pictures.
#include "QtUiFixture.h"

#include "import/IFCImportCompleteDlg.h"
#include "import/IFCProgressDlg.h"
#include "import/IFCSpatial.h"
#include "import/IfcModel.h"
#include "import/ImportIFCDlg.h"
#include "import/StepReader.h"
#include "reference/ClimateList.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <sstream>

namespace TERVAK_TEST_UNIT {

namespace {

// Feeds short IFC texts to the STEP reader and checks the import's dialogs against what was read.
// The fixture's Read puts this header before a test's data lines and passes on the reader's
// result, which the tests expect to be 1 for a whole read and 0 for a cancelled one. The storey
// dialog works on buildings resolved from such a read, the progress window is handed to the reader
// while it works, and the closing dialog needs only a list of missing values.
constexpr const char* kHeader = "ISO-10303-21;HEADER;FILE_DESCRIPTION(());FILE_NAME('x');FILE_SCHEMA(());"
                                "ENDSEC;DATA;\n";

class QtIfcDialogs : public QtUi {
protected:
    // The reader gets the length of the whole text, header included, along with the stream. A
    // caller that sizes a progress window must count the header too.
    int Read(const std::string& data, IIfcReadProgress* progress = nullptr) {
        const std::string text = kHeader + data;
        std::istringstream stream(text);
        return reader.Read(stream, text.size(), progress);
    }

    CStepReader reader{test.App()};
};

TEST_F(QtIfcDialogs, TheStoreysCheckMarksReachTheStoreys) {
    // The places must be in the list before the dialog is created; the first of them, Oslo, is the
    // one its combo box then shows.
    for (const char* name : {"Oslo", "Bergen"}) {
        test.App().State<CClimateList>().GetLocations().push_back(std::make_unique<CNewClimate>());
        test.App().State<CClimateList>().GetLocations().back()->SetName(name);
    }
    // Line #4 ties the storeys #2 and #3 to building #1; that is how they come to be the
    // building's storeys 0 and 1.
    ASSERT_EQ(Read("#1=IFCBUILDING('b',$,'Hus',$);#2=IFCBUILDINGSTOREY('s',$,'Kjeller',$);"
                   "#3=IFCBUILDINGSTOREY('s',$,'1. etasje',$);#4=IFCRELAGGREGATES('a',$,$,$,#1,(#2,#3));"),
              1);
    std::vector<CIFCBuilding*> buildings;
    reader.ResolveModel(buildings);
    CImportIFCDlg dialog(test.Ui(), test.App().State<CClimateList>());
    dialog.buildings = buildings;
    dialog.projectName = "Prosjekt";
    dialog.Create();
    host.FlushLayouts();
    QWidget* window = WidgetOf(&dialog);
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* storeys = WidgetAs<QListWidget>(dialog.GetDlgItem(CImportIFCDlg::kStoreys));
    ASSERT_TRUE(storeys);
    ASSERT_EQ(storeys->count(), 2);
    EXPECT_EQ(storeys->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(WidgetAs<QComboBox>(dialog.GetDlgItem(CImportIFCDlg::kLocations))->currentText(), "Oslo");
    // Only the widget is changed here; the storey behind it must follow, and the other storey must
    // keep its mark.
    storeys->item(0)->setCheckState(Qt::Unchecked);
    Pump(50);
    EXPECT_FALSE(buildings[0]->GetStoreys()[0]->IsSelected());
    EXPECT_TRUE(buildings[0]->GetStoreys()[1]->IsSelected());
    EXPECT_TRUE(SaveScreenshot(*window, "ifc-import-dialog.png"));
    dialog.DestroyWindow();
}

// The click waits in Qt's queue until the reader lets pending input through.
TEST_F(QtIfcDialogs, TheCancelButtonStopsTheReader) {
    std::string data;
    // Enough lines that the reader still has some left when it lets the click through; the count
    // of sites below 500 afterwards shows that it stopped early.
    for (int i = 1; i <= 500; ++i) {
        data.append("#").append(std::to_string(i)).append("=IFCSITE('s',$,'Tomt',$);\n");
    }
    // The same total as Read works out for its text, so the bar's range fits what the reader
    // reports.
    CIFCProgressDlg progress(test.Ui(), nullptr, std::string(kHeader).size() + data.size());
    host.FlushLayouts();
    QWidget* window = WidgetOf(&progress);
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* cancel = WidgetAs<QPushButton>(progress.GetDlgItem(IDCANCEL));
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->text(), "Avbryt Importering");
    progress.SetProgress(0);
    EXPECT_TRUE(SaveScreenshot(*window, "ifc-progress.png"));
    // Cancelling asks for confirmation while Read is running, so the answer has to be queued
    // beforehand. That none is left afterwards shows the question was asked.
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    // A direct click would be handled here, before the reading has begun.
    QMetaObject::invokeMethod(cancel, "click", Qt::QueuedConnection);
    EXPECT_EQ(Read(data, &progress), 0);
    EXPECT_EQ(test.MessageBox().GetAnswersLeft(), 0u);
    EXPECT_LT(test.App().State<CIfcModel>().Count(IfcKeyword::Site), 500u);
    // The bar was set to 0 above, so a higher value must come from the reader's own reports.
    EXPECT_GT(WidgetAs<QProgressBar>(progress.GetDlgItem(CIFCProgressDlg::kProgressId))->value(), 0);
    progress.DestroyWindow();
}

// Every line of the closing words shows; the values to enter, with their words, only when the
// import found any.
TEST_F(QtIfcDialogs, TheClosingWordsShowEveryLine) {
    // The first round has nothing to enter, the second one value.
    for (const std::vector<std::string>& missing :
         {std::vector<std::string>{}, std::vector<std::string>{"Areal for 'Buet vegg' (#64)"}}) {
        SCOPED_TRACE(missing.size());
        CIFCImportCompleteDlg dialog(test.Ui(), nullptr, missing);
        dialog.Create();
        host.FlushLayouts();
        QWidget* window = WidgetOf(&dialog);
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_EQ(window->windowTitle(), "Importering fullført");
        int shown = 0;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            // Asks whether the label would show in its window, so one that the dialog has hidden
            // is not counted.
            shown += label->isVisibleTo(window) ? 1 : 0;
        }
        // Eight labels show in both rounds; the ninth belongs to the list of values and appears
        // only together with it.
        EXPECT_EQ(shown, missing.empty() ? 8 : 9);
        auto* list = WidgetAs<QListWidget>(dialog.GetDlgItem(CIFCImportCompleteDlg::kMissingList));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->isVisibleTo(window), !missing.empty());
        EXPECT_EQ(list->count(), static_cast<int>(missing.size()));
        EXPECT_TRUE(SaveScreenshot(*window, missing.empty() ? "ifc-import-complete.png"
                                                            : "ifc-import-complete-missing.png"));
        dialog.DestroyWindow();
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
