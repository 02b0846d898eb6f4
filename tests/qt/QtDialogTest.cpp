// A dialog with every control kind on the screen: widgets, layout, user input and echoes.
#include "QtUiFixture.h"
#include "SampleDialog.h"

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/ItemsCtrl.h"
#include "ui/ListCtrl.h"
#include "ui/SliderCtrl.h"
#include "ui/TabCtrl.h"
#include "ui/TreeCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

using namespace sample;

class QtDialog : public QtUi {
protected:
    void SetUp() override {
        dialog.Create();
        host.FlushLayouts();
        window = WidgetOf(&dialog);
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        dialog.log.clear();
    }

    CWnd* Item(int id) const { return dialog.GetDlgItem(id); }
    template <class T> T* Widget(int id) const { return WidgetAs<T>(Item(id)); }

    sample::CSampleDialog dialog{test.Ui()};
    QWidget* window = nullptr;
};

TEST_F(QtDialog, EveryControlOfTheTemplateHasTheWidgetOfItsKind) {
    struct Expected {
        int id;
        const char* qtClass;
    };
    const Expected kinds[] = {
        {kTitle, "QLineEdit"},       {kName, "QLineEdit"},     {kArea, "QLineEdit"},
        {kCategory, "QComboBox"},    {kStart, "QDateTimeEdit"}, {kSetPoint, "QSlider"},
        {kHeating, "QGroupBox"},     {kElectric, "QCheckBox"}, {kPanels, "QRadioButton"},
        {kFloor, "QRadioButton"},    {kDifference, "QFrame"},  {kTabs, "QTabBar"},
        {kZones, "QTreeWidget"},     {kCarriers, "QListWidget"}, {kMonths, "QListWidget"},
        {kTree, "QTreeWidget"},      {kNote, "QPlainTextEdit"}, {kIcon, "QLabel"},
        {kLogo, "QLabel"},           {kClock, "QWidget"},      {kProgress, "QProgressBar"},
        {kCompute, "QPushButton"},   {IDOK, "QPushButton"},    {IDCANCEL, "QPushButton"},
        {kHelp, "QPushButton"},
    };
    ASSERT_EQ(std::size(kinds), TemplateIds().size());
    for (const Expected& expected : kinds) {
        SCOPED_TRACE(expected.id);
        QWidget* widget = WidgetOf(Item(expected.id));
        ASSERT_TRUE(widget);
        EXPECT_TRUE(widget->inherits(expected.qtClass)) << widget->metaObject()->className();
        EXPECT_TRUE(window->isAncestorOf(widget));
    }
    EXPECT_EQ(window->windowTitle(), "Egenskaper for sone");
    // What the model set up is what the widgets show.
    EXPECT_EQ(Widget<QLineEdit>(kName)->text(), "Kontorfløy");
    EXPECT_EQ(Widget<QComboBox>(kCategory)->currentText(), "Kontorbygg");
    EXPECT_EQ(Widget<QSlider>(kSetPoint)->value(), 21);
    EXPECT_TRUE(Widget<QRadioButton>(kPanels)->isChecked());
    EXPECT_EQ(Widget<QTabBar>(kTabs)->count(), 3);
    EXPECT_EQ(Widget<QTreeWidget>(kZones)->topLevelItemCount(), 3);
    EXPECT_EQ(Widget<QTreeWidget>(kZones)->headerItem()->text(1), "Areal [m²]");
    EXPECT_EQ(Widget<QListWidget>(kMonths)->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(Widget<QDateTimeEdit>(kStart)->dateTime().time().hour(), 7);
    EXPECT_EQ(Widget<QProgressBar>(kProgress)->value(), 40);
    EXPECT_EQ(WidgetOf(Item(kClock))->size(), QSize(64, 64));
    EXPECT_FALSE(WidgetOf(Item(kDifference))->isVisible());
}

TEST_F(QtDialog, LabelsStandBesideTheirFieldsAndGroupsHoldTheirMembers) {
    const QRect name = Widget<QLineEdit>(kName)->geometry();
    const QRect area = Widget<QLineEdit>(kArea)->geometry();
    // Fields line up in one column below each other, their labels left of them.
    EXPECT_EQ(name.left(), area.left());
    EXPECT_LT(name.bottom(), area.top());
    auto* nameLabel = qobject_cast<QLabel*>(Widget<QLineEdit>(kName)->parentWidget()->childAt(name.left() - 8, name.center().y()));
    ASSERT_TRUE(nameLabel);
    EXPECT_EQ(nameLabel->buddy(), Widget<QLineEdit>(kName));
    EXPECT_TRUE(Widget<QGroupBox>(kHeating)->isAncestorOf(Widget<QCheckBox>(kElectric)));
    EXPECT_TRUE(Widget<QGroupBox>(kHeating)->isAncestorOf(Widget<QRadioButton>(kFloor)));
    // The standard buttons end the dialog, right-aligned, in template order.
    auto* ok = Widget<QPushButton>(IDOK);
    auto* cancel = Widget<QPushButton>(IDCANCEL);
    auto* help = Widget<QPushButton>(kHelp);
    const QPoint okAt = ok->mapTo(window, QPoint());
    EXPECT_LT(okAt.x(), cancel->mapTo(window, QPoint()).x());
    EXPECT_LT(cancel->mapTo(window, QPoint()).x(), help->mapTo(window, QPoint()).x());
    EXPECT_GT(okAt.y(), Widget<QProgressBar>(kProgress)->mapTo(window, QPoint()).y());
    EXPECT_NEAR(help->mapTo(window, QPoint(help->width(), 0)).x(), window->width(), 16);
    EXPECT_TRUE(ok->isDefault());
    // Only the selected tab's controls show.
    EXPECT_TRUE(Widget<QTreeWidget>(kZones)->isVisible());
    EXPECT_FALSE(Widget<QListWidget>(kCarriers)->isVisible());
}

TEST_F(QtDialog, AScreenshotShowsTheWholeDialog) {
    Pump(50);
    const QImage shot = window->grab().toImage();
    const std::filesystem::path folder = std::filesystem::path(TERVAK_TEST_BINARY_DIR) / "qt-output";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "sample-dialog.png";
    ASSERT_TRUE(shot.save(QString::fromStdString(path.string()), "PNG"));
    const QImage saved(QString::fromStdString(path.string()));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), window->size() * window->devicePixelRatio());
    // Not blank: the texts, frames and fields give many colours.
    std::set<QRgb> colours;
    for (int y = 0; y < saved.height(); y += 2) {
        for (int x = 0; x < saved.width(); x += 2) {
            colours.insert(saved.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 20u);
}

} // namespace
