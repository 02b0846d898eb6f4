// The page base: number routines, accepting and refusing, walking the tree, keys and help.
#include "PageFixture.h"

#include "shell/CommandIds.h"
#include "ui/PopupMenu.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

constexpr int kUnits = 1764; // an edit of the project page

class InputPropPageTest : public PageTest {
protected:
    // Page 0 shows the project and page 1 the climate. The switch validates, so whatever page was
    // shown before must accept its values first; the result is not checked here.
    CInputPropPage& ProjectPage() {
        view.ShowItem(project, true);
        return view.GetPage(0);
    }
};

// A fraction, and a number followed by another, are refused rather than cut to the first digits.
TEST_F(InputPropPageTest, IntegerFieldsTakeNumbersWithinTheirBoundsAndRefuseTheRest) {
    struct Case {
        const char* text;
        // The value -1 can stand for a refusal because the bounds used below are 0 to 100, so no
        // accepted text can yield it.
        int expected; // -1: refused
    };
    // A text is read as a number in full: "1e1" gives 10 and "12,0" gives 12, since its fraction
    // is zero. A word after the number is ignored, a second number is not, and a lone "-" counts
    // as 0 while "abc" and an empty text are refused.
    const Case cases[] = {
        {"12", 12},  {" \t12", 12}, {"12 stk", 12},     {"1.5", -1},
        {"-", 0},    {"0", 0},      {"-0", 0},          {"100", 100},
        {"101", -1}, {"-1", -1},    {"abc", -1},        {"", -1},
        {".5", -1},  {"+7", 7},     {"3000000000", -1}, {"99999999999999999999", -1},
        {"1 2", -1}, {"12,0", 12},  {"1e1", 10},        {"12 34", -1},
    };
    CInputPropPage& page = ProjectPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        page.GetDlgItem(kUnits)->SetWindowText(c.text);
        // -7 lies outside the bounds, so finding it afterwards shows that a refused entry leaves
        // the caller's variable untouched.
        int value = -7;
        EXPECT_EQ(page.ValidateInt(value, kUnits, 0, 100, "Antall"), c.expected >= 0 ? 1 : 0);
        EXPECT_EQ(value, c.expected >= 0 ? c.expected : -7);
    }
    // Twenty nines exceed even 64 bits, so the text is refused although the upper bound is
    // INT64_MAX. 9000000000 exceeds 32 bits only and must come through whole.
    page.GetDlgItem(kUnits)->SetWindowText("99999999999999999999");
    std::int64_t wide = 5;
    EXPECT_EQ(page.ValidateInt64(wide, kUnits, 0, INT64_MAX, "Antall"), 0);
    page.GetDlgItem(kUnits)->SetWindowText("9000000000");
    EXPECT_EQ(page.ValidateInt64(wide, kUnits, 0, INT64_MAX, "Antall"), 1);
    EXPECT_EQ(wide, 9000000000);
}

// The message log is never emptied in this test, so its size grows from 1 to 3 and each message is
// read by its index.
TEST_F(InputPropPageTest, AnIntegerOutOfRangeNamesTheFieldAndBoundsAndTakesTheFocus) {
    CInputPropPage& page = ProjectPage();
    page.GetDlgItem(kUnits)->SetWindowText("12");
    int value = 0;
    EXPECT_EQ(page.ValidateInt(value, kUnits, 1, 10, "Antall 1.etasje"), 0);
    ASSERT_EQ(test.MessageBox().GetLog().size(), 1u);
    EXPECT_EQ(test.MessageBox().GetLog()[0].text,
              "Feil ved inntasting. Verdien \"Antall 1.etasje\" må ligge i området 1 - 10");
    // A fraction or a text of several numbers is told as such, quoted, rather than as out of a
    // range it lies inside, and the field is named by its label.
    page.GetDlgItem(kUnits)->SetWindowText("2,5");
    EXPECT_EQ(page.ValidateInt(value, kUnits, 1, 10, "Antall 1.etasje"), 0);
    page.GetDlgItem(kUnits)->SetWindowText("1 2");
    EXPECT_EQ(page.ValidateInt(value, kUnits, 1, 10, "Antall 1.etasje"), 0);
    ASSERT_EQ(test.MessageBox().GetLog().size(), 3u);
    EXPECT_EQ(test.MessageBox().GetLog()[1].text,
              "Feil ved inntasting. Verdien '2,5' for \"Antall boenheter\" er ikke et helt tall");
    EXPECT_EQ(test.MessageBox().GetLog()[2].text,
              "Feil ved inntasting. Verdien '1 2' for \"Antall boenheter\" er ikke ett tall");
    EXPECT_TRUE(page.GetDlgItem(kUnits)->HasFocus());
    // Writing a number into the field groups no digits: the minus sign and all ten digits of
    // 9000000000 appear as they are.
    page.SetIntText(-42, kUnits);
    EXPECT_EQ(Text(kUnits), "-42");
    page.SetDlgItemInt64(9000000000, kUnits);
    EXPECT_EQ(Text(kUnits), "9000000000");
}

