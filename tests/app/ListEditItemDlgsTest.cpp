// The list-editing item dialogs as a user drives them: the window's total U-value while typing,
// the enabling, the layer's capacity, and what OK refuses.
#include "app/ConstrDlg.h"
#include "app/ShadingDlg.h"
#include "app/WindowDlg.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "platform/Numbers.h"
#include "reference/Database.h"
#include "shell/CommandIds.h"

#include "EditingFixture.h"

#include <functional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

constexpr int kGlazingU = 1071;
constexpr int kTotalU = 1072;
constexpr int kFrameU = 1073;
constexpr int kEdgePsi = 1074;
constexpr int kOwnTotal = 1905;

// Each test gets a new project holding one zone, one facade and one window, whose typed glazing
// values give totals that can be worked out by hand. The tests fill a dialog's data, open it
// through Run and then check what it showed and what its data holds.
class ListEditItemDlgsTest : public EditingTest {
protected:
    ListEditItemDlgsTest() {
        CInputPage& zone = Add(Project(), kCmdInsertZone, "Sone");
        CInputPage& facade = Add(zone, kCmdInsertWall, "F");
        // The cast is to a reference, so an element of another type throws std::bad_cast here
        // instead of leaving a null pointer for the tests.
        window = &dynamic_cast<CWindow&>(Add(facade, kCmdInsertWindow, "V"));
        Choose(zone);
        CWindowInputs inputs = window->GetInputs();
        inputs.size = CWindowSize{1, 1.0f, 1.2f, 0.2f, 1, 0.1f};
        inputs.glazing.uValuePane = 0.7f;
        inputs.glazing.uValueFrame = 1.4f;
        inputs.glazing.thermalBridgeFrame = 0.05f;
        // With both own flags set, the pane and frame values typed above apply, not those of a
        // window type or frame from the database.
        inputs.glazing.ownWindowType = 1;
        inputs.glazing.ownFrame = 1;
        window->SetInputs(inputs);
    }
    // Runs `dialog` with `act` as the user's one step; the dialog's result.
    int Run(CDialog& dialog, std::function<void(CUserDriver&)> act) {
        // The step is queued before DoModal, which returns only once the dialog closes. So `act`
        // has to end by closing it, with an accepted OK or with Escape, and may capture the
        // caller's locals by reference because it runs before Run returns.
        test.Then(std::move(act));
        return dialog.DoModal();
    }
    const CDatabase* Database() { return app->GetDatabase(); }

    // Set by the constructor; the element belongs to the project tree, so the fixture doesn't
    // delete it.
    CWindow* window = nullptr;
};

// 1.0 × 1.2 m with a 0.1 m frame: pane 0.8 m², frame 0.4 m², pane edge 3.6 m.
TEST_F(ListEditItemDlgsTest, TheWindowsTotalFollowsTheTypedValues) {
    CWindowDlg dialog(test.Ui(), Database(), *window);
    // The data must be filled before Run, since the dialog shows what it holds on opening.
    window->GetGlazingData(dialog.Data());
    std::vector<std::string> totals;
    std::string refusal;
    const int result = Run(dialog, [&](CUserDriver& user) {
        totals.push_back(user.Find(kTotalU).GetWindowText());
        user.Type(kGlazingU, "x");
        totals.push_back(user.Find(kTotalU).GetWindowText());
        user.Click(IDOK);
        refusal = test.Messages().back();
        // The refused OK leaves the dialog open, so Escape is what ends DoModal; the IDCANCEL
        // below confirms it.
        user.Escape();
    });
    EXPECT_EQ(result, IDCANCEL);
    // At first (0.8 × 0.7 + 0.4 × 1.4 + 3.6 × 0.05) / 1.2 = 1.30 / 1.2 = 1.08. With the unreadable
    // "x" the total is the one a pane value of 1 gives: (0.8 + 0.56 + 0.18) / 1.2 = 1.28.
    EXPECT_EQ(totals, (std::vector<std::string>{"1,08", "1,28"}));
    EXPECT_EQ(refusal, "Feil ved inntasting. Verdien 'x' for \"Uverdi vindusrute\" er ikke ett tall");
}

TEST_F(ListEditItemDlgsTest, AUserDefinedTotalDisablesGlazingAndFrameAndStaysAsTyped) {
    CWindowDlg dialog(test.Ui(), Database(), *window);
    window->GetGlazingData(dialog.Data());
    std::vector<bool> enabled;
    std::string total;
    const int result = Run(dialog, [&](CUserDriver& user) {
        // This click comes first because it opens the total field for typing.
        user.Click(kOwnTotal);
        user.Type(kTotalU, "2,2");
        // The total field is last in the list, matching the single true expected below.
        for (int id : {kGlazingU, kFrameU, kEdgePsi, 2034, 1910, 2035, 1912, kTotalU}) {
            enabled.push_back(user.Find(id).IsWindowEnabled());
        }
        total = user.Find(kTotalU).GetWindowText();
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, false, false, false, true}));
    EXPECT_EQ(total, "2,2");
    EXPECT_EQ(dialog.Data().totalUValueGiven, 1);
    EXPECT_FLOAT_EQ(dialog.Data().uValue, 2.2f);
}

