// The energy-supply page: the round trip of eight carriers, switching carriers and sub-tabs, the
// live and leaving ranges, the coverage totals, the calculators and the frames of a measure copy.
#include "ElementPageFixture.h"

#include "pages/EnergyPage.h"
#include "services/Energy.h"
#include "ui/DecimalComma.h"
#include "ui/TabCtrl.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Drives the energy page through its controls and compares what the user sees with what reaches
// the CEnergy element. The page works on its own copy of the carriers: switching carrier or
// accepting a calculator moves values between the edits and that copy, and leaving for another
// tree item checks the shown carrier and hands the values to the element. Tests therefore prepare
// the element before showing the page and look for results in the element after leaving it. The
// ids below name the controls that are used repeatedly or need a name; others stand as numbers in
// the tests.
constexpr int kCarrierTabs = 1549;
constexpr int kSubTabs = 2422;
constexpr int kElectricity = 1798;
constexpr int kDistrictHeating = 1803;
constexpr int kHeatPump = 1807;
constexpr int kRoomHeatingEfficiency = 1997;
constexpr int kRoomCoolingFactor = 1764;
constexpr int kCO2 = 2028;
constexpr int kPrice = 1998;
constexpr int kRoomHeatingCoverage = 1999;
constexpr int kRoomHeatingTotal = 2013;
constexpr int kElNote = 2073;
constexpr int kSolarNote = 2072;

class EnergyPageTest : public ElementPageTest {
protected:
    // The cast is unchecked, so the fixture has to create its energy element as a CEnergy.
    CEnergy& Energy() { return static_cast<CEnergy&>(*energy); }
    CEnergyPage& Page() { return static_cast<CEnergyPage&>(view.GetPage(ElementType::Energy)); }
    // Carrier c in use or not, with efficiencies and factors of its own (exact at the decimals
    // the page shows) and a comment.
    static CCarrierValues Carrier(int c, int used) {
        const float f = static_cast<float>(c);
        CCarrierValues values;
        values.used = used;
        // Quarters and halves are exact in float and need at most two decimals, so values that
        // pass through the edit text can be compared with ==. Carrier 3, for example, gets a room
        // heating of 1.75 and a CO2 factor of 130.
        values.roomHeating = 1 + f / 4;
        values.tapWater = 0.5f + f / 4;
        values.heatingCoil = 0.75f + f / 4;
        values.roomCooling = 2 + f / 2;
        values.coolingCoil = 3 + f / 2;
        values.co2 = 100 + 10 * f;
        values.price = 0.25f + f / 4;
        values.coverage = {10 + f, 20 + f, 30 + f, 40 + f, 50 + f, 60 + f};
        values.comment = "Kilde " + std::to_string(c);
        return values;
    }
    bool Enabled(int id) { return User().Find(id).IsWindowEnabled(); }
};

TEST_F(EnergyPageTest, ShowingSwitchingCarriersAndLeavingKeepsEveryCarrier) {
    for (int c = 0; c < Carrier::kCount; ++c) {
        // c % 2 puts the odd carriers in use and leaves the even ones out, so both kinds make the
        // round trip.
        Energy().SetCarrier(c, Carrier(c, c % 2));
        Energy().GetCalculators(c).tapWater =
            CCalcEfficiencyWH({0.9f, 0.8f + static_cast<float>(c) / 100, 0, "bereder", "rør", ""});
    }
    // The snapshot is read back from the element, so the later comparison is against what it held
    // just before the page was shown.
    CCarrierArray before{};
    for (int c = 0; c < Carrier::kCount; ++c) {
        before[static_cast<std::size_t>(c)] = Energy().GetCarrier(c);
    }
    Show(*energy);
    // c % 3 pairs carrier 3 with sub-tab 0, 7 with 1 and 0 with 0. The walk ends on carrier 0,
    // whose room heating of 1 + 0 / 4 is the "1,00" checked below.
    for (int c : {3, 7, 0}) {
        User().SelectTab(kCarrierTabs, c);
        User().SelectTab(kSubTabs, c % 3);
    }
    EXPECT_FALSE(Page().IsModified()) << "switching carriers and sub-tabs marks nothing";
    EXPECT_EQ(Text(kRoomHeatingEfficiency), "1,00");
    User().SelectTab(kCarrierTabs, 5);
    User().SelectTab(kSubTabs, 2);
    EXPECT_EQ(Text(PageControl::kComment), "Kilde 5");
    User().Type(PageControl::kComment, "Bergvarme");
    // Only this comment may differ after leaving; a value written to the wrong carrier would break
    // the comparison for that carrier.
    before[5].comment = "Bergvarme";
    Show(*project);
    for (int c = 0; c < Carrier::kCount; ++c) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(Energy().GetCarrier(c) == before[static_cast<std::size_t>(c)]);
        EXPECT_EQ(Energy().GetCalculators(c).tapWater.GetFactors().distributionText, "rør");
    }
    EXPECT_TRUE(document.IsModified());
    // The chosen carrier and sub-tab must outlast the visit to the project page.
    Show(*energy);
    EXPECT_EQ(Page().GetCurrentCarrier(), 5);
    EXPECT_EQ(Page().GetCurrentTab(), 2);
}

