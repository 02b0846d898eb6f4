// The cellar page: the round trip, the equivalent U-values of the heated basement, the wall
// area, picks of both constructions, global change and difference frames.
#include "InnerElementPageFixture.h"

#include "pages/CellarPage.h"
#include "ui/TabCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Drives the cellar page as a user would, by typing, picking from lists, clicking own-value boxes
// and switching tabs, and checks both the text shown and the data stored in the element.
// SetExample gives a cellar known values, Show puts its page up, and Leave hands the edits back.
// Expected U-values come from BasementU, a second calculation formatted by Shown2 as the page
// writes it. The floor's data sits in the element's construction data, while the walls, the ground
// and the wall measures sit in its inputs, so the tests read both stores.
constexpr int kTabs = 1549;
constexpr int kArea = 1091;
constexpr int kWallLength = 1300;
constexpr int kWallHeight = 1301;
constexpr int kWallArea = 2624;
constexpr int kWallLayers = 1056;
constexpr int kWallConstructions = 1039;
constexpr int kWallU = 1042;
constexpr int kFloorLayers = 1306;
constexpr int kOwnFloorLayer = 1307;
constexpr int kFloorCapacity = 1311;
constexpr int kFloorConstructions = 1302;
constexpr int kOwnFloorConstruction = 1303;
constexpr int kFloorU = 1305;
constexpr int kGrounds = 1054;
constexpr int kOwnGround = 1382;
constexpr int kGroundCapacity = 1055;
constexpr int kGroundConductivity = 1383;
constexpr int kFloorEquivalentU = 2140;
constexpr int kWallEquivalentU = 2139;

class CellarPageTest : public InnerElementPageTest {
protected:
    CellarPageTest() : cellar(Add<CCellar>(zone, "Kjeller")) {}

    // The cast is unchecked: it relies on the view keeping a CCellarPage under
    // ElementType::Cellar.
    CCellarPage& Page() { return static_cast<CCellarPage&>(view.GetPage(ElementType::Cellar)); }
    // The example of the method, all values the user's own: A 100 m², P 30 m, z 1 m, w 0.3 m,
    // λ 2.5, floor and wall U 0.22.
    static void SetExample(CCellar& element) {
        element.SetArea(100);
        // Starts from the element's current data, so fields not set here keep their values.
        CConstructionData floor = Data(element);
        // Each own flag goes with its number: with the flag off, the page shows the value of the
        // chosen list item instead.
        floor.ownConstruction = 1;
        floor.uValue = 0.22f;
        floor.ownLayer = 1;
        floor.heatCapacity = 20;
        element.SetConstructionData(floor);
        CCellar::CInputs inputs = element.GetInputs();
        inputs.wallLength = 30;
        inputs.wallHeight = 1;
        inputs.wallThickness = 0.3f;
        inputs.ground.own = 1;
        inputs.ground.conductivity = 2.5f;
        inputs.ground.heatCapacity = 800;
        inputs.wall.ownConstruction = 1;
        inputs.wall.uValue = 0.22f;
        inputs.wall.ownLayer = 1;
        inputs.wall.heatCapacity = 30;
        element.SetInputs(inputs);
    }

    CCellar& cellar;
};

TEST_F(CellarPageTest, ShowingSwitchingATabAndLeavingKeepsEveryValue) {
    SetExample(cellar);
    Show(cellar);
    User().SelectTab(kTabs, 2);
    // Nothing was typed; the tab switch alone is expected to mark the page, so the leave below has
    // something to write back.
    EXPECT_TRUE(Page().IsModified());
    ASSERT_TRUE(Leave());
    const CCellar::CInputs& after = cellar.GetInputs();
    EXPECT_EQ(cellar.GetArea(), 100.0f);
    EXPECT_EQ(after.wallLength, 30.0f);
    EXPECT_EQ(after.wallHeight, 1.0f);
    // Compared exactly, so a value rounded on its way through an edit field would fail here.
    EXPECT_EQ(after.wallThickness, 0.3f);
    EXPECT_EQ(after.ground.conductivity, 2.5f);
    EXPECT_EQ(after.ground.heatCapacity, 800.0f);
    EXPECT_EQ(after.wall.uValue, 0.22f);
    EXPECT_EQ(after.wall.heatCapacity, 30.0f);
    EXPECT_EQ(after.wall.ownLayer, 1);
    EXPECT_EQ(Data(cellar).uValue, 0.22f);
    EXPECT_EQ(Data(cellar).heatCapacity, 20.0f);
    Show(cellar);
    // The chosen tab outlives leaving the page, so a test that needs a certain tab must select it.
    EXPECT_EQ(User().Find<CTabCtrl>(kTabs).GetCurSel(), 2);
    EXPECT_EQ(User().Find<CTabCtrl>(kTabs).GetItemText(2), "Gulvkonstruksjon");
}