// A window without area has no total: the field keeps its value, which OK accepts.
TEST_F(ListEditItemDlgsTest, AWindowWithoutAreaKeepsTheTotalShown) {
    CWindowInputs inputs = window->GetInputs();
    // Zero width makes the area zero, so there is nothing to divide by. The stored 1.5 differs
    // from the 1.08 the glazing gives at full size, which shows where the text comes from.
    inputs.size.width = 0;
    inputs.glazing.uValue = 1.5f;
    window->SetInputs(inputs);
    CWindowDlg dialog(test.Ui(), Database(), *window);
    window->GetGlazingData(dialog.Data());
    std::string total;
    EXPECT_EQ(Run(dialog,
                  [&](CUserDriver& user) {
                      total = user.Find(kTotalU).GetWindowText();
                      user.Click(IDOK);
                  }),
              IDOK);
    EXPECT_EQ(total, "1,50");
}

TEST_F(ListEditItemDlgsTest, SwitchingTheOwnLayerOffShowsTheLayersCapacityAgain) {
    CConstrDlg dialog(test.Ui(), Database(), 4, 1);
    // The database keeps ownership of the layer and the dialog data only points to it. The cast is
    // unchecked and front() needs a list that isn't empty, so list 1 must hold layers.
    dialog.Data().layer = static_cast<CAccLayer*>(app->GetDatabase()->GetList(1).front().get());
    dialog.Data().ownLayer = 1;
    dialog.Data().heatCapacity = 123.0f;
    std::vector<std::string> shown;
    Run(dialog, [&](CUserDriver& user) {
        shown.push_back(user.Find(1053).GetWindowText());
        user.Click(1193);
        shown.push_back(user.Find(1053).GetWindowText());
        user.Escape();
    });
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "123,0", FormatDecimalComma("%.1f", dialog.Data().layer->GetHeatCapacity())}));
    // The flag is cleared by the click itself: leaving with Escape doesn't put it back.
    EXPECT_FALSE(dialog.Data().ownLayer);
}

TEST_F(ListEditItemDlgsTest, WithoutTheirOwnValuesTheFieldsShowTheItemsValues) {
    CConstrDlg dialog(test.Ui(), Database(), 4, 1);
    CConstructionData& data = dialog.Data();
    data.construction = static_cast<CConstruction*>(app->GetDatabase()->GetList(4).front().get());
    data.layer = static_cast<CAccLayer*>(app->GetDatabase()->GetList(1).front().get());
    // The offsets are large enough to show at the fields' two decimals and one decimal, so a field
    // showing the stored number instead of the item's would fail.
    data.uValue = data.construction->GetUValue() + 0.03f;
    data.heatCapacity = data.layer->GetHeatCapacity() + 7.0f;
    std::vector<std::string> shown;
    Run(dialog, [&](CUserDriver& user) {
        shown = {user.Find(1041).GetWindowText(), user.Find(1053).GetWindowText()};
        user.Escape();
    });
    EXPECT_EQ(shown, (std::vector<std::string>{FormatDecimalComma("%.2f", data.construction->GetUValue()),
                                               FormatDecimalComma("%.1f", data.layer->GetHeatCapacity())}));
}

TEST_F(ListEditItemDlgsTest, OkRefusesSolarFactorsOutsideZeroToOneAndNoActivationFlux) {
    struct Case {
        // Clicked in this order before the value is typed.
        std::vector<int> clicks; // what makes the field usable
        int id;
        const char* text;
        std::string message;
    };
    // The lower limit for the solar factors is 0,010, so zero itself is refused; 1,2 tests the
    // upper limit, and a flux of 0 falls below its minimum of 1,000.
    const Case cases[] = {
        {{2022, 2025},
         2027,
         "0",
         "Feil ved inntasting, Verdien \"Total solfaktor fast solskjerming\" må ligge i området 0,010 - "
         "1,000"},
        {{2023, 1196},
         1239,
         "1,2",
         "Feil ved inntasting, Verdien \"Total solfaktor aktivert stilling\" må ligge i området 0,010 - "
         "1,000"},
        {{2023, 2028},
         1314,
         "0",
         "Feil ved inntasting, Verdien \"Utvendig solflux for aktivering av solskjerming\" må ligge i "
         "området "
         "1,000 - 1000,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new dialog is filled from the window for each case, and nothing is written back, so
        // every case starts from the same shading.
        CShadingDlg dialog(test.Ui(), Database());
        window->GetShadingData(dialog.Data());
        const int result = Run(dialog, [&](CUserDriver& user) {
            for (int id : c.clicks) {
                user.Click(id);
            }
            user.Type(c.id, c.text);
            user.Click(IDOK);
            user.Escape();
        });
        EXPECT_EQ(result, IDCANCEL);
        // Stops the test before back() is called on an empty list. The three expected texts
        // differ, so a message left from an earlier case can't pass for this one.
        ASSERT_FALSE(test.Messages().empty());
        EXPECT_EQ(test.Messages().back(), c.message);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
