// The main program's pages as a user walks through them: laid out whenever they are shown.
#include "ExampleAdditions.h"
#include "QtMainProgramFixture.h"

#include "app/ChildFrame.h"
#include "app/InputView.h"
#include "app/TERVAKDoc.h"
#include "envelope/Cellar.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "pages/InputPropPage.h"
#include "shell/CommandIds.h"
#include "ventilation/CAV.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>
#include <filesystem>
#include <tuple>

namespace TERVAK_TEST_UNIT {

namespace {

class QtMainProgramPages : public QtMainProgram {
protected:
    // Starts the program on an example, the two-zone one unless named.
    QMainWindow& StartOnExample(const char* file = "to-soner.xml") {
        WriteTestClimate();
        QMainWindow& window = Start();
        const std::string example = (std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / file).string();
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
    // The shown page's tab control 1549.
    QTabBar* PageTabs() {
        QWidget* control = Control(1549);
        auto* bar = qobject_cast<QTabBar*>(control);
        return bar != nullptr || control == nullptr ? bar : control->findChild<QTabBar*>();
    }
    // The control's place in the page view's visible area.
    QRect PlaceInView(QWidget& control) {
        return QRect(control.mapTo(ViewArea().viewport(), QPoint()), control.size());
    }

    QScrollArea& ViewArea() {
        auto* view = qobject_cast<QScrollArea*>(backend.Host().WidgetOf(PageView()));
        if (view == nullptr) {
            throw std::logic_error("the page view is no scroll area");
        }
        return *view;
    }
    // The shown page's label with `text`.
    QLabel* Label(const QString& text) {
        for (QLabel* label : ViewArea().findChildren<QLabel*>()) {
            if (label->text() == text && label->isVisible()) {
                return label;
            }
        }
        return nullptr;
    }

    // An element of the started program shown on its first tab and on `tab`, a field of each inside the
    // view; a screenshot of each.
    struct CTwoTabs {
        const char* element;
        int firstTabField;
        int tab;
        int tabField;
        const char* shot;
    };
    void ShowFieldsOfTwoTabs(QMainWindow& window, const CTwoTabs& step) {
        window.resize(1100, 750);
        Settle();
        QTreeWidgetItem* item = Item(QString::fromUtf8(step.element));
        ASSERT_NE(item, nullptr);
        Click(*item);
        ExpectNameCaptioned();
        QTabBar* tabs = PageTabs();
        ASSERT_NE(tabs, nullptr);
        const std::tuple<int, int, const char*> shown[] = {{0, step.firstTabField, ".png"},
                                                          {step.tab, step.tabField, "-tab.png"}};
        for (const auto& [tab, field, suffix] : shown) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            Settle();
            QWidget* control = Control(field);
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(control->isVisible()) << field;
            EXPECT_TRUE(ViewArea().viewport()->rect().contains(PlaceInView(*control))) << "field " << field << " is cut";
            EXPECT_TRUE(SaveScreenshot(window, std::string(step.shot) + suffix));
        }
    }

    // The element's page on `tab` shows `fields` within the view's width.
    void ShowsFieldsInsideTheView(QMainWindow& window, const char* text, int tab,
                                  const std::vector<int>& fields, const std::string& shot) {
        window.resize(1100, 750);
        Settle();
        QTreeWidgetItem* item = Item(QString::fromUtf8(text));
        ASSERT_NE(item, nullptr);
        Click(*item);
        QTabBar* tabs = PageTabs();
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        Settle();
        for (int id : fields) {
            QWidget* field = Control(id);
            ASSERT_NE(field, nullptr) << id;
            EXPECT_TRUE(field->isVisible()) << id;
            // The page scrolls down; across it must fit.
            const QRect place = PlaceInView(*field);
            EXPECT_GE(place.left(), 0) << id;
            EXPECT_LE(place.right(), ViewArea().viewport()->width()) << id << " is cut";
        }
        EXPECT_TRUE(SaveScreenshot(window, shot));
    }

