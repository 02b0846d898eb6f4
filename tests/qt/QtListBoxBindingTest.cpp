// List boxes, check-list boxes and combo boxes on the screen: filled item by item, each item is
// handed to the view once, a change of one item touches that item, and the view shows the
// model's items, checks and selection.
#include "QtUiFixture.h"

#include "ui/Dialog.h"
#include "ui/ItemsCtrl.h"

#include <QComboBox>
#include <QListWidget>

#include <set>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

// Drives three item controls through their model side and watches what their Qt views are asked to
// do. The fixture creates the dialog, finds the widgets and then attaches counters to the views'
// item models, so the counts start after creation. The test fills the controls, changes single
// items, and moves and removes selected ones. The counters tell how much work reached the view,
// and ExpectViewShows compares the outcome row by row.
constexpr int kCarriers = 200;
constexpr int kMonths = 201;
constexpr int kCategory = 202;
constexpr int kItems = 300;

constexpr CControlTemplate kControls[] = {
    {kCarriers, ControlKind::ListBox, "", kExtendedSel},
    {kMonths, ControlKind::CheckListBox},
    {kCategory, ControlKind::ComboBox, "", kSorted},
    {IDOK, ControlKind::DefPushButton, "OK"},
};
constexpr CDialogTemplate kTemplate{9101, "Lister", {300, 200}, kControls};

// What a view's model was asked to do.
struct CItemWork {
    int resets = 0;
    int rowsInserted = 0;
    // A set, so a row reported several times counts once and the test can name exactly which rows
    // were touched.
    std::set<int> rowsChanged;
};

// Counts into `work` while `context` lives.
void Count(const QAbstractItemModel& model, CItemWork& work, const QObject& context) {
    QObject::connect(&model, &QAbstractItemModel::modelReset, &context, [&work] { ++work.resets; });
    // Qt gives the first and last row inclusively, so rows 4 to 6 count as 6 - 4 + 1 = 3.
    QObject::connect(
        &model, &QAbstractItemModel::rowsInserted, &context,
        [&work](const QModelIndex&, int first, int last) { work.rowsInserted += last - first + 1; });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &context,
                     [&work](const QModelIndex& from, const QModelIndex& to) {
                         for (int row = from.row(); row <= to.row(); ++row) {
                             work.rowsChanged.insert(row);
                         }
                     });
}

class QtListBox : public QtUi {
protected:
    void SetUp() override {
        dialog.Create();
        host.FlushLayouts();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(&dialog)));
        carriers = WidgetAs<QListWidget>(dialog.GetDlgItem(kCarriers));
        months = WidgetAs<QListWidget>(dialog.GetDlgItem(kMonths));
        category = WidgetAs<QComboBox>(dialog.GetDlgItem(kCategory));
        ASSERT_TRUE(carriers && months && category);
        Count(*carriers->model(), carrierWork, counting);
        Count(*months->model(), monthWork, counting);
        Count(*category->model(), categoryWork, counting);
    }
    // Casting to a reference throws when the control is of another type, so a wrong id ends the
    // test at once.
    template <class T> T& Control(int id) { return dynamic_cast<T&>(*dialog.GetDlgItem(id)); }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    static void ExpectViewShows(const CListBox& list, const QListWidget& view) {
        ASSERT_EQ(view.count(), list.GetCount());
        const auto* checks = dynamic_cast<const CCheckListBox*>(&list);
        for (int row = 0; row < list.GetCount(); ++row) {
            SCOPED_TRACE(row);
            ASSERT_EQ(view.item(row)->text().toStdString(), list.GetText(row));
            // GetSel is compared with > 0, so a negative error value counts as not selected.
            ASSERT_EQ(view.item(row)->isSelected(), list.GetSel(row) > 0);
            if (checks != nullptr) {
                ASSERT_EQ(view.item(row)->checkState() == Qt::Checked, checks->GetCheck(row) != 0);
            }
        }
    }
    static void ExpectViewShows(const CComboBox& combo, const QComboBox& box) {
        ASSERT_EQ(box.count(), combo.GetCount());
        for (int row = 0; row < combo.GetCount(); ++row) {
            ASSERT_EQ(box.itemText(row).toStdString(), combo.GetLBText(row)) << row;
        }
        EXPECT_EQ(box.currentIndex(), combo.GetCurSel());
    }

    CDialog dialog{test.Ui(), kTemplate};
    QListWidget* carriers = nullptr;
    QListWidget* months = nullptr;
    QComboBox* category = nullptr;
    // Declared before counting and so destroyed after it: the connected lambdas hold references to
    // these counts.
    CItemWork carrierWork, monthWork, categoryWork;
    QObject counting; // the counts' connections end with the test, before the dialog goes
};

