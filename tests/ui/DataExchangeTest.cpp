// Data exchange: both directions, the framework's number reading, range checks and messages.
#include "ExchangeDialog.h"

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/ListCtrl.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <utility>

namespace TERVAK_TEST_UNIT {

namespace {

// Passes exchange functions to a small dialog and checks what they do to local variables, control
// texts, focus and the message log. A test hands Open a lambda of DDX and DDV calls. Creating the
// dialog runs it once to load the controls, UpdateData(true) runs it again to read them back, and
// UpdateData(false) reloads them. The lambda captures the test's locals by reference, so they show
// what was stored even when UpdateData returns false. The message log belongs to the fixture and
// keeps growing across the dialogs that one test opens.
class DataExchangeTest : public ::testing::Test {
protected:
    // Opens a dialog (modeless) over the given exchange; the first exchange loads the controls.
    CExchangeDialog& Open(CExchangeDialog::Exchange exchange) {
        // The assignment destroys the dialog of the previous call, so a reference returned by an
        // earlier Open dangles from here on.
        dialog = std::make_unique<CExchangeDialog>(test.Ui(), std::move(exchange));
        dialog->Create();
        return *dialog;
    }
    // Copies the texts out, oldest first, so that a test can compare the whole log with one
    // vector.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const CShownMessage& m : test.MessageBox().GetLog()) {
            texts.push_back(m.text);
        }
        return texts;
    }
    // Members are destroyed in reverse order: the dialog, which is built on test.Ui(), goes before
    // the context.
    CUiTestContext test;
    // Outlives the test body and so the locals its exchange refers to; nothing may run the
    // exchange after the body has ended.
    std::unique_ptr<CExchangeDialog> dialog;
};

// Integers and floats are read by the one rule of typed numbers: a unit after the number is
// ignored, a second number refuses the field.
TEST_F(DataExchangeTest, IntegersReadOnlyAWholeNumberThatFits) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // A decimal mark is accepted as long as the number is whole: "2,0" gives 2, while "1.5" is
    // refused. A lone "-" counts as 0, but an empty text is no number. 2147483647 still fits, and
    // 2147483648 is the first value that does not.
    const Case cases[] = {
        {"42", 42},
        {" \t-7 ", -7},
        {"+3", 3},
        {"0", 0},
        {"00", 0},
        {"", {}},
        {"-", 0},
        {"-0", 0},
        {"1.5", {}},
        {"2,0", 2},
        {"12 m", 12},
        {"1 200", {}},
        {"abc", {}},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", {}},
        {"99999999999999999999", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No case yields 555, so finding it afterwards proves that a refused text left the
        // variable alone.
        int value = 555;
        CExchangeDialog& d = Open([&value](CDataExchange& dx) { DDX_Text(dx, 10, value); });
        EXPECT_EQ(d.Text(10), "555");
        d.SetText(10, c.text);
        EXPECT_EQ(d.UpdateData(true), c.value.has_value());
        EXPECT_EQ(value, c.value.value_or(555));
    }
    // The field has no label: the text is quoted without a name; a whole number beyond 32 bits
    // is one number, refused by the framework's message.
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Feil ved inntasting. Verdien '' er ikke ett tall",
                              "Feil ved inntasting. Verdien '1.5' er ikke et helt tall",
                              "Feil ved inntasting. Verdien '1 200' er ikke ett tall",
                              "Feil ved inntasting. Verdien 'abc' er ikke ett tall",
                              "Inndatafeil : Du må legge inn et heltall.",
                              "Inndatafeil : Du må legge inn et heltall.",
                          }));
}

TEST_F(DataExchangeTest, FloatsReadADecimalCommaOrPointNumberAndShowSixDigits) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // "1e39" is beyond a float but within a double, and "1e999" is beyond both. "1.200,5" is
    // refused, so a point is not taken as a thousands separator.
    const Case cases[] = {
        {"0.5", 0.5f}, {" .5 ", 0.5f}, {"-2.25", -2.25f}, {"1e3", 1000.0f}, {"0", 0.0f},   {"0,5", 0.5f},
        {"-0", 0.0f},  {"", {}},       {"inf", {}},       {"nan", {}},      {"1e39", {}},  {"1e999", {}},
        {"0x10", {}},  {"5 kW", 5.0f}, {"1 200", {}},     {"1.200,5", {}},  {"2,5,1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float value = 1.0f / 3.0f;
        CExchangeDialog& d = Open([&value](CDataExchange& dx) { DDX_Text(dx, 10, value); });
        EXPECT_EQ(d.Text(10), "0.333333");
        d.SetText(10, c.text);
        EXPECT_EQ(d.UpdateData(true), c.value.has_value());
        // A refused text has no value to compare with; only the result of UpdateData is checked
        // for it.
        if (c.value) {
            EXPECT_EQ(value, *c.value);
        }
    }
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().front(), "Feil ved inntasting. Verdien '' er ikke ett tall");
    // The refused cases before it are "", "inf" and "nan", which puts 1e39 at index 3; a new
    // refused case above it shifts this index.
    EXPECT_EQ(Messages()[3], "Inndatafeil: Du må legge inn et tall."); // 1e39: beyond a float
    EXPECT_EQ(Messages().back(), "Feil ved inntasting. Verdien '2,5,1' er ikke ett tall");
}