    // The title of the group box that holds `widget`; empty when none does.
    static QString GroupTitle(const QWidget& widget) {
        for (QWidget* parent = widget.parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
            if (auto* group = qobject_cast<QGroupBox*>(parent)) {
                return group->title();
            }
        }
        return {};
    }

    // The shown page's name field is captioned: by a group box "Navn…" round it or by a label
    // "Navn:" on its row, left of it.
    void ExpectNameCaptioned() {
        QWidget* name = Control(PageControl::kName);
        ASSERT_NE(name, nullptr);
        if (GroupTitle(*name).startsWith("Navn")) {
            return;
        }
        QLabel* label = Label("Navn:");
        ASSERT_NE(label, nullptr) << "the name field has no caption";
        const QRect labelPlace = PlaceInView(*label);
        const QRect namePlace = PlaceInView(*name);
        EXPECT_LT(labelPlace.right(), namePlace.left());
        EXPECT_GE(labelPlace.center().y(), namePlace.top());
        EXPECT_LE(labelPlace.center().y(), namePlace.bottom());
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
        const QRect viewport = ViewArea().viewport()->rect();
        EXPECT_TRUE(viewport.contains(titlePlace)) << "the title is cut";
        EXPECT_TRUE(SaveScreenshot(window, "page-" + text.toStdString() + ".png"));
    }
}

// The zone and its envelope: each page shows its first tab's fields inside the view's width, the
// window also its tab of overhang and fins.
TEST_F(QtMainProgramPages, TheZoneAndEnvelopePagesShowTheirFieldsInsideTheView) {
    QMainWindow& window = StartOnExample();
    window.resize(1100, 750);
    Settle();
    const struct {
        const char* text;
        int field; // a field of the first tab
        const char* shot;
    } walk[] = {{"Kontorer", 1089, "page-zone.png"},
                {"Sørvegg", 1041, "page-wall.png"},
                {"Tak", 1041, "page-roof.png"},
                {"Sørvinduer", 1068, "page-window.png"}};
    for (const auto& step : walk) {
        SCOPED_TRACE(step.text);
        QTreeWidgetItem* item = Item(QString::fromUtf8(step.text));
        ASSERT_NE(item, nullptr);
        Click(*item);
        ExpectNameCaptioned();
        QWidget* field = Control(step.field);
        ASSERT_NE(field, nullptr);
        QTabBar* tabs = PageTabs();
        ASSERT_NE(tabs, nullptr);
        if (tabs->currentIndex() != 0) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
            Settle();
        }
        EXPECT_TRUE(field->isVisible());
        EXPECT_TRUE(ViewArea().viewport()->rect().contains(PlaceInView(*field))) << "the field is cut";
        EXPECT_TRUE(SaveScreenshot(window, step.shot));
    }
    QTabBar* tabs = PageTabs();
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    Settle();
    EXPECT_EQ(tabs->tabText(3), "Bygningsutspring");
    QWidget* overhang = Control(1456);
    ASSERT_NE(overhang, nullptr);
    EXPECT_TRUE(overhang->isVisible());
    EXPECT_TRUE(SaveScreenshot(window, "page-window-projections.png"));
}

// The zone's systems: each page shows its first tab's fields inside the view; the ventilation
// page also its components with heat recovery, both coils and the fans before the exchanger.
TEST_F(QtMainProgramPages, TheSystemPagesShowTheirFieldsInsideTheView) {
    QMainWindow& window = StartOnExample();
    window.resize(1100, 750);
    Settle();
    const struct {
        const char* text;
        int field; // a field of the first tab
        const char* shot;
    } walk[] = {{"Radiatorer", 1112, "page-heating.png"},
                {"Kjølebafler", 1110, "page-cooling.png"},
                {"Ventilasjon", 1078, "page-ventilation.png"}};
    for (const auto& step : walk) {
        SCOPED_TRACE(step.text);
        QTreeWidgetItem* item = Item(QString::fromUtf8(step.text));
        ASSERT_NE(item, nullptr);
        Click(*item);
        ExpectNameCaptioned();
        QWidget* field = Control(step.field);
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->isVisible());
        EXPECT_TRUE(ViewArea().viewport()->rect().contains(PlaceInView(*field))) << "the field is cut";
        EXPECT_TRUE(SaveScreenshot(window, step.shot));
    }
    ASSERT_NE(Control(PageControl::kName), nullptr);
    EXPECT_EQ(GroupTitle(*Control(PageControl::kName)), "Navn");
    // The check box that switches the reduced flow on labels the temperature beside it.
    QWidget* reducedFlow = Control(2505);
    QWidget* reducedTemperature = Control(2506);
    ASSERT_TRUE(reducedFlow && reducedTemperature);
    EXPECT_LE(std::abs(PlaceInView(*reducedFlow).center().y() - PlaceInView(*reducedTemperature).center().y()), 2);
    EXPECT_LT(PlaceInView(*reducedFlow).right(), PlaceInView(*reducedTemperature).left());
    auto* cav = dynamic_cast<CCAV*>(PageView().GetShownElement());
    ASSERT_NE(cav, nullptr);
    CCavValues values = cav->GetValues();
    values.type = CavType::kBalanced;
    values.heatExchangerOn = 1;
    values.heatingCoilOn = 1;
    values.coolingCoilOn = 1;
    values.positionSupplyFan = 1;
    values.positionExtractFan = 1;
    cav->SetValues(values);
    Click(*Item("Radiatorer"));
    Click(*Item("Ventilasjon"));
    QTabBar* tabs = PageTabs();
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    Settle();
    EXPECT_EQ(tabs->tabText(3), "Komponenter");
    QWidget* diagram = Control(1453);
    ASSERT_NE(diagram, nullptr);
    EXPECT_TRUE(diagram->isVisible());
    ViewArea().ensureWidgetVisible(diagram);
    Settle();
    EXPECT_TRUE(SaveScreenshot(window, "page-ventilation-components.png"));
    // Extract only: the fans' group goes grey, the fan powers stay usable.
    QWidget* extractOnly = Control(1357);
    ASSERT_NE(extractOnly, nullptr);
    ViewArea().ensureWidgetVisible(extractOnly);
    QTest::mouseClick(extractOnly, Qt::LeftButton, {}, QPoint(8, extractOnly->height() / 2));
    Settle();
    ASSERT_NE(Control(1488), nullptr);
    EXPECT_FALSE(Control(1488)->isEnabled());
    ASSERT_NE(Control(2501), nullptr);
    EXPECT_TRUE(Control(2501)->isEnabled());
    ViewArea().ensureWidgetVisible(diagram);
    Settle();
    EXPECT_TRUE(SaveScreenshot(window, "page-ventilation-extract.png"));
}

