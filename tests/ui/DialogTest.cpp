// Dialogs: modal runs driven by a scripted user, OK and Cancel, keys, help, modeless dialogs.
#include "ExchangeDialog.h"

#include "ui/Button.h"
#include "ui/HlpDlg.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Runs dialogs against a scripted user and checks their result, focus, owner and help. For a modal
// run, test.Then queues steps beforehand, because DoModal returns only when the dialog has closed;
// the steps run inside it and hold the checks that need an open dialog. A script must therefore
// end by closing the dialog, or DoModal throws CModalLoopStalled. Modeless tests call Create and
// then drive the dialog directly.
constexpr CControlTemplate kKeyControls[] = {
    {10, ControlKind::Edit},
    {20, ControlKind::RadioButton, "Fast", kGroup},
    {21, ControlKind::RadioButton, "Bevegelig", kDisabled},
    {22, ControlKind::RadioButton, "Ingen"},
    {30, ControlKind::PushButton, "Beregn...", kGroup},
    {IDOK, ControlKind::DefPushButton, "OK"},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};
// Buttons 20 to 22 form one group, which ends where kGroup on 30 starts the next. 21 is disabled
// to give the arrow keys something to skip.
constexpr CDialogTemplate kKeyTemplate{300, "Taster", {100, 100}, kKeyControls};

class CKeyDialog : public CHlpDlg {
public:
    explicit CKeyDialog(CUiContext& ui, CWnd* parent = nullptr) : CHlpDlg(ui, kKeyTemplate, parent) {
        // The topic is added to the help file's name, giving "TERVAK.chm::/html/keys.htm".
        AppendHelpTopic("::/html/keys.htm");
        On(30, Notification::Clicked, &CKeyDialog::OnCompute);
    }
    int computed = 0;

private:
    void OnCompute() { ++computed; }
};