TEST_F(InputPropPageTest, FloatsShowACommaAndNonFiniteEntriesAreRefused) {
    CInputPropPage& page = ProjectPage();
    page.SetFloat(kUnits, 12.5f, 2);
    EXPECT_EQ(Text(kUnits), "12,50");
    // 7,5 lies above the upper bound 5, so the read gives its last argument, the fallback 2,
    // instead of the typed number or the nearest bound.
    page.GetDlgItem(kUnits)->SetWindowText("7,5");
    EXPECT_EQ(page.GetFloat(kUnits, 0, 5, 2), 2);
    // The bounds of plus and minus 1e30 are wide enough that only the check for a finite number
    // matters for these texts; 1e999 overflows to infinity. The variable must still hold 1 after
    // all three.
    float value = 1;
    for (const char* text : {"nan", "inf", "1e999"}) {
        SCOPED_TRACE(text);
        page.GetDlgItem(kUnits)->SetWindowText(text);
        EXPECT_EQ(page.ValidateFloat(value, kUnits, -1e30f, 1e30f, "Verdi"), 0);
    }
    EXPECT_EQ(value, 1);
}

// 0,5 lies below the field's lower bound of 1, so a validated switch to the climate has to fail
// and leave page, element and text where they were.
TEST_F(InputPropPageTest, APageWithAWrongValueCannotBeLeftUntilItIsPutRight) {
    ProjectPage();
    User().Type(kUnits, "0,5");
    EXPECT_FALSE(view.ShowItem(climate, true));
    EXPECT_EQ(view.GetCurrentPage(), &view.GetPage(0));
    EXPECT_EQ(view.GetShownElement(), project);
    ASSERT_EQ(test.MessageBox().GetLog().size(), 1u);
    EXPECT_EQ(test.MessageBox().GetLog()[0].text,
              "Feil ved inntasting, Verdien \"antall boenheter\" må ligge i området 1,000 - 1000,000");
    // The current element and the shown element are separate: after the refusal there is no
    // current one, while the page still shows the project.
    EXPECT_EQ(view.GetCurrentElement(), nullptr);
    EXPECT_EQ(Text(kUnits), "0,5"); // the user's text stays
    EXPECT_EQ(project->GetUnits(), 1);

    // The page reads this field as a float when it is left, so 2,5 is accepted here, although
    // ValidateInt refuses a fraction in the same field.
    User().Type(kUnits, "2,5");
    EXPECT_TRUE(view.ShowItem(climate, true));
    EXPECT_EQ(project->GetUnits(), 2.5f);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(view.GetCurrentPage(), &view.GetPage(1));
}

TEST_F(InputPropPageTest, ShowingWithoutValidationDropsTheEditsAndNoElementShowsNothingNew) {
    ProjectPage();
    User().Type(kUnits, "0,5");
    // With false as second argument the switch skips the check, so 0,5 neither blocks it nor
    // reaches the project, whose units stay 1.
    EXPECT_TRUE(view.ShowItem(climate, false));
    EXPECT_EQ(project->GetUnits(), 1);
    // A null element counts as success and changes nothing: the climate is still shown.
    EXPECT_TRUE(view.ShowItem(nullptr, true));
    EXPECT_EQ(view.GetShownElement(), climate);
    // Forgetting clears only the link to the element; the page itself stays the current one.
    view.ForgetShownElement();
    EXPECT_EQ(view.GetShownElement(), nullptr);
    EXPECT_EQ(view.GetCurrentPage(), &view.GetPage(1));
}

TEST_F(InputPropPageTest, ApplyRedrawsAnUnchangedPageAndRenamesTheItemOfAnAcceptedOne) {
    CInputPropPage& page = ProjectPage();
    // The name is set behind the page's back. With nothing typed, Apply has no edit to store and
    // loads the element's values into the fields again.
    project->SetPerson("Kari");
    EXPECT_EQ(page.Apply(), 1);
    EXPECT_EQ(Text(1112), "Kari");
    // Seventy characters show that the name is cut neither in the project nor in the tree, whose
    // item Apply renames along with it.
    const std::string longName(70, 'x');
    User().Type(1111, longName);
    EXPECT_EQ(page.Apply(), 1);
    EXPECT_EQ(project->GetNameText(), longName);
    EXPECT_EQ(tree.GetItemText(project->GetTreeItem()), longName);
    EXPECT_FALSE(page.IsModified());
}