// The heated-basement method written out in double precision, independently of the page.
struct CBasementU {
    double floor;
    double wall;
};
// With the values of SetExample, dw = 2.5 / 0.22 = 11.36, b = 100 / 15 = 6.67, dt = 11.66 and d =
// 12.16. As b is below d, the floor is 2.5 / (0.457 * 6.67 + 12.16) = 0.164; the wall comes to
// 0.196.
CBasementU BasementU(double a, double p, double z, double w, double lambda, double uf, double uw) {
    const double dw = lambda / uw;
    const double b = a / (p / 2);
    const double dt = lambda / uf + w;
    // The callers pass the same U-value for floor and wall and a w of 0.3, so dt is dw + 0.3 and
    // dw is the smaller one.
    const double t = std::min(dw, dt);
    const double wall = 2 * lambda / (M_PI * z) * (1 + 0.5 * t / (t + z)) * std::log(z / dw + 1);
    const double d = dt + z / 2;
    const double floor = b > d ? 2 * lambda / (M_PI * b + d) * std::log(M_PI * b / d + 1) : lambda / (0.457 * b + d);
    return {floor, wall};
}
std::string Shown2(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string shown = text;
    // Needs a finite value: "inf" or "nan" holds no point, and find would then give an index
    // outside the string.
    shown[shown.find('.')] = ',';
    return shown;
}

