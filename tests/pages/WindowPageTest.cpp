// The window page: the round trip, the total U-value, the integer number, the picks, overhang
// and fins in a wall or a roof, the frames and the global change.
#include "ElementPageFixture.h"

#include "pages/WindowPage.h"
#include "ui/DecimalComma.h"
#include "ui/TabCtrl.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Exercises the window page against window elements in a wall or roof: a test sets a window's
// inputs, shows it, clicks and types by control id, leaves by showing the project, and compares
// texts, inputs, messages and the document's modified flag. A shown number can come from a picked
// database item, from the window's own stored value or, for the total, from a computation, and the
// own-value switches decide which. A page only looked at is left unchecked and writes nothing; a
// changed one is checked in full before it is written. The selected tab survives from one window
// to the next.
constexpr int kTabs = 1549;
constexpr int kNumber = 1067;
constexpr int kHeight = 1068;
constexpr int kWidth = 1069;
constexpr int kShare = 2114;
constexpr int kPanes = 2034;
constexpr int kOwnPane = 2035;
constexpr int kPaneU = 1071;
constexpr int kFrames = 1910;
constexpr int kOwnFrame = 1912;
constexpr int kFrameU = 1073;
constexpr int kEdge = 1074;
constexpr int kOwnTotal = 1905;
constexpr int kTotal = 1072;
constexpr int kConstShadings = 2024;
constexpr int kOwnConst = 2592;
constexpr int kConstFactor = 2027;
constexpr int kVariable = 2594;
constexpr int kVarShadings = 1058;
constexpr int kActive = 1239;
constexpr int kInactive = 2031;
constexpr int kOverhang = 1456;
constexpr int kFrameWidthGiven = 1899;
constexpr int kFrameWidth = 1070;
constexpr int kConstant = 2593;
constexpr int kOwnVar = 1196;
constexpr int kAutomatic = 2028;
constexpr int kFlux = 1314;
constexpr int kRightFin = 1457;
constexpr int kLeftFin = 1459;

class WindowPageTest : public ElementPageTest {
protected:
    WindowPageTest() : wall(AddWall("Vegg")), window(AddWindow(wall, "Vindu")) {}
    CWindowPage& Page() { return static_cast<CWindowPage&>(view.GetPage(ElementType::Window)); }
    // The example of the total U-value: 1,2 × 1,5 m, frame share 0,2, pane 1,1, frame 1,4, edge 0,05.
    void TypeExample() {
        // Click toggles, so the caller must have tab 1 selected and both own values off, or these
        // two clicks would switch them off. The function ends on tab 0.
        User().Click(kOwnPane);
        User().Click(kOwnFrame);
        User().Type(kPaneU, "1,1");
        User().Type(kFrameU, "1,4");
        User().Type(kEdge, "0,05");
        User().SelectTab(kTabs, 0);
        User().Type(kWidth, "1,2");
        User().Type(kHeight, "1,5");
        User().Type(kShare, "0,2");
    }

    // The order of these two members matters: members are initialised in the order of declaration,
    // and the window is created in the wall.
    CWall& wall;
    CWindow& window;
};

// The total the page computes from pane, frame and edge is shown only: the window keeps its own.
TEST_F(WindowPageTest, ShowingSwitchingATabAndLeavingKeepsEveryValue) {
    // The first pass shows a window as it is created, the second one with values set well away
    // from that, including switches and projections.
    for (const bool other : {false, true}) {
        SCOPED_TRACE(other);
        CWindow& shown = AddWindow(wall, "Annet");
        if (other) {
            CWindowInputs inputs = shown.GetInputs();
            inputs.size = {3, 0.85f, 1.75f, 0.25f, 1, 0.11f};
            inputs.glazing.ownWindowType = 1;
            inputs.glazing.uValuePane = 0.75f;
            inputs.shading.variable = 1;
            inputs.shading.ownVarShading = 1;
            inputs.shading.activeFactor = 0.15f;
            inputs.shading.inactiveFactor = 0.65f;
            inputs.shading.automatic = 1;
            inputs.shading.autoFlux = 250;
            inputs.projections = {1, 0, 1, 0.55f, 0.25f, 1.25f, 0.35f, 0.45f, 0.15f};
            shown.SetInputs(inputs);
        }
        CWindowInputs before = shown.GetInputs();
        // Cleared after the set-up, so that a flag found set at the end can only come from the
        // visit to the page.
        document.SetModifiedFlag(false);
        Show(shown);
        // Picks a tab other than the current one whatever the page opened on; from the last of the
        // five, tab 4, it wraps to tab 0.
        User().SelectTab(kTabs, (Page().GetCurrentTab() + 1) % 5);
        Show(*project);
        EXPECT_TRUE(shown.GetInputs() == before);
        EXPECT_FALSE(document.IsModified());
    }
}

