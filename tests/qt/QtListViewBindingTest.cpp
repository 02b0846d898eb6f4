// Report lists on the screen: a fill and a sort cost the view work in proportion to the cells,
// a change of one row touches that row alone, and the view shows the model's rows through any
// sequence of changes from code and from the user.
#include "QtUiFixture.h"

#include "app/SortListCtrl.h"
#include "ui/DataExchange.h"
#include "ui/Dialog.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

constexpr int kTable = 100;
constexpr int kColumns = 4;

constexpr CControlTemplate kControls[] = {
    {kTable, ControlKind::ListView, "", kFullRowSelect | kShowSelAlways | kCheckBoxes},
    {IDOK, ControlKind::DefPushButton, "OK"},
};
constexpr CDialogTemplate kTemplate{9100, "Tabell", {300, 200}, kControls};
constexpr bool kNumeric[kColumns] = {false, true, false, true};

class CTableDialog : public CDialog {
public:
    explicit CTableDialog(CUiContext& ui) : CDialog(ui, kTemplate) { table.SetNumericColumns(kNumeric); }
    CSortListCtrl table;

protected:
    void DoDataExchange(CDataExchange& dx) override {
        CDialog::DoDataExchange(dx);
        DDX_Control(dx, kTable, table);
    }
};

// What the view was asked to do since the counts were last cleared.
struct CViewWork {
    int resets = 0;       // every row dropped at once
    int rowsInserted = 0; // rows handed to the view
    int measures = 0;     // cells measured for a column's width
    int selectionChanges = 0;
    std::set<int> rowsChanged; // rows whose cells or selection changed
};

// Lives with the view, which may outlast the test.
class CCountingDelegate : public QStyledItemDelegate {
public:
    CCountingDelegate(std::shared_ptr<CViewWork> work, QObject* parent)
        : QStyledItemDelegate(parent), work(std::move(work)) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        ++work->measures;
        return QStyledItemDelegate::sizeHint(option, index);
    }

private:
    std::shared_ptr<CViewWork> work;
};

void NoteRows(std::set<int>& rows, const QItemSelection& selection) {
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.insert(row);
        }
    }
}

class QtListView : public QtUi {
protected:
    void SetUp() override {
        dialog.Create();
        host.FlushLayouts();
        view = WidgetAs<QTreeWidget>(&dialog.table);
        ASSERT_TRUE(view);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        view->setItemDelegate(new CCountingDelegate(work, view));
        const QAbstractItemModel* model = view->model();
        QObject::connect(model, &QAbstractItemModel::modelReset, &counting, [this] { ++work->resets; });
        QObject::connect(
            model, &QAbstractItemModel::rowsInserted, &counting,
            [this](const QModelIndex&, int first, int last) { work->rowsInserted += last - first + 1; });
        QObject::connect(model, &QAbstractItemModel::dataChanged, &counting,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             for (int row = from.row(); row <= to.row(); ++row) {
                                 work->rowsChanged.insert(row);
                             }
                         });
        QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, &counting,
                         [this](const QItemSelection& selected, const QItemSelection& deselected) {
                             ++work->selectionChanges;
                             NoteRows(work->rowsChanged, selected);
                             NoteRows(work->rowsChanged, deselected);
                         });
    }

    // As the list-editing table fills: every row and column again, a row inserted empty and then
    // its cells set one by one.
    void Fill(int rows) {
        CListCtrl& table = dialog.table;
        table.DeleteAllItems();
        while (table.GetColumnCount() > 0) {
            table.DeleteColumn(0);
        }
        for (const char* heading : {"Navn", "Areal [m²]", "Konstruksjon", "U-verdi"}) {
            table.InsertColumn(table.GetColumnCount(), heading, ColumnAlign::Left, 40);
        }
        for (int row = 0; row < rows; ++row) {
            table.InsertItem(row, "");
            table.SetItemText(row, 0, "Fasade " + std::to_string(row));
            table.SetItemText(row, 1, std::to_string((row * 37) % 101) + ",5");
            table.SetItemText(row, 2, row % 3 == 0 ? "Bindingsverk 250 mm" : "Betong");
            table.SetItemText(row, 3, "0," + std::to_string(10 + row % 40));
        }
    }
    void ClickHeader(int column) {
        QHeaderView* header = view->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
    }
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        const QRect cell = view->visualItemRect(view->topLevelItem(row));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                          QPoint(cell.center().x(), cell.center().y()));
    }
    // Every row's cells, check and selection as the model holds them, and the focused row current.
    void ExpectViewShowsTheModel() const {
        const CListCtrl& table = dialog.table;
        ASSERT_EQ(view->topLevelItemCount(), table.GetItemCount());
        for (int row = 0; row < table.GetItemCount(); ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            const QTreeWidgetItem* item = view->topLevelItem(row);
            for (int column = 0; column < table.GetColumnCount(); ++column) {
                ASSERT_EQ(item->text(column).toStdString(), table.GetItemText(row, column));
            }
            ASSERT_EQ(item->checkState(0) == Qt::Checked, table.GetCheck(row));
            ASSERT_EQ(item->isSelected(), table.GetItemState(row, LVIS_SELECTED) != 0);
        }
        const int focused = table.GetNextItem(-1, LVNI_FOCUSED);
        if (focused >= 0) {
            EXPECT_EQ(view->currentItem(), view->topLevelItem(focused));
        }
    }
    std::vector<int> ColumnWidths() const {
        std::vector<int> widths;
        for (int column = 0; column < view->columnCount(); ++column) {
            widths.push_back(view->columnWidth(column));
        }
        return widths;
    }

    CTableDialog dialog{test.Ui()};
    QTreeWidget* view = nullptr;
    std::shared_ptr<CViewWork> work = std::make_shared<CViewWork>();
    QObject counting; // the counts' connections end with the test, before the dialog goes
};