TEST_F(CellarPageTest, TheEquivalentUValuesFollowTheHeatedBasementMethod) {
    SetExample(cellar);
    Show(cellar);
    EXPECT_EQ(Text(kWallEquivalentU), "0,20");
    EXPECT_EQ(Text(kFloorEquivalentU), "0,16");
    EXPECT_EQ(Text(kWallArea), "Veggareal med gitt lengde/høyde: 30,0 m²");
    // A wide, deep basement takes the other branch of the floor's formula.
    struct Case {
        double area;
        double length;
        double height;
        double u; // of floor and walls
    };
    // The first two have b = 20 against d = 3.47 and b = 60 against d = 4.68, so they use the
    // logarithm; the third has 3.33 against 8.88 and uses the plain quotient.
    const Case cases[] = {{400, 40, 3, 1.5}, {900, 30, 2.5, 0.8}, {50, 30, 0.5, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        // The page reads a decimal comma, while std::to_string writes a point: 2.5 is typed as
        // "2,500000".
        const auto type = [this](int id, double value) {
            std::string text = std::to_string(value);
            text[text.find('.')] = ',';
            User().Type(id, text);
        };
        User().SelectTab(kTabs, 0);
        type(kArea, c.area);
        type(kWallLength, c.length);
        type(kWallHeight, c.height);
        User().SelectTab(kTabs, 1);
        type(kWallU, c.u);
        User().SelectTab(kTabs, 2);
        type(kFloorU, c.u);
        // Thickness 0.3 and conductivity 2.5 are still those of SetExample, since the loop types
        // neither.
        const CBasementU expected = BasementU(c.area, c.length, c.height, 0.3, 2.5, c.u, c.u);
        EXPECT_EQ(Text(kFloorEquivalentU), Shown2(expected.floor));
        EXPECT_EQ(Text(kWallEquivalentU), Shown2(expected.wall));
    }
    // Zeros typed on the way divide by zero: the values show 0, never no number.
    User().SelectTab(kTabs, 1);
    // With a wall U-value of 0, dw is infinite and the logarithm is that of 1, so the formula
    // itself gives 0.
    User().Type(kWallU, "0");
    EXPECT_EQ(Text(kWallEquivalentU), "0,00");
    User().SelectTab(kTabs, 0);
    // A length of 0 makes b infinite and the floor 0 times infinity, which is not a number; the
    // page has to turn that into 0.
    User().Type(kWallLength, "0");
    EXPECT_EQ(Text(kFloorEquivalentU), "0,00");
}

// The wall area uses the typed values up to 10000 m; the U-values read a height above 100 m as 1 m.
TEST_F(CellarPageTest, TheWallAreaTextAndTheUValuesReadLengthAndHeightWithTheirOwnRanges) {
    SetExample(cellar);
    Show(cellar);
    User().SelectTab(kTabs, 0);
    User().Type(kWallLength, "20");
    User().Type(kWallHeight, "2,5");
    EXPECT_EQ(Text(kWallArea), "Veggareal med gitt lengde/høyde: 50,0 m²");
    // The value at 2.5 m, 0,18 by the method, kept for the last comparison below.
    const std::string wallU = Text(kWallEquivalentU);
    User().Type(kWallHeight, "150");
    EXPECT_EQ(Text(kWallArea), "Veggareal med gitt lengde/høyde: 3000,0 m²");
    User().Type(kWallHeight, "1");
    const std::string atOneMetre = Text(kWallEquivalentU);
    User().Type(kWallHeight, "150");
    EXPECT_EQ(Text(kWallEquivalentU), atOneMetre);
    // Without this check, a wall U-value that ignored the height altogether would pass the
    // comparison above.
    EXPECT_NE(wallU, atOneMetre);
    ASSERT_TRUE(Leave());
    // The 1 m is used for the calculation only; the element keeps the typed 150, which lies within
    // the field's own bounds.
    EXPECT_EQ(cellar.GetInputs().wallHeight, 150.0f);
    Show(cellar);
    EXPECT_EQ(Text(kWallArea), "Veggareal med gitt lengde/høyde: 3000,0 m²");
}

TEST_F(CellarPageTest, PicksGoToTheFloorOrTheWallsByTheirLists) {
    Show(cellar);
    User().SelectTab(kTabs, 2);
    User().Choose(kFloorConstructions, "Isolert gulv");
    EXPECT_EQ(Text(kFloorU), "0,12");
    User().Choose(kFloorLayers, "Betonggulv");
    EXPECT_EQ(Text(kFloorCapacity), "44,00");
    // The page has not been left yet: a pick reaches the element at once.
    EXPECT_EQ(Data(cellar).construction, Item(8, "Isolert gulv"));
    EXPECT_EQ(Data(cellar).layer, Item(3, "Betonggulv"));
    User().SelectTab(kTabs, 1);
    User().Choose(kWallLayers, "Betong");
    User().Choose(kWallConstructions, "Kjellervegg");
    EXPECT_EQ(Text(kWallU), "0,35");
    EXPECT_EQ(cellar.GetInputs().wall.layer, Item(1, "Betong"));
    // The wall picks made in between must leave the floor's layer alone.
    EXPECT_EQ(Data(cellar).layer, Item(3, "Betonggulv"));
    // Switched off, the floor layer's value comes back with one decimal.
    User().SelectTab(kTabs, 2);
    // The first click opens the field for a typed value, the second drops the 70 and brings back
    // the value of the picked layer.
    User().Click(kOwnFloorLayer);
    User().Type(kFloorCapacity, "70");
    User().Click(kOwnFloorLayer);
    EXPECT_EQ(Text(kFloorCapacity), "44,0");
    User().SelectTab(kTabs, 3);
    User().Choose(kGrounds, "Fjell");
    EXPECT_EQ(Text(kGroundCapacity), "611,25");
    EXPECT_EQ(Text(kGroundConductivity), "3,50");
    User().Click(kOwnGround);
    User().Type(kGroundCapacity, "700");
    User().Click(kOwnGround);
    // After the switch back the capacity is shown without decimals, so 611,25 reads 611.
    EXPECT_EQ(Text(kGroundCapacity), "611");
    EXPECT_EQ(cellar.GetInputs().ground.item, Item(17, "Fjell"));
}

TEST_F(CellarPageTest, AGlobalChangeOfFloorUValuesRewritesTheFloorOnly) {
    SetExample(cellar);
    Show(cellar);
    // Floor and wall both hold 0.22, so a replacement that went by the value alone would change
    // the wall too.
    view.ReplaceValueOnPage(1, 2, nullptr, nullptr, 0.22f, 0.18f, 0, 0);
    EXPECT_EQ(Text(kFloorU), "0,18");
    EXPECT_EQ(Text(kWallU), "0,22");
    EXPECT_TRUE(Page().IsModified());
    // The floor now holds 0.18 and would match, yet it stays: the second argument, 0 instead of 2,
    // decides whether the floor is meant.
    view.ReplaceValueOnPage(1, 0, nullptr, nullptr, 0.18f, 0.1f, 0, 0);
    EXPECT_EQ(Text(kFloorU), "0,18");
    User().SelectTab(kTabs, 2);
    // The typed U-value must be switched off first, so that the list item is in force when the
    // next call replaces it.
    User().Click(kOwnFloorConstruction);
    view.ReplaceValueOnPage(1, 2, Item(8, "Gulv på grunn"), Item(8, "Isolert gulv"), 0, 0, 0, 0);
    EXPECT_EQ(Chosen(kFloorConstructions), "Isolert gulv");
    EXPECT_EQ(Text(kFloorU), "0,12");
    EXPECT_EQ(Text(kWallU), "0,22");
}

TEST_F(CellarPageTest, AMeasureCopyShowsAFrameWhereItDiffersOnThatTabOnly) {
    struct Case {
        const char* change;
        std::function<void(CCellar::CInputs&)> apply;
        int frame; // 0: none
        int tab;
    };
    // Each case changes one input of the copy. For the length a step from 30 to 30.01 is enough to
    // bring up its frame.
    const Case cases[] = {
        {"none", [](CCellar::CInputs&) {}, 0, 0},
        {"length", [](CCellar::CInputs& i) { i.wallLength = 30.01f; }, 2524, 0},
        {"height", [](CCellar::CInputs& i) { i.wallHeight = 1.2f; }, 2525, 0},
        {"wall U-value", [](CCellar::CInputs& i) { i.wall.uValue = 0.25f; }, 2552, 1},
        {"wall heat capacity", [](CCellar::CInputs& i) { i.wall.heatCapacity = 31; }, 2553, 1},
        {"ground heat capacity", [](CCellar::CInputs& i) { i.ground.heatCapacity = 801; }, 2546, 3},
    };
    // Frames that no case expects, such as 2523 and 2526, are listed so that they are checked to
    // stay hidden.
    const int frames[] = {2523, 2524, 2525, 2526, 2552, 2553, 2550, 2551, 2546};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        CCellar& model = Add<CCellar>(zone, "Modell");
        SetExample(model);
        CCellar& copy = Add<CCellar>(zone, "Kopi");
        SetExample(copy);
        CCellar::CInputs inputs = copy.GetInputs();
        c.apply(inputs);
        copy.SetInputs(inputs);
        ASSERT_EQ(copy.LinkToModel(&model), 1);
        Show(copy);
        ExpectOnlyFrame(frames, c.frame, c.tab, 5);
        // Since the page remembers its tab, the next pass would otherwise open on the last one.
        User().SelectTab(kTabs, 0);
        view.ShowItem(project, false);
    }
}

// Every number field is checked against its bounds when the page is left, greyed and hidden
// ones too.
TEST_F(CellarPageTest, EveryNumberIsCheckedAgainstItsBoundsWhenThePageIsLeft) {
    // ExpectBoundsChecked steps outside a bound by 0.001, or by a thousandth of the bound if that
    // is more: a floor area of 0.099 or 100100 must be refused, while 0.1 and 100000 are accepted.
    const CBoundedField fields[] = {
        {1091, "Gulvareal", 0.1f, 100000},
        {1300, "Lengde yttervegger", 0.1f, 10000},
        {1301, "Midlere høyde yttervegger", 0.01f, 10000},
        {1299, "Tykkelse vegger", 0.01f, 10},
        {1057, "Varmekapasitet innv. sjikt vegg", 0.1f, 200},
        {1042, "Uverdi kjellervegger", 0.001f, 20},
        {1311, "Varmekapasitet innv. sjikt gulv", 0.1f, 200},
        {1305, "Uverdi kjellergulv", 0.001f, 20},
        {1055, "Varmekapasitet grunn", 100, 1000},
        {1383, "Varmeledningsevne grunn", 0.1f, 10},
    };
    ExpectBoundsChecked(cellar, fields);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
