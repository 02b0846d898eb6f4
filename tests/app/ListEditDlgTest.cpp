// "Listebasert redigering...": the table of each kind with its sums, sorting, scopes, editing many
// elements through the item dialogs, deleting, importing and copying, driven as a user would.
#include "app/DocumentViews.h"
#include "app/ListEditTables.h"
#include "app/SortListCtrl.h"
#include "envelope/Door.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "evaluation/Tiltak.h"
#include "model/ElementType.h"
#include "platform/Numbers.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DatabaseLists.h"
#include "shell/CommandIds.h"
#include "ui/ListCtrl.h"
#include "ui/View.h"
#include "ui/WndObserver.h"

#include "EditingFixture.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;
using namespace ListEdit;

using Rows = std::vector<std::vector<std::string>>;

class ListEditDlgTest : public EditingTest {
protected:
    ListEditDlgTest() {
        zone = &Add(Project(), kCmdInsertZone, "Sone");
        Choose(*zone);
    }

    CWall& AddFacade(const std::string& name, float area, float uValue, float capacity) {
        return dynamic_cast<CWall&>(AddConstruction(kCmdInsertWall, name, area, uValue, capacity));
    }
    // A facade, roof or floor (by the insert `command`) with its own U-value and heat capacity.
    CConstrPage& AddConstruction(int command, const std::string& name, float area, float uValue,
                                 float capacity) {
        auto& element = dynamic_cast<CConstrPage&>(Add(*zone, command, name));
        Choose(*zone);
        element.SetArea(area);
        CConstructionData data;
        element.GetConstructionData(data);
        data.ownConstruction = 1;
        data.uValue = uValue;
        data.ownLayer = 1;
        data.heatCapacity = capacity;
        element.SetConstructionData(data);
        return element;
    }
    // `count` windows of `width` × `height` m in `facade`.
    CWindow& AddWindow(CInputPage& facade, const std::string& name, int count, float width, float height) {
        auto& window = dynamic_cast<CWindow&>(Add(facade, kCmdInsertWindow, name));
        Choose(*zone);
        window.SetName(name); // the window page took its name back
        CWindowInputs inputs = window.GetInputs();
        inputs.size.number = count;
        inputs.size.width = width;
        inputs.size.height = height;
        window.SetInputs(inputs);
        return window;
    }
    // The dialog open, `act` inside it, then closed with "Avslutt".
    void InDialog(std::function<void(CUserDriver&)> act) {
        test.Then([act](CUserDriver& user) {
            act(user);
            user.Click(IDOK);
        });
        ASSERT_TRUE(Run(kCmdListEdit));
        EXPECT_EQ(test.PendingSteps(), 0u);
    }
    static CListCtrl& Table(CUserDriver& user) { return dynamic_cast<CListCtrl&>(user.Find(kTable)); }
    // The cells of every row, with the columns `columns`.
    static Rows Cells(CUserDriver& user, std::vector<int> columns) {
        CListCtrl& table = Table(user);
        Rows rows;
        for (int row = 0; row < table.GetItemCount(); ++row) {
            std::vector<std::string> cells;
            for (int column : columns) {
                cells.push_back(table.GetItemText(row, column));
            }
            rows.push_back(cells);
        }
        return rows;
    }
    std::vector<std::string> MessagesSince(std::size_t count) {
        const std::vector<std::string> all = test.Messages();
        return {all.begin() + static_cast<std::ptrdiff_t>(count), all.end()};
    }

    CInputPage* zone = nullptr;
};

TEST_F(ListEditDlgTest, FacadesShowTheirFiguresAndTheSumRow) {
    AddFacade("F1", 20, 0.2f, 63);
    AddFacade("F2", 10, 0.5f, 30);
    Rows rows;
    InDialog([&](CUserDriver& user) { rows = Cells(user, {0, 1, 2, 3, 4, 5, 6}); });
    EXPECT_EQ(rows, (Rows{{"F1", "Sone", "20,0", "Egendefinert", "0,20", "4,0", "63,0"},
                          {"F2", "Sone", "10,0", "Egendefinert", "0,50", "5,0", "30,0"},
                          {"Sum/snitt", "", "30,0", "", "0,30", "9,0", "52,0"}}));
}