// A list filled cell by cell, and sorted by header clicks and from code: the rows dropped, handed
// over and measured stay in proportion to the cells, not to their square (a fill shown again on
// every cell hands the view some 180 000 rows here), nor to the rows' moves in a sort.
TEST_F(QtListView, AFillAndASortCostTheViewWorkInProportionToTheCells) {
    constexpr int kRows = 300;
    Fill(kRows);
    EXPECT_LE(work->resets, 2 * kColumns + 2) << "one for the rows cleared and each column's change";
    EXPECT_EQ(work->rowsInserted, kRows);
    EXPECT_LE(work->measures, 2 * kRows * kColumns) << "each cell measured when its row came and its text";
    ExpectViewShowsTheModel();

    const struct {
        const char* name;
        std::function<void()> sort;
    } sorts[] = {
        {"by areas", [&] { ClickHeader(1); }},
        {"by areas the other way", [&] { ClickHeader(1); }},
        {"by constructions", [&] { ClickHeader(2); }},
        {"from code by U-values", [&] { dialog.table.SortRows(3, 0, kRows - 1); }},
    };
    for (const auto& sort : sorts) {
        SCOPED_TRACE(sort.name);
        *work = CViewWork{};
        sort.sort();
        EXPECT_LE(work->resets, 1);
        EXPECT_LE(work->rowsInserted, kRows);
        EXPECT_LE(work->measures, kRows * kColumns + 2 * kColumns)
            << "each cell once, and a row for its height";
        ExpectViewShowsTheModel();
    }
}

// A long text far down a long list shows whole after a sort as before it: the columns are fitted
// to every row, not to those around the ones in view.
TEST_F(QtListView, AfterASortALongTextFarDownStillShowsWhole) {
    constexpr int kRows = 1500;
    constexpr int kLongRow = 700;
    Fill(kRows);
    CSortListCtrl& table = dialog.table;
    table.SetItemText(kLongRow, 1, "999,5"); // the largest area: the sort takes it to the bottom
    table.SetItemText(kLongRow, 2,
                      "Yttervegg 100 mm isolasjon (1970-tallet), etterisolert utvendig med 50 mm");
    const auto longCellWidth = [this] {
        for (int row = 0; row < view->topLevelItemCount(); ++row) {
            if (view->topLevelItem(row)->text(1) == "999,5") {
                return view->sizeHintForIndex(view->model()->index(row, 2)).width();
            }
        }
        return -1;
    };
    ASSERT_GE(view->columnWidth(2), longCellWidth());
    ClickHeader(1);
    ASSERT_EQ(table.GetItemText(kRows - 2, 1), "999,5");
    EXPECT_GE(view->columnWidth(2), longCellWidth());
}

