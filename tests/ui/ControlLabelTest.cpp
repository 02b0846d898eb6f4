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

// Only a text label names a field: a group box, another field or a picture before it names none;
// a field beside another in one row shares the row's label.
TEST_F(ControlLabelTest, AFieldBesideAnotherSharesItsLabelAndOtherwiseOnlyATextLabelNamesIt) {
    EXPECT_EQ(LabelOf(23), "");
    EXPECT_EQ(LabelOf(24), "");
    EXPECT_EQ(LabelOf(26), "Breddegrad");
    EXPECT_EQ(LabelOf(27), "Breddegrad");
    EXPECT_EQ(LabelOf(28), "Breddegrad");
    EXPECT_EQ(LabelOf(30), "");
    EXPECT_EQ(LabelOf(20), "");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