// The heat capacity of the "Sum/snitt" row is the mean per m² weighted by area, as the U-value's is:
// three constructions of 6,0 show 6,0 whatever their areas.
TEST_F(ListEditDlgTest, TheSumRowShowsTheHeatCapacityPerAreaOfThemAll) {
    struct Case {
        int command;
        int radio;
        int column;
    };
    const Case cases[] = {{kCmdInsertWall, kFacadesRadio, 6},
                          {kCmdInsertRoof, kRoofsRadio, 6},
                          {kCmdInsertFloor, kFloorsRadio, 7}};
    for (const Case& c : cases) {
        for (const float area : {5.0f, 10.0f, 25.0f}) {
            AddConstruction(c.command, "K", area, 0.2f, 6.0f);
        }
    }
    InDialog([&](CUserDriver& user) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.radio);
            user.Click(c.radio);
            EXPECT_EQ(Cells(user, {0, c.column}),
                      (Rows{{"K", "6,0"}, {"K", "6,0"}, {"K", "6,0"}, {"Sum/snitt", "6,0"}}));
        }
    });
}

TEST_F(ListEditDlgTest, WindowsAndDoorsShowTheirAreasAndTheAreaWeightedMean) {
    CInputPage& facade = AddFacade("F", 20, 0.2f, 63);
    auto& window = dynamic_cast<CWindow&>(Add(facade, kCmdInsertWindow, "V"));
    Choose(*zone);
    window.SetName("V"); // the window page took its name back
    CWindowInputs inputs = window.GetInputs();
    inputs.size.number = 2;
    inputs.size.width = 1.0f;
    inputs.size.height = 1.2f;
    inputs.glazing.totalUValueGiven = 1;
    inputs.glazing.uValue = 1.2f;
    window.SetInputs(inputs);
    auto& door = dynamic_cast<CDoor&>(Add(facade, kCmdInsertDoor, "D"));
    Choose(*zone);
    door.SetArea(2.0f);
    CDoorData data;
    door.GetDoorData(data);
    data.ownUValue = 1;
    data.uValue = 1.0f;
    door.SetDoorData(data);
    Rows rows;
    InDialog([&](CUserDriver& user) {
        user.Click(kOpeningsRadio);
        rows = Cells(user, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    });
    EXPECT_EQ(rows, (Rows{{"V (vindu)", "F", "Sone", "2", "1,00", "1,20", "2,40", "Egendefinert", "1,20"},
                          {"D (dør)", "F", "Sone", "1", "-", "-", "2,00", door.GetDoorTypeName(), "1,00"},
                          {"Sum/snitt", "", "", "", "", "", "4,4", "", "1,11"}}));
}

// Numbers sort as numbers: "9,5" before "10,0", the heat capacity's too.
TEST_F(ListEditDlgTest, HeaderClicksSortTheRowsAboveTheSumRow) {
    AddFacade("A", 10, 0.2f, 9.5f);
    AddFacade("B", 9.5f, 0.2f, 10);
    struct Case {
        int column;
        Rows ascending;
        Rows descending;
    };
    const Case cases[] = {
        {2, {{"B"}, {"A"}, {"Sum/snitt"}}, {{"A"}, {"B"}, {"Sum/snitt"}}},
        {6, {{"A"}, {"B"}, {"Sum/snitt"}}, {{"B"}, {"A"}, {"Sum/snitt"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        Rows first;
        Rows second;
        InDialog([&](CUserDriver& user) {
            user.ClickHeader(kTable, c.column);
            first = Cells(user, {0});
            user.ClickHeader(kTable, c.column);
            second = Cells(user, {0});
        });
        EXPECT_EQ(first, c.ascending);
        EXPECT_EQ(second, c.descending);
    }
}

// The table shows a decimal comma; the digits after it count when the rows are sorted.
TEST_F(ListEditDlgTest, DecimalsAfterTheCommaSortAsNumbers) {
    AddFacade("A", 10, 0.2f, 10);
    AddFacade("B", 10, 0.5f, 10);
    AddFacade("C", 10, 0.3f, 10);
    Rows ascending;
    Rows descending;
    InDialog([&](CUserDriver& user) {
        user.ClickHeader(kTable, 4);
        ascending = Cells(user, {0, 4});
        user.ClickHeader(kTable, 4);
        descending = Cells(user, {0, 4});
    });
    EXPECT_EQ(ascending, (Rows{{"A", "0,20"}, {"C", "0,30"}, {"B", "0,50"}, {"Sum/snitt", "0,33"}}));
    EXPECT_EQ(descending, (Rows{{"B", "0,50"}, {"C", "0,30"}, {"A", "0,20"}, {"Sum/snitt", "0,33"}}));
}

// Every column of every kind that shows numbers sorts by them, whatever their digits: each column's
// values run from one digit before the comma to two or three, whose texts order otherwise. A cell
// without a number (a door's width) comes after the numbers, and before them descending.
TEST_F(ListEditDlgTest, EveryColumnOfNumbersSortsByItsNumbers) {
    CInputPage* facade = nullptr;
    for (int command : {kCmdInsertWall, kCmdInsertRoof, kCmdInsertFloor}) {
        CConstrPage& first = AddConstruction(command, "A", 9.5f, 1.0f, 100);
        AddConstruction(command, "B", 10, 2.0f, 9.5f);
        AddConstruction(command, "C", 100, 0.15f, 10);
        facade = facade != nullptr ? facade : &first;
    }
    AddWindow(*facade, "V1", 1, 6, 1.5f);
    AddWindow(*facade, "V2", 2, 10, 1);
    AddWindow(*facade, "V3", 1, 0.5f, 2);
    Add(*facade, kCmdInsertDoor, "D");
    Choose(*zone);
    // Before the other unless it is its number to the other's none, or the larger number.
    const auto before = [](const std::optional<double>& a, const std::optional<double>& b) {
        return a && (!b || *a < *b);
    };
    int numberColumns = 0;
    InDialog([&](CUserDriver& user) {
        const auto& table = dynamic_cast<const CSortListCtrl&>(Table(user));
        for (const CKindRadio& radio : kKindRadios) {
            user.Click(radio.id);
            for (int column = 0; column < table.GetColumnCount(); ++column) {
                SCOPED_TRACE(std::to_string(radio.kind) + ", column " + std::to_string(column));
                for (int click = 0; click < 2; ++click) {
                    user.ClickHeader(kTable, column);
                    std::vector<std::optional<double>> numbers;
                    for (int row = 0; row + 1 < table.GetItemCount(); ++row) {
                        numbers.push_back(ParseDecimal(table.GetItemText(row, column)));
                    }
                    ASSERT_GE(numbers.size(), 3u);
                    if (std::none_of(numbers.begin(), numbers.end(),
                                     [](const auto& n) { return n.has_value(); })) {
                        break; // a column of text
                    }
                    numberColumns += click == 0 ? 1 : 0;
                    for (std::size_t row = 0; row + 1 < numbers.size(); ++row) {
                        const std::optional<double>& upper = numbers[row];
                        const std::optional<double>& lower = numbers[row + 1];
                        EXPECT_FALSE(table.IsAscending() ? before(lower, upper) : before(upper, lower))
                            << "rows " << row << " and " << row + 1
                            << (table.IsAscending() ? " ascending" : " descending");
                    }
                }
            }
        }
    });
    EXPECT_EQ(numberColumns, 4 + 5 + 4 + 5 + 2);
}

TEST_F(ListEditDlgTest, OneFacadeHasNoSumRowAndAHeaderClickChangesNothing) {
    AddFacade("F", 20, 0.2f, 63);
    Rows rows;
    InDialog([&](CUserDriver& user) {
        user.ClickHeader(kTable, 0);
        rows = Cells(user, {0});
    });
    EXPECT_EQ(rows, (Rows{{"F"}}));
}

TEST_F(ListEditDlgTest, TheScopeChoosesModelElementsOrTheMeasuresCopies) {
    CInputPage& facade = AddFacade("F", 20, 0.2f, 63);
    Rows measuresBefore;
    InDialog([&](CUserDriver& user) {
        user.Click(kMeasureScopeRadio);
        measuresBefore = Cells(user, {0});
    });
    EXPECT_TRUE(measuresBefore.empty());

    auto& measure = dynamic_cast<CTiltak&>(Add(Project(), kCmdInsertMeasure, "Tiltak"));
    ASSERT_NE(measure.AddAffectedObject(facade, "Ny fasade"), nullptr);
    Rows all;
    Rows model;
    Rows measures;
    InDialog([&](CUserDriver& user) {
        all = Cells(user, {0, 1});
        user.Click(kModelScopeRadio);
        model = Cells(user, {0, 1});
        user.Click(kMeasureScopeRadio);
        measures = Cells(user, {0, 1});
    });
    EXPECT_EQ(all, (Rows{{"F", "Sone"}, {"Ny fasade", "Tiltak"}, {"Sum/snitt", ""}}));
    EXPECT_EQ(model, (Rows{{"F", "Sone"}}));
    EXPECT_EQ(measures, (Rows{{"Ny fasade", "Tiltak"}}));
}

// A U-value typed for two selected facades goes to both, which keep their own heat capacities; the
// facade not selected keeps all.
TEST_F(ListEditDlgTest, ATypedUValueGoesToEverySelectedElementWhichKeepsItsLayer) {
    CWall& first = AddFacade("F1", 20, 0.2f, 63);
    CWall& second = AddFacade("F2", 10, 0.5f, 30);
    CWall& third = AddFacade("F3", 10, 0.7f, 30);
    Document().SetModifiedFlag(false);
    test.Then([](CUserDriver& user) {
        user.ClickRow(kTable, 0);
        user.ClickRow(kTable, 1, MK_CONTROL);
        user.Click(kEditButton);
        user.Click(IDOK);
    });
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Root().GetWindowText(), "Konstruksjonsdata");
        user.Type(1041, "0,33");
        user.Click(IDOK);
    });
    ASSERT_TRUE(Run(kCmdListEdit));
    EXPECT_EQ(first.GetUValue(), 0.33f);
    EXPECT_EQ(second.GetUValue(), 0.33f);
    EXPECT_EQ(first.GetHeatCapacity(), 63.0f);
    EXPECT_EQ(second.GetHeatCapacity(), 30.0f);
    EXPECT_EQ(third.GetUValue(), 0.7f);
    EXPECT_TRUE(Document().IsModified());
}

// One element of each kind whose values have more decimals than the item dialog shows, edited
// alone and the dialog closed with OK: the element keeps every value to the bit, and neither the
// list dialog nor the project counts as changed.
TEST_F(ListEditDlgTest, OkWithoutAnEditLeavesTheElementAsItWas) {
    CWall& facade = AddFacade("F", 20, 0.137f, 63.33f);
    CWindow& window = AddWindow(facade, "V", 1, 1.23f, 1.37f);
    CWindowInputs inputs = window.GetInputs();
    inputs.glazing.ownWindowType = 1;
    inputs.glazing.uValuePane = 1.234f;
    inputs.glazing.ownFrame = 1;
    inputs.glazing.uValueFrame = 1.456f;
    inputs.glazing.thermalBridgeFrame = 0.0555f;
    inputs.glazing.uValue = 0.987f; // not the window's own total, and so not used
    inputs.shading.ownConstShading = 1;
    inputs.shading.constFactor = 0.555f;
    window.SetInputs(inputs);
    auto& door = dynamic_cast<CDoor&>(Add(facade, kCmdInsertDoor, "D"));
    Choose(*zone);
    CDoorData doorData;
    door.GetDoorData(doorData);
    doorData.ownUValue = 1;
    doorData.uValue = 1.234f;
    door.SetDoorData(doorData);
    struct Case {
        const char* what;
        int radio;
        int row; // before sorting
    };
    const Case cases[] = {
        {"a facade", kFacadesRadio, 0},
        {"a window", kOpeningsRadio, 0},
        {"a door", kOpeningsRadio, 1},
        {"a window's shading", kShadingRadio, 0},
    };
    CConstructionData facadeBefore;
    facade.GetConstructionData(facadeBefore);
    const CWindowInputs windowBefore = window.GetInputs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document().SetModifiedFlag(false);
        test.Then([&c](CUserDriver& user) {
            user.Click(c.radio);
            user.ClickRow(kTable, c.row);
            user.Click(kEditButton);
            user.Click(IDOK);
        });
        test.Then([](CUserDriver& user) { user.Click(IDOK); });
        ASSERT_TRUE(Run(kCmdListEdit));
        CConstructionData facadeAfter;
        facade.GetConstructionData(facadeAfter);
        CDoorData doorAfter;
        door.GetDoorData(doorAfter);
        EXPECT_TRUE(facadeAfter == facadeBefore);
        EXPECT_TRUE(window.GetInputs() == windowBefore);
        EXPECT_TRUE(doorAfter == doorData);
        EXPECT_FALSE(Document().IsModified());
    }
}

