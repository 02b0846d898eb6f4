// A field is named by the label the user sees just before it, as the pages name their fields in
// their messages: without mnemonic, colon and unit.
#include "ui/ControlLabel.h"
#include "ui/Dialog.h"
#include "ui/UiTestContext.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

constexpr CControlTemplate kControls[] = {
    {20, ControlKind::Static, ""},
    {21, ControlKind::Edit},
    {22, ControlKind::GroupBox, "Data kuldebro"},
    {23, ControlKind::Edit},
    {24, ControlKind::Edit},
    {25, ControlKind::Static, "Breddegrad [° ']:"},
    {26, ControlKind::Edit},
    {27, ControlKind::Edit, "", kSameRow},
    {28, ControlKind::Edit, "", kSameRow},
    {29, ControlKind::Bitmap, ""},
    {30, ControlKind::Edit},
    {31, ControlKind::CheckBox, "Holde CO2-nivået under [PPM]:"},
    {32, ControlKind::Edit},
    {33, ControlKind::RadioButton, "Gitt kalkulasjonsrente [%]:"},
    {34, ControlKind::Edit},
};
constexpr CDialogTemplate kTemplate{300, "Etiketter", {100, 100}, kControls};

class ControlLabelTest : public ::testing::Test {
protected:
    ControlLabelTest() { dialog.Create(); }
    std::string LabelOf(int id) const { return ControlLabel(*dialog.GetDlgItem(id)); }

    CUiTestContext test;
    CDialog dialog{test.Ui(), kTemplate};
};

TEST_F(ControlLabelTest, NamesAFieldByItsLabelWithoutMnemonicColonAndUnit) {
    struct Case {
        const char* label;
        const char* name;
    };
    const Case cases[] = {
        {"Lengde kuldebro [m]:", "Lengde kuldebro"},
        {"&Oppvarmet areal:", "Oppvarmet areal"},
        {"Antall (like) vinduer:", "Antall (like) vinduer"},
        {"Vann && avløp [kWh/m²]: ", "Vann & avløp"},
        {"Aktivitet [met]", "Aktivitet"},
        {"Kuldebroverdi", "Kuldebroverdi"},
        {"Gulvareal [m²] per sone:", "Gulvareal [m²] per sone"},
        {"[m]:", "[m]"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        dialog.GetDlgItem(20)->SetWindowText(c.label);
        EXPECT_EQ(LabelOf(21), c.name);
    }
}

// Only a text label, or the check box or radio button that turns the field on, names a field: a
// group box, another field or a picture before it names none; a field beside another in one row
// shares the row's label. A refusal names a field without a label by the name it is given.
TEST_F(ControlLabelTest, AFieldBesideAnotherSharesItsLabelAndOtherwiseOnlyATextLabelNamesIt) {
    const struct {
        int id;
        const char* label;
    } cases[] = {
        {23, ""},           {24, ""}, {26, "Breddegrad"}, {27, "Breddegrad"},
        {28, "Breddegrad"}, {30, ""}, {20, ""},           {32, "Holde CO2-nivået under"},
        {34, "Gitt kalkulasjonsrente"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(LabelOf(c.id), c.label);
        EXPECT_EQ(RefusalName(*dialog.GetDlgItem(c.id), "Eget navn"), *c.label != 0 ? c.label : "Eget navn");
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