// Sizes from feet and a U-value of three decimals would lose their last digits to the page's
// two, and an overhang depth of 0 would keep the page, were the page marked by its fill. A
// typed change recomputes the total the page shows, which the window computes as well.
TEST_F(WindowPageTest, LookingAtAWindowChangesNothingAndATypedChangeRecomputesTheShownTotal) {
    CWindowInputs inputs = window.GetInputs();
    // 0.9144 m is 3 feet. With two decimals the page shows it as 0,91, so reading the field back
    // would store 0.91 and lose the rest.
    inputs.size.width = 0.9144f;
    inputs.size.height = 1.234f;
    inputs.glazing.ownWindowType = 1;
    inputs.glazing.uValuePane = 1.234f;
    // 0 lies below the lower bound of 0,1 for this depth. The empty message after leaving
    // therefore shows that an unmodified page is not checked at all.
    inputs.projections.depthOverhang = 0;
    window.SetInputs(inputs);
    document.SetModifiedFlag(false);
    Show(window);
    EXPECT_FALSE(Page().IsModified());
    EXPECT_EQ(Text(kTotal), FormatFloatComma(window.GetTotalUValue(), 2));
    Show(*project);
    EXPECT_TRUE(window.GetInputs() == inputs);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(TakeMessage(), "");

    // The width typed below marks the page as modified, and leaving then checks every number. A
    // depth of 0 would be refused, so it is raised to a valid 0,5 first.
    inputs.projections.depthOverhang = 0.5f;
    window.SetInputs(inputs);
    Show(window);
    const std::string shownTotal = Text(kTotal);
    User().SelectTab(kTabs, 0);
    User().Type(kWidth, "1,8");
    EXPECT_TRUE(Page().IsModified());
    const std::string recomputed = Text(kTotal);
    EXPECT_NE(recomputed, shownTotal);
    Show(*project);
    EXPECT_FLOAT_EQ(window.GetInputs().size.width, 1.8f);
    // The page and the window compute the total separately; comparing the formatted texts makes
    // them agree to the two decimals the user sees.
    EXPECT_EQ(FormatFloatComma(window.GetTotalUValue(), 2), recomputed);
    EXPECT_EQ(window.GetInputs().glazing.uValue, inputs.glazing.uValue)
        << "the total is not the window's own";
    EXPECT_TRUE(document.IsModified());
}

