// The floor page: the round trip, the equivalent U-value against the slab-on-ground method, the
// hints, picks, enabling by floor type, global change and difference frames.
#include "InnerElementPageFixture.h"

#include "pages/FloorPage.h"
#include "ui/Button.h"
#include "ui/TabCtrl.h"

#include <cmath>
#include <cstdio>

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Exercises the floor page from the controls down to the CFloor element, with the equivalent
// U-value as the common thread. Area, perimeter, foundation, construction, ground, edge insulation
// and unheated zone sit on separate tabs but feed that one figure, and the floor type decides
// which of them count. Expected figures come from the two formulas below, fed with the values
// SetExample stores, so a change to that example also changes literals such as "0,17". Typed
// numbers are checked when the page is left, while a pick from a list reaches the floor at once.
constexpr int kTabs = 1549;
constexpr int kOnGround = 1401;
constexpr int kOverOutdoorAir = 1402;
constexpr int kOverUnheated = 2038;
constexpr int kArea = 1064;
constexpr int kPerimeter = 1297;
constexpr int kConstructions = 1038;
constexpr int kOwnConstruction = 1194;
constexpr int kUValue = 1041;
constexpr int kLayers = 1052;
constexpr int kCapacity = 1053;
constexpr int kGrounds = 1054;
constexpr int kOwnGround = 1382;
constexpr int kGroundConductivity = 1383;
constexpr int kGroundCapacity = 1055;
constexpr int kEdge = 1286;
constexpr int kVertical = 1289;
constexpr int kInsulations = 1287;
constexpr int kOwnInsulation = 1291;
constexpr int kEdgeConductivity = 1049;
constexpr int kEdgeThickness = 1056;
constexpr int kUnheatedZones = 2040;
constexpr int kLossFactor = 1044;
constexpr int kEquivalentU = 2138;

// The slab-on-ground method written out in double precision, independently of the page.
double SlabU(double a, double p, double w, double u, double lambda) {
    // With the example's 100 m² and 40 m, b = 100 / 20 = 5 and dt = 2 / 0.22 + 0.3 = 9.39. Since b
    // is below dt the second formula applies: 2 / (0.457 * 5 + 9.39) = 0.171, shown as "0,17".
    const double b = a / (p / 2);
    const double dt = lambda / u + w;
    return b > dt ? 2 * lambda / (M_PI * b + dt) * std::log(M_PI * b / dt + 1) : lambda / (0.457 * b + dt);
}
// Gives the correction per metre of perimeter, negative when the insulation conducts less than the
// ground. dnCm is in centimetres, hence the division by 100; the caller multiplies by the
// perimeter and divides by the area to get a change in U-value.
double EdgePsi(double lambda, double dt, double lambdaN, double dnCm, double reach) {
    // The insulation counts as extra ground thickness, less the ground it replaces: (2 / 0.037 -
    // 1) * 5 / 100 = 2.65 m.
    const double extra = (lambda / lambdaN - 1) * dnCm / 100;
    return -lambda / M_PI * (std::log(reach / dt + 1) - std::log(reach / (dt + extra) + 1));
}
// Formats as the page does, with two decimals and a comma, so that expected and shown values are
// compared after the same rounding.
std::string Shown2(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string shown = text;
    shown[shown.find('.')] = ',';
    return shown;
}

class FloorPageTest : public InnerElementPageTest {
protected:
    // The floor is added to the zone, and the test keeps only a reference to it.
    FloorPageTest() : floor(Add<CFloor>(zone, "Gulv")) {}

    CFloorPage& Page() { return static_cast<CFloorPage&>(view.GetPage(ElementType::Floor)); }
    // A floor on the ground with the user's own values of the example: A 100 m², P 40 m,
    // w 0.3 m, U 0.22, λ 2, and edge insulation of 0.6 m, λn 0.037, 5 cm switched off.
    void SetExample(CFloor& element, int floorType) {
        element.SetArea(100);
        CConstructionData data = Data(element);
        // The own flags make the numbers given here count instead of those of a picked item.
        data.ownConstruction = 1;
        data.uValue = 0.22f;
        element.SetConstructionData(data);
        CFloor::CInputs inputs = element.GetInputs();
        inputs.floorType = floorType;
        inputs.perimeter = 40;
        inputs.foundation = 0.3f;
        inputs.ground.own = 1;
        inputs.ground.conductivity = 2;
        inputs.ground.heatCapacity = 556;
        // Edge insulation is off (the leading 0) but fully described, so a test can switch it on
        // through present alone. The item already picked is carried over, because the whole struct
        // is replaced.
        inputs.edge = {0, 1, 0.6f, 0.037f, 5.0f, 1, inputs.edge.item};
        inputs.unheated.own = 1;
        inputs.unheated.factor = 0.5f;
        element.SetInputs(inputs);
    }