// Windows and doors take different dialogs: the first selected row's kind is changed alone.
TEST_F(ListEditDlgTest, AWindowAndADoorTogetherChangeOnlyTheFirstRowsKind) {
    CInputPage& facade = AddFacade("F", 20, 0.2f, 63);
    auto& window = dynamic_cast<CWindow&>(Add(facade, kCmdInsertWindow, "V"));
    auto& door = dynamic_cast<CDoor&>(Add(facade, kCmdInsertDoor, "D"));
    Choose(*zone);
    window.SetName("V"); // the window page took its name back
    struct Case {
        const char* name;
        int firstRow; // 0 the window, 1 the door (rows before sorting)
        const char* dialog;
        std::function<void(CUserDriver&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"window first", 0, "Vindustype",
         [](CUserDriver& user) {
             user.Click(1905);
             user.Type(1072, "2,5");
         },
         "Kan ikke endre data for både vinduer og dører samtidig, data for dører ble ikke endret."},
        {"door first", 1, "Ytterdør",
         [](CUserDriver& user) {
             user.Click(1937);
             user.Type(1939, "3,5");
         },
         "Kan ikke endre data for både vinduer og dører samtidig, data for vinduer ble ikke endret."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CWindowGlazing glazing = window.GetInputs().glazing;
        CDoorData doorBefore;
        door.GetDoorData(doorBefore);
        const std::size_t shown = test.Messages().size();
        test.Then([&c](CUserDriver& user) {
            user.Click(kOpeningsRadio);
            if (c.firstRow == 1) {
                user.ClickHeader(kTable, 0); // "D (dør)" before "V (vindu)"
            }
            user.Click(kSelectAllButton);
            user.Click(kEditButton);
            user.Click(IDOK);
        });
        test.Then([&c](CUserDriver& user) {
            EXPECT_EQ(user.Root().GetWindowText(), c.dialog);
            c.change(user);
            user.Click(IDOK);
        });
        ASSERT_TRUE(Run(kCmdListEdit));
        EXPECT_EQ(MessagesSince(shown), std::vector<std::string>{c.message});
        CDoorData doorAfter;
        door.GetDoorData(doorAfter);
        if (c.firstRow == 0) {
            EXPECT_FLOAT_EQ(window.GetTotalUValue(), 2.5f);
            EXPECT_FLOAT_EQ(doorAfter.uValue, doorBefore.uValue);
        } else {
            EXPECT_FLOAT_EQ(door.GetUValue(), 3.5f);
            EXPECT_TRUE(window.GetInputs().glazing == glazing);
        }
    }
}

TEST_F(ListEditDlgTest, EditingAndDeletingAskForASelectedElement) {
    AddFacade("F1", 20, 0.2f, 63);
    AddFacade("F2", 10, 0.5f, 30);
    const std::size_t shown = test.Messages().size();
    InDialog([](CUserDriver& user) {
        user.Click(kEditButton);
        user.Click(kDeleteButton);
        user.ClickRow(kTable, 2);
        user.Click(kEditButton);
    });
    EXPECT_EQ(MessagesSince(shown),
              (std::vector<std::string>{"Du må velge elementene som skal redigeres.",
                                        "Du må velge elementene som skal redigeres.",
                                        "Du må velge en eller flere konstruksjoner som skal endres"}));
}

// The page moves to the element before the deleted one first, so that it shows no removed element.
TEST_F(ListEditDlgTest, DeletingTheShownElementShowsTheOneBeforeIt) {
    CWall& first = AddFacade("F1", 20, 0.2f, 63);
    CWall& second = AddFacade("F2", 10, 0.5f, 30);
    Choose(second);
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    Rows rows;
    InDialog([&](CUserDriver& user) {
        user.ClickRow(kTable, 1);
        user.Click(kDeleteButton);
        rows = Cells(user, {0});
    });
    ASSERT_FALSE(test.MessageBox().GetLog().empty());
    EXPECT_EQ(test.MessageBox().GetLog().back().text, "Vil du slette merkede elementer?");
    EXPECT_EQ(rows, (Rows{{"F1"}}));
    EXPECT_EQ(Shown(), &first);
    ASSERT_EQ(zone->GetChildren().size(), 1u);
    EXPECT_TRUE(Document().IsModified());
}

// A sorted row still stands for its element: the rows selected after a sort are the elements deleted.
TEST_F(ListEditDlgTest, AfterASortTheSelectedRowsAreTheElementsDeleted) {
    for (const auto& [name, area] :
         std::vector<std::pair<std::string, float>>{{"A", 30}, {"B", 10}, {"C", 20}}) {
        AddFacade(name, area, 0.2f, 10);
    }
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    Rows sorted;
    Rows left;
    InDialog([&](CUserDriver& user) {
        user.ClickHeader(kTable, 2); // by area: B, C, A
        sorted = Cells(user, {0});
        user.ClickRow(kTable, 0);
        user.ClickRow(kTable, 2, MK_CONTROL);
        user.Click(kDeleteButton);
        left = Cells(user, {0});
    });
    EXPECT_EQ(sorted, (Rows{{"B"}, {"C"}, {"A"}, {"Sum/snitt"}}));
    EXPECT_EQ(left, (Rows{{"C"}}));
    ASSERT_EQ(zone->GetChildren().size(), 1u);
    EXPECT_EQ(zone->GetChildren().front()->GetNameText(), "C");
}

// However many rows go, the project is checked once, after the last; and the shown facade gave way
// first, so no page holds a removed element.
TEST_F(ListEditDlgTest, DeletingEveryRowChecksTheProjectOnce) {
    for (int facade = 0; facade < 6; ++facade) {
        AddFacade("F" + std::to_string(facade), 10, 0.2f, 10);
    }
    Choose(*zone->GetChildren().back());
    const unsigned checks = Document().GetInputErrors().GetCheckCount();
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    InDialog([](CUserDriver& user) {
        user.Click(kSelectAllButton);
        user.Click(kDeleteButton);
    });
    EXPECT_EQ(Document().GetInputErrors().GetCheckCount(), checks + 1);
    EXPECT_TRUE(zone->GetChildren().empty());
    EXPECT_EQ(Shown(), zone);
}

// What one delete command costs the views: the pages the document shows (passed on to the real
// view) and the tree's selection changes, each of which makes the screen's tree sync itself whole.
class CViewChanges : public CView, public IInputView, public IWndObserver {
public:
    CViewChanges(CTERVAKDoc& document, IInputView& shown, CWnd& tree)
        : document(document), shown(shown), tree(tree), treeObserver(tree.GetObserver()) {
        document.AddView(*this);
        tree.SetObserver(this);
    }
    ~CViewChanges() override {
        tree.SetObserver(treeObserver);
        document.RemoveView(*this);
    }
    bool ShowItem(CInputPage* element, bool validate) override {
        ++pageShows;
        return shown.ShowItem(element, validate);
    }
    CInputPage* GetCurrentElement() override { return shown.GetCurrentElement(); }
    CInputPage* GetShownElement() const override { return shown.GetShownElement(); }
    void ForgetShownElement() override { shown.ForgetShownElement(); }
    void SetTreeView(IElementTreeView* view) override { shown.SetTreeView(view); }
    void OnWndChanged(CWnd& window, WndAspect aspect) override {
        treeSelections += aspect == WndAspect::Selection ? 1 : 0;
        if (treeObserver != nullptr) {
            treeObserver->OnWndChanged(window, aspect);
        }
    }
    void OnWndDestroyed(CWnd& window) override {
        if (treeObserver != nullptr) {
            treeObserver->OnWndDestroyed(window);
        }
    }

    int pageShows = 0;
    int treeSelections = 0;

private:
    CTERVAKDoc& document;
    IInputView& shown;
    CWnd& tree;
    IWndObserver* treeObserver;
};

// Whatever the rows' order, a page on a deleted element or below one moves once, before the
// deletes, to the nearest element before it that stays; a page elsewhere stays where it is.
TEST_F(ListEditDlgTest, ADeleteMovesThePageOnceToTheNearestElementThatStays) {
    struct Case {
        const char* name;
        const char* shown;                // the element on the page: a facade, or "V" its window
        std::vector<const char*> deleted; // facades of F1 to F5
        bool descending;                  // the table sorted by name twice
        const char* after;                // the element on the page after; "" the zone
    };
    const Case cases[] = {
        {"a window of a deleted facade", "V", {"F3"}, false, "F2"},
        {"earlier siblings deleted too, descending", "F4", {"F2", "F3", "F4", "F5"}, true, "F1"},
        {"every facade, descending", "F3", {"F1", "F2", "F3", "F4", "F5"}, true, ""},
        {"another facade shown", "F1", {"F4"}, true, "F1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zone = &Add(Project(), kCmdInsertZone, c.name);
        std::map<std::string, CInputPage*> elements{{"", zone}};
        for (const char* name : {"F1", "F2", "F3", "F4", "F5"}) {
            elements[name] = &AddFacade(c.name + std::string(" ") + name, 10, 0.2f, 10);
        }
        elements["V"] = &AddWindow(*elements["F3"], "V", 1, 1, 1);
        Choose(*elements[c.shown]);
        const bool moves = std::string(c.after) != c.shown;
        CViewChanges changes(Document(), View(), Tree());
        test.MessageBox().QueueAnswer(MessageAnswer::Yes);
        InDialog([&](CUserDriver& user) {
            if (c.descending) {
                user.ClickHeader(kTable, 0);
                user.ClickHeader(kTable, 0);
            }
            const Rows names = Cells(user, {0});
            unsigned flags = 0;
            for (const char* name : c.deleted) {
                const Rows::value_type row{c.name + std::string(" ") + name};
                user.ClickRow(kTable, static_cast<int>(std::ranges::find(names, row) - names.begin()), flags);
                flags = MK_CONTROL;
            }
            changes.pageShows = changes.treeSelections = 0;
            user.Click(kDeleteButton);
            EXPECT_EQ(changes.pageShows, moves ? 1 : 0);
            EXPECT_EQ(changes.treeSelections, moves ? 1 : 0);
        });
        EXPECT_EQ(zone->GetChildren().size(), 5 - c.deleted.size());
        EXPECT_EQ(Shown(), elements[c.after]);
        EXPECT_EQ(Current(), elements[c.after]);
        EXPECT_EQ(Tree().GetSelectedItem(), elements[c.after]->GetTreeItem());
    }
}

TEST_F(ListEditDlgTest, CopyingAnEmptyTablePutsTheHeadingLineAlone) {
    InDialog([](CUserDriver& user) { user.Click(kCopyButton); });
    EXPECT_EQ(test.Clipboard().GetData(CF_TEXT),
              "Navn\tSone/tiltak\tAreal [m²]\tKonstruksjon\tU-verdi [W/m²K]\t"
              "Spesifikt varmetap [W/K]\tVarmekapasitet [Wh/m²K]\t\n");
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(), "Data er kopiert til utklippstavlen");
}

// The table shows decimal commas; the copy keeps the decimal points of the columns' formats, and
// a comma in a name stays.
TEST_F(ListEditDlgTest, CopyingKeepsTheDecimalPointsOfTheFormats) {
    AddFacade("Vegg, nord", 20, 0.2f, 63);
    AddFacade("F2", 10, 0.5f, 30);
    InDialog([](CUserDriver& user) { user.Click(kCopyButton); });
    EXPECT_EQ(test.Clipboard().GetData(CF_TEXT),
              "Navn\tSone/tiltak\tAreal [m²]\tKonstruksjon\tU-verdi [W/m²K]\t"
              "Spesifikt varmetap [W/K]\tVarmekapasitet [Wh/m²K]\t\n"
              "Vegg, nord\tSone\t20.0\tEgendefinert\t0.20\t4.0\t63.0\t\n"
              "F2\tSone\t10.0\tEgendefinert\t0.50\t5.0\t30.0\t\n"
              "Sum/snitt\t\t30.0\t\t0.30\t9.0\t52.0\t\n");
}

TEST_F(ListEditDlgTest, TheHintLineNamesTheButtonUnderTheMouse) {
    std::vector<std::string> hints;
    InDialog([&](CUserDriver& user) {
        for (int id : {kDeleteButton, kFacadesRadio}) {
            user.Mouse(id, MouseAction::Move, {2, 2});
            hints.push_back(user.Find(kHintLine).GetWindowText());
        }
    });
    EXPECT_EQ(hints, (std::vector<std::string>{"Slett alle valgte elementer.", ""}));
}

// The table shows the project as the import left it: whole, stopped at a wrong line (the lines
// before it stay), or untouched by a file without elements.
TEST_F(ListEditDlgTest, TheTableShowsTheProjectAfterAnyImport) {
    struct Case {
        const char* name;
        const char* text;
        Rows rows;
        bool modified;
    };
    const Case cases[] = {
        {"whole", "zone\tNy\t10\t30\nwall\tImportert\t12\t90\n", {{"Importert", "Ny"}}, true},
        {"stopped",
         "zone\tNy 2\t10\t30\nwall\tFør\t12\t90\nwall\tFeil\t0\t90\nwall\tEtter\t12\t90\n",
         {{"Importert", "Ny"}, {"Før", "Ny 2"}, {"Sum/snitt", ""}},
         true},
        {"empty", "", {{"Importert", "Ny"}, {"Før", "Ny 2"}, {"Sum/snitt", ""}}, false},
    };
    const std::filesystem::path path = test.Home() / "bygg.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path, std::ios::trunc) << c.text;
        test.FileDialogs().Answer(path.string());
        Document().SetModifiedFlag(false);
        Rows rows;
        InDialog([&](CUserDriver& user) {
            user.Click(kImportButton);
            rows = Cells(user, {0, 1});
        });
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(Document().IsModified(), c.modified);
    }
}

