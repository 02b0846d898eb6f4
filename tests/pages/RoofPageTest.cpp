// The roof page: the round trip, the two sliders, its own ranges, both horizons and the frames
// of its four tabs.
#include "ElementPageFixture.h"

#include "pages/RoofPage.h"
#include "ui/SliderCtrl.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Tests the roof page from its controls to the roof and back. Number edits and sliders move each
// other, a picked construction sets the U-value, and clicks mark cells in the horizon grids.
// Showing the project checks the bounds and stores the page in the roof. For a roof linked to a
// model, the page also frames the values that differ, on the tab where they belong.
constexpr int kTabs = 1549;
constexpr int kUValue = 1041;
constexpr int kOwnConstruction = 1194;
constexpr int kConstructions = 1038;
constexpr int kTilt = 1066;
constexpr int kTiltSlider = 1603;
constexpr int kDirection = 1065;
constexpr int kDirectionSlider = 1072;
constexpr int kSouth = 1316;
const int kFrames[] = {2529, 2530, 2544, 2543, 2532, 2531, 2545};

class RoofPageTest : public ElementPageTest {
protected:
    RoofPageTest() : roof(AddRoof("Tak")) {}
    CRoofPage& Page() { return static_cast<CRoofPage&>(view.GetPage(ElementType::Roof)); }
    // Clicks the middle of the cell's hit rectangle, so that rounding cannot land the click in a
    // neighbour.
    void ClickCell(int id, int k) {
        const CRect cell = CHorizonCtrl::CellHitRect(k);
        User().ClickAt(id, CPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    }

    CRoof& roof;
};

TEST_F(RoofPageTest, ShowingSwitchingATabAndLeavingKeepsEveryValue) {
    roof.SetDirection(135);
    roof.SetInclination(22.5f);
    roof.GetSky().GetSouthern().SetCell(3, 1);
    roof.GetSky().GetNorthern().SetCell(199, 1);
    // A copy taken before the page is shown, to compare with the roof's sky after the page has
    // written to it.
    const CSkyGrid sky = roof.GetSky();
    Show(roof);
    EXPECT_EQ(Text(kTilt), "22,5");
    EXPECT_EQ(Text(kDirection), "135");
    // The slider holds whole degrees, so 22,5 puts it at 22. The edit keeps the fraction, and the
    // roof still has 22.5 afterwards.
    EXPECT_EQ(User().Find<CSliderCtrl>(kTiltSlider).GetPos(), 22);
    EXPECT_EQ(User().Find<CSliderCtrl>(kTiltSlider).GetRangeMax(), 90);
    User().SelectTab(kTabs, 2);
    // Switching the tab marks this page as modified, so leaving it does write, and the values must
    // survive that.
    EXPECT_TRUE(Page().IsModified());
    Show(*project);
    EXPECT_EQ(roof.GetDirection(), 135.0f);
    EXPECT_EQ(roof.GetInclination(), 22.5f);
    EXPECT_TRUE(roof.GetSky().GetSouthern() == sky.GetSouthern());
    EXPECT_TRUE(roof.GetSky().GetNorthern() == sky.GetNorthern());
}

TEST_F(RoofPageTest, TheSlidersWriteDirectionAndTiltAsIntegers) {
    Show(roof);
    User().SelectTab(kTabs, 2);
    User().Slide(kTiltSlider, 30);
    User().Slide(kDirectionSlider, 200);
    EXPECT_EQ(Text(kTilt), "30");
    EXPECT_EQ(Text(kDirection), "200");
    User().Type(kTilt, "42,7");
    // Typing moves the slider to the whole part, 42. The next slide then overwrites the typed
    // 42,7, and the roof gets 30.
    EXPECT_EQ(User().Find<CSliderCtrl>(kTiltSlider).GetPos(), 42);
    User().Slide(kTiltSlider, 30);
    Show(*project);
    EXPECT_EQ(roof.GetInclination(), 30.0f);
    EXPECT_EQ(roof.GetDirection(), 200.0f);
}

// The U-value is checked from 0,001 on leaving, though it falls back to 0,18 while typed.
TEST_F(RoofPageTest, ItsRangesDifferFromTheWallsWhereItsTableSays) {
    Show(roof);
    User().Click(kOwnConstruction);
    User().Type(kUValue, "0,005");
    // The page's field falls back while the edit still reads 0,005. Leaving reads the edit again,
    // and 0.005 is above the bound of 0,001, so the roof gets it.
    EXPECT_FLOAT_EQ(Page().uValue, 0.18f);
    Show(*project);
    EXPECT_FLOAT_EQ(roof.GetUValue(), 0.005f);
    // A second roof starts the tilt check from values this test has not touched.
    Show(AddRoof("Neste"));
    User().SelectTab(kTabs, 2);
    User().Type(kTilt, "91");
    EXPECT_FALSE(view.ShowItem(project, true));
    EXPECT_EQ(TakeMessage(), "Feil ved inntasting, Verdien \"Takvinkel\" må ligge i området 0,000 - 90,000");
    EXPECT_TRUE(HasFocus(kTilt));
}

TEST_F(RoofPageTest, APickOfARoofConstructionReachesTheRoof) {
    Show(roof);
    User().Choose(kConstructions, "Kompakt tak");
    EXPECT_EQ(Text(kUValue), "0,13");
    Show(*project);
    EXPECT_FLOAT_EQ(roof.GetUValue(), kCompactRoofU);
    EXPECT_EQ(roof.GetConstructionName(), "Kompakt tak");
    // A global change of wall constructions leaves the roof's page alone.
    Show(roof);
    // The two calls differ only in the second argument. With 0 the roof's page ignores the change,
    // with 1 the selected construction is replaced.
    view.ReplaceValueOnPage(1, 0, Item(7, "Kompakt tak"), Item(7, "Standard tak"), 0, 0, 0, 0);
    EXPECT_EQ(Text(kUValue), "0,13");
    view.ReplaceValueOnPage(1, 1, Item(7, "Kompakt tak"), Item(7, "Standard tak"), 0, 0, 0, 0);
    EXPECT_EQ(User().Find<CComboBox>(kConstructions).GetLBText(User().Find<CComboBox>(kConstructions).GetCurSel()),
              "Standard tak");
}

TEST_F(RoofPageTest, AMeasureCopyShowsAFrameWhereItDiffersOnThatTabOnly) {
    struct Case {
        const char* change;
        std::function<void(CRoof&)> apply;
        int frame; // 0: none
        int tab;
    };
    const Case cases[] = {
        {"none", [](CRoof&) {}, 0, 0},
        {"tilt", [](CRoof& r) { r.SetInclination(30); }, 2545, 2},
        {"direction", [](CRoof& r) { r.SetDirection(170); }, 2531, 2},
        {"solar exposure", [](CRoof& r) { r.SetSolarExposure(1, 0.8f); }, 2544, 0},
        {"area", [](CRoof& r) { r.SetArea(r.GetArea() + 1); }, 2529, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new pair for each case, so that differences do not add up from one case to the next.
        CRoof& model = AddRoof("Modell");
        CRoof& copy = AddRoof("Kopi");
        // The copy is changed before it is linked and shown, so the page meets the difference when
        // it first fills its controls.
        c.apply(copy);
        ASSERT_EQ(copy.LinkToModel(&model), 1);
        Show(copy);
        ExpectOnlyFrame(kFrames, c.frame, c.tab, 4);
        view.ShowItem(project, false);
    }
}

TEST_F(RoofPageTest, ACellOfTheSouthGridOfACopyShowsTheHorizonFrameOnItsTab) {
    CRoof& copy = AddRoof("Kopi");
    ASSERT_EQ(copy.LinkToModel(&roof), 1);
    Show(copy);
    User().SelectTab(kTabs, 1);
    ClickCell(kSouth, 45);
    // The page holds the clicked cell at once. The roof has it only after the project is shown,
    // and its northern grid stays empty.
    EXPECT_EQ(Page().GetSouthCtrl().GetCell(45), 1);
    ExpectOnlyFrame(kFrames, 2532, 1, 4);
    Show(*project);
    EXPECT_TRUE(copy.GetSky().GetSouthern().IsObstructed(45));
    EXPECT_EQ(copy.GetSky().GetNorthern().CountObstructed(), 0);
}

// Every number field is checked against its bounds when the page is left, greyed and hidden
// ones too.
TEST_F(RoofPageTest, EveryNumberIsCheckedAgainstItsBoundsWhenThePageIsLeft) {
    // Each row gives the edit's id, the name used in the message, and the lowest and highest value
    // allowed.
    const CBoundedField fields[] = {
        {1064, "Areal", 0, 100000},
        {1041, "U-verdi", 0.001f, 20},
        {1042, "Utvendig absorpsjonskoeff.", 0, 1},
        {1053, "Varmekapasitet innv. sjikt", 0.1f, 200},
        {1066, "Takvinkel", 0, 90},
        {1065, "Himmelretning", 0, 360},
    };
    ExpectBoundsChecked(roof, fields);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