// The VAV page of the VAV example, and a new window airing in its zone.
TEST_F(QtMainProgramPages, TheVavAndWindowAiringPagesShowTheirFields) {
    QMainWindow& window = StartOnExample("kontor-vav.xml");
    window.resize(1100, 750);
    Settle();
    Click(*Item("VAV-anlegg"));
    ExpectNameCaptioned();
    QWidget* flow = Control(1419);
    ASSERT_NE(flow, nullptr);
    EXPECT_TRUE(flow->isVisible());
    EXPECT_TRUE(SaveScreenshot(window, "page-vav.png"));
    Click(*Item("Kontor"));
    ASSERT_TRUE(app.GetMainWnd()->ExecuteCommand(kCmdInsertWindowAiring));
    Settle();
    ExpectNameCaptioned();
    QWidget* area = Control(1379);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isVisible());
    EXPECT_TRUE(SaveScreenshot(window, "page-window-airing.png"));
}

// The floor, cellar, partition and zone-connection pages: a field of the first tab and one of a
// later tab inside the view.
TEST_F(QtMainProgramPages, TheFloorPageShowsItsFieldsInsideTheView) {
    ShowFieldsOfTwoTabs(StartOnExample(), {"Gulv", 1064, 3, 1290, "page-floor"});
    ASSERT_NE(Control(PageControl::kName), nullptr);
    EXPECT_EQ(GroupTitle(*Control(PageControl::kName)), "Navn");
}

