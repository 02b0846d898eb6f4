// The gbXML import's dialog on screen: the rooms' list takes Ctrl and Shift clicks through the model,
// "Velg alle rom" shows every room selected, and a picture of the dialog.
#include "QtUiFixture.h"

#include "import/gbXMLDlg.h"
#include "ui/ItemsCtrl.h"
#include "xml/XmlDoc.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

// Opens the gbXML import's dialog on a document held in a string and compares the selection in the
// list box's model with the one the Qt list shows. SetUp parses the string, hands its root to the
// dialog and creates the window, so the string must be final before SetUp runs. ModelSelection and
// ShownSelection read the two sides as row numbers in rising order and can be compared directly. A
// second fixture does the same with thousands of rooms.
constexpr int kBuildings = 2373;
constexpr int kRooms = 2374;
constexpr int kSelectAll = 1768;

class QtGbXmlDlg : public QtUi {
protected:
    void SetUp() override {
        xml.LoadText(text);
        // The dialog is given the root before it is created, since the building and its rooms are
        // already expected in the controls when SetUp ends.
        dialog.SetRoot(*xml.GetRoot());
        dialog.Create();
        host.FlushLayouts();
        window = WidgetOf(&dialog);
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        rooms = WidgetAs<QListWidget>(dialog.GetDlgItem(kRooms));
        ASSERT_TRUE(rooms);
    }
    std::vector<int> ModelSelection() const {
        std::vector<int> items;
        // A cast to a reference throws if the control is not a list box, so a wrong id cannot pass
        // as an empty selection.
        const auto& list = dynamic_cast<const CListBox&>(*dialog.GetDlgItem(kRooms));
        for (int i = 0; i < list.GetCount(); ++i) {
            if (list.GetSel(i) > 0) {
                items.push_back(i);
            }
        }
        return items;
    }
    std::vector<int> ShownSelection() const {
        std::vector<int> items;
        for (int i = 0; i < rooms->count(); ++i) {
            if (rooms->item(i)->isSelected()) {
                items.push_back(i);
            }
        }
        return items;
    }
    void ClickRoom(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(rooms->viewport(), Qt::LeftButton, modifiers, rooms->visualItemRect(rooms->item(row)).center());
    }

    // Two rooms have a condition type and two have none. The list adds the type in parentheses, as
    // in "Møterom (HeatedAndCooled)".
    std::string text = R"(<gbXML><Campus><Building id="b" buildingType="Office"><Name>Kontorbygg</Name>)"
                       R"(<Space id="1" conditionType="Heated"><Name>Kontor 1</Name></Space>)"
                       R"(<Space id="2" conditionType="HeatedAndCooled"><Name>Møterom</Name></Space>)"
                       R"(<Space id="3"><Name>Gang</Name></Space><Space id="4"><Name>Lager</Name></Space>)"
                       R"(</Building></Campus></gbXML>)";
    // Declared before the dialog, which is given this document's root, and so destroyed after it.
    XmlDoc xml;
    CgbXMLDlg dialog{test.Ui()};
    QWidget* window = nullptr;
    QListWidget* rooms = nullptr;
};