    CFloor& floor;
};

TEST_F(FloorPageTest, ShowingSwitchingATabAndLeavingKeepsEveryValue) {
    SetExample(floor, FloorType::kUnheatedZone);
    // This is a copy, because the floor's own inputs are rewritten when the page is left.
    const CFloor::CInputs before = floor.GetInputs();
    Show(floor);
    User().SelectTab(kTabs, 3);
    // Unlike on the energy page, switching a tab marks this page as modified although nothing was
    // typed.
    EXPECT_TRUE(Page().IsModified());
    ASSERT_TRUE(Leave());
    const CFloor::CInputs& after = floor.GetInputs();
    EXPECT_EQ(after.floorType, FloorType::kUnheatedZone);
    EXPECT_EQ(after.perimeter, 40.0f);
    EXPECT_EQ(after.foundation, 0.3f);
    EXPECT_EQ(after.ground.own, 1);
    EXPECT_EQ(after.ground.conductivity, 2.0f);
    EXPECT_EQ(after.edge.present, 0);
    EXPECT_EQ(after.edge.vertical, 1);
    EXPECT_EQ(after.edge.depth, 0.6f);
    EXPECT_EQ(after.edge.conductivity, 0.037f);
    EXPECT_EQ(after.unheated.factor, 0.5f);
    EXPECT_EQ(after.edge.item, before.edge.item);
    EXPECT_EQ(floor.GetArea(), 100.0f);
    EXPECT_EQ(Data(floor).uValue, 0.22f);
    // The tab last used is selected again when the page comes back.
    Show(floor);
    EXPECT_EQ(User().Find<CTabCtrl>(kTabs).GetCurSel(), 3);
    EXPECT_EQ(User().Find<CTabCtrl>(kTabs).GetItemText(3), "Kantisolasjon");
}

// A floor on the ground of a room that has no edge to the outside, as a building file gives it,
// has a perimeter of 0: looked at and left it is unchanged; with another value changed it is
// left without a word and keeps its 0; the hints say that the method underestimates its loss,
// and its equivalent U-value is the method's for no edge. A negative perimeter is refused.
TEST_F(FloorPageTest, AFloorWithoutAnExposedEdgeKeepsItsPerimeterOfNought) {
    SetExample(floor, FloorType::kGround);
    CFloor::CInputs inputs = floor.GetInputs();
    inputs.perimeter = 0;
    floor.SetInputs(inputs);
    // The flag is cleared after the inputs are set, so that the check after leaving concerns the
    // page alone.
    document.SetModifiedFlag(false);
    Show(floor);
    User().SelectTab(kTabs, 0);
    EXPECT_EQ(Text(kPerimeter), "0,00");
    EXPECT_TRUE(Shown(2663));
    // As the perimeter goes towards 0, b = A / (P / 2) grows without limit and the method's
    // U-value falls towards 0.
    EXPECT_EQ(Text(kEquivalentU), "0,00");
    ASSERT_TRUE(Leave());
    EXPECT_FALSE(document.IsModified());
    Show(floor);
    User().SelectTab(kTabs, 0);
    User().Type(kArea, "120");
    ASSERT_TRUE(Leave());
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(floor.GetArea(), 120.0f);
    EXPECT_EQ(floor.GetInputs().perimeter, 0.0f);
    Show(floor);
    User().SelectTab(kTabs, 0);
    User().Type(kPerimeter, "-1");
    EXPECT_FALSE(Leave());
    EXPECT_NE(TakeMessage(), "");
}

