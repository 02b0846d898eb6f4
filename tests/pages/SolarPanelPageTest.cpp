// The solar-panel page: the round trip, the ranges while typing and when leaving, the horizon, the
// snow dates and the frames of a measure copy.
#include "ElementPageFixture.h"

#include "pages/SolarPanelPage.h"
#include "services/SolarPanel.h"
#include "ui/DateTimeCtrl.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Tests how the solar-panel page carries a panel's values to its controls and back. Typed numbers
// go to the page's fields at once, under limits that can be wider than those applied on leaving.
// Showing the project makes the strict check and then stores the page in the panel. Check boxes
// decide which pickers and edits are enabled, and a panel linked to a model gets frames around
// values that differ.
constexpr int kTabs = 1549;
constexpr int kArea = 2563;
constexpr int kDirection = 2597;
constexpr int kSnowCover = 3350;
constexpr int kSnowStart = 3359;
constexpr int kSnowEnd = 3360;
constexpr int kExporting = 2598;
constexpr int kExportPrice = 1764;
// The order is that of the sectors and not of the numbers: index 2 is the edit that the message
// calls sektor 3, and index 7 is the last sector.
constexpr int kHorizonIds[] = {1067, 1068, 2621, 1070, 1069, 1071, 2622, 1072};

class SolarPanelPageTest : public ElementPageTest {
protected:
    // The flag is cleared after the panel is added, so a modified document later on comes from the
    // page.
    SolarPanelPageTest() : panel(AddPanel("Solceller")) { document.SetModifiedFlag(false); }
    CSolarPanel& AddPanel(const std::string& name) {
        CSolarPanel& added = CSolarPanel::Create(&document, *project, -1);
        added.SetName(name);
        tree.Rebuild(climate, project, &view);
        return added;
    }
    CSolarPanelPage& Page() { return static_cast<CSolarPanelPage&>(view.GetPage(ElementType::SolarPanel)); }
    bool Enabled(int id) { return User().Find(id).IsWindowEnabled(); }

    CSolarPanel& panel;
};

TEST_F(SolarPanelPageTest, ShowingSwitchingTabsAndLeavingKeepsEveryValue) {
    CSolarPanelValues values;
    values.area = 42.5f;
    values.efficiency = 0.21f;
    values.direction = 225.5f;
    values.inverterFactor = 0.96f;
    values.panelFactor = 0.87f;
    values.tilt = 30.5f;
    // Eight different angles, so that two swapped sectors would be noticed.
    values.horizon = {1, 2, 3, 4, 5, 6, 7, 8};
    values.snowStart = CTime::FromLocal(2012, 11, 15, 0, 0, 0);
    values.snowStop = CTime::FromLocal(2013, 3, 20, 0, 0, 0);
    values.exportPrice = 0.55f;
    panel.SetValues(values);
    Show(panel);
    // Visits every tab and ends on 0, the tab the page is expected to have when the panel is shown
    // again.
    for (int tab : {1, 2, 3, 0}) {
        User().SelectTab(kTabs, tab);
    }
    EXPECT_FALSE(Page().IsModified()) << "a tab switch marks nothing";
    EXPECT_EQ(Text(kArea), "42,5");
    EXPECT_EQ(Text(kHorizonIds[7]), "8");
    // The tab switches left the page unmodified, so this date is the one change that marks it. The
    // expected values get the same date before the comparison.
    User().SetPicker(kSnowEnd, CTime::FromLocal(2013, 4, 2, 0, 0, 0));
    values.snowStop = CTime::FromLocal(2013, 4, 2, 0, 0, 0);
    Show(*project);
    EXPECT_TRUE(panel.GetValues() == values);
    EXPECT_TRUE(document.IsModified());
    Show(panel);
    EXPECT_EQ(Page().GetCurrentTab(), 0);
}

// While typing the direction takes up to 3600; leaving checks it against 360.
TEST_F(SolarPanelPageTest, ADirectionOf400StaysWhileTypingAndIsRefusedOnLeaving) {
    Show(panel);
    User().Type(kDirection, "400");
    EXPECT_EQ(Page().direction, 400.0f);
    User().Type(kDirection, "4000");
    // 4000 is above the typing limit of 3600, so the field falls back to 180, whereas 400 was
    // kept.
    EXPECT_EQ(Page().direction, 180.0f);
    User().Type(kDirection, "400");
    EXPECT_FALSE(view.ShowItem(project, true));
    EXPECT_EQ(TakeMessage(), "Feil ved inntasting, Verdien \"Himmelretning\" må ligge i området 0,000 - 360,000");
    EXPECT_TRUE(HasFocus(kDirection));
    // The refused 400 never reached the panel, which still has its starting direction.
    EXPECT_EQ(panel.GetValues().direction, 180.0f);
}