// Ticking also selects the carrier's tab, here index 3. Clearing leaves that tab selected and
// disables its fields, on the coverage sub-tab as well, so the user still sees which carrier was
// switched off.
TEST_F(EnergyPageTest, TickingACarrierShowsItAndClearingItDisablesItsFields) {
    Show(*energy);
    User().Click(kDistrictHeating);
    EXPECT_EQ(Page().GetCurrentCarrier(), 3);
    EXPECT_EQ(User().Find<CTabCtrl>(kCarrierTabs).GetCurSel(), 3);
    EXPECT_TRUE(Enabled(kRoomHeatingEfficiency));
    User().Click(kDistrictHeating);
    EXPECT_EQ(Page().GetCurrentCarrier(), 3);
    EXPECT_FALSE(Enabled(kRoomHeatingEfficiency));
    EXPECT_FALSE(Enabled(kPrice));
    User().SelectTab(kSubTabs, 1);
    EXPECT_FALSE(Enabled(kRoomHeatingCoverage));
    EXPECT_TRUE(Page().IsModified());
}

// Electricity's price stays editable even when electricity is not in use.
TEST_F(EnergyPageTest, TheElectricityPriceStaysEditable) {
    Show(*energy);
    User().Click(kElectricity);
    EXPECT_FALSE(Enabled(kRoomHeatingEfficiency));
    EXPECT_TRUE(Enabled(kPrice));
    // Carrier 1 is not in use either, which shows that the exception belongs to electricity and
    // not to the price field in general.
    User().SelectTab(kCarrierTabs, 1);
    EXPECT_FALSE(Enabled(kPrice));
}

// 150 lies above the live bound 100, so the carrier keeps 1 once the user has gone; on the
// shown carrier the page checks against 1000 and takes 150.
TEST_F(EnergyPageTest, AValueAboveTheLiveBoundIsKeptOnlyOnTheShownCarrier) {
    Show(*energy);
    User().Type(kRoomHeatingEfficiency, "150");
    User().SelectTab(kCarrierTabs, 1);
    // Coming back reloads the edit from the carrier, which is where the refused 150 turns up as
    // "1,00".
    User().SelectTab(kCarrierTabs, 0);
    EXPECT_EQ(Text(kRoomHeatingEfficiency), "1,00");
    User().Type(kRoomHeatingEfficiency, "150");
    Show(*project);
    EXPECT_EQ(Energy().GetCarrier(0).roomHeating, 150.0f);
}

TEST_F(EnergyPageTest, TheCO2FactorIsCheckedUpTo5000) {
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"5000", ""},
        {"5001", "Feil ved inntasting, Verdien \"CO2-utslipp\" må ligge i området 0,000 - 5000,000"},
    };
    // The accepted value must come first: the refused 5001 then leaves the page showing, and the
    // element still holds 5000 from the round before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Show(*energy);
        User().Type(kCO2, c.typed);
        EXPECT_EQ(view.ShowItem(project, true), std::string(c.message).empty());
        EXPECT_EQ(TakeMessage(), c.message);
    }
    EXPECT_EQ(Energy().GetCarrier(0).co2, 5000.0f);
}

TEST_F(EnergyPageTest, TheCoverageTotalsCountTheCarriersInUse) {
    Show(*energy);
    User().SelectTab(kSubTabs, 1);
    User().Type(kRoomHeatingCoverage, "60");
    // The click both puts the heat pump in use and shows it, so the 40 typed next goes to the heat
    // pump while electricity keeps its 60. Unticking takes the 40 out of the total again: 100
    // becomes 60.
    User().Click(kHeatPump);
    EXPECT_EQ(Page().GetCurrentCarrier(), Carrier::kHeatPump);
    User().Type(kRoomHeatingCoverage, "40");
    EXPECT_EQ(Text(kRoomHeatingTotal), "100");
    User().Click(kHeatPump);
    EXPECT_EQ(Text(kRoomHeatingTotal), "60");
}