TEST_F(FloorPageTest, TheEquivalentUValueFollowsTheFloorTypeAndTheSlabMethod) {
    const double lambda = 2;
    const double dt = lambda / 0.22 + 0.3;
    const double u0 = SlabU(100, 40, 0.3, 0.22, lambda);
    struct Case {
        const char* name;
        int floorType;
        int edge;
        int vertical;
        std::string expected;
    };
    // Over outdoor air the construction's 0.22 stands unchanged even with edge insulation present,
    // and over an unheated zone it is multiplied by the loss factor: 0.22 * 0.5 = 0.11. Vertical
    // insulation enters with twice its depth, 1.2 m, and horizontal with 0.6 m.
    const Case cases[] = {
        {"on the ground", FloorType::kGround, 0, 1, "0,17"},
        {"vertical edge insulation", FloorType::kGround, 1, 1,
         Shown2(u0 + 40 * EdgePsi(lambda, dt, 0.037, 5, 2 * 0.6) / 100)},
        {"horizontal edge insulation", FloorType::kGround, 1, 0,
         Shown2(u0 + 40 * EdgePsi(lambda, dt, 0.037, 5, 0.6) / 100)},
        {"orientation without edge insulation", FloorType::kGround, 0, 0, "0,17"},
        {"over outdoor air", FloorType::kOutdoorAir, 1, 1, "0,22"},
        {"over an unheated zone", FloorType::kUnheatedZone, 0, 1, "0,11"},
    };
    // Pins the helper itself to a number, so the expected values do not rest on the formula alone.
    EXPECT_NEAR(EdgePsi(lambda, dt, 0.037, 5, 1.2), -0.0161, 0.0001);
    // The correction is 40 * -0.0161 / 100 = -0.006, taking 0.171 to 0.165. This makes sure the
    // case differs from the "0,17" without insulation even after rounding; otherwise it could not
    // tell whether the page applies the correction.
    EXPECT_EQ(cases[1].expected, "0,16");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a floor of its own, so nothing carries over from the one before.
        CFloor& shown = Add<CFloor>(zone, c.name);
        SetExample(shown, c.floorType);
        CFloor::CInputs inputs = shown.GetInputs();
        inputs.edge.present = c.edge;
        inputs.edge.vertical = c.vertical;
        shown.SetInputs(inputs);
        Show(shown);
        EXPECT_EQ(Text(kEquivalentU), c.expected);
    }
}

// Typing follows at once; a zero typed on the way divides by zero and shows 0 rather than no number.
TEST_F(FloorPageTest, TheEquivalentUValueFollowsTypingAndNeverShowsNoNumber) {
    SetExample(floor, FloorType::kGround);
    Show(floor);
    User().SelectTab(kTabs, 1);
    User().Type(kUValue, "0,15");
    // No leaving or tab switch comes between typing and reading: the figure has to follow the edit
    // itself.
    EXPECT_EQ(Text(kEquivalentU), Shown2(SlabU(100, 40, 0.3, 0.15, 2)));
    User().Type(kUValue, "0");
    EXPECT_EQ(Text(kEquivalentU), "0,00");
    User().SelectTab(kTabs, 0);
    // The U-value typed above is still 0, so here both inputs are zero together.
    User().Type(kArea, "0");
    EXPECT_EQ(Text(kEquivalentU), "0,00");
}

TEST_F(FloorPageTest, ASmallPerimeterForTheAreaShowsTheHintsOnTheSizeTab) {
    SetExample(floor, FloorType::kGround);
    Show(floor);
    User().SelectTab(kTabs, 0);
    User().Type(kArea, "400");
    struct Case {
        const char* perimeter;
        int tab;
        int button;
        bool shown;
    };
    // A square of 400 m² has sides of 20 m and a perimeter of 80 m, so 80 raises no hint, while 10
    // and 19,9 do. The third and fourth cases keep the small perimeter but look from another tab
    // or choose another floor type, and either is enough to hide both hints.
    const Case cases[] = {
        {"10", 0, kOnGround, true}, {"80", 0, kOnGround, false}, {"10", 1, kOnGround, false},
        {"10", 0, kOverOutdoorAir, false}, {"19,9", 0, kOnGround, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.perimeter) + " tab " + std::to_string(c.tab));
        // The case before may have ended on another tab or floor type, and the perimeter can only
        // be typed for a floor on the ground. The case's own button and tab therefore come after
        // the typing.
        User().SelectTab(kTabs, 0);
        User().Click(kOnGround);
        User().Type(kPerimeter, c.perimeter);
        User().Click(c.button);
        User().SelectTab(kTabs, c.tab);
        EXPECT_EQ(Shown(2663), c.shown);
        EXPECT_EQ(Shown(2664), c.shown);
    }
}

