// The thermal-bridge dialog, used as a user would: the values shown, the ranges of length and psi
// value, the description it insists on, and editing a bridge with it.
#include "ProjectTestElements.h"

#include "model/ThermalBridge.h"
#include "model/ThermalBridgeDlg.h"

#include "ui/UiTestContext.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

constexpr int kName = 1766;
constexpr int kLength = 1764;
constexpr int kValue = 1765;

class ThermalBridgeDlgTest : public ::testing::Test {
protected:
    // The log grows through the whole test, so a test that opens several dialogs must look only at
    // the texts added last.
    std::vector<std::string> Shown() { return testing_project::MessageTexts(test.MessageBox()); }

    CUiTestContext test;
};

TEST_F(ThermalBridgeDlgTest, ANewBridgeShowsItsDefaultsAndTakesTypedValuesWithOk) {
    CThermalBridge bridge;
    // The steps are handed over before Edit is called, because Edit does not return until the
    // dialog closes; they run while it is open.
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find(kName).GetWindowText(), "");
        // Values are shown with a decimal comma, the length with one decimal and the psi value
        // with three.
        EXPECT_EQ(user.Find(kLength).GetWindowText(), "10,0");
        EXPECT_EQ(user.Find(kValue).GetWindowText(), "0,100");
        user.Type(kName, "Balkong");
        user.Type(kLength, "12,5");
        user.Type(kValue, "-0,05");
        user.Click(IDOK);
    });
    // Edit returns 1 when the dialog is closed with OK and 0 when it is cancelled.
    EXPECT_EQ(bridge.Edit(test.Ui()), 1);
    EXPECT_EQ(bridge.GetName(), "Balkong");
    EXPECT_FLOAT_EQ(bridge.GetLength(), 12.5f);
    EXPECT_FLOAT_EQ(bridge.GetValue(), -0.05f);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ThermalBridgeDlgTest, OutOfRangeValuesAndAnEmptyDescriptionKeepTheDialogOpen) {
    CThermalBridgeDlg dialog(test.Ui());
    dialog.length = 10.0f;
    dialog.value = 0.1f;
    test.Then([&dialog](CUserDriver& user) {
        // A length of 0.05 is below the lower limit of 0.1, so OK is refused and the focus returns
        // to that field.
        user.Type(kLength, "0,05");
        user.Click(IDOK);
        EXPECT_TRUE(dialog.IsWindow());
        EXPECT_TRUE(user.Find(kLength).HasFocus());
        // The limit itself is accepted, which moves the check on to the psi value; 20.5 exceeds
        // its upper limit of 20.
        user.Type(kLength, "0,1");
        user.Type(kValue, "20,5");
        user.Click(IDOK);
        EXPECT_TRUE(user.Find(kValue).HasFocus());
        // Both numbers are now in range, with -0.1 exactly on the lower limit, so the empty
        // description is what holds the dialog open this time.
        user.Type(kValue, "-0,1");
        user.Click(IDOK);
        EXPECT_TRUE(dialog.IsWindow());
        user.Type(kName, "Hjørne");
        // Asking for help opens the topic and leaves the dialog running, so the OK that follows
        // can still close it.
        user.Click(kHelpButtonId);
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetTemplate().id, 519);
    EXPECT_EQ(dialog.GetTemplate().caption, "Kuldebro");
    // The first three presses of OK give one message each, in the order of the steps above. The
    // fourth succeeds and adds none.
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{
                  "Feil ved inntasting, Verdien \"Lengde kuldebro\" må ligge i området 0,100 - 10000,000",
                  "Feil ved inntasting, Verdien \"Kuldebroverdi\" må ligge i området -0,100 - 20,000",
                  "Du må legge inn en beskrivelse av kuldebroen"}));
    EXPECT_EQ(test.Help().GetTopics(), std::vector<std::string>{"TERVAK.chm::/html/thermalbridge.htm"});
    EXPECT_EQ(dialog.name, "Hjørne");
    EXPECT_FLOAT_EQ(dialog.length, 0.1f);
    EXPECT_FLOAT_EQ(dialog.value, -0.1f);
}

// A text that is not one number is quoted with the field's name; the dialog stays open on the
// field with the text, and the bridge keeps its values.
TEST_F(ThermalBridgeDlgTest, ATextThatIsNotOneNumberIsQuotedWithItsFieldAndChangesNothing) {
    struct Field {
        int id;
        const char* name;
    };
    constexpr Field kFields[] = {{kLength, "Lengde kuldebro"}, {kValue, "Kuldebroverdi"}};
    for (const Field& field : kFields) {
        // The first two look like numbers with a thousands separator and the third has one comma
        // too many. None of them may be cut to its leading digits.
        for (const char* text : {"1 200", "1'200", "2,5,1", "abc"}) {
            SCOPED_TRACE(std::string(field.name) + ": " + text);
            CThermalBridge bridge("Gesims", 4.0f, 0.25f);
            test.Then([&field, text](CUserDriver& user) {
                user.Type(field.id, text);
                user.Click(IDOK);
                EXPECT_EQ(user.Find(field.id).GetWindowText(), text);
                EXPECT_TRUE(user.Find(field.id).HasFocus());
                // The refused OK leaves the dialog open, so it has to be cancelled for Edit to
                // return.
                user.Click(IDCANCEL);
            });
            // Eight passes share one message log. Its length before the dialog opens marks where
            // the messages of this pass begin.
            const std::size_t before = Shown().size();
            EXPECT_EQ(bridge.Edit(test.Ui()), 0);
            const std::vector<std::string> shown = Shown();
            EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end()),
                      std::vector<std::string>{std::string("Feil ved inntasting. Verdien '") + text + "' for \"" +
                                               field.name + "\" er ikke ett tall"});
            // Exact comparison is right here, as the values were never converted to text and back;
            // 4 and 0.25 are also exact as floats.
            EXPECT_EQ(bridge.GetLength(), 4.0f);
            EXPECT_EQ(bridge.GetValue(), 0.25f);
        }
    }
}

TEST_F(ThermalBridgeDlgTest, CancelLeavesTheBridgeAsItWas) {
    CThermalBridge bridge("Gesims", 4.0f, 0.25f);
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find(kName).GetWindowText(), "Gesims");
        EXPECT_EQ(user.Find(kValue).GetWindowText(), "0,250");
        user.Type(kName, "Annet");
        // The typed length is valid, so only the cancel can be the reason that the bridge stays at
        // 4.
        user.Type(kLength, "5");
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(bridge.Edit(test.Ui()), 0);
    EXPECT_EQ(bridge.GetName(), "Gesims");
    EXPECT_EQ(bridge.GetLength(), 4.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