// Six digits hold less than a float: a field left as the load wrote it gives back the value.
TEST_F(DataExchangeTest, AFloatFieldLeftAsLoadedKeepsItsValue) {
    float value = 1.0f / 3.0f;
    CExchangeDialog& d = Open([&value](CDataExchange& dx) { DDX_Text(dx, 10, value); });
    // Guards the premise: if both were the same float, reading the text back would pass the test
    // as well.
    ASSERT_NE(0.333333f, 1.0f / 3.0f);
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(value, 1.0f / 3.0f);
    d.SetText(10, "0.25");
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(value, 0.25f);
}

TEST_F(DataExchangeTest, RangeChecksNameTheirBoundsAndRefuseNonFiniteValues) {
    int count = 0;
    float share = 0;
    // count starts at 0, below its minimum of 1, and yet loading shows no message: the bounds are
    // applied when the fields are read back. A range check is given a value but no control id, so
    // it must directly follow the exchange of its field.
    CExchangeDialog& d = Open([&](CDataExchange& dx) {
        DDX_Text(dx, 10, count);
        DDV_MinMaxInt(dx, count, 1, 10000);
        DDX_Text(dx, 11, share);
        DDV_MinMaxFloat(dx, share, 0.0f, 0.5f);
    });
    d.SetText(10, "10001");
    EXPECT_FALSE(d.UpdateData(true));
    d.SetText(10, "10000");
    d.SetText(11, "0.75");
    EXPECT_FALSE(d.UpdateData(true));
    EXPECT_EQ(count, 10000);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Inndatafeil: Legg inn et heltall mellom 1 og 10000.",
                                                    "Inndatafeil: Legg inn et tall mellom 0 og 0.5."}));
    // Called outside UpdateData, a check lets its exception reach the test instead of turning into
    // a false result.
    CDataExchange dx(d, true);
    // NaN compares false with both bounds, so a check written only as "below minimum or above
    // maximum" would let it through.
    EXPECT_THROW(DDV_MinMaxFloat(dx, std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f),
                 CDataExchangeFailure);
    EXPECT_THROW(DDV_MinMaxFloat(dx, std::numeric_limits<float>::infinity(), 0.0f, 1e30f),
                 CDataExchangeFailure);
}

TEST_F(DataExchangeTest, AFailurePutsTheFocusOnTheFieldWithItsTextSelected) {
    int first = 0;
    int second = 0;
    CExchangeDialog& d = Open([&](CDataExchange& dx) {
        DDX_Text(dx, 10, first);
        DDX_Text(dx, 11, second);
    });
    // Starts the focus away from both fields, so that its move to field 11 can be seen.
    d.GetDlgItem(IDOK)->SetFocus();
    d.SetText(10, "12");
    d.SetText(11, "tolv");
    EXPECT_FALSE(d.UpdateData(true));
    auto& field = dynamic_cast<CEdit&>(*d.GetDlgItem(11));
    EXPECT_TRUE(field.HasFocus());
    // 0 to 4 spans the four letters of "tolv".
    EXPECT_EQ(field.GetSelStart(), 0);
    EXPECT_EQ(field.GetSelEnd(), 4);
    EXPECT_EQ(first, 12); // fields before the failing one are taken
    EXPECT_EQ(second, 0);
}

