// The main program's pages as a user walks through them: laid out whenever they are shown.
#include "QtMainProgramFixture.h"

#include "app/ChildFrame.h"
#include "app/InputView.h"
#include "pages/InputPropPage.h"

#include <QScrollArea>
#include <QTreeWidget>

namespace {

class QtMainProgramPages : public QtMainProgram {
protected:
    // Starts the program on the two-zone example.
    QMainWindow& StartOnExample() {
        WriteTestClimate();
        QMainWindow& window = Start();
        const std::string example = std::string(TERVAK_SOURCE_DIR) + "/examples/to-soner.xml";
        EXPECT_TRUE(app.GetDocument()->ImportXml(example));
        Settle();
        tree = window.findChild<QTreeWidget*>();
        if (tree == nullptr) {
            throw std::logic_error("the main window has no tree");
        }
        return window;
    }
    void Settle() {
        backend.Host().FlushLayouts();
        QTest::qWait(30);
    }
    // The first tree item with `text`, opened so that a user sees it.
    QTreeWidgetItem* Item(const QString& text) const {
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty()) {
            return nullptr;
        }
        tree->scrollToItem(found.front());
        return found.front();
    }
    // A click on the item's text, as a user selects it.
    void Click(QTreeWidgetItem& item) {
        const QRect place = tree->visualItemRect(&item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place.center());
        Settle();
    }
    CInputView& PageView() const {
        auto* frame = dynamic_cast<CChildFrame*>(app.GetMainWnd());
        if (frame == nullptr || frame->GetInputView() == nullptr) {
            throw std::logic_error("the main window has no page view");
        }
        return *frame->GetInputView();
    }
    QWidget* Control(int id) {
        CInputPropPage* page = PageView().GetCurrentPage();
        return page != nullptr ? backend.Host().WidgetOf(*page->GetDlgItem(id)) : nullptr;
    }
    // The control's place in the page view's visible area.
    QRect PlaceInView(QWidget& control) {
        auto* view = qobject_cast<QScrollArea*>(backend.Host().WidgetOf(PageView()));
        if (view == nullptr) {
            throw std::logic_error("the page view is no scroll area");
        }
        return QRect(control.mapTo(view->viewport(), QPoint()), control.size());
    }

    QTreeWidget* tree = nullptr;
};

// Climate, project, energy supply, zone: each page's header shows its two buttons left and right
// of the whole title, whichever page came first.
TEST_F(QtMainProgramPages, EveryPageShownLaysOutItsHeader) {
    QMainWindow& window = StartOnExample();
    window.resize(1100, 750);
    Settle();
    const QString walk[] = {"Oslo", "Kontorbygg i Oslo", "Energiforsyning", "Kontorer"};
    for (const QString& text : walk) {
        SCOPED_TRACE(text.toStdString());
        QTreeWidgetItem* item = Item(text);
        ASSERT_NE(item, nullptr);
        Click(*item);
        ASSERT_EQ(tree->currentItem(), item);
        QWidget* previous = Control(PageControl::kPrevious);
        QWidget* title = Control(PageControl::kTitle);
        QWidget* next = Control(PageControl::kNext);
        ASSERT_TRUE(previous && title && next);
        const QRect previousPlace = PlaceInView(*previous);
        const QRect titlePlace = PlaceInView(*title);
        const QRect nextPlace = PlaceInView(*next);
        EXPECT_TRUE(previous->isVisible() && title->isVisible() && next->isVisible());
        EXPECT_LT(previousPlace.right(), titlePlace.left());
        EXPECT_LT(titlePlace.right(), nextPlace.left());
        EXPECT_GE(titlePlace.top(), 0);
        EXPECT_GT(titlePlace.width(), 100);
        const QRect viewport = qobject_cast<QScrollArea*>(backend.Host().WidgetOf(PageView()))->viewport()->rect();
        EXPECT_TRUE(viewport.contains(titlePlace)) << "the title is cut";
        EXPECT_TRUE(SaveScreenshot(window, "page-" + text.toStdString() + ".png"));
    }
}

} // namespace