TEST_F(QtListBox, AFillHandsEachItemToTheViewOnceAndOneItemsChangeTouchesThatItem) {
    auto& carrierList = Control<CListBox>(kCarriers);
    auto& monthList = Control<CCheckListBox>(kMonths);
    auto& categoryList = Control<CComboBox>(kCategory);
    for (int i = 0; i < kItems; ++i) {
        // 7919 and 300 share no factor, so each number from 0 to 299 comes up exactly once, but
        // out of order: 0, 119, 238, 57 and so on. The sorted combo box therefore has to insert
        // among existing items, not just append.
        const std::string name = "Energivare " + std::to_string((i * 7919) % kItems);
        carrierList.AddString(name);
        monthList.AddString(name);
        categoryList.AddString(name); // sorted: in its place among the others
    }
    for (const CItemWork* work : {&carrierWork, &monthWork, &categoryWork}) {
        // No reset and exactly 300 inserted rows means each item was handed over once. Showing the
        // whole list again after each addition would give 1 + 2 + ... + 300 = 45150 rows.
        EXPECT_EQ(work->resets, 0);
        EXPECT_EQ(work->rowsInserted, kItems);
    }
    ExpectViewShows(carrierList, *carriers);
    ExpectViewShows(monthList, *months);
    ExpectViewShows(categoryList, *category);

    // Clears the counts of the fill, so that only the row checked next is recorded.
    monthWork = CItemWork{};
    monthList.SetCheck(17, 1);
    EXPECT_EQ(monthWork.rowsChanged, std::set<int>{17});
    carrierList.SetSel(23, true);
    carrierList.SetSel(24, true);
    // Leaves row 24 selected alone, which also shows that taking back one selection keeps the
    // other.
    carrierList.SetSel(23, false);
    ExpectViewShows(carrierList, *carriers);
    ExpectViewShows(monthList, *months);

    // The chosen item stays chosen as items come and go before it, and none once it goes.
    categoryList.SetCurSel(100);
    const std::string chosen = categoryList.GetLBText(100);
    // Inserting at 0 moves the chosen item from 100 to 101, and deleting row 50 moves it back to
    // 100. The check therefore goes by its text as well as by the index the view shows.
    categoryList.InsertString(0, "Aaa først");
    categoryList.DeleteString(50);
    EXPECT_EQ(categoryList.GetLBText(categoryList.GetCurSel()), chosen);
    ExpectViewShows(categoryList, *category);
    categoryList.DeleteString(categoryList.GetCurSel());
    ExpectViewShows(categoryList, *category);

    // Row -1 stands for every row. The deletion and insertion that follow then happen inside a
    // full selection, and the view has to agree with the model on each row, the new one included.
    carrierList.SetSel(-1, true);
    carrierList.DeleteString(0);
    carrierList.InsertString(5, "Ny");
    ExpectViewShows(carrierList, *carriers);
    carrierList.ResetContent();
    // With no items left the row loop does not run; what is checked is that the view is empty too.
    ExpectViewShows(carrierList, *carriers);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