TEST_F(QtMainProgramPages, TheCellarPageShowsItsFieldsInsideTheView) {
    QMainWindow& window = StartOnExample();
    CTERVAKDoc& document = *app.GetDocument();
    std::vector<CInputPage*> zones;
    document.GetProject()->GetZones(zones);
    ASSERT_FALSE(zones.empty());
    auto* zone = dynamic_cast<CZone*>(zones.front());
    ASSERT_NE(zone, nullptr);
    CCellar& cellar = CCellar::Create(&document, *zone, -1);
    cellar.SetName("Kjeller");
    document.GetSelectInputView()->InsertElement(cellar, false);
    Settle();
    ShowFieldsOfTwoTabs(window, {"Kjeller", 1091, 3, 1055, "page-cellar"});
}

TEST_F(QtMainProgramPages, TheDoorPageCaptionsItsNameAndShowsItsArea) {
    QMainWindow& window = StartOnExample("enebolig.xml");
    window.resize(1100, 750);
    Settle();
    QTreeWidgetItem* door = Item(QString::fromUtf8("Inngangsdør"));
    ASSERT_NE(door, nullptr);
    Click(*door);
    ExpectNameCaptioned();
    QWidget* area = Control(1064);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isVisible());
    EXPECT_TRUE(SaveScreenshot(window, "page-door.png"));
}

TEST_F(QtMainProgramPages, ThePartitionPageShowsItsFieldsInsideTheView) {
    ShowFieldsOfTwoTabs(StartOnExample("kontor.xml"), {"Vegg mot trapperom", 1043, 1, 1041, "page-partition"});
}

TEST_F(QtMainProgramPages, TheZoneConnectionPageShowsItsFieldsInsideTheView) {
    ShowFieldsOfTwoTabs(StartOnExample("sonekobling.xml"), {"Vegg mot gang", 1041, 4, 1723, "page-zone-connection"});
}

