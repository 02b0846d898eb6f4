// The efficiency calculators' dialogs used as a user would: what they show on opening, picks with the
// small-house values, typed numbers with their fallbacks, OK and Cancel; and the cooling-factor list.
#include "services/CalcEfficiencyDlg.h"
#include "services/Energy.h"
#include "services/InfoCoolingFactorDlg.h"

#include "ui/ItemsCtrl.h"
#include "ui/ListCtrl.h"
#include "ui/UiTestContext.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// The calculators' dialogs share these control ids, but an id need not be the same kind of control
// in each: 2490 is a list in the room-heating dialog and a number field in the heating-coil one.
constexpr int kProductionList = 2494;
constexpr int kDistributionEdit = 2491;
constexpr int kDistributionList = 2495;
constexpr int kTotal = 2493;

// Gives an empty text when nothing is selected. The index is then negative and must not be passed
// on to GetLBText.
std::string Selected(CUserDriver& user, int id) {
    const auto& list = user.Find<CComboBox>(id);
    return list.GetCurSel() < 0 ? std::string() : list.GetLBText(list.GetCurSel());
}

TEST(CalcEfficiencyDlg, ElectricitysRoomHeatingOpensOnItsDefaults) {
    CUiTestContext test;
    CCalcEfficiencyRH calculator = CEnergy().GetCalculators(Carrier::kElectricity).roomHeating;
    // The steps are queued before Edit is called, because Edit runs the dialog modally and returns
    // only once a step has closed it.
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(Selected(user, kProductionList), "Elektrokjel, etter 1995");
        EXPECT_EQ(user.Find(2496).GetWindowText(), "0,96");
        EXPECT_EQ(Selected(user, kDistributionList),
                  "Vannbåren, normalt isolerte rør, lavtemperatur, 35 - 45 °C");
        EXPECT_EQ(Selected(user, 2490), "Vannbåren gulvvarme, turtemperatur < 35 °C, rør lagt i støp, TEK07");
        EXPECT_EQ(user.Find(kTotal).GetWindowText(), "0,81");
        // Electricity's own systems and those of every carrier, nothing of the others.
        EXPECT_EQ(user.Find<CComboBox>(kProductionList).GetCount(), 3);
        EXPECT_EQ(user.Find<CComboBox>(2490).GetCount(), 9 + 24);
        user.Click(IDCANCEL);
    });
    // Cancel makes Edit return false; OK makes it return true in the tests below.
    EXPECT_FALSE(calculator.Edit(test.Ui(), Carrier::kElectricity, 0));
    EXPECT_EQ(test.Help().GetTopics().size(), 0u);
}

TEST(CalcEfficiencyDlg, PicksTakeTheSmallHousesValueWhenAsked) {
    // The same pick gives 0.96 with the small-house flag set and 0.97 without it, so the value
    // must come from the flag handed to Edit.
    for (const auto& [smallHouse, value] : {std::pair{1, 0.96f}, std::pair{0, 0.97f}}) {
        SCOPED_TRACE(smallHouse);
        CUiTestContext test;
        // The empty texts match no list entry, so the dialog opens with nothing selected. The 0.5
        // differs from both expected values and shows whether the pick replaced it.
        CCalcEfficiencyRH calculator({0.5f, 0.9f, 0.9f, "", "", ""});
        test.Then([](CUserDriver& user) {
            EXPECT_EQ(Selected(user, kProductionList), "");
            user.Choose(kProductionList, "Elektrokjel, etter 1995");
            user.Click(IDOK);
        });
        ASSERT_TRUE(calculator.Edit(test.Ui(), Carrier::kElectricity, smallHouse));
        EXPECT_FLOAT_EQ(calculator.GetFactors().production, value);
        EXPECT_EQ(calculator.GetFactors().productionText, "Elektrokjel, etter 1995");
        // The total is the product of the three factors: 0.96 × 0.9 × 0.9 ≈ 0.778 for the small
        // house.
        EXPECT_FLOAT_EQ(calculator.GetTotal(), value * 0.9f * 0.9f);
    }
}