TEST_F(FloorPageTest, TheFloorTypeEnablesItsTabsValues) {
    struct Case {
        int button;
        bool ground;
        bool unheated;
    };
    const Case cases[] = {{kOnGround, true, false}, {kOverOutdoorAir, false, false}, {kOverUnheated, false, true}};
    Show(floor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        User().Click(c.button);
        EXPECT_EQ(Enabled(kPerimeter), c.ground);
        EXPECT_EQ(Enabled(kOwnGround), c.ground);
        EXPECT_EQ(Enabled(kGrounds), c.ground);
        EXPECT_EQ(Enabled(kEdge), c.ground);
        // The box for own insulation values needs two things, a floor on the ground and edge
        // insulation switched on. The second is read from the page, so the check holds whichever
        // way a new floor starts.
        EXPECT_EQ(Enabled(kOwnInsulation), c.ground && Page().edgeInsulation != 0);
        EXPECT_EQ(Enabled(kUnheatedZones), c.unheated);
        // This holds over an unheated zone too, where the list of zones is enabled but the factor
        // is not.
        EXPECT_FALSE(Enabled(kLossFactor));
    }
    User().Click(kOnGround);
    User().SelectTab(kTabs, 3);
    // A click toggles the box, so it is clicked only when clear; otherwise it would switch the
    // insulation off.
    if (User().Find<CButton>(kEdge).GetCheck() == 0) {
        User().Click(kEdge);
    }
    EXPECT_TRUE(Enabled(kVertical));
    EXPECT_TRUE(Enabled(kInsulations));
    EXPECT_FALSE(Enabled(kEdgeConductivity));
    // Own values and the list exclude each other: ticking the box disables the list and opens the
    // number fields.
    User().Click(kOwnInsulation);
    EXPECT_FALSE(Enabled(kInsulations));
    EXPECT_TRUE(Enabled(kEdgeConductivity));
    // Switching the insulation off overrides the box for own values, which is still ticked.
    User().Click(kEdge);
    EXPECT_FALSE(Enabled(kVertical));
    EXPECT_FALSE(Enabled(kEdgeConductivity));
}

TEST_F(FloorPageTest, PicksShowTheItemsValuesAndReachTheFloorAtOnce) {
    Show(floor);
    User().SelectTab(kTabs, 3);
    if (User().Find<CButton>(kEdge).GetCheck() == 0) {
        User().Click(kEdge);
    }
    // Choosing 10 cm first makes the 5 cm pick a real change, whatever item a new floor starts
    // with.
    User().Choose(kInsulations, "Kantisolasjon 10 cm");
    User().Choose(kInsulations, "Kantisolasjon 5 cm");
    EXPECT_EQ(Text(kEdgeThickness), "5,0");
    EXPECT_EQ(Text(kEdgeConductivity), "0,037");
    // The page has not been left yet, so the item must have been stored by the pick itself.
    EXPECT_EQ(floor.GetInputs().edge.item, Item(16, "Kantisolasjon 5 cm"));
    User().Click(kOwnInsulation);
    User().Type(kEdgeThickness, "8");
    // Going back from own values drops the typed 8 and restores the picked item's 5,0.
    User().Click(kOwnInsulation);
    EXPECT_EQ(Text(kEdgeThickness), "5,0");
    User().SelectTab(kTabs, 2);
    User().Choose(kGrounds, "Fjell");
    EXPECT_EQ(Text(kGroundCapacity), "611");
    EXPECT_EQ(Text(kGroundConductivity), "3,50");
    EXPECT_EQ(floor.GetInputs().ground.item, Item(17, "Fjell"));
    User().SelectTab(kTabs, 1);
    User().Choose(kConstructions, "Isolert gulv");
    EXPECT_EQ(Text(kUValue), "0,12");
    User().Choose(kLayers, "Betonggulv");
    EXPECT_EQ(Text(kCapacity), "44,00");
    User().SelectTab(kTabs, 4);
    User().Click(kOverUnheated);
    User().Choose(kUnheatedZones, "Garasje");
    EXPECT_EQ(Text(kLossFactor), "0,80");
    EXPECT_EQ(floor.GetInputs().unheated.item, Item(19, "Garasje"));
    // The construction picked earlier supplies 0.12 and the zone 0.8: 0.12 * 0.8 = 0.096, shown as
    // "0,10".
    EXPECT_EQ(Text(kEquivalentU), "0,10");
    EXPECT_TRUE(document.IsModified());
}