// The technical systems' pages: each shows a field of its first tab inside the view; the internal
// gains with a part's months, the energy supply on its coverage, and a solar panel and persons added
// to the example.
TEST_F(QtMainProgramPages, TheTechnicalSystemsPagesShowTheirFieldsInsideTheView) {
    QMainWindow& window = StartOnExample();
    window.resize(1100, 750);
    AddPersonsAndSolarPanel(*app.GetDocument(), "Kontorer");
    Settle();
    const auto showsInside = [this](int id) {
        QWidget* field = Control(id);
        return field != nullptr && field->isVisible() &&
               ViewArea().viewport()->rect().contains(PlaceInView(*field));
    };
    const auto clickTab = [this](int id, int tab) {
        QWidget* control = Control(id);
        auto* bar = qobject_cast<QTabBar*>(control);
        bar = bar != nullptr || control == nullptr ? bar : control->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        Settle();
    };
    const struct {
        const char* text;
        int field;
        const char* shot;
    } walk[] = {{"Internlaster", 1817, "page-int-gain.png"},
                {"Personer", 1094, "page-persons.png"},
                {"Energiforsyning", 1997, "page-energy.png"},
                {"Solcellepanel", 2563, "page-solar-panel.png"}};
    for (const auto& step : walk) {
        SCOPED_TRACE(step.text);
        QTreeWidgetItem* item = Item(QString::fromUtf8(step.text));
        ASSERT_NE(item, nullptr);
        Click(*item);
        EXPECT_TRUE(showsInside(step.field)) << "the field is cut or hidden";
        EXPECT_TRUE(SaveScreenshot(window, step.shot));
    }
    Click(*Item("Internlaster"));
    QTest::mouseClick(Control(1784), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(Control(1791)->isVisible()) << "the lighting's months";
    clickTab(1791, 4);
    ViewArea().ensureWidgetVisible(Control(1798));
    Settle();
    EXPECT_TRUE(showsInside(1798)) << "the copy button below the tabs, scrolled to";
    EXPECT_TRUE(SaveScreenshot(window, "page-int-gain-months.png"));
    Click(*Item("Energiforsyning"));
    clickTab(2422, 1);
    EXPECT_TRUE(showsInside(1999));
    EXPECT_TRUE(showsInside(2013));
    EXPECT_TRUE(SaveScreenshot(window, "page-energy-coverage.png"));
    Click(*Item("Solcellepanel"));
    clickTab(1549, 1);
    EXPECT_TRUE(showsInside(1072)) << "the eighth sector";
    EXPECT_TRUE(SaveScreenshot(window, "page-solar-panel-horizon.png"));
}

// The evaluation on its zone tab and the energy label on its measured values, its building data
// and its cadastre with their inner tab bars: their fields within the view's width, the measured
// values side by side.
TEST_F(QtMainProgramPages, TheEvaluationPageShowsItsFieldsInsideTheView) {
    QMainWindow& window = StartOnExample();
    ShowsFieldsInsideTheView(window, "Evaluering", 0, {1346, 1764, 1766}, "page-evaluation.png");
}

TEST_F(QtMainProgramPages, TheEnergyLabelPageShowsItsFieldsInsideTheView) {
    QMainWindow& window = StartOnExample("enebolig.xml");
    ShowsFieldsInsideTheView(window, "Energimerke", 6, {2610, 2612, 2635, 1787, 2229},
                             "page-energy-label.png");
    QWidget* first = Control(2635);
    QWidget* third = Control(2227);
    ASSERT_TRUE(first && third);
    EXPECT_EQ(PlaceInView(*first).top(), PlaceInView(*third).top()) << "a row of three years";
    EXPECT_LT(PlaceInView(*first).right(), PlaceInView(*third).left());
    ShowsFieldsInsideTheView(window, "Energimerke", 1, {2422, 2617, 2208}, "page-energy-label-building.png");
    ShowsFieldsInsideTheView(window, "Energimerke", 7, {2421, 2423, 2427, 2428, 2434, 1793},
                             "page-energy-label-cadastre.png");
}

// The passive-house evaluation on its introduction, the profitability run on its measures and a
// measure on the elements it changes: their fields within the view's width.
TEST_F(QtMainProgramPages, ThePassiveHousePageShowsItsFieldsInsideTheView) {
    QMainWindow& window = StartOnExample("enebolig-passiv.xml");
    ShowsFieldsInsideTheView(window, "Passivhusevaluering", 1, {2402, 2403, 2405, 2362, 2363},
                             "page-passive-house.png");
}

TEST_F(QtMainProgramPages, TheProfitabilityAndMeasurePagesShowTheirFieldsInsideTheView) {
    QMainWindow& window = StartOnExample("enebolig-tiltak.xml");
    ShowsFieldsInsideTheView(window, "Lønnsomhet tiltak", 0, {2611, 2613, 1774, 2614}, "page-profitability.png");
    ShowsFieldsInsideTheView(window, "Lønnsomhet tiltak", 1, {1764, 1766, 1772}, "page-profitability-rates.png");
    ShowsFieldsInsideTheView(window, "Nye sørvinduer", 0, {2600}, "page-measure.png");
    ShowsFieldsInsideTheView(window, "Nye sørvinduer", 1, {2598, 2602, 2604}, "page-measure-costs.png");
}

// The project page at the first window size: each value beside its label, the explanations
// wrapped to the page's width, so that no horizontal scroll bar is needed.
TEST_F(QtMainProgramPages, TheProjectPageShowsValuesBesideLabelsAndWrapsItsTexts) {
    QMainWindow& window = Start();
    auto* tree = window.findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* project = tree->topLevelItem(1);
    EXPECT_FALSE(project->text(0).isEmpty()) << "a new project's item shows only its icon";
    this->tree = tree;
    window.resize(1066, 666); // the first size on a screen of 1600 x 1000
    Click(*project);
    const QString labels[] = {"Effekt belysning [W/m²]:", "Romtemperatur [°C]:", "Driftstid ventilasjon:"};
    for (const QString& text : labels) {
        SCOPED_TRACE(text.toStdString());
        QLabel* label = Label(text);
        ASSERT_NE(label, nullptr);
        // The value is the next label of the page, on the same row to the right.
        const QList<QLabel*> all = ViewArea().findChildren<QLabel*>();
        const QRect place = PlaceInView(*label);
        const auto beside = std::find_if(all.begin(), all.end(), [&](QLabel* other) {
            const QRect at = PlaceInView(*other);
            return other != label && other->isVisible() && at.left() > place.right() &&
                   std::abs(at.center().y() - place.center().y()) <= 2 && !other->text().isEmpty();
        });
        EXPECT_NE(beside, all.end()) << "no value beside the label";
    }
    EXPECT_FALSE(ViewArea().horizontalScrollBar()->isVisible());
    EXPECT_TRUE(SaveScreenshot(window, "page-project.png"));
}

// The expert values' group boxes hold their fields; each field stands beside its label.
TEST_F(QtMainProgramPages, TheExpertValuesShowTheirFieldsInsideTheirGroupBoxes) {
    QMainWindow& window = Start();
    WithModalDialog([&window] { QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier); },
                    [](QDialog& dialog) {
                        const std::pair<QString, int> groups[] = {{"Konvektiv andel varmetilskudd", 4},
                                                                  {"Ventilasjon", 1},
                                                                  {"Termisk komfort", 3}};
                        for (const auto& [title, fields] : groups) {
                            SCOPED_TRACE(title.toStdString());
                            QGroupBox* box = nullptr;
                            for (QGroupBox* candidate : dialog.findChildren<QGroupBox*>()) {
                                box = candidate->title() == title ? candidate : box;
                            }
                            ASSERT_NE(box, nullptr);
                            EXPECT_EQ(box->findChildren<QLineEdit*>().size(), fields);
                            EXPECT_GT(box->height(), 40) << "an empty bar";
                        }
                        EXPECT_TRUE(SaveScreenshot(dialog, "expert-values.png"));
                    },
                    Qt::Key_Escape);
}