// Home, End, Page Down and Page Up pressed on the view move the table's current row; a page is as
// many rows as the view shows, and the row reached is in view.
TEST_F(QtListView, TheMovingKeysOnTheViewMoveTheCurrentRowByThePageItShows) {
    constexpr int kRows = 400;
    Fill(kRows);
    CListCtrl& table = dialog.table;
    view->setFocus();
    Pump(); // the scroll bars settle, and with them the viewport's height
    const int page = table.GetRowsPerPage();
    EXPECT_EQ(page, view->viewport()->height() / view->sizeHintForRow(0));
    ASSERT_GT(page, 1);
    const struct {
        Qt::Key key;
        int row;
    } presses[] = {{Qt::Key_End, kRows - 1},     {Qt::Key_Home, 0},      {Qt::Key_PageDown, page},
                   {Qt::Key_PageDown, 2 * page}, {Qt::Key_PageUp, page}, {Qt::Key_Down, page + 1}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.row);
        QTest::keyClick(view, press.key);
        Pump();
        EXPECT_EQ(table.GetNextItem(-1, LVNI_FOCUSED), press.row);
        ExpectViewShowsTheModel();
        const QRect shown = view->visualItemRect(view->topLevelItem(press.row));
        EXPECT_TRUE(view->viewport()->rect().intersects(shown));
    }
}

// A row's text, check or selection changed, from code or by the user, touches that row (and the
// row that loses the selection) and measures no more than its cells; "select all" is one change.
TEST_F(QtListView, AChangeOfOneRowTouchesThatRowAlone) {
    constexpr int kRows = 200;
    Fill(kRows);
    CListCtrl& table = dialog.table;
    table.SetItemState(5, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Pump();
    struct Case {
        const char* name;
        std::function<void()> change;
        std::set<int> rows;
    };
    const Case cases[] = {
        {"a longer text", [&] { table.SetItemText(7, 2, "Bindingsverk 250 mm med ekstra isolasjon"); }, {7}},
        {"a check from code", [&] { table.SetCheck(9); }, {9}},
        {"a selection from code", [&] { table.SetItemState(11, LVIS_SELECTED, LVIS_SELECTED); }, {11}},
        {"a click on a row", [&] { ClickRow(3); }, {3, 5, 11}},
        {"a Ctrl click", [&] { ClickRow(4, Qt::ControlModifier); }, {4}},
        {"a check box clicked",
         [&] {
             const QRect cell = view->visualItemRect(view->topLevelItem(6));
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                               QPoint(cell.left() + 8, cell.center().y()));
         },
         {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *work = CViewWork{};
        c.change();
        EXPECT_EQ(work->resets, 0);
        EXPECT_EQ(work->rowsInserted, 0);
        EXPECT_LE(work->measures, kColumns);
        EXPECT_EQ(work->rowsChanged, c.rows);
        ExpectViewShowsTheModel();
    }

    *work = CViewWork{};
    table.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(work->selectionChanges, 1);
    EXPECT_EQ(work->rowsInserted, 0);
    ExpectViewShowsTheModel();
}

// Rows inserted and removed anywhere, cells, images of none, checks and selections from code and
// clicks, a new order and a refill with redraw off: after each the view shows the model's rows, and
// the columns stand as a fit of every row at once would set them.
TEST_F(QtListView, TheViewShowsTheModelsRowsThroughAnySequenceOfChanges) {
    CSortListCtrl& table = dialog.table;
    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"filled", [&] { Fill(40); }},
        {"inserted first", [&] { table.SetItemText(table.InsertItem(0, "Først"), 3, "0,99"); }},
        {"inserted in the middle", [&] { table.InsertItem(20, "Midt i"); }},
        {"appended past the end", [&] { table.InsertItem(1000, "Sist"); }},
        {"a checked row removed",
         [&] {
             table.SetCheck(2);
             table.DeleteItem(2);
         }},
        {"the last removed", [&] { table.DeleteItem(table.GetItemCount() - 1); }},
        {"a wide cell", [&] { table.SetItemText(10, 1, "123456789012345678901234567890,5"); }},
        {"selected and focused",
         [&] { table.SetItemState(12, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED); }},
        {"the selected row removed", [&] { table.DeleteItem(12); }},
        {"clicked", [&] { ClickRow(8); }},
        {"Ctrl clicked", [&] { ClickRow(15, Qt::ControlModifier); }},
        {"every row checked", [&] { table.SetCheck(-1); }},
        {"one unchecked", [&] { table.SetCheck(3, false); }},
        {"sorted by a column of numbers", [&] { table.SortRows(1, 0, table.GetItemCount() - 1); }},
        {"refilled with redraw off",
         [&] {
             table.SetRedraw(false);
             Fill(30);
             table.SetItemState(4, LVIS_SELECTED, LVIS_SELECTED);
             table.SetRedraw(true);
         }},
        {"emptied", [&] { table.DeleteAllItems(); }},
        {"filled again", [&] { Fill(25); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        ExpectViewShowsTheModel();
    }
    const std::vector<int> widths = ColumnWidths();
    table.SetExtendedStyle(table.GetExtendedStyle()); // every row shown and fitted again
    EXPECT_EQ(ColumnWidths(), widths);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