// The example building comes in through the dialog's import, every facade takes another
// construction, and the saved project holds both.
TEST_F(ListEditDlgTest, TheExampleBuildingIsImportedChangedAndSaved) {
    DatabaseItemList& constructions = app->GetDatabase()->GetList(4);
    constructions.push_back(MakeDefaultItem(4));
    constructions.back()->SetName("Bindingsverk 250 mm");
    test.FileDialogs().Answer(std::string(TERVAK_SOURCE_DIR) + "/examples/bygning.txt");
    Rows rows;
    test.Then([&](CUserDriver& user) {
        user.Click(kImportButton);
        user.Click(kSelectAllButton);
        user.Click(kEditButton);
        rows = Cells(user, {0, 1, 3});
        user.Click(IDOK);
    });
    test.Then([](CUserDriver& user) {
        user.Choose(1038, "Bindingsverk 250 mm");
        user.Click(IDOK);
    });
    ASSERT_TRUE(Run(kCmdListEdit));
    EXPECT_EQ(rows, (Rows{{"Fasade sør", "Kontorer", "Bindingsverk 250 mm"},
                          {"Fasade nord", "Kontorer", "Bindingsverk 250 mm"},
                          {"Fasade øst", "Møterom", "Bindingsverk 250 mm"},
                          {"Sum/snitt", "", ""}}));
    const std::string path = (test.Home() / "bygning.tvi").string();
    ASSERT_TRUE(Document().DoSave(path));
    ASSERT_TRUE(Document().OnOpenDocument(path));
    std::vector<CInputPage*> facades;
    Project().CollectByType(ElementType::Wall, facades);
    ASSERT_EQ(facades.size(), 3u);
    for (CInputPage* facade : facades) {
        SCOPED_TRACE(facade->GetNameText());
        EXPECT_EQ(dynamic_cast<CWall&>(*facade).GetConstructionName(), "Bindingsverk 250 mm");
    }
    std::vector<CInputPage*> floors;
    Project().CollectByType(ElementType::Floor, floors);
    EXPECT_EQ(floors.size(), 3u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
