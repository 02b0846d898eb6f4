// The editing keys of the main program on the screen: in the element tree they copy, paste,
// delete and undo elements through the desktop's clipboard; typed into a page's edit they act on
// its text only.
#include "ProgramDataFiles.h"
#include "QtMainProgramFixture.h"

#include "app/ChildFrame.h"
#include "app/InputView.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "model/Zone.h"
#include "qt/ProgramArtwork.h"
#include "qt/QtBackend.h"
#include "qt/QtClipboard.h"
#include "shell/CommandIds.h"
#include "shell/CommandLineInfo.h"
#include "ui/ImageDecoder.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QTreeWidget>

namespace TERVAK_TEST_UNIT {

namespace {

constexpr int kPersonEdit = 1112; // "Utført av" on the project page

// The program on test doubles for every service but the clipboard, which is the desktop's.
class QtElementEditing : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the data files and the artwork are in
    // place before a test calls Start().
    QtElementEditing() {
        WriteProgramDataFiles(test.App().Paths());
        RegisterProgramArtwork(backend.Images());
    }
    // Delivers only the pending deleteLater() requests, while the backend and the app still exist;
    // the members are destroyed after this.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QMainWindow& Start() { return StartMainProgram(app, backend); }
    // This and Frame() dereference what the app returns, so call them only after Start().
    CTERVAKDoc& Document() { return *app.GetDocument(); }
    CChildFrame& Frame() { return static_cast<CChildFrame&>(*app.GetMainWnd()); }
    std::size_t Zones() {
        std::vector<CInputPage*> zones;
        return static_cast<std::size_t>(Document().GetProject()->GetZones(zones));
    }
    // Presses `key` in the tree widget, which has the focus.
    void PressInTree(QTreeWidget& tree, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        tree.setFocus();
        // Runs the event loop briefly so that the focus change and other waiting events are
        // handled before the key arrives.
        QTest::qWait(10);
        QTest::keyClick(&tree, key, modifiers);
    }

    // The order of declaration matters: ui is built from the services above it, backend from ui,
    // and app from test and ui. Destruction runs the other way round, app first.
    CUiTestContext test;
    CQtClipboard desktop;
    CNoImageDecoder decoder;
    CUiContext ui{CUiServices{test.Clock(), test.MessageBox(), test.FileDialogs(), desktop, test.Help(),
                              test.Launcher(), test.Instances(), decoder},
                  "TERVAK"};
    CQtBackend backend{ui};
    CTERVAKApp app{test.App(), ui};
};

TEST_F(QtElementEditing, KeysInTheTreeCopyPasteDeleteAndUndoThroughTheDesktopsClipboard) {
    QMainWindow& window = Start();
    auto* tree = window.findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(app.GetMainWnd()->ExecuteCommand(kCmdInsertZone));
    CInputPage& zone = *Document().FindCurrentElement();
    zone.SetName("Stue");

    PressInTree(*tree, Qt::Key_C, Qt::ControlModifier);
    // The clipboard owns this object, so it is read before a later key can replace the contents.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat("application/x-tervak_input"));
    const std::vector<std::uint8_t> bytes = zone.CopyToGlobalMemory();
    EXPECT_EQ(data->data("application/x-tervak_input").toStdString(),
              std::string(bytes.begin(), bytes.end()));

    // The copy takes a free name: two zones of one name would stop every run.
    PressInTree(*tree, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Zones(), 2u);
    CInputPage* pasted = Document().FindCurrentElement();
    std::string renamed(bytes.begin(), bytes.end());
    // The search text is 6 characters, "Stue" with the line break on either side, so it matches
    // only a line holding just the name. If there were none, replace() would throw on npos and the
    // test would fail.
    renamed.replace(renamed.find("\nStue\n"), 6, "\nStue (2)\n");
    const std::vector<std::uint8_t> copy = pasted->CopyToGlobalMemory();
    EXPECT_EQ(std::string(copy.begin(), copy.end()), renamed);
    EXPECT_EQ(tree->currentItem()->text(0), "Stue (2)");
    // The branch holds one child more than there are zones: 3 with two zones, 2 with one.
    EXPECT_EQ(tree->topLevelItem(1)->childCount(), 3);

    PressInTree(*tree, Qt::Key_Delete);
    EXPECT_EQ(Zones(), 1u);
    // Calling back() on an empty log would be undefined, so an empty one ends the test here.
    ASSERT_FALSE(test.MessageBox().GetLog().empty());
    EXPECT_EQ(test.MessageBox().GetLog().back().text, "Vil du slette Stue (2)?");
    EXPECT_EQ(tree->topLevelItem(1)->childCount(), 2);
    PressInTree(*tree, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Zones(), 2u);
    EXPECT_EQ(tree->topLevelItem(1)->childCount(), 3);
    // The cut takes away the zone that undo has just brought back. Comparing pointers shows that
    // it is the very object pasted earlier, kept for undo and not a copy.
    PressInTree(*tree, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Zones(), 1u);
    EXPECT_EQ(Document().GetUndoElement(), pasted);
    app.OnIdle(0);
    EXPECT_TRUE(SaveScreenshot(window, "element-editing-keys.png"));
}

TEST_F(QtElementEditing, KeysTypedIntoAPageEditActOnItsTextOnly) {
    QMainWindow& window = Start();
    auto* tree = window.findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(app.GetMainWnd()->ExecuteCommand(kCmdInsertZone));
    // Leaves a zone on the clipboard and another element waiting for undo, so a Ctrl+V or Ctrl+Z
    // that reached the tree would show up in the checks at the end.
    PressInTree(*tree, Qt::Key_C, Qt::ControlModifier);
    PressInTree(*tree, Qt::Key_Delete);
    ASSERT_NE(Document().GetUndoElement(), nullptr);
    Document().SelectProject();
    backend.Host().FlushLayouts();
    CWnd* edit = Frame().GetInputView()->GetCurrentPage()->GetDlgItem(kPersonEdit);
    ASSERT_NE(edit, nullptr);
    auto* line = qobject_cast<QLineEdit*>(backend.Host().WidgetOf(*edit));
    ASSERT_NE(line, nullptr);
    line->setFocus();
    QTest::qWait(10);
    // The deletion above may have logged its question already, so only growth from here on counts.
    const std::size_t messages = test.MessageBox().GetLog().size();

    // The text goes "Kari", then empty after the cut, "Kari", "KariKari", back to "Kari" by undo,
    // and "ari" once Home and Delete have taken the first letter.
    QTest::keyClicks(line, "Kari");
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(line->text(), "");
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Home);
    QTest::keyClick(line, Qt::Key_Delete);
    // Nothing is selected here, so the copy leaves the clipboard with the "Kari" that was cut.
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(line->text(), "ari");
    EXPECT_EQ(edit->GetWindowText(), "ari");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Kari");
    // A paste or an undo in the tree would have added a zone; a used undo would also have changed
    // the element checked next, and a Delete there would have asked its question.
    EXPECT_EQ(Zones(), 0u);
    EXPECT_NE(Document().GetUndoElement(), nullptr);
    EXPECT_EQ(test.MessageBox().GetLog().size(), messages);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