TEST_F(QtGbXmlDlg, RoomsAreSelectedWithCtrlAndShiftAsTheModelDecides) {
    EXPECT_EQ(rooms->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(WidgetAs<QComboBox>(dialog.GetDlgItem(kBuildings))->currentText(), "Kontorbygg (Office)");
    ASSERT_EQ(rooms->count(), 4);
    EXPECT_EQ(rooms->item(1)->text(), "Møterom (HeatedAndCooled)");
    ClickRoom(0);
    ClickRoom(2, Qt::ControlModifier);
    EXPECT_EQ(ModelSelection(), (std::vector<int>{0, 2}));
    // The Ctrl click on row 2 added it to row 0 and made it the start of the next range. Shift on
    // row 3 then selects 2 to 3 and drops row 0.
    ClickRoom(3, Qt::ShiftModifier);
    EXPECT_EQ(ModelSelection(), (std::vector<int>{2, 3}));
    EXPECT_EQ(ShownSelection(), ModelSelection());
    ClickRoom(1);
    EXPECT_EQ(ShownSelection(), std::vector<int>{1});
}

// The rooms' label heads the list; it is not taken for a unit of the building's combo box.
TEST_F(QtGbXmlDlg, TheRoomsLabelStandsAboveTheList) {
    QLabel* heading = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Keeps the label found so far when the text differs; heading stays null if no label has
        // these words.
        heading = label->text() == "Velg rom som skal importeres:" ? label : heading;
    }
    ASSERT_TRUE(heading);
    auto* buildings = WidgetAs<QComboBox>(dialog.GetDlgItem(kBuildings));
    // The three widgets may have different parents, so their corners are mapped to the window
    // before they are compared.
    const QRect label(heading->mapTo(window, QPoint()), heading->size());
    const QRect combo(buildings->mapTo(window, QPoint()), buildings->size());
    const QRect list(rooms->mapTo(window, QPoint()), rooms->size());
    EXPECT_GE(label.top(), combo.bottom());
    EXPECT_LE(label.bottom(), list.top());
}

TEST_F(QtGbXmlDlg, SelectAllShowsEveryRoomSelected) {
    QTest::mouseClick(WidgetAs<QPushButton>(dialog.GetDlgItem(kSelectAll)), Qt::LeftButton);
    Pump(50);
    EXPECT_EQ(ShownSelection(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(SaveScreenshot(*window, "gbxml-dialog.png"));
}

// A building named `name` with `rooms` rooms.
std::string BuildingText(const std::string& name, int rooms) {
    std::string text = "<Building id=\"" + name + "\" buildingType=\"Office\"><Name>" + name + "</Name>";
    for (int i = 0; i < rooms; ++i) {
        const std::string id = name + "-" + std::to_string(i);
        text += "<Space id=\"" + id + "\"><Name>Rom " + id + "</Name></Space>";
    }
    return text + "</Building>";
}

// Buildings of thousands of rooms, which the list shows when it is full, not room by room.
class QtGbXmlDlgLarge : public QtGbXmlDlg {
protected:
    static constexpr int kFirstRooms = 2000;
    static constexpr int kSecondRooms = 1500;
    // GoogleTest constructs the fixture before it calls SetUp, so the base class loads this text
    // instead of its own small one.
    QtGbXmlDlgLarge() {
        text = "<gbXML><Campus>" + BuildingText("A", kFirstRooms) + BuildingText("B", kSecondRooms) +
               "</Campus></gbXML>";
    }
};

TEST_F(QtGbXmlDlgLarge, TheRoomsOfABuildingComeInOneInsertionAndAllAreSelectedAtOnce) {
    ASSERT_EQ(rooms->count(), kFirstRooms);
    // Attached once the first building's 2000 rooms are in place, so it counts only the insertions
    // made by the change of building.
    QSignalSpy inserted(rooms->model(), &QAbstractItemModel::rowsInserted);
    auto* buildings = WidgetAs<QComboBox>(dialog.GetDlgItem(kBuildings));
    // Qt sends this signal when the user picks an entry, not when code sets the index, so the test
    // sends it itself. Index 1 is building B.
    Q_EMIT buildings->activated(1);
    Pump(50);
    ASSERT_EQ(rooms->count(), kSecondRooms);
    EXPECT_EQ(rooms->item(kSecondRooms - 1)->text(), "Rom B-1499");
    // Rooms added one at a time would give 1500 signals here.
    EXPECT_EQ(inserted.count(), 1);
    QTest::mouseClick(WidgetAs<QPushButton>(dialog.GetDlgItem(kSelectAll)), Qt::LeftButton);
    Pump(50);
    EXPECT_EQ(rooms->selectedItems().size(), kSecondRooms);
    EXPECT_EQ(ModelSelection().size(), static_cast<std::size_t>(kSecondRooms));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