// Letters in "Antall boenheter" keep the project page; the tree shows it as the current one.
TEST_F(QtMainProgramPages, ARefusedPageChangeLeavesTheHighlightOnTheShownElement) {
    QMainWindow& window = Start();
    tree = window.findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* project = tree->topLevelItem(1);
    Click(*project);
    auto* units = qobject_cast<QLineEdit*>(Control(1764));
    ASSERT_NE(units, nullptr);
    units->setFocus();
    units->selectAll();
    QTest::keyClicks(units, "tre");
    Click(*Item("Energiforsyning"));
    ASSERT_FALSE(test.MessageBox().GetLog().empty());
    EXPECT_EQ(PageView().GetShownElement(), app.GetDocument()->GetProject());
    EXPECT_EQ(tree->currentItem(), project);
    EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{project});
}

// Ctrl+S typed in a page's field saves the project, with what the field holds; Ctrl+C there
// stays the field's.
TEST_F(QtMainProgramPages, FrameKeysWorkWhileAPageFieldHasTheFocus) {
    QMainWindow& window = Start();
    tree = window.findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    Click(*tree->topLevelItem(1));
    auto* name = qobject_cast<QLineEdit*>(Control(PageControl::kName));
    ASSERT_NE(name, nullptr);
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, "Hus");
    ASSERT_TRUE(name->hasFocus());
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Hus");
    const std::filesystem::path saved = OutputPath("ctrl-s.tvi");
    std::filesystem::remove(saved);
    test.FileDialogs().Answer(saved.string());
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(app.GetDocument()->GetPathName(), saved.string());
    EXPECT_FALSE(app.GetDocument()->IsModified());
    EXPECT_EQ(app.GetDocument()->GetProject()->GetNameText(), "Hus");
}

