// The wall page: the round trip, picks, refusals, the slider and horizon, difference frames,
// global change and the refill after a database edit.
#include "ElementPageFixture.h"

#include "pages/WallPage.h"
#include "ui/Button.h"
#include "ui/SliderCtrl.h"
#include "ui/TabCtrl.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

constexpr int kArea = 1064;
constexpr int kTabs = 1549;
constexpr int kConstructions = 1038;
constexpr int kOwnConstruction = 1194;
constexpr int kUValue = 1041;
constexpr int kSolar = 1195;
constexpr int kAbsorption = 1042;
constexpr int kLayers = 1052;
constexpr int kOwnLayer = 1193;
constexpr int kCapacity = 1053;
constexpr int kHorizon = 1315;
constexpr int kDirection = 1066;
constexpr int kSlider = 1072;
constexpr float kNewArea = 15; // of a new wall [m²]

// A construction and layer of the user's own with these values.
void SetOwn(CWall& wall, float uValue, float heatCapacity) {
    CConstructionData data;
    // The present data is read first, so the chosen construction and layer stay as they were and
    // only the four fields below change.
    wall.GetConstructionData(data);
    data.ownConstruction = 1;
    data.uValue = uValue;
    data.ownLayer = 1;
    data.heatCapacity = heatCapacity;
    wall.SetConstructionData(data);
}

// Every test starts with one new wall, which has an area of 15, faces 90 degrees and is not
// exposed to the sun. Edits sit in the page until it is left, so tests compare Page() with the
// wall to tell the two apart.
class WallPageTest : public ElementPageTest {
protected:
    WallPageTest() : wall(AddWall("Sørvegg")) {}