// The walk starts at the climate and goes on to the project and the energy sources, with the
// tree's selection following. Beyond the last element there is nothing to show, so Next offers to
// insert one.
TEST_F(InputPropPageTest, NextAndPreviousWalkTheTreeAndTheLastElementOpensTheInsertMenu) {
    User().Click(PageControl::kNext);
    EXPECT_EQ(view.GetShownElement(), project);
    EXPECT_EQ(tree.GetSelectedItem(), project->GetTreeItem());
    User().Click(PageControl::kNext);
    EXPECT_EQ(view.GetShownElement(), energy);
    EXPECT_EQ(tree.GetSelectedItem(), energy->GetTreeItem());
    bool opened = false;
    // The callback has to be in place before the click that opens the menu, and it dismisses the
    // menu again. The flag proves that it ran; otherwise the expectations inside it could be
    // skipped unnoticed.
    test.Then([&](CUserDriver& user) {
        const CPopupMenu* open = test.Ui().Loop().GetOpenPopup();
        opened = true;
        EXPECT_EQ(open->GetFlags(), TPM_RIGHTALIGN);
        EXPECT_EQ(open->GetMenu().GetItem(0).id, kCmdInsertZone);
        EXPECT_EQ(open->GetMenu().GetItem(0).text, "Ny sone");
        EXPECT_EQ(open->GetMenu().GetMenuItemCount(), 32);
        user.DismissMenu();
    });
    User().Click(PageControl::kNext);
    EXPECT_TRUE(opened);
    EXPECT_EQ(view.GetShownElement(), energy);
    User().Click(PageControl::kPrevious);
    EXPECT_EQ(view.GetShownElement(), project);
    User().Click(PageControl::kPrevious);
    EXPECT_EQ(view.GetShownElement(), climate);
    // The climate is the first element, so there is nothing to go back to and the button is
    // disabled.
    EXPECT_FALSE(User().Find(PageControl::kPrevious).IsWindowEnabled());
    EXPECT_EQ(document.GetCurrentElementId(), climate->GetId());
}

TEST_F(InputPropPageTest, NextStaysWhileTheElementRefusesThePagesValues) {
    ProjectPage();
    // Next takes the same check as any other validated switch: one message, and the walk does not
    // move on.
    User().Type(kUnits, "abc");
    User().Click(PageControl::kNext);
    EXPECT_EQ(view.GetShownElement(), project);
    EXPECT_EQ(test.MessageBox().GetLog().size(), 1u);
}

TEST_F(InputPropPageTest, CtrlTabNeverChangesThePage) {
    // The focus is put inside the page so that the keys reach it. A property sheet by itself turns
    // its pages on Ctrl+Tab, which would show a page without its element; both directions are
    // tried.
    User().Find(PageControl::kComment).SetFocus();
    User().CtrlTab();
    User().CtrlTab(true);
    EXPECT_EQ(view.GetSheet().GetActivePage(), &view.GetPage(1));
    EXPECT_EQ(view.GetShownElement(), climate);
}

TEST_F(InputPropPageTest, HelpOpensThePagesTopicAndSaysWhenItCannot) {
    User().Click(PageControl::kHelp);
    // The topic is given without the help file's name, which is put in front of it.
    ProjectPage().ShowHelpTopic("::/html/matrikkel.htm");
    EXPECT_EQ(test.Help().GetTopics(),
              (std::vector<std::string>{"TERVAK.chm::/html/climate.htm", "TERVAK.chm::/html/matrikkel.htm"}));
    // The log must be empty before the failure is provoked, or the count of one below would not
    // show which call gave the message.
    EXPECT_TRUE(test.MessageBox().GetLog().empty());
    test.Help().SetFailing(true);
    User().Click(PageControl::kHelp);
    ASSERT_EQ(test.MessageBox().GetLog().size(), 1u);
    EXPECT_EQ(test.MessageBox().GetLog()[0].text, "Kan ikke åpne hjelpevindu.");
}

TEST_F(InputPropPageTest, EveryPageShowsItsElementsTitle) {
    // The climate page is shown from the start, so its title is there without a switch.
    EXPECT_EQ(Text(PageControl::kTitle), "Valg av klimasted");
    view.ShowItem(energy, true);
    EXPECT_EQ(Text(PageControl::kTitle), "Inndata for energikilder");
    EXPECT_EQ(User().Find(PageControl::kTitle).GetKind(), ControlKind::RichEdit);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