// Each field typed with a value of its own, with what enables it clicked first; the page is
// left once and every value must have reached the window.
TEST_F(WindowPageTest, EveryTypedValueReachesItsInputWhenThePageIsLeft) {
    using Input = float (*)(const CWindowInputs&);
    // The clicks run before the typing and switch on what the field depends on; the function reads
    // the same value back from the window's inputs.
    struct Field {
        int tab;
        std::vector<int> clicks;
        int id;
        const char* typed;
        Input input;
        float value;
    };
    // The order of the rows matters. A row without clicks relies on those before it: the edge
    // needs kOwnFrame, the inactive factor kVariable and kOwnVar, each distance its overhang or
    // fin. The own total is the last row of tab 1, because switching it on greys the pane's
    // U-value. No switch is listed twice, since a second click would turn it off again.
    const Field fields[] = {
        {0, {}, kHeight, "1,11", [](const CWindowInputs& i) { return i.size.height; }, 1.11f},
        {0, {}, kWidth, "2,22", [](const CWindowInputs& i) { return i.size.width; }, 2.22f},
        {0, {}, kShare, "0,33", [](const CWindowInputs& i) { return i.size.frameFactor; }, 0.33f},
        {0, {kFrameWidthGiven}, kFrameWidth, "0,12", [](const CWindowInputs& i) { return i.size.frameWidth; }, 0.12f},
        {1, {kOwnPane}, kPaneU, "1,44", [](const CWindowInputs& i) { return i.glazing.uValuePane; }, 1.44f},
        {1, {kOwnFrame}, kFrameU, "1,55", [](const CWindowInputs& i) { return i.glazing.uValueFrame; }, 1.55f},
        {1, {}, kEdge, "0,07", [](const CWindowInputs& i) { return i.glazing.thermalBridgeFrame; }, 0.07f},
        {1, {kOwnTotal}, kTotal, "1,77", [](const CWindowInputs& i) { return i.glazing.uValue; }, 1.77f},
        {2, {kConstant, kOwnConst}, kConstFactor, "0,42",
         [](const CWindowInputs& i) { return i.shading.constFactor; }, 0.42f},
        {2, {kVariable, kOwnVar}, kActive, "0,18", [](const CWindowInputs& i) { return i.shading.activeFactor; },
         0.18f},
        {2, {}, kInactive, "0,61", [](const CWindowInputs& i) { return i.shading.inactiveFactor; }, 0.61f},
        {2, {kAutomatic}, kFlux, "222", [](const CWindowInputs& i) { return i.shading.autoFlux; }, 222.0f},
        {3, {kOverhang}, 1231, "0,55", [](const CWindowInputs& i) { return i.projections.depthOverhang; }, 0.55f},
        {3, {}, 1233, "0,25", [](const CWindowInputs& i) { return i.projections.distanceOverhang; }, 0.25f},
        {3, {kRightFin}, 1234, "1,25", [](const CWindowInputs& i) { return i.projections.depthExtensionRight; },
         1.25f},
        {3, {}, 1235, "0,35", [](const CWindowInputs& i) { return i.projections.distanceExtensionRight; }, 0.35f},
        {3, {kLeftFin}, 1237, "0,45", [](const CWindowInputs& i) { return i.projections.depthExtensionLeft; },
         0.45f},
        {3, {}, 1241, "0,15", [](const CWindowInputs& i) { return i.projections.distanceExtensionLeft; }, 0.15f},
    };
    Show(window);
    // The number is an integer and is checked apart from the table, whose functions return floats.
    // It needs no tab selected first.
    User().Type(kNumber, "7");
    for (const Field& field : fields) {
        SCOPED_TRACE(field.id);
        User().SelectTab(kTabs, field.tab);
        for (int id : field.clicks) {
            User().Click(id);
        }
        User().Type(field.id, field.typed);
    }
    // The refusal text is streamed into the failure, so that a value out of range names its field.
    ASSERT_TRUE(view.ShowItem(project, true)) << TakeMessage();
    const CWindowInputs& taken = window.GetInputs();
    EXPECT_EQ(taken.size.number, 7);
    // Compared only after the one departure. The values all differ, so two fields written to each
    // other's input would be noticed.
    for (const Field& field : fields) {
        SCOPED_TRACE(field.id);
        EXPECT_FLOAT_EQ(field.input(taken), field.value);
    }
    EXPECT_EQ(taken.size.frameWidthGiven, 1);
    EXPECT_EQ(taken.glazing.ownWindowType, 1);
    EXPECT_EQ(taken.glazing.ownFrame, 1);
    EXPECT_EQ(taken.glazing.totalUValueGiven, 1);
    EXPECT_EQ(taken.shading.ownConstShading, 1);
    EXPECT_EQ(taken.shading.ownVarShading, 1);
    EXPECT_EQ(taken.shading.variable, 1);
    EXPECT_EQ(taken.shading.automatic, 1);
    // With flags of 0 or 1, a sum of 3 means that the overhang and both fins are on.
    EXPECT_EQ(taken.projections.overhang + taken.projections.firstFin + taken.projections.secondFin, 3);
}