// The tree's right-click menu greys what the "Legg inn" menu greys: the same update handlers.
TEST_F(QtMainProgramPages, TheTreesMenuGreysWhatTheInsertMenuGreys) {
    QMainWindow& window = StartOnExample();
    Click(*Item("Kontorer"));
    app.OnIdle(0);
    QMap<QString, bool> insertMenu;
    for (QAction* action : window.menuBar()->actions()[2]->menu()->actions()) {
        insertMenu[action->text()] = action->isEnabled();
    }
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        poll.stop();
        for (QAction* action : menu->actions()) {
            const QString text = action->text().startsWith("Ny") ? action->text() : QString();
            if (action->isSeparator() || text.isEmpty()) {
                continue;
            }
            seen << text;
            // "Ny sone" stands for "Rom/&Sone" and so on: the same command, by its id.
            for (QAction* main : window.menuBar()->actions()[2]->menu()->actions()) {
                if (main->data() == action->data()) {
                    EXPECT_EQ(action->isEnabled(), main->isEnabled()) << text.toStdString();
                }
            }
        }
        EXPECT_TRUE(SaveScreenshot(*menu, "tree-menu.png"));
        menu->close();
    });
    poll.start(20);
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualItemRect(Item("Kontorer")).center());
    EXPECT_TRUE(seen.contains("Ny sone"));
    EXPECT_EQ(PageView().GetShownElement()->GetNameText(), "Kontorer") << "the click changed the page";
}

// As the desktop's trees do, a right click first selects the item under the mouse, leaving the
// shown page as a left click would; the popup's commands then act on that item. When the shown
// page refuses its values, the click ends there.
TEST_F(QtMainProgramPages, ARightClickSelectsTheItemUnderTheMouseForItsMenu) {
    StartOnExample();
    Click(*Item("Kontorer"));
    QStringList menus;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        menus << PageView().GetShownElement()->GetNameText().c_str();
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith("Slett")) {
                menu->setActiveAction(action);
            }
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start(20);
    const auto rightClick = [this](const char* text) {
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualItemRect(Item(text)).center());
        Settle();
    };

    rightClick("Tak");
    EXPECT_EQ(menus, QStringList{"Tak"});
    ASSERT_FALSE(test.MessageBox().GetLog().empty());
    EXPECT_EQ(test.MessageBox().GetLog().back().text.rfind("Vil du slette Tak?", 0), 0u);
    EXPECT_EQ(Item("Tak"), nullptr);
    ASSERT_NE(Item("Kontorer"), nullptr);

    Click(*Item("Sørvegg"));
    auto* area = qobject_cast<QLineEdit*>(Control(1064));
    ASSERT_NE(area, nullptr);
    area->setFocus();
    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(area, "200000");
    rightClick("Nordvegg");
    EXPECT_EQ(menus.size(), 1) << "no menu after the refusal";
    EXPECT_EQ(PageView().GetShownElement()->GetNameText(), "Sørvegg");
    EXPECT_EQ(tree->currentItem()->text(0), "Sørvegg");
    ASSERT_FALSE(test.MessageBox().GetLog().empty());
    EXPECT_EQ(test.MessageBox().GetLog().back().text.rfind("Feil ved inntasting, Verdien \"Areal\"", 0), 0u);
    EXPECT_NE(Item("Nordvegg"), nullptr);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