// A typed number keeps the picked text; one out of range gives way to the fallback silently.
TEST(CalcEfficiencyDlg, TypedNumbersOutsideTheirRangeTakeTheFallbacks) {
    CUiTestContext test;
    CCalcEfficiencyHC calculator = CEnergy().GetCalculators(Carrier::kHeatPump).heatingCoil;
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find<CComboBox>(kProductionList).GetCount(), 9);
        // This dialog has no list for distribution, only a number field, and Find throws for an id
        // the dialog lacks.
        EXPECT_ANY_THROW(user.Find(kDistributionList));
        // 0 lies outside the range, so the total is worked out with the fallback 0.98 at once,
        // before OK is pressed.
        user.Type(kDistributionEdit, "0");
        EXPECT_EQ(user.Find(kTotal).GetWindowText(), "2,79"); // 2.9 × 0.98 × 0.98
        // 1200 is too large and production falls back to 1. With the valid emission 0.5, typed
        // with a decimal comma, the total becomes 1 × 0.98 × 0.5 = 0.49.
        user.Type(2490, "1200");
        user.Type(2492, "0,5");
        EXPECT_EQ(user.Find(kTotal).GetWindowText(), "0,49");
        user.Click(IDOK);
    });
    ASSERT_TRUE(calculator.Edit(test.Ui(), Carrier::kHeatPump, 0));
    // OK hands over the fallbacks and not the numbers as typed.
    EXPECT_FLOAT_EQ(calculator.GetFactors().production, 1.0f);
    EXPECT_FLOAT_EQ(calculator.GetFactors().distribution, 0.98f);
    EXPECT_FLOAT_EQ(calculator.GetFactors().emission, 0.5f);
    EXPECT_EQ(calculator.GetFactors().productionText,
              "Varmepumpe brine til vann 45 °C / 37 °C, varme fra jord, berg, vann eller spillvarme");
}

TEST(CalcEfficiencyDlg, TapWaterIgnoresItsThirdValueAndOtherHasNoProductionOptions) {
    CUiTestContext test;
    // The third value, 0.5, is there to be noticed if it were used: it would halve the total.
    CCalcEfficiencyWH calculator({0.98f, 1.0f, 0.5f, "", "", "rom"});
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find<CComboBox>(kProductionList).GetCount(), 0);
        EXPECT_EQ(user.Find<CComboBox>(kDistributionList).GetCount(), 4);
        user.Choose(kDistributionList, "Varmt tappevann med varmekabel");
        // The pick sets distribution to 0.7, so the total is 0.98 × 0.7 = 0.686, shown as "0,69".
        EXPECT_EQ(user.Find(kTotal).GetWindowText(), "0,69");
        // Help leaves the dialog open, so the OK after it still reaches the dialog.
        user.Click(kHelpButtonId);
        user.Click(IDOK);
    });
    ASSERT_TRUE(calculator.Edit(test.Ui(), Carrier::kOther, 1));
    EXPECT_FLOAT_EQ(calculator.GetTotal(), 0.98f * 0.7f);
    // The third text is not used here either, but it has to come through the edit unchanged.
    EXPECT_EQ(calculator.GetFactors().emissionText, "rom");
    EXPECT_EQ(test.Help().GetTopics(), std::vector<std::string>{"TERVAK.chm::/html/calcefficiencywh.html"});
}

TEST(InfoCoolingFactorDlg, OkWantsARowAndGivesItsFactor) {
    CUiTestContext test;
    CInfoCoolingFactorDlg dialog(test.Ui());
    test.Then([](CUserDriver& user) {
        auto& list = user.Find<CListCtrl>(1894);
        ASSERT_EQ(list.GetItemCount(), 7);
        EXPECT_EQ(list.GetColumn(1).heading, "Systemeffektfaktor");
        EXPECT_EQ(list.GetItemText(2, 1), "2,70");
        // No row is selected yet, so this OK only brings up a message and the dialog stays open
        // for the next queued step.
        user.Click(IDOK);
    });
    test.Then([&dialog](CUserDriver& user) {
        EXPECT_TRUE(dialog.IsWindow());
        // Rows count from 0, so this is the row whose factor was read as "2,70" above.
        user.ClickRow(1894, 2);
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FLOAT_EQ(dialog.GetValue(), 2.7f);
    EXPECT_EQ(dialog.GetTemplate().id, 551);
    // One message in all: the first OK caused it, and the second, with a row selected, closed the
    // dialog without any.
    ASSERT_EQ(test.MessageBox().GetLog().size(), 1u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