// The window's items say one thing, its stored values another (an older file, an edited
// database): the greyed fields show what the window uses, whichever values are its own, and so
// does the total. Looked at, every tab clicked, and left, the window keeps what it held.
TEST_F(WindowPageTest, TheGreyedFieldsShowTheValuesOfTheItemsInForce) {
    struct Case {
        const char* name;
        int ownPane;
        int ownFrame;
        int ownConst;
        int ownVar;
    };
    // The two mixed rows are opposites, so each of the four switches is seen both on and off, next
    // to a neighbour in the other position.
    const Case cases[] = {
        {"every value from the database", 0, 0, 0, 0},
        {"own pane and constant shading, frame and blind from the database", 1, 0, 1, 0},
        {"pane and constant shading from the database, own frame and blind", 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWindow& shown = AddWindow(wall, c.name);
        // Only the first entry spells out std::pair; it gives the list its type and the other
        // entries are converted to it. The lists 11 to 14 hold panes, frames, constant shadings
        // and variable shadings.
        for (const auto& [list, name] :
             {std::pair{11, "Enkel rute"}, {12, "Trekarm"}, {13, "Fast skjerm"}, {14, "Persienne"}}) {
            shown.SetDatabaseItem(Item(list, name));
        }
        CWindowInputs inputs = shown.GetInputs();
        inputs.glazing.ownWindowType = c.ownPane;
        inputs.glazing.ownFrame = c.ownFrame;
        // The stored values differ from those of the items, so the text tells which source was
        // used: for the pane 0,80 is the stored value and 1,10 the item's.
        inputs.glazing.uValuePane = 0.8f;
        inputs.glazing.uValueFrame = 2.0f;
        inputs.glazing.thermalBridgeFrame = 0.2f;
        inputs.shading.ownConstShading = c.ownConst;
        inputs.shading.ownVarShading = c.ownVar;
        inputs.shading.constFactor = 0.9f;
        inputs.shading.activeFactor = 0.45f;
        inputs.shading.inactiveFactor = 0.55f;
        shown.SetInputs(inputs);
        document.SetModifiedFlag(false);
        Show(shown);
        struct Field {
            int id;
            int own;
            float item;
            float typed;
        };
        // Six values hang on four switches: the edge follows the frame's switch, and the inactive
        // factor follows the same switch as the active one.
        const Field fields[] = {{kPaneU, c.ownPane, kSinglePaneU, 0.8f},
                                {kFrameU, c.ownFrame, kWoodFrameU, 2.0f},
                                {kEdge, c.ownFrame, kWoodFramePsi, 0.2f},
                                {kConstFactor, c.ownConst, kScreenJanuary, 0.9f},
                                {kActive, c.ownVar, kBlindActiveJanuary, 0.45f},
                                {kInactive, c.ownVar, kBlindInactiveJanuary, 0.55f}};
        for (const Field& field : fields) {
            SCOPED_TRACE(field.id);
            EXPECT_EQ(Text(field.id), FormatFloatComma(field.own != 0 ? field.typed : field.item, 2));
        }
        for (int id : {kPaneU, kFrameU, kEdge}) {
            const int own = id == kPaneU ? c.ownPane : c.ownFrame;
            EXPECT_EQ(User().Find(id).IsWindowEnabled(), own != 0) << id;
        }
        EXPECT_EQ(Text(kTotal), FormatFloatComma(shown.GetTotalUValue(), 2));
        EXPECT_FALSE(Page().IsModified());
        // Starting at 1 and ending at 0 makes each selection a real change of tab even when the
        // page opens on tab 0.
        for (int tab : {1, 2, 3, 4, 0}) {
            User().SelectTab(kTabs, tab);
        }
        Show(*project);
        // Where an item is in force, the page showed a number other than the stored one. Equality
        // here proves that the shown number was not written over it.
        EXPECT_TRUE(shown.GetInputs() == inputs);
        EXPECT_FALSE(document.IsModified());
    }
}

// The greyed fields are taken back once the user changed them: an own value switched on starts
// from the item's value, and an own value switched off takes the item's again.
TEST_F(WindowPageTest, AnOwnValueSwitchedOnOrOffTakesTheValueItShows) {
    for (const auto& [list, name] : {std::pair{11, "Enkel rute"}, {12, "Trekarm"}}) {
        window.SetDatabaseItem(Item(list, name));
    }
    CWindowInputs inputs = window.GetInputs();
    // The frame starts as own and the pane does not, so the same click switches the pane's own
    // value on and the frame's off.
    inputs.glazing.ownFrame = 1;
    inputs.glazing.uValuePane = 0.8f;
    inputs.glazing.uValueFrame = 2.0f;
    window.SetInputs(inputs);
    Show(window);
    User().SelectTab(kTabs, 1);
    User().Click(kOwnPane);
    // The stored 0.8 was never shown, so it must not turn up now: the user goes on from the 1,10
    // that was in the greyed field.
    EXPECT_EQ(Text(kPaneU), "1,10") << "the own value starts from the one in force";
    User().Click(kOwnFrame);
    EXPECT_EQ(Text(kFrameU), "1,40");
    Show(*project);
    const CWindowGlazing& taken = window.GetInputs().glazing;
    EXPECT_EQ(taken.ownWindowType, 1);
    // A changed page writes what its fields show, so 0.8 and 2.0 are both replaced by the items'
    // values, the frame's even though it is no longer own.
    EXPECT_FLOAT_EQ(taken.uValuePane, kSinglePaneU);
    EXPECT_EQ(taken.ownFrame, 0);
    EXPECT_FLOAT_EQ(taken.uValueFrame, kWoodFrameU);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(WindowPageTest, TheTotalUValueFollowsPaneFrameAndEdgeUnlessItIsOwn) {
    Show(window);
    User().SelectTab(kTabs, 1);
    TypeExample();
    // Weighted by the frame share, pane and frame alone come to 0,8 × 1,1 + 0,2 × 1,4 = 1,16; the
    // 1,30 shows that the edge is counted too.
    EXPECT_EQ(Text(kTotal), "1,30");
    User().SelectTab(kTabs, 1);
    User().Click(kOwnTotal);
    User().Type(kTotal, "0,9");
    // Switching the own total off drops the 0,9 and brings the computed total back, which is why
    // it is typed again after the next click.
    User().Click(kOwnTotal);
    EXPECT_EQ(Text(kTotal), "1,30");
    User().Click(kOwnTotal);
    User().Type(kTotal, "0,9");
    EXPECT_FALSE(User().Find(kPaneU).IsWindowEnabled());
    User().SelectTab(kTabs, 0);
    User().Type(kWidth, "2,4");
    // Typing a width recomputes a total that is not own. Here the text stays exactly as typed,
    // "0,9" and not "0,90", so the field was not even rewritten.
    EXPECT_EQ(Text(kTotal), "0,9");
    Show(*project);
    EXPECT_FLOAT_EQ(window.GetInputs().glazing.uValue, 0.9f);
    EXPECT_EQ(window.GetInputs().glazing.totalUValueGiven, 1);
}

TEST_F(WindowPageTest, PicksFillTheirValuesAndReachTheWindowAtOnce) {
    Show(window);
    User().SelectTab(kTabs, 1);
    User().Choose(kPanes, "Enkel rute");
    User().Choose(kFrames, "Trekarm");
    EXPECT_EQ(Text(kPaneU), "1,10");
    EXPECT_EQ(Text(kFrameU), "1,40");
    EXPECT_EQ(Text(kEdge), "0,05");
    // Read while the page is still open: a pick goes to the window at once, whereas a typed number
    // waits until the page is left.
    EXPECT_EQ(window.GetFrameName(), "Trekarm");
    User().SelectTab(kTabs, 2);
    User().Choose(kConstShadings, "Fast skjerm");
    EXPECT_EQ(Text(kConstFactor), "0,30");
    User().Click(kOwnConst);
    User().Type(kConstFactor, "0,45");
    // Switching the own factor off discards the typed 0,45 and takes the picked item's 0,30 again.
    User().Click(kOwnConst);
    EXPECT_EQ(Text(kConstFactor), "0,30");
    User().Click(kVariable);
    User().Choose(kVarShadings, "Persienne");
    EXPECT_EQ(Text(kActive), "0,20");
    EXPECT_EQ(Text(kInactive), "0,70");
    EXPECT_EQ(window.GetVarShadingName(), "Persienne");
    Show(*project);
    // The switch and the pane's U-value are looked up only after leaving.
    EXPECT_EQ(window.GetInputs().shading.variable, 1);
    EXPECT_FLOAT_EQ(window.GetInputs().glazing.uValuePane, kSinglePaneU);
}

TEST_F(WindowPageTest, TheNumberIsAnIntegerFromOneToTenThousand) {
    struct Case {
        const char* text;
        std::string message;
    };
    // Out-of-range integers and a number with decimals get different messages. The accepted row
    // comes last, because the check after the loop expects its 12.
    const Case cases[] = {
        {"0", "Inndatafeil: Legg inn et heltall mellom 1 og 10000."},
        {"10001", "Inndatafeil: Legg inn et heltall mellom 1 og 10000."},
        {"2,5", "Feil ved inntasting. Verdien '2,5' for \"Antall (like) vinduer\" er ikke et helt tall"},
        {"12", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Show(window);
        User().Type(kNumber, c.text);
        EXPECT_EQ(view.ShowItem(project, true), c.message.empty());
        EXPECT_EQ(TakeMessage(), c.message);
        // A refused page is still showing. Passing false gets it out of the way, so that the next
        // row starts with a fresh Show.
        view.ShowItem(project, false);
    }
    EXPECT_EQ(window.GetInputs().size.number, 12);
}

TEST_F(WindowPageTest, OverhangAndFinsBelongToWindowsInAWallOnly) {
    CRoof& roof = AddRoof("Tak");
    CWindow& skylight = AddWindow(roof, "Takvindu");
    // The two arrays are paired by index: the first entries belong to the overhang, the others to
    // the fins. One of each pair is visible on tab 3, depending on whether that projection is on.
    const int withProjection[] = {2068, 2069, 2070};
    const int without[] = {2071, 2072, 2073};
    Show(skylight);
    User().SelectTab(kTabs, 3);
    for (int id : {1456, 1457, 1459}) {
        EXPECT_FALSE(User().Find(id).IsWindowEnabled()) << id;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Shown(withProjection[i]));
        EXPECT_TRUE(Shown(without[i]));
    }
    Show(window);
    // No tab is selected first: the page is still on tab 3 from the skylight. The click swaps only
    // the overhang's pair, so 2072 of the next pair stays visible.
    User().Click(kOverhang);
    EXPECT_TRUE(Shown(2068));
    EXPECT_FALSE(Shown(2071));
    EXPECT_TRUE(Shown(2072));
    User().SelectTab(kTabs, 0);
    // On another tab both pairs have to be hidden, whichever member of each was showing.
    EXPECT_FALSE(Shown(2068));
    EXPECT_FALSE(Shown(2072));
}

// The overhang's depth is checked although the overhang is off and its edit greyed: typed before
// the overhang was switched off, or held by the window once anything else is typed. Only looked
// at, with its tabs switched, the page leaves the window's depth be.
TEST_F(WindowPageTest, EveryValueIsCheckedOnLeavingEnabledOrNot) {
    const std::string refusal =
        "Feil ved inntasting, Verdien \"Dybde veggliv - overheng\" må ligge i området 0,100 - 100,000";
    Show(window);
    User().SelectTab(kTabs, 3);
    // The overhang is switched on only to make its depth usable, and off again once 0,05 is in the
    // field, so the refusal concerns a greyed value below the bound of 0,1.
    User().Click(kOverhang);
    User().Type(1231, "0,05");
    User().Click(kOverhang);
    EXPECT_FALSE(view.ShowItem(project, true));
    EXPECT_EQ(TakeMessage(), refusal);
    view.ShowItem(project, false);

    CWindowInputs inputs = window.GetInputs();
    // Now the window itself holds the invalid depth. Showing it and changing tabs must neither
    // refuse nor correct it.
    inputs.projections.depthOverhang = 0.05f;
    window.SetInputs(inputs);
    Show(window);
    User().SelectTab(kTabs, 0);
    EXPECT_TRUE(view.ShowItem(project, true));
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(window.GetInputs().projections.depthOverhang, 0.05f);
    Show(window);
    // Changing the name alone marks the page as modified, which is enough to bring the untouched
    // depth into the check.
    User().Type(PageControl::kName, "Vindu mot sør");
    EXPECT_FALSE(view.ShowItem(project, true));
    EXPECT_EQ(TakeMessage(), refusal);
}

TEST_F(WindowPageTest, AMeasureCopyShowsAFrameWhereItDiffersOnThatTabOnly) {
    struct Case {
        const char* change;
        std::function<void(CWindowInputs&)> apply;
        int frame;
        int tab;
    };
    // A tab of -1 stands for a frame seen on every tab: the number is not bound to one of them.
    const Case cases[] = {
        {"number", [](CWindowInputs& i) { i.size.number = 2; }, 2548, -1},
        {"height", [](CWindowInputs& i) { i.size.height += 0.1f; }, 2533, 0},
        {"frame width given", [](CWindowInputs& i) { i.size.frameWidthGiven = 1; }, 2535, 0},
        {"total U given", [](CWindowInputs& i) { i.glazing.totalUValueGiven = 1; }, 2539, 1},
        {"variable shading", [](CWindowInputs& i) { i.shading.variable = 1; }, 2544, 2},
        {"right fin", [](CWindowInputs& i) { i.projections.firstFin = 1; }, 2542, 3},
    };
    // All frame ids that are looked at, not just those the rows name, so that a frame appearing
    // beside the expected one fails the row.
    const int frames[] = {2548, 2533, 2534, 2536, 2535, 2537, 2538, 2539, 2543, 2544, 2545, 2540, 2542, 2541};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        CWindow& model = AddWindow(wall, "Modell");
        CWindow& copy = AddWindow(wall, "Kopi");
        CWindowInputs inputs = model.GetInputs();
        c.apply(inputs);
        copy.SetInputs(inputs);
        // Linked only after the copy has its changed inputs. Without the link there is no model to
        // differ from, so the row stops here if it fails.
        ASSERT_EQ(copy.LinkToModel(&model), 1);
        Show(copy);
        ExpectOnlyFrame(frames, c.frame, c.tab, 5);
        view.ShowItem(project, false);
    }
}

TEST_F(WindowPageTest, AGlobalChangeReplacesWhatItsKindAndVariantName) {
    struct Case {
        const char* change;
        int kind;
        int variant;
        float oldValue;
        float newValue;
        float oldValue2;
        float newValue2;
        int id;
        const char* shown;
    };
    // The page holds pane 1,20, constant factor 0,50, drawn 0,38 and withdrawn 0,51, and its own total 1,40.
    const Case cases[] = {
        {"total U", 2, 0, 1.4f, 1.1f, 0, 0, kTotal, "1,10"},
        {"pane U", 2, 1, 1.2f, 0.9f, 0, 0, kPaneU, "0,90"},
        {"another pane U", 2, 1, 1.3f, 0.9f, 0, 0, kPaneU, "1,20"},
        {"constant factor", 3, 0, 0.5f, 0.4f, 0, 0, kConstFactor, "0,40"},
        {"variable factors", 3, 1, 0.51f, 0.61f, 0.38f, 0.28f, kActive, "0,28"},
        {"an unknown kind", 4, 0, 1.4f, 1.1f, 0, 0, kTotal, "1,40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        CWindow& shown = AddWindow(wall, c.change);
        CWindowInputs inputs = shown.GetInputs();
        // All values are made the window's own, so that the fields show the numbers set below
        // instead of those of an item or a computed total.
        inputs.glazing.totalUValueGiven = 1;
        inputs.glazing.ownWindowType = 1;
        inputs.glazing.uValuePane = 1.2f;
        inputs.glazing.uValue = 1.4f;
        inputs.shading.ownConstShading = 1;
        inputs.shading.ownVarShading = 1;
        inputs.shading.constFactor = 0.5f;
        inputs.shading.activeFactor = 0.38f;
        inputs.shading.inactiveFactor = 0.51f;
        shown.SetInputs(inputs);
        Show(shown);
        // Null items make this a change by value; the next test passes two items instead.
        view.ReplaceValueOnPage(c.kind, c.variant, nullptr, nullptr, c.oldValue, c.newValue, c.oldValue2,
                                c.newValue2);
        EXPECT_EQ(Text(c.id), c.shown);
        view.ShowItem(project, false);
    }
}

TEST_F(WindowPageTest, AGlobalChangeOfThePanesItemShowsTheNewItemsUValue) {
    Show(window);
    User().SelectTab(kTabs, 1);
    User().Choose(kPanes, "Standard rute");
    // The change goes by item here, so the numbers are left at 0. The 1,10 expected below is the
    // new item's U-value, which shows that the zeros are not used.
    view.ReplaceValueOnPage(2, 1, Item(11, "Standard rute"), Item(11, "Enkel rute"), 0, 0, 0, 0);
    EXPECT_EQ(Page().pane, Item(11, "Enkel rute"));
    EXPECT_EQ(Text(kPaneU), "1,10");
}

// Every number field is checked against its bounds when the page is left, greyed and hidden
// ones too.
TEST_F(WindowPageTest, EveryNumberIsCheckedAgainstItsBoundsWhenThePageIsLeft) {
    // Each row holds the control, its name in the refusal, and the lower and upper bound. Depths
    // start at 0,1 while distances may be 0, which is why a depth of 0 counts as invalid in the
    // tests above.
    const CBoundedField fields[] = {
        {1068, "Høyde vindu", 0.01f, 1000},
        {1069, "Bredde vindu", 0.01f, 1000},
        {2114, "Arealandel karm og ramme", 0, 1},
        {1070, "Bredde/høyde karme + ramme", 0.01f, 10},
        {1073, "Uverdi karm/ramme", 0.01f, 10},
        {1074, "Kuldebroverdi randsone", 0.01f, 10},
        {1071, "Uverdi vindusrute", 0.01f, 20},
        {1072, "Total Uverdi vindu", 0.1f, 20},
        {1239, "Total solfaktor aktivert stilling", 0.01f, 1},
        {2031, "Total solfaktor ikke aktivert stilling", 0.01f, 1},
        {2027, "Total solfaktor fast solskjerming", 0.01f, 1},
        {1314, "Utvendig solflux for aktivering av solskjerming", 1, 1000},
        {1231, "Dybde veggliv - overheng", 0.1f, 100},
        {1233, "Avstand topp vindu - overheng", 0, 100},
        {1234, "Dybde veggliv - utspring høyre", 0.1f, 100},
        {1237, "Dybde veggliv - utspring venstre", 0.1f, 100},
        {1235, "Avstand vindu - utspring høyre", 0, 100},
        {1241, "Avstand vindu - utspring venstre", 0, 100},
    };
    // A total of the user's own: a computed one would leave its own bounds with the sizes'.
    CWindowInputs inputs = window.GetInputs();
    inputs.glazing.totalUValueGiven = 1;
    inputs.glazing.uValue = 1.2f;
    window.SetInputs(inputs);
    // The inputs must be set before this call, which works on the window's page and needs every
    // other field valid while it tries one field's bounds.
    ExpectBoundsChecked(window, fields);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