// The program works unseen (a backup takes what a page holds): the same failure shows no message
// and leaves focus and selection where they are.
TEST_F(DataExchangeTest, AnExchangeThatFailsUnseenShowsNothingAndMovesNeitherFocusNorSelection) {
    int first = 0;
    int second = 0;
    CExchangeDialog& d = Open([&](CDataExchange& dx) {
        DDX_Text(dx, 10, first);
        DDX_Text(dx, 11, second);
    });
    d.SetText(10, "12");
    d.SetText(11, "tolv");
    auto& typing = dynamic_cast<CEdit&>(*d.GetDlgItem(10));
    typing.SetFocus();
    // Selects only the "2" of "12", which differs from both no selection and a full one, so a
    // change either way would show.
    typing.SetSel(1, 2);
    {
        // Quiet lasts until the end of this block; the same exchange after it fails with its
        // message and focus change again.
        const CUiContext::CQuietScope quiet(test.Ui());
        EXPECT_FALSE(d.UpdateData(true));
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(typing.HasFocus());
    EXPECT_EQ(typing.GetSelStart(), 1);
    EXPECT_EQ(typing.GetSelEnd(), 2);
    EXPECT_EQ(dynamic_cast<CEdit&>(*d.GetDlgItem(11)).GetSelEnd(), 0);

    EXPECT_FALSE(d.UpdateData(true));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(d.GetDlgItem(11)->HasFocus());
}

// A question asked unseen is declined: the answer that changes nothing.
TEST_F(DataExchangeTest, AMessageBoxAskedUnseenIsAnsweredAsDeclined) {
    const std::pair<MessageButtons, MessageAnswer> cases[] = {
        {MessageButtons::Ok, MessageAnswer::Ok},
        {MessageButtons::OkCancel, MessageAnswer::Cancel},
        {MessageButtons::YesNo, MessageAnswer::No},
        {MessageButtons::YesNoCancel, MessageAnswer::Cancel},
        {MessageButtons::RetryCancel, MessageAnswer::Cancel},
    };
    const CUiContext::CQuietScope quiet(test.Ui());
    for (const auto& [buttons, answer] : cases) {
        SCOPED_TRACE(static_cast<int>(buttons));
        // Yes is not the expected result of any case, so an answer taken from the queue would fail
        // the comparison. All five stay queued, which the count at the end confirms.
        test.MessageBox().QueueAnswer(MessageAnswer::Yes);
        EXPECT_EQ(test.Ui().ShowMessage("Spørsmål", buttons), answer);
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(test.MessageBox().GetAnswersLeft(), std::size(cases));
}

TEST_F(DataExchangeTest, TextLengthIsCheckedInCharactersAndLimitsTyping) {
    std::string name = "Sone";
    CExchangeDialog& d = Open([&name](CDataExchange& dx) {
        DDX_Text(dx, 10, name);
        DDV_MaxChars(dx, name, 5);
    });
    auto& edit = dynamic_cast<CEdit&>(*d.GetDlgItem(10));
    // The limit was set while loading, by the same DDV_MaxChars call that checks the length on
    // reading.
    EXPECT_EQ(edit.GetLimitText(), 5);
    // Five letters that take ten bytes in UTF-8; a check that counted bytes would refuse them.
    d.SetText(10, "ÆØÅæø");
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(name, "ÆØÅæø");
    d.SetText(10, "Sone 12");
    EXPECT_FALSE(d.UpdateData(true)); // the member took the text before the check refused it
    EXPECT_TRUE(d.GetDlgItem(10)->HasFocus());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Inndatafeil: Legg inn høyst 5 tegn."});
}

TEST_F(DataExchangeTest, ChecksAndRadioGroupsExchangeTheirState) {
    int check = 1;
    int choice = 2;
    CExchangeDialog& d = Open([&](CDataExchange& dx) {
        DDX_Check(dx, 12, check);
        // The value is the position in the group: buttons 13, 15 and 16 stand for 0, 1 and 2, so a
        // choice of 2 checks button 16.
        DDX_Radio(dx, 13, choice);
    });
    auto button = [&d](int id) -> CButton& { return dynamic_cast<CButton&>(*d.GetDlgItem(id)); };
    EXPECT_EQ(button(12).GetCheck(), 1);
    EXPECT_EQ(button(16).GetCheck(), 1); // the group box between the radio buttons has no index
    EXPECT_EQ(button(13).GetCheck(), 0);
    button(15).UserClick();
    button(12).UserClick();
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(choice, 1);
    EXPECT_EQ(check, 0);
    // -1 stands for no button checked: loading it clears the group, and reading a cleared group
    // gives it back.
    choice = -1;
    EXPECT_TRUE(d.UpdateData(false));
    EXPECT_EQ(button(15).GetCheck(), 0);
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(choice, -1);
}

TEST_F(DataExchangeTest, ControlBindingChecksTheKindAndCustomControlsTakeTheTemplatesPlace) {
    CListCtrl* list = nullptr;
    CButton* wrong = nullptr;
    CEdit own;
    CExchangeDialog& d = Open([&](CDataExchange& dx) {
        // A pointer is set to the control the template made, whereas an object, as below, replaces
        // that control.
        DDX_Control(dx, 17, list);
        DDX_Control(dx, 11, own);
    });
    EXPECT_EQ(list, d.GetDlgItem(17));
    EXPECT_EQ(d.GetDlgItem(11), &own);
    EXPECT_TRUE(own.IsWindow());
    EXPECT_TRUE(d.UpdateData(true)); // bound once; the next exchange keeps it
    EXPECT_EQ(d.GetDlgItem(11), &own);
    CDataExchange dx(d, false);
    // A wrong kind or an unknown id raises std::logic_error, not the CDataExchangeFailure used for
    // refused input.
    EXPECT_THROW(DDX_Control(dx, 17, wrong), std::logic_error);
    EXPECT_THROW(dx.PrepareCtrl(999), std::logic_error);
    // Needed before the test ends: own is a local, while the dialog lives on in the fixture.
    d.DestroyWindow();
    EXPECT_EQ(own.GetParent(), nullptr); // the object outlives the dialog's window
    EXPECT_FALSE(own.IsWindow());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