TEST(Dialog, OkStaysOpenWhileTheExchangeFailsAndReturnsIdOkAfterwards) {
    CUiTestContext test;
    int count = 0;
    CExchangeDialog dialog(test.Ui(), [&count](CDataExchange& dx) {
        DDX_Text(dx, 10, count);
        DDV_MinMaxInt(dx, count, 1, 1000);
    });
    // 0 is below the minimum of 1, so this OK is refused and the loop goes on to the next step,
    // where 12 passes and Enter closes the dialog.
    test.Then([](CUserDriver& user) {
        user.Type(10, "0");
        user.Click(IDOK);
    });
    test.Then([&dialog](CUserDriver& user) {
        EXPECT_TRUE(dialog.IsWindow()); // still open after the refused OK
        EXPECT_TRUE(dialog.GetDlgItem(10)->HasFocus());
        user.Type(10, "12");
        user.Enter();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(count, 12);
    EXPECT_FALSE(dialog.IsWindow());
    ASSERT_EQ(test.MessageBox().GetLog().size(), 1u);
    EXPECT_EQ(test.MessageBox().GetLog()[0].text, "Inndatafeil: Legg inn et heltall mellom 1 og 1000.");
}

TEST(Dialog, CancelAndEscapeCloseWithoutTakingTheValues) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Avbryt");
        CUiTestContext test;
        int count = 5;
        CExchangeDialog dialog(test.Ui(), [&count](CDataExchange& dx) { DDX_Text(dx, 10, count); });
        test.Then([escape](CUserDriver& user) {
            user.Type(10, "7");
            escape ? user.Escape() : user.Click(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        // The typed 7 was never read back: neither way of closing runs the exchange in the saving
        // direction.
        EXPECT_EQ(count, 5);
    }
}

TEST(Dialog, TheOwnerIsDisabledWhileAModalDialogRuns) {
    CUiTestContext test;
    CKeyDialog owner(test.Ui());
    owner.Create();
    // The dialog below is given no parent, so its owner comes from this main window.
    test.Ui().Loop().SetMainWindow(&owner);
    CKeyDialog dialog(test.Ui());
    // Starts as true, so the test also fails if the step never runs.
    bool ownerEnabled = true;
    test.Then([&](CUserDriver& user) {
        ownerEnabled = owner.IsWindowEnabled();
        EXPECT_EQ(&user.Root(), &dialog);
        // A second driver on the owner is refused because the owner is disabled, not because the
        // button is.
        EXPECT_THROW(CUserDriver(test.Ui(), owner).Click(30), CUserInputRefused);
        user.Escape();
    });
    dialog.DoModal();
    EXPECT_FALSE(ownerEnabled);
    EXPECT_EQ(dialog.GetOwner(), &owner);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST(Dialog, KeysMoveTheFocusAndClickAsTheDialogManagerDoes) {
    CUiTestContext test;
    CKeyDialog dialog(test.Ui());
    test.Then([&dialog](CUserDriver& user) {
        auto radio = [&](int id) { return dynamic_cast<CButton&>(*dialog.GetDlgItem(id)).GetCheck(); };
        EXPECT_TRUE(dialog.GetDlgItem(10)->HasFocus()); // the first tab stop
        user.Tab();
        EXPECT_TRUE(dialog.GetDlgItem(20)->HasFocus());
        user.Press(Key::Down); // skips the disabled radio button and checks the next one
        EXPECT_TRUE(dialog.GetDlgItem(22)->HasFocus());
        EXPECT_EQ(radio(22), 1);
        // Leaves the group backwards and comes back. The first Tab above landed on 20 while no
        // button was checked; now 22 is checked and gets the focus.
        user.Tab(true);
        user.Tab();
        EXPECT_TRUE(dialog.GetDlgItem(22)->HasFocus()); // tabbing into a group lands on its checked button
        user.Tab();
        user.Enter(); // a focused push button takes Enter
        EXPECT_EQ(dialog.computed, 1);
        // Typing takes the focus off button 30, so the next Enter reaches OK and computed stays at
        // 1.
        user.Type(10, "x");
        user.Enter(); // elsewhere Enter is the default button's
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.computed, 1);
}

TEST(Dialog, HelpButtonAndF1OpenTheDialogsTopic) {
    CUiTestContext test;
    CKeyDialog dialog(test.Ui());
    test.Then([](CUserDriver& user) {
        user.Click(kHelpButtonId);
        user.F1();
        user.Escape();
    });
    dialog.DoModal();
    EXPECT_EQ(test.Help().GetTopics(),
              (std::vector<std::string>{"TERVAK.chm::/html/keys.htm", "TERVAK.chm::/html/keys.htm"}));
    EXPECT_TRUE(test.MessageBox().GetLog().empty());
}

TEST(Dialog, HelpThatCannotOpenSaysSoAndTheDialogStays) {
    CUiTestContext test;
    test.Help().SetFailing(true);
    CKeyDialog dialog(test.Ui());
    dialog.Create();
    // The failed attempt still enters the topic log, which is why one topic is counted below. It
    // returns false, while the menu request returns true without trying to open anything.
    EXPECT_FALSE(dialog.OnHelpInfo(CHelpInfo{HelpContext::Window, 10, dialog.GetDlgItem(10)}));
    EXPECT_TRUE(dialog.OnHelpInfo(CHelpInfo{HelpContext::MenuItem, 57600, nullptr}));
    ASSERT_EQ(test.MessageBox().GetLog().size(), 1u);
    EXPECT_EQ(test.MessageBox().GetLog()[0].text, "Kan ikke åpne hjelpevindu.");
    EXPECT_EQ(test.Help().GetTopics().size(), 1u); // the menu request opened nothing
    EXPECT_TRUE(dialog.IsWindow());
}

TEST(Dialog, AScriptThatRunsOutLeavesNoDialogBehind) {
    CUiTestContext test;
    CKeyDialog owner(test.Ui());
    owner.Create();
    CKeyDialog dialog(test.Ui(), &owner);
    // No step was queued, so the loop stalls at once. The exception must still leave the window
    // destroyed, the owner enabled and the loop no longer modal.
    EXPECT_THROW(dialog.DoModal(), CModalLoopStalled);
    EXPECT_FALSE(dialog.IsWindow());
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_FALSE(test.Ui().Loop().IsModal());
}

TEST(Dialog, AModelessDialogLivesUntilDestroyedAndEndingOnlyHidesIt) {
    CUiTestContext test;
    CKeyDialog dialog(test.Ui());
    EXPECT_TRUE(dialog.Create());
    // Creating it again while its window exists is a logic error, not a quiet success.
    EXPECT_THROW(dialog.Create(), std::logic_error);
    // Without a modal loop to leave, Cancel marks the dialog as ended and hides it; the window and
    // its controls last until DestroyWindow.
    CUserDriver(test.Ui(), dialog).Click(IDCANCEL);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_TRUE(dialog.IsWindow());
    EXPECT_FALSE(dialog.IsWindowVisible());
    dialog.DestroyWindow();
    EXPECT_EQ(dialog.GetDlgItem(10), nullptr);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