    CWallPage& Page() { return static_cast<CWallPage&>(view.GetPage(ElementType::Wall)); }
    // The result is a copy, so data taken before an edit can be compared with the wall afterwards.
    CConstructionData Data(const CWall& element) {
        CConstructionData data;
        element.GetConstructionData(data);
        return data;
    }
    // Clicks the middle of horizon cell k.
    void ClickCell(int k) {
        // The cell number is the same index that the wall's horizon grid uses, so a click on cell
        // 25 must turn up as obstruction 25 in the wall.
        const CRect cell = CHorizonCtrl::CellHitRect(k);
        User().ClickAt(kHorizon, CPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    }

    CWall& wall;
};

// Another wall with values at the page's decimals, all the user's own.
void SetOtherValues(CWall& wall) {
    // Area and heat capacity show one decimal, the U-value and absorption two. With more digits
    // than that, a value could come back rounded from its text and fail the exact comparisons.
    wall.SetArea(12.3f);
    wall.SetDirection(135);
    CConstructionData data;
    wall.GetConstructionData(data);
    data.ownConstruction = 1;
    data.uValue = 0.21f;
    data.ownLayer = 1;
    data.heatCapacity = 33.3f;
    wall.SetConstructionData(data);
    wall.SetSolarExposure(1, 0.65f);
    wall.GetHorizon().SetCell(7, 1);
    wall.GetHorizon().SetCell(150, 1);
}

TEST_F(WallPageTest, ShowingSwitchingATabAndLeavingKeepsEveryValue) {
    // The first pass uses a new wall that picks its values from the database, the second a wall
    // with its own values.
    for (const bool other : {false, true}) {
        SCOPED_TRACE(other);
        CWall& shown = AddWall(other ? "Annen" : "Ny");
        if (other) {
            SetOtherValues(shown);
        }
        const CConstructionData before = Data(shown);
        const CHorizonGrid horizon = shown.GetHorizon();
        const float area = shown.GetArea();
        Show(shown);
        // The switch marks the page as modified, so that leaving it really writes the controls
        // back. The remainder wraps round the three tabs, from 2 to 0, and always gives a tab
        // other than the current one.
        User().SelectTab(kTabs, (Page().GetCurrentTab() + 1) % 3);
        EXPECT_TRUE(Page().IsModified());
        Show(*project);
        const CConstructionData after = Data(shown);
        EXPECT_EQ(shown.GetArea(), area);
        EXPECT_EQ(after.uValue, before.uValue);
        EXPECT_EQ(after.heatCapacity, before.heatCapacity);
        EXPECT_EQ(after.ownConstruction, before.ownConstruction);
        EXPECT_EQ(after.ownLayer, before.ownLayer);
        EXPECT_EQ(after.construction, before.construction);
        EXPECT_EQ(shown.GetHorizon(), horizon);
        EXPECT_EQ(shown.GetDirection(), other ? 135.0f : 90.0f);
        EXPECT_EQ(shown.IsSolarExposed(), other ? 1 : 0);
    }
}

TEST_F(WallPageTest, FillsTheControlsAtTheirDecimalsAndKeepsTheTabFromWallToWall) {
    SetOtherValues(wall);
    Show(wall);
    EXPECT_EQ(Text(kArea), "12,3");
    EXPECT_EQ(Text(kDirection), "135");
    EXPECT_EQ(Text(kUValue), "0,21");
    EXPECT_EQ(Text(kCapacity), "33,3");
    EXPECT_EQ(Text(kAbsorption), "0,65");
    EXPECT_EQ(User().Find<CSliderCtrl>(kSlider).GetPos(), 135);
    EXPECT_EQ(Page().GetHorizonCtrl().GetCell(7), 1);
    EXPECT_EQ(Page().GetHorizonCtrl().GetCell(8), 0);
    // With the user's own U-value the construction list is greyed and the value field is open for
    // typing.
    EXPECT_FALSE(User().Find(kConstructions).IsWindowEnabled());
    EXPECT_TRUE(User().Find(kUValue).IsWindowEnabled());
    EXPECT_TRUE(User().Find(kAbsorption).IsWindowEnabled());
    EXPECT_TRUE(Shown(kUValue));
    EXPECT_FALSE(Shown(kDirection));
    User().SelectTab(kTabs, 1);
    EXPECT_TRUE(Shown(kDirection));
    EXPECT_FALSE(Shown(kUValue));
    // The same page is filled for another wall. The tabs must not be added a second time, hence
    // the count of 3, and the selected tab has to stay.
    Show(AddWall("Neste"));
    EXPECT_EQ(User().Find<CTabCtrl>(kTabs).GetItemCount(), 3);
    EXPECT_EQ(User().Find<CTabCtrl>(kTabs).GetCurSel(), 1);
    EXPECT_TRUE(Shown(kDirection));
    EXPECT_EQ(User().Find<CTabCtrl>(kTabs).GetItemText(1), "Himmelretning/horisont");
}

TEST_F(WallPageTest, TypedValuesReachTheWallWhenThePageIsLeft) {
    Show(wall);
    User().Type(kArea, "22,5");
    // A new wall is not solar exposed, so the box is ticked before the absorption is typed.
    User().Click(kSolar);
    User().Type(kAbsorption, "0,7");
    User().SelectTab(kTabs, 1);
    User().Type(kDirection, "200");
    ClickCell(25);
    // A typed direction moves the slider at once, but the wall keeps its area of 15 until the page
    // is left.
    EXPECT_EQ(User().Find<CSliderCtrl>(kSlider).GetPos(), 200);
    EXPECT_EQ(wall.GetArea(), kNewArea);
    Show(*project);
    EXPECT_EQ(wall.GetArea(), 22.5f);
    EXPECT_EQ(wall.IsSolarExposed(), 1);
    EXPECT_FLOAT_EQ(wall.GetAbsorption(), 0.7f);
    EXPECT_EQ(wall.GetDirection(), 200.0f);
    EXPECT_TRUE(wall.GetHorizon().IsObstructed(25));
    EXPECT_EQ(wall.GetHorizon().CountObstructed(), 1);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(WallPageTest, APickReachesTheWallAtOnceButNotWhileTheValueIsTheUsersOwn) {
    CDatabaseItem* heavy = Item(4, "Tung vegg");
    Show(wall);
    User().Choose(kConstructions, "Tung vegg");
    EXPECT_EQ(Text(kUValue), "0,30");
    // A pick differs from typed text: the wall takes the item immediately and the item counts the
    // wall as its user. The page does not have to be left first.
    EXPECT_EQ(Data(wall).construction, heavy);
    EXPECT_EQ(heavy->GetUserCount(), 1);
    EXPECT_TRUE(document.IsModified());
    User().Click(kOwnConstruction);
    User().Type(kUValue, "0,4");
    EXPECT_FALSE(User().Find(kConstructions).IsWindowEnabled());
    // Switched off, the item's value comes back over the typed one.
    User().Click(kOwnConstruction);
    EXPECT_EQ(Text(kUValue), "0,30");
    User().Choose(kLayers, "Betong");
    EXPECT_EQ(Text(kCapacity), "60,0");
    Show(*project);
    // The box was ticked and cleared again, so the wall ends with the picked construction and its
    // U-value, and nothing remains of the typed 0,4.
    EXPECT_EQ(Data(wall).ownConstruction, 0);
    EXPECT_FLOAT_EQ(wall.GetUValue(), kHeavyWallU);
    EXPECT_EQ(wall.GetHeatCapacity(), kConcreteCapacity);
}

TEST_F(WallPageTest, AValueOutsideItsRangeIsRefusedByNameWhenThePageIsLeft) {
    struct Case {
        int id;
        int tab;
        int own; // the check box that enables the field, or 0
        const char* text;
        std::string message; // empty: accepted
    };
    // A field outside its range, or a text that is no number, must give the message; an empty
    // message means the value is accepted. The 50000 is such a case, since leaving allows areas up
    // to 100000.
    const Case cases[] = {
        {kArea, 0, 0, "150000",
         "Feil ved inntasting, Verdien \"Areal\" må ligge i området 0,000 - 100000,000"},
        {kArea, 0, 0, "50000", ""},
        {kUValue, 0, kOwnConstruction, "0,005",
         "Feil ved inntasting, Verdien \"U-verdi\" må ligge i området 0,010 - 20,000"},
        // The range message shows every point as a comma, the value name's too; the message for a
        // text that is no number quotes the text and names the field by its label.
        {kCapacity, 0, kOwnLayer, "abc",
         "Feil ved inntasting. Verdien 'abc' for \"Effektiv varmekapasitet\" er ikke ett tall"},
        {kCapacity, 0, kOwnLayer, "250",
         "Feil ved inntasting, Verdien \"Varmekapasitet innv, sjikt\" må ligge i området 0,100 - 200,000"},
        {kDirection, 1, 0, "361",
         "Feil ved inntasting, Verdien \"Himmelretning\" må ligge i området 0,000 - 360,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case gets a new wall, so neither a stored value nor a ticked box carries over from
        // the case before.
        CWall& shown = AddWall(c.text);
        Show(shown);
        // The page keeps its tab from wall to wall, so the direction case, which needs tab 1, and
        // the others, which need tab 0, may find the wrong one open.
        if (Page().GetCurrentTab() != c.tab) {
            User().SelectTab(kTabs, c.tab);
        }
        if (c.own != 0) {
            User().Click(c.own);
        }
        User().Type(c.id, c.text);
        const bool accepted = c.message.empty();
        // The second argument asks for the checks. The call returns false when a value is refused,
        // and the page then stays on the wall.
        EXPECT_EQ(view.ShowItem(project, true), accepted);
        EXPECT_EQ(TakeMessage(), c.message);
        if (!accepted) {
            EXPECT_TRUE(HasFocus(c.id));
            EXPECT_EQ(view.GetShownElement(), &shown);
            // A refusal must leave the wall as it was: the area is still 15 and the own flags are
            // 0, even when a box was ticked in the page.
            EXPECT_EQ(shown.GetArea(), kNewArea);
            EXPECT_EQ(Data(shown).ownLayer, 0);
            EXPECT_EQ(Data(shown).ownConstruction, 0);
            // With false the page is left in spite of the bad value; otherwise the refused text
            // would block the next case.
            view.ShowItem(project, false);
        }
    }
    EXPECT_EQ(std::string(), TakeMessage());
}

// While typing, 50000 is outside the typing range and reads as 100; leaving takes 50000.
TEST_F(WallPageTest, AnAreaBeyondTheTypingRangeIsLiveTheFallbackButTakenOnLeaving) {
    Show(wall);
    User().Type(kArea, "50000");
    EXPECT_EQ(Page().area, 100.0f);
    Show(*project);
    EXPECT_EQ(wall.GetArea(), 50000.0f);
}

TEST_F(WallPageTest, TheSliderWritesTheDirectionAsAnInteger) {
    Show(wall);
    User().SelectTab(kTabs, 1);
    // This is the reverse of typing a direction, where the slider follows the field. The position
    // is written as a whole number without decimals, and it reaches the wall on leaving.
    User().Slide(kSlider, 90);
    EXPECT_EQ(Text(kDirection), "90");
    User().Slide(kSlider, 271);
    EXPECT_EQ(Text(kDirection), "271");
    Show(*project);
    EXPECT_EQ(wall.GetDirection(), 271.0f);
}

TEST_F(WallPageTest, AMeasureCopyShowsAFrameWhereItDiffersOnThatTabOnly) {
    struct Case {
        const char* change;
        std::function<void(CWall&)> apply;
        int frame; // 0: none
        int tab;
    };
    // The area of 15.04 shows as 15,0, the same as the model's, so it gives no frame. The solar
    // flag and the absorption share frame 2532, and either difference is enough to show it.
    const Case cases[] = {
        {"none", [](CWall&) {}, 0, 0},
        {"area", [](CWall& w) { w.SetArea(11); }, 2529, -1},
        {"area below the decimal", [](CWall& w) { w.SetArea(kNewArea + 0.04f); }, 0, 0},
        {"U-value", [](CWall& w) { SetOwn(w, 0.26f, 18); }, 2530, 0},
        {"heat capacity", [](CWall& w) { SetOwn(w, 0.25f, 19); }, 2531, 0},
        {"only the model solar exposed", [](CWall& w) { w.SetSolarExposure(0, 0.8f); }, 2532, 0},
        {"absorption", [](CWall& w) { w.SetSolarExposure(1, 0.7f); }, 2532, 0},
        {"direction", [](CWall& w) { w.SetDirection(91); }, 2533, 1},
        {"horizon", [](CWall& w) { w.GetHorizon().SetCell(3, 1); }, 2534, 1},
    };
    const int frames[] = {2529, 2530, 2531, 2532, 2533, 2534};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Model and copy get the same values before the change, so the case's own change is their
        // only difference.
        CWall& model = AddWall("Modell");
        model.SetSolarExposure(1, 0.8f);
        SetOwn(model, 0.25f, 18);
        CWall& copy = AddWall("Kopi");
        copy.SetSolarExposure(1, 0.8f);
        SetOwn(copy, 0.25f, 18);
        // The change comes before the link and before Show, so the page meets a finished copy when
        // it is filled.
        c.apply(copy);
        ASSERT_EQ(copy.LinkToModel(&model), 1);
        Show(copy);
        ExpectOnlyFrame(frames, c.frame, c.tab, 3);
        // The tab is kept for the next wall, so it is set back to the first one before the next
        // case begins.
        User().SelectTab(kTabs, 0);
        view.ShowItem(project, false);
    }
}

TEST_F(WallPageTest, AWallThatIsNoCopyShowsNoFrameWhateverItsValues) {
    CWall& other = AddWall("Annen");
    SetOtherValues(other);
    Show(wall);
    // The edit makes the area differ from that of the other wall, but without a link to a model
    // there is nothing to compare with and the frames stay hidden.
    User().Type(kArea, "99");
    for (int frame : {2529, 2530, 2531, 2532, 2533, 2534}) {
        EXPECT_FALSE(Shown(frame)) << frame;
    }
}

TEST_F(WallPageTest, AGlobalChangeReplacesTheShownConstructionOrTheTypedUValue) {
    CDatabaseItem* standard = Item(4, "Standard vegg");
    CDatabaseItem* heavy = Item(4, "Tung vegg");
    Show(wall);
    // The second argument selects what is replaced. With 1 the construction is not touched and the
    // U-value stays at 0,25; with 0 the standard wall is swapped for the heavy one.
    view.ReplaceValueOnPage(1, 1, standard, heavy, 0, 0, 0, 0);
    EXPECT_EQ(Text(kUValue), "0,25");
    view.ReplaceValueOnPage(1, 0, standard, heavy, 0, 0, 0, 0);
    EXPECT_EQ(User().Find<CComboBox>(kConstructions).GetLBText(User().Find<CComboBox>(kConstructions).GetCurSel()),
              "Tung vegg");
    EXPECT_EQ(Text(kUValue), "0,30");
    EXPECT_TRUE(Page().IsModified());
    User().Click(kOwnConstruction);
    User().Type(kUValue, "0,18");
    // When the U-value is the user's own, the same change works on numbers instead of items: a
    // typed 0,18 matches the old value and becomes 0,20.
    view.ReplaceValueOnPage(1, 0, nullptr, nullptr, 0.18f, 0.2f, 0, 0);
    EXPECT_EQ(Text(kUValue), "0,20");
    Show(*project);
    EXPECT_FLOAT_EQ(wall.GetUValue(), 0.2f);
}

// The edit installs new item objects; a page whose construction is the user's own still takes
// the new object, so that switching the flag off reads an item that exists.
TEST_F(WallPageTest, AfterADatabaseEditThePageHoldsTheNewItemsEvenWhileTheValueIsOwn) {
    Show(wall);
    User().Click(kOwnConstruction);
    User().Type(kUValue, "0,4");
    EditDatabase([](DatabaseItemLists& lists) {
        // The first construction is the one the wall uses. It gets a new name to be found by and a
        // new U-value, so the page can be seen to read the edited item.
        lists[4][0]->SetName("Ny vegg");
        static_cast<CConstruction&>(*lists[4][0]).SetUValue(0.22f);
    });
    view.NotifyDatabaseChanged();
    ASSERT_NE(Page().construction, nullptr);
    EXPECT_EQ(Page().construction, Item(4, "Ny vegg"));
    EXPECT_EQ(Page().layer, Item(1, "Lett sjikt"));
    // The page has taken the new item, but the user's 0,4 stays in the field. The item's 0,22
    // appears once the own flag is cleared.
    EXPECT_EQ(Text(kUValue), "0,4");
    User().Click(kOwnConstruction);
    EXPECT_EQ(Text(kUValue), "0,22");
}

// A page not shown may be bound to a wall destroyed since: it forgets its items and touches nothing.
TEST_F(WallPageTest, APageNotShownForgetsItsItemsOnADatabaseEdit) {
    Show(wall);
    Show(*project);
    // Leaving the page does not clear its items. They are still set here, so the null pointers at
    // the end are the work of the database notice.
    ASSERT_NE(Page().construction, nullptr);
    wall.Delete();
    // The wall is gone after this call, so the fixture's reference to it must not be used in the
    // rest of the test.
    document.DiscardDeleted();
    view.NotifyDatabaseChanged();
    EXPECT_EQ(Page().construction, nullptr);
    EXPECT_EQ(Page().layer, nullptr);
}

// Every number field is checked against its bounds when the page is left, greyed and hidden
// ones too.
TEST_F(WallPageTest, EveryNumberIsCheckedAgainstItsBoundsWhenThePageIsLeft) {
    // Each entry has the control's id, the value's name and the lowest and highest number
    // accepted. The names are written with their points, as in "innv. sjikt", although the message
    // shows a comma there.
    const CBoundedField fields[] = {
        {1064, "Areal", 0, 100000},
        {1066, "Himmelretning", 0, 360},
        {1053, "Varmekapasitet innv. sjikt", 0.1f, 200},
        {1041, "U-verdi", 0.01f, 20},
        {1042, "Utvendig absorpsjonskoeff.", 0, 1},
    };
    ExpectBoundsChecked(wall, fields);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
