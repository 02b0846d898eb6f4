// The expert dialog, used as a user would: the values shown, checked and taken, the range
// message, help, and making the values the program's defaults.
#include "ProjectTestElements.h"

#include "model/ExpertDlg.h"
#include "model/ExpertFields.h"

#include "ui/UiTestContext.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Plays a user at the expert dialog, through control ids, and compares the values it returns, the
// messages it shows and the program's own defaults. Three sets of values must be kept apart: those
// the dialog was opened with, those it has taken from its fields, and the program's defaults held
// by the application. OK touches the second, the default button the third. The fixture supplies a
// save function that counts its calls, and each script is given to Then before the dialog is
// opened.
constexpr int kSetAsDefault = 1249;

class ExpertDlgTest : public ::testing::Test {
protected:
    std::vector<std::string> Shown() { return testing_project::MessageTexts(test.MessageBox()); }

    CUiTestContext test;
    int saves = 0;
    // Stands in for writing the defaults to disk and returns the new count, so the result is never
    // 0 and `saves` tells how often the dialog asked for it.
    std::function<int()> save = [this] { return ++saves; };
};

TEST_F(ExpertDlgTest, ShowsEveryValueWithTwoDecimalsAndTakesTypedValuesWithOk) {
    CExpert expert;
    expert.Set(ExpertValue::AccLayerConductance, 0.05f);
    CExpertDlg dialog(test.Ui(), test.App(), expert, save);
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find(1268).GetWindowText(), "0,30");
        EXPECT_EQ(user.Find(1089).GetWindowText(), "0,25");
        EXPECT_EQ(user.Find(1272).GetWindowText(), "2,50");
        EXPECT_EQ(user.Find(1327).GetWindowText(), "25,00");
        EXPECT_EQ(user.Find(1090).GetWindowText(), "0,05");
        // Comma and point both serve as decimal sign, spaces in front are skipped and text after
        // the number, such as a unit, is ignored. The distance is kept as 1.234 although the
        // fields show two decimals.
        user.Type(1271, "0,65");
        user.Type(1273, " 4.5");
        user.Type(1328, "1,234 m");
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetTemplate().caption, "Ekspertverdier");
    // Starting from the opened values also checks the untouched fields, among them the conductance
    // of 0.05.
    CExpert expected = expert;
    expected.Set(ExpertValue::SolarShare, 0.65f);
    expected.Set(ExpertValue::CeilingCoefficient, 4.5f);
    expected.Set(ExpertValue::WindowDistance, 1.234f);
    EXPECT_EQ(dialog.GetValues(), expected);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(saves, 0);
}

TEST_F(ExpertDlgTest, TheFirstBadFieldInCheckingOrderKeepsTheDialogOpen) {
    CExpertDlg dialog(test.Ui(), test.App(), CExpert(), save);
    // Three fields are wrong at once, and each OK reports one of them and moves the focus there.
    // Correcting them one by one thus reveals the checking order, which is not the order they were
    // typed in.
    test.Then([&dialog](CUserDriver& user) {
        user.Type(1090, "0,001"); // checked last
        user.Type(1270, "1,5");   // a share: checked before the conductance
        user.Type(1089, "-0,1");  // the bypass factor: checked first
        user.Click(IDOK);
        EXPECT_TRUE(dialog.IsWindow());
        EXPECT_TRUE(user.Find(1089).HasFocus());
        user.Type(1089, "0,2");
        user.Click(IDOK);
        EXPECT_TRUE(user.Find(1270).HasFocus());
        // Text that is no number has a message of its own, without the range. The 0 typed next is
        // the lower limit of a share and is accepted, so the check moves on to the conductance,
        // where 0.001 is below 0.01.
        user.Type(1270, "ingen");
        user.Click(IDOK);
        user.Type(1270, "0");
        user.Click(IDOK);
        EXPECT_TRUE(user.Find(1090).HasFocus());
        user.Type(1090, "0,01");
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Every point of the message turns into a comma, that of its first sentence too.
    EXPECT_EQ(
        Shown(),
        (std::vector<std::string>{
            "Feil ved inntasting, Verdien \"By-pass faktor for kjølebatteri\" må ligge i området 0,000 - "
            "1,000",
            "Feil ved inntasting, Verdien \"Konvektiv andel varmetilskudd personer\" må ligge i området "
            "0,000 - 1,000",
            "Feil ved inntasting. Verdien 'ingen' for \"Personer\" er ikke ett tall",
            "Feil ved inntasting, Verdien \"Varmeledningsevne varmelagrende lag\" må ligge i området "
            "0,010 - 100,000"}));
    EXPECT_FLOAT_EQ(dialog.GetValues().Get(ExpertValue::BypassFactor), 0.2f);
    EXPECT_EQ(dialog.GetValues().Get(ExpertValue::PersonShare), 0.0f);
    EXPECT_FLOAT_EQ(dialog.GetValues().Get(ExpertValue::AccLayerConductance), 0.01f);
}

TEST_F(ExpertDlgTest, SetAsDefaultChangesTheProgramValuesAndStaysOpen) {
    CExpert document;
    CExpertDlg dialog(test.Ui(), test.App(), document, save);
    test.Then([this, &dialog](CUserDriver& user) {
        user.Type(1326, "0,3");
        user.Type(1274, "99");
        user.Click(kSetAsDefault); // refused: the floor coefficient is out of range
        EXPECT_EQ(saves, 0);
        // The air velocity of 0.3 was valid, but nothing is taken when another field is refused:
        // all fields are checked before the program's values change.
        EXPECT_EQ(ProgramExpertValues(test.App()), CExpert());
        user.Type(1274, "3,5");
        user.Click(kSetAsDefault);
        EXPECT_TRUE(dialog.IsWindow());
        EXPECT_EQ(saves, 1);
        EXPECT_FLOAT_EQ(ProgramExpertValues(test.App()).Get(ExpertValue::AirVelocity), 0.3f);
        EXPECT_FLOAT_EQ(ProgramExpertValues(test.App()).Get(ExpertValue::FloorCoefficient), 3.5f);
        // The accepted values are written back to the fields in the dialog's own format, so "3,5"
        // now reads "3,50".
        EXPECT_EQ(user.Find(1274).GetWindowText(), "3,50");
        user.Click(kHelpButtonId);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(test.Help().GetTopics(), std::vector<std::string>{"TERVAK.chm::/html/expert.html"});
    // The one message belongs to the refused 99; making the values the defaults succeeds silently.
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(ExpertDlgTest, EditTakesTheValuesOnlyAfterOk) {
    CExpert expert;
    test.Then([](CUserDriver& user) {
        user.Type(1268, "0,9");
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(expert.Edit(test.Ui(), test.App(), save), 0);
    EXPECT_EQ(expert, CExpert());
    test.Then([](CUserDriver& user) {
        user.Type(1268, "0,9");
        // Enter works as OK. Edit then returns 1 and changes the expert it was called on, whereas
        // the cancelled call above returned 0 and left it alone.
        user.Enter();
    });
    EXPECT_EQ(expert.Edit(test.Ui(), test.App(), save), 1);
    EXPECT_FLOAT_EQ(expert.Get(ExpertValue::LightingShare), 0.9f);
    // Editing a document's values leaves the program's defaults as they were; the button is needed
    // for those.
    EXPECT_EQ(ProgramExpertValues(test.App()), CExpert());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