TEST_F(FloorPageTest, AGlobalChangeOfFloorUValuesReachesTheShownFloor) {
    Show(floor);
    // The two calls differ only in the second argument: with 0 the shown floor keeps its
    // construction, with 2 it takes the new one.
    view.ReplaceValueOnPage(1, 0, Item(8, "Gulv på grunn"), Item(8, "Isolert gulv"), 0, 0, 0, 0);
    EXPECT_EQ(Chosen(kConstructions), "Gulv på grunn");
    view.ReplaceValueOnPage(1, 2, Item(8, "Gulv på grunn"), Item(8, "Isolert gulv"), 0, 0, 0, 0);
    EXPECT_EQ(Chosen(kConstructions), "Isolert gulv");
    EXPECT_EQ(Text(kUValue), "0,12");
    // Over outdoor air the equivalent U-value equals the construction's, so the replaced 0.25 can
    // be read directly in both fields.
    User().Click(kOverOutdoorAir);
    User().SelectTab(kTabs, 1);
    User().Click(kOwnConstruction);
    User().Type(kUValue, "0,3");
    // With null for the items, the change goes by number: the typed 0.3 matches the old value and
    // becomes 0.25.
    view.ReplaceValueOnPage(1, 2, nullptr, nullptr, 0.3f, 0.25f, 0, 0);
    EXPECT_EQ(Text(kUValue), "0,25");
    EXPECT_EQ(Text(kEquivalentU), "0,25");
}

TEST_F(FloorPageTest, AMeasureCopyShowsAFrameWhereItDiffersOnThatTabOnly) {
    struct Case {
        const char* change;
        std::function<void(CFloor&)> apply;
        int frame; // 0: none
        int tab;
    };
    // Turns an edit of the inputs into a change of the floor by reading a copy, editing it and
    // storing it back. The edit is captured by value, because the returned function outlives the
    // argument.
    const auto change = [](std::function<void(CFloor::CInputs&)> edit) {
        return [edit](CFloor& f) {
            CFloor::CInputs inputs = f.GetInputs();
            edit(inputs);
            f.SetInputs(inputs);
        };
    };
    const Case cases[] = {
        {"none", [](CFloor&) {}, 0, 0},
        {"floor type", change([](CFloor::CInputs& i) { i.floorType = FloorType::kOutdoorAir; }), 2549, -1},
        {"area", [](CFloor& f) { f.SetArea(101); }, 2529, 0},
        {"perimeter", change([](CFloor::CInputs& i) { i.perimeter = 41; }), 2532, 0},
        {"foundation", change([](CFloor::CInputs& i) { i.foundation = 0.5f; }), 2533, 0},
        {"ground", change([](CFloor::CInputs& i) { i.ground.conductivity = 2.5f; }), 2546, 2},
        {"edge orientation", change([](CFloor::CInputs& i) { i.edge.vertical = 0; }), 2547, 3},
    };
    // 2530, 2531 and 2548 are the frame of no case here; they are listed so that they too are
    // expected to stay hidden.
    const int frames[] = {2549, 2529, 2532, 2533, 2530, 2531, 2546, 2547, 2548};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Model and copy start from the same example, so the case's change is the only difference
        // set between them.
        CFloor& model = Add<CFloor>(zone, "Modell");
        SetExample(model, FloorType::kGround);
        CFloor& copy = Add<CFloor>(zone, "Kopi");
        SetExample(copy, FloorType::kGround);
        c.apply(copy);
        ASSERT_EQ(copy.LinkToModel(&model), 1);
        Show(copy);
        ExpectOnlyFrame(frames, c.frame, c.tab, 6);
        User().SelectTab(kTabs, 0);
        view.ShowItem(project, false);
    }
}

// Every number field is checked against its bounds when the page is left, greyed and hidden
// ones too.
TEST_F(FloorPageTest, EveryNumberIsCheckedAgainstItsBoundsWhenThePageIsLeft) {
    // Each row gives the control, its name and the lowest and highest value. The perimeter's lower
    // bound is 0 itself, in line with the floor without an exposed edge above.
    const CBoundedField fields[] = {
        {1064, "Areal", 0.1f, 100000},
        {1297, "Utvendig omkrets", 0, 10000},
        {1298, "Tykkelse grunnmur", 0.01f, 10},
        {1041, "U-verdi", 0.001f, 20},
        {1053, "Varmekapasitet innv. sjikt", 0.1f, 200},
        {1383, "Varmeledningsevne grunn", 0.1f, 10},
        {1055, "Varmekapasitet grunn", 100, 1000},
        {1290, "Dybde kantisolasjon", 0.1f, 10},
        {1049, "Varmeledningsevne kantisolasjon", 0.001f, 1},
        {1056, "Tykkelse kantisolasjon", 1, 1000},
        {1044, "Varmetapsfaktor", 0, 1},
    };
    ExpectBoundsChecked(floor, fields);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