// An emptied edit reads as 0 while typing; leaving refuses it as no number.
TEST_F(SolarPanelPageTest, OneHorizonEditReReadsAllEightAndAnEmptyOneIsRefused) {
    Show(panel);
    User().SelectTab(kTabs, 1);
    // Changes the page's fields but not the edits, which still read 5. Typing in one edit then
    // reads all eight again, so each 50 turns back into 5. The typed 95 is not accepted and gives
    // 6.
    Page().horizon.fill(50);
    User().Type(kHorizonIds[2], "95");
    EXPECT_EQ(Page().horizon, (std::array<float, 8>{5, 5, 6, 5, 5, 5, 5, 5}));
    User().Type(kHorizonIds[2], "");
    EXPECT_EQ(Page().horizon[2], 0.0f);
    EXPECT_FALSE(view.ShowItem(project, true));
    EXPECT_EQ(TakeMessage(), "Feil ved inntasting. Verdien '' for \"Horisontvinkel sektor 3\" er ikke ett tall");
}

TEST_F(SolarPanelPageTest, ThePickersAndTheExportPriceFollowTheirFlags) {
    CSolarPanel& other = AddPanel("Uten snø");
    CSolarPanelValues values = other.GetValues();
    values.snowCover = 0;
    values.exporting = 0;
    other.SetValues(values);
    const struct {
        CSolarPanel* shown;
        bool enabled;
    } cases[] = {{&panel, true}, {&other, false}, {&panel, true}};
    // The first panel comes up again after the one with its flags off, which shows that the
    // greying follows the element and is not left over from the page before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown->GetNameText());
        Show(*c.shown);
        for (int id : {kSnowStart, kSnowEnd, 3357, 3358}) {
            EXPECT_EQ(Enabled(id), c.enabled) << id;
        }
        EXPECT_EQ(Enabled(kExportPrice), c.enabled);
    }
    // The last case left the first panel on screen with both flags on, so this click and the one
    // on exporting turn them off.
    User().Click(kSnowCover);
    EXPECT_FALSE(Enabled(kSnowStart));
    User().SelectTab(kTabs, 2);
    User().Click(kExporting);
    EXPECT_FALSE(Enabled(kExportPrice));
    Show(*project);
    EXPECT_EQ(panel.GetValues().snowCover, 0);
    EXPECT_EQ(panel.GetValues().exporting, 0);
}

TEST_F(SolarPanelPageTest, AMeasureCopyFramesWhatDiffersFromItsModel) {
    const int frames[] = {2602, 2530, 2534, 2533, 2603, 2531, 2608, 2606, 2607};
    const struct {
        const char* what;
        void (*change)(CSolarPanelValues&);
        int frame;
        int tab;
    } cases[] = {
        {"nothing", [](CSolarPanelValues&) {}, 0, -1},
        {"area", [](CSolarPanelValues& v) { v.area += 0.01f; }, 2602, 0},
        {"tilt below a tenth", [](CSolarPanelValues& v) { v.tilt += 0.01f; }, 0, -1},
        {"snow end", [](CSolarPanelValues& v) { v.snowStop = CTime::FromLocal(2013, 4, 1, 0, 0, 0); }, 2608, 0},
        {"export price", [](CSolarPanelValues& v) { v.exportPrice += 0.01f; }, 2606, 2},
        {"export price not exported",
         [](CSolarPanelValues& v) {
             // Two values differ here, yet only the price frame is expected, and it appears even
             // though the price is not in use.
             v.exporting = 0;
             v.exportPrice += 0.01f;
         },
         2606, 2},
        {"horizon", [](CSolarPanelValues& v) { v.horizon[6] += 0.1f; }, 2607, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CSolarPanel& model = AddPanel("Modell");
        CSolarPanel& copy = AddPanel("Kopi");
        CSolarPanelValues values = model.GetValues();
        // Model and copy share all values but the one changed here, so a frame can come from that
        // change alone.
        c.change(values);
        copy.SetValues(values);
        ASSERT_EQ(copy.LinkToModel(&model), 1);
        Show(copy);
        ExpectOnlyFrame(frames, c.frame, c.tab, 4);
        view.ShowItem(project, false);
    }
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