TEST_F(EnergyPageTest, TheNotesFollowTheCarrier) {
    Show(*energy);
    User().SelectTab(kSubTabs, 1);
    EXPECT_EQ(Text(kElNote),
              "* For energikilden elektrisitet brukes en virkningsgrad på 1.0 for el. spesifikt energibehov.");
    EXPECT_FALSE(Shown(kSolarNote));
    User().SelectTab(kCarrierTabs, Carrier::kSolar);
    EXPECT_EQ(Text(kElNote), "* For el. spesifikt energibehov brukes systemvirkningsgrad oppvarming.");
    EXPECT_TRUE(Shown(kSolarNote));
    // The note is a disabled control even while visible, so visibility and enabling are checked
    // separately.
    EXPECT_FALSE(Enabled(kSolarNote));
    User().SelectTab(kSubTabs, 0);
    EXPECT_FALSE(Shown(kSolarNote));
}

// The calculator's total goes into its edit and from there into the carrier; a chosen typical
// cooling factor into the room-cooling factor.
TEST_F(EnergyPageTest, TheCalculatorsAndTypicalCoolingFactorsFillTheShownCarrier) {
    // 0.9 * 0.95 * 0.9 = 0.7695, which the edit shows as "0,77". The carrier takes the rounded
    // 0.77 from the edit, not the full product.
    Energy().GetCalculators(0).roomHeating = CCalcEfficiencyRH({0.9f, 0.95f, 0.9f, "", "", ""});
    Show(*energy);
    // The answer to the dialog is queued before the click that opens it, since the click does not
    // return until the dialog is closed.
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    User().Click(2497);
    EXPECT_EQ(Text(kRoomHeatingEfficiency), "0,77");
    EXPECT_EQ(Page().carriers[0].roomHeating, 0.77f);
    test.Then([](CUserDriver& user) {
        user.ClickRow(1894, 2);
        user.Click(IDOK);
    });
    User().Click(1771);
    EXPECT_EQ(Text(kRoomCoolingFactor), "2,70");
    EXPECT_FLOAT_EQ(Page().carriers[0].roomCooling, 2.7f);
    test.Then([](CUserDriver& user) { user.Click(IDCANCEL); });
    User().Click(2498);
    EXPECT_EQ(Text(2030), FormatFloatComma(Energy().GetCarrier(0).tapWater, 2)) << "cancel changes nothing";
    Show(*project);
    EXPECT_EQ(Energy().GetCarrier(0).roomHeating, 0.77f);
}

TEST_F(EnergyPageTest, AMeasureCopyFramesTheShownCarriersDifferences) {
    // Every id in this list is looked at on each sub-tab, so a frame that appears in the wrong
    // place fails as surely as one that is missing.
    const int frames[] = {2522, 2534, 2535, 2538, 2536, 2539, 2537, 2540, 2515, 2516, 2517,
                          2518, 2519, 2520, 2521, 2523, 2524, 2525, 2526, 2527, 2528};
    const struct {
        const char* what;
        void (*change)(CCarrierValues&);
        int frame;
        int tab;
    } cases[] = {
        {"nothing", [](CCarrierValues&) {}, 0, -1},
        {"in use", [](CCarrierValues& c) { c.used = 0; }, 2522, -1},
        {"efficiency", [](CCarrierValues& c) { c.roomHeating += 0.01f; }, 2515, 0},
        {"CO2 below a gram", [](CCarrierValues& c) { c.co2 += 0.4f; }, 0, -1},
        {"price", [](CCarrierValues& c) { c.price += 0.01f; }, 2521, 0},
        {"electricity-specific coverage", [](CCarrierValues& c) { c.coverage[Coverage::kElSpecific] += 0.1f; },
         2528, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto model = std::make_unique<CEnergy>(&document, project);
        // Model and element get the same carrier 0, the one the page shows, before the case
        // changes the element's side. A case with frame 0 expects no frame, since no id is 0; tab
        // -1 means the frame shows on all three sub-tabs.
        model->SetCarrier(0, Carrier(0, 1));
        CEnergy& kept = project->AddChild(std::move(model), -1);
        CCarrierValues values = Carrier(0, 1);
        c.change(values);
        Energy().SetCarrier(0, values);
        ASSERT_EQ(Energy().LinkToModel(&kept), 1);
        // The model was added as a new child of the project, so the tree is rebuilt before an item
        // is shown.
        tree.Rebuild(climate, project, &view);
        Show(*energy);
        for (int tab = 0; tab < 3; ++tab) {
            User().SelectTab(kSubTabs, tab);
            for (int id : frames) {
                const bool expected = id == c.frame && (c.tab < 0 || c.tab == tab);
                EXPECT_EQ(Shown(id), expected) << "frame " << id << " sub-tab " << tab;
            }
        }
        // The page is left before the link is cleared, so the next case starts with an unlinked
        // element and a fresh showing.
        view.ShowItem(project, false);
        Energy().LinkToModel(nullptr);
    }
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
