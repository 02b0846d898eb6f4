// Decimal-comma number fields of the dialogs with help, and the float exchange.
#include "ExchangeDialog.h"

#include "ui/DecimalComma.h"
#include "ui/Edit.h"
#include "ui/FloatExchange.h"
#include "ui/HlpDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace TERVAK_TEST_UNIT {

namespace {

class CNumberDialog : public CHlpDlg {
public:
    explicit CNumberDialog(CUiContext& ui) : CHlpDlg(ui, kExchangeTemplate) {}
    void SetText(std::string_view text) { GetDlgItem(10)->SetWindowText(text); }
    std::string Text() const { return GetDlgItem(10)->GetWindowText(); }
};

class DecimalCommaTest : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }
    CUiTestContext test;
    CNumberDialog dialog{test.Ui()};
};

TEST_F(DecimalCommaTest, ShowsFixedDecimalsWithAComma) {
    dialog.SetFloat(10, 12.5f, 2);
    EXPECT_EQ(dialog.Text(), "12,50");
    dialog.SetFloatValue(0.05f, 10, 0);
    EXPECT_EQ(dialog.Text(), "0");
    dialog.SetFloat(10, -3.26f, 1);
    EXPECT_EQ(dialog.Text(), "-3,3");
}

TEST_F(DecimalCommaTest, ValidatesWithACommaOrAPointAndInclusiveBounds) {
    struct Case {
        const char* text;
        std::optional<float> value; // with the bounds 0 to 100
    };
    const Case cases[] = {
        {"12,5", 12.5f},    {"12.5", 12.5f}, {" \t12,5", 12.5f}, {"12,5 kW", 12.5f}, {"0", 0.0f},
        {"-0", 0.0f},       {".0", 0.0f},    {"-", 0.0f},          {"100", 100.0f},    {"0,0", 0.0f},
        {"abc", {}},        {"", {}},        {"100,001", {}},    {"-0,001", {}},     {"1e999", {}},
        {"inf", {}},        {"nan", {}},     {"\n5", 5.0f},      {"x5", {}},         {"1e39", {}},
        {"12,5 m2", 12.5f}, {"1 2", {}},     {"12,5,0", {}},     {"1.2,5", {}},      {"1e1 m", 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialog.SetText(c.text);
        float value = 77.0f;
        EXPECT_EQ(dialog.ValidateFloat(value, 10, 0.0f, 100.0f, "Lekkasjetall (N50)"), c.value ? 1 : 0);
        EXPECT_EQ(value, c.value.value_or(77.0f));
    }
}

// Every '.' of the whole message becomes ',', the one after "inntasting" too.
TEST_F(DecimalCommaTest, RefusalNamesTheFieldAndBoundsWithCommasAndFocusesTheField) {
    dialog.GetDlgItem(IDOK)->SetFocus();
    dialog.SetText("250");
    float value = 1.0f;
    EXPECT_EQ(dialog.ValidateFloat(value, 10, 0.0f, 100.0f, "Uverdi karm/ramme (v.2)"), 0);
    ASSERT_EQ(test.MessageBox().GetLog().size(), 1u);
    const CShownMessage& shown = test.MessageBox().GetLog()[0];
    EXPECT_EQ(shown.text,
              "Feil ved inntasting, Verdien \"Uverdi karm/ramme (v,2)\" må ligge i området 0,000 - 100,000");
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    EXPECT_EQ(shown.icon, MessageIcon::Warning);
    EXPECT_EQ(shown.caption, "TERVAK");
    EXPECT_TRUE(dialog.GetDlgItem(10)->HasFocus());
}

TEST_F(DecimalCommaTest, GetFloatFallsBackSilentlyOutsideTheBounds) {
    struct Case {
        const char* text;
        float value; // bounds 0 to 5, fallback 2
    };
    // A text without a number reads as 0; one of several numbers gives the fallback, as one out
    // of bounds does.
    const Case cases[] = {{"7,5", 2.0f},   {"4,5", 4.5f},   {"  3.25x", 3.25f}, {"abc", 0.0f},
                          {"-1", 2.0f},    {"5", 5.0f},     {"1e999", 2.0f},    {"inf", 0.0f},
                          {"-1e39", 2.0f}, {"1 200", 2.0f}, {"4,5,1", 2.0f},    {"", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialog.SetText(c.text);
        EXPECT_EQ(dialog.GetFloat(10, 0.0f, 5.0f, 2.0f), c.value);
    }
    EXPECT_TRUE(test.MessageBox().GetLog().empty());
}

// A dialog whose exchange shows `value` in field 10 with two decimals.
class CFilledDialog : public CHlpDlg {
public:
    explicit CFilledDialog(CUiContext& ui) : CHlpDlg(ui, kExchangeTemplate) {}
    void Fill(float shown) {
        value = shown;
        UpdateData(false);
    }

protected:
    void DoDataExchange(CDataExchange& dx) override {
        if (!dx.saveAndValidate) {
            SetFloat(10, value, 2);
        }
    }

private:
    float value = 0;
};

// A field that still shows what the exchange wrote into it gives back the value written, to the
// bit; once its text is another, or a handler wrote it, it reads as its text does.
TEST(ShownNumbers, AFieldLeftAsFilledGivesBackItsValueUnrounded) {
    struct Case {
        const char* what;
        std::function<void(CFilledDialog&)> steps;
        float read; // by ValidateFloat and GetFloat, with the bounds 0 to 20
    };
    const Case cases[] = {
        {"left as filled", [](CFilledDialog& d) { d.Fill(0.137f); }, 0.137f},
        {"typed over",
         [](CFilledDialog& d) {
             d.Fill(0.137f);
             auto& field = static_cast<CEdit&>(*d.GetDlgItem(10));
             field.SetSel(0, -1);
             field.UserType("0,15");
         },
         0.15f},
        {"written by a handler",
         [](CFilledDialog& d) {
             d.Fill(0.5f);
             d.SetFloat(10, 0.137f, 2);
         },
         0.14f},
        {"filled again with another value of the same text",
         [](CFilledDialog& d) {
             d.Fill(0.1400001f);
             d.Fill(0.137f);
         },
         0.137f},
        {"another field written",
         [](CFilledDialog& d) {
             d.Fill(0.137f);
             d.SetFloat(11, 5.5f, 0);
         },
         0.137f},
        {"a value outside the bounds, read from its text", [](CFilledDialog& d) { d.Fill(20.004f); }, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUiTestContext test;
        CFilledDialog dialog(test.Ui());
        dialog.Create();
        c.steps(dialog);
        float value = -1.0f;
        EXPECT_EQ(dialog.ValidateFloat(value, 10, 0.0f, 20.0f, "U-verdi"), 1);
        EXPECT_EQ(value, c.read);
        EXPECT_EQ(dialog.GetFloat(10, 0.0f, 20.0f, -1.0f), c.read);
        EXPECT_TRUE(test.MessageBox().GetLog().empty());
    }
}

// The whole text is read, however long: a second number far out is a second number still.
TEST(FloatExchange, ReadsOneNumberWithACommaOrAPoint) {
    struct Case {
        std::string text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"0,5", 0.5f}, {"0.5", 0.5f}, {"  \t0,5", 0.5f}, {"1,5 kW", 1.5f}, {"0", 0.0f}, {"-0", 0.0f},
        {".0", 0.0f},  {"1,2,3", {}}, {"1 200", {}},     {"", {}},         {"abc", {}}, {"1e999", {}},
        {"1½", {}},    {"1" + std::string(61, ' ') + "2", {}},             {std::string(62, ' ') + "5", 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CUiTestContext test;
        float heat = 7.0f;
        CExchangeDialog dialog(test.Ui(), [&heat](CDataExchange& dx) { DDX_Float(dx, 10, heat); });
        dialog.Create();
        dialog.SetText(10, c.text);
        EXPECT_EQ(dialog.UpdateData(true), c.value.has_value());
        EXPECT_EQ(heat, c.value.value_or(7.0f));
    }
}

TEST(FloatExchange, ShowsSixSignificantDigitsAndRefusesTextThatIsNoNumber) {
    CUiTestContext test;
    float heat = 0.05f;
    CExchangeDialog dialog(test.Ui(), [&heat](CDataExchange& dx) { DDX_Float(dx, 10, heat); });
    dialog.Create();
    EXPECT_EQ(dialog.Text(10), "0,05");
    heat = 1234.5678f;
    dialog.UpdateData(false);
    EXPECT_EQ(dialog.Text(10), "1234,57");
    // A field left as the load wrote it gives back the value, not the six digits it shows.
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(heat, 1234.5678f);

    dialog.SetText(10, "1,5 kW");
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(heat, 1.5f);
    dialog.SetText(10, "1e39"); // a number, but none a float can hold
    EXPECT_FALSE(dialog.UpdateData(true));
    dialog.SetText(10, "1" + std::string(61, ' ') + "2"); // the 63rd character is read too
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(heat, 1.5f);
    ASSERT_EQ(test.MessageBox().GetLog().size(), 2u);
    EXPECT_EQ(test.MessageBox().GetLog()[0].text, "Inndatafeil: Du må legge inn et tall.");
    EXPECT_TRUE(dialog.GetDlgItem(10)->HasFocus());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
