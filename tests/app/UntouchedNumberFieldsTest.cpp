// Every dialog with number fields, opened on a value that has more decimals than its field shows:
// OK without an edit gives the value back to the bit, and a field typed over gives what was typed.
#include "app/ConstrDlg.h"
#include "app/DoorDlg.h"
#include "app/ShadingDlg.h"
#include "model/Expert.h"
#include "model/ThermalBridge.h"
#include "platform/Numbers.h"
#include "reference/ClimateDay.h"
#include "reference/ClimateDimSummerDay.h"
#include "reference/ClimateDimWinterDay.h"
#include "reference/ClimateMonths.h"
#include "reference/Construction.h"
#include "reference/EdgeInsulation.h"
#include "reference/GroundCondition.h"
#include "reference/Person.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "services/CalcEfficiency.h"
#include "ui/UiTestContext.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

// Runs one table of dialog cases through two tests, one that presses OK untouched and one that
// types over the field first. For a case, the test makes a fresh context, queues the user's step
// with Then and calls the case's edit, which puts the held value into a new object, opens its
// dialog and returns what the object holds afterwards. The step has to be queued before edit is
// called, because the dialog is modal and the step runs while it is open. A later look at Pending
// shows that the step was used up.
struct CDialogCase {
    const char* what;
    int field;        // the value's field in the dialog
    float held;       // the value: more decimals than the field shows
    const char* text; // what a user types over it
    float typed;      // and what that gives
    // Opens the dialog on `held` (the user's steps queued before) and gives the value after it.
    std::function<float(CUiTestContext&, float held)> edit;
};

// The getter is a plain function pointer, so the lambdas passed in can't capture. Callers also
// have to spell out the Item type, since it can't be deduced from a lambda. A failed Edit is
// recorded with EXPECT, not ASSERT, because the function has to return a float.
template <class Item> float EditedItem(CUiTestContext& test, Item& item, float (*get)(const Item&)) {
    EXPECT_EQ(item.Edit(test.App(), test.Ui(), nullptr), 1);
    return get(item);
}

// For dialogs that hold their own record: `record` must be the dialog's Data(), not a copy, or the
// value set here would never reach the dialog and the result would not come from it.
template <class Dialog, class Record>
float EditedRecord(Dialog& dialog, Record& record, float Record::*value, float held) {
    // Set before DoModal, so that the dialog opens on the held value.
    record.*value = held;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    return record.*value;
}

// The texts use a decimal comma, and `typed` is compared exactly, so it has to be the very float
// that the text gives: "0,15" goes with 0.15f. Field numbers count within their own dialog, which
// is why 1765 can stand in two rows.
const CDialogCase kCases[] = {
    {"construction item, U-value", 1166, 0.137f, "0,15", 0.15f,
     [](CUiTestContext& test, float held) {
         CConstruction item(0);
         item.SetName("Tegl");
         item.SetUValue(held);
         return EditedItem<CConstruction>(test, item, [](const CConstruction& i) { return i.GetUValue(); });
     }},
    {"window frame item, edge value", 1352, 0.0549f, "0,06", 0.06f,
     [](CUiTestContext& test, float held) {
         CWindowFrame item;
         item.SetName("Karm");
         item.SetEdgePsi(held);
         return EditedItem<CWindowFrame>(test, item, [](const CWindowFrame& i) { return i.GetEdgePsi(); });
     }},
    {"edge insulation item, three decimals", 1371, 0.0345f, "0,04", 0.04f,
     [](CUiTestContext& test, float held) {
         CEdgeInsulation item;
         item.SetName("Kant");
         item.SetConductivity(held);
         return EditedItem<CEdgeInsulation>(test, item,
                                            [](const CEdgeInsulation& i) { return i.GetConductivity(); });
     }},
    {"ground item, no decimals", 1122, 733.7f, "800", 800.0f,
     [](CUiTestContext& test, float held) {
         CGroundCondition item;
         item.SetName("Leire");
         item.SetHeatCapacity(held);
         return EditedItem<CGroundCondition>(test, item,
                                             [](const CGroundCondition& i) { return i.GetHeatCapacity(); });
     }},
    {"movable shading item, June without shading", 2085, 0.456f, "0,5", 0.5f,
     [](CUiTestContext& test, float held) {
         CVarShading item;
         item.SetName("Persienne");
         // Months count from 0, so 5 is June; the getter below has to use the same index.
         item.SetSolarFactorInactive(5, held);
         return EditedItem<CVarShading>(test, item,
                                        [](const CVarShading& i) { return i.GetSolarFactorInactive(5); });
     }},
    {"person item, six digits", 1103, 1.2345678f, "1,5", 1.5f,
     [](CUiTestContext& test, float held) {
         CPerson item;
         // The summer values are changed in a local copy, so the item sees the new activity first
         // when SetSummer stores it.
         CPersonValues summer = item.GetSummer();
         summer.activity = held;
         item.SetSummer(summer);
         return EditedItem<CPerson>(test, item, [](const CPerson& i) { return i.GetSummer().activity; });
     }},
    {"winter design day, amplitude", 1214, 3.25f, "4", 4.0f,
     [](CUiTestContext& test, float held) {
         CClimateDimWinterDay day;
         day.amplitude = held;
         EXPECT_EQ(day.Edit(test.Ui(), nullptr), 1);
         return day.amplitude;
     }},
    {"summer design day, wind", 1156, 3.45f, "5", 5.0f,
     [](CUiTestContext& test, float held) {
         CClimateDimSummerDay day;
         day.windSpeed = held;
         EXPECT_EQ(day.Edit(test.Ui(), nullptr), 1);
         return day.windSpeed;
     }},
    {"climate months, January's albedo", 1765, 0.234f, "0,3", 0.3f,
     [](CUiTestContext& test, float held) {
         CClimateMonths months;
         months.months[0].albedo = held;
         EXPECT_EQ(months.Edit(test.Ui(), nullptr), 1);
         return months.months[0].albedo;
     }},
    {"climate day, first hour's temperature", 1694, -3.45f, "-3", -3.0f,
     [](CUiTestContext& test, float held) {
         CClimateDay day;
         // A negative value, so the sign has to come through both the showing and the typing.
         day.hours[0].temperature = held;
         EXPECT_EQ(day.Edit(test.Ui(), nullptr), 1);
         return day.hours[0].temperature;
     }},
    {"expert values, lighting share", 1268, 0.333f, "0,4", 0.4f,
     [](CUiTestContext& test, float held) {
         CExpert expert;
         expert.Set(ExpertValue::LightingShare, held);
         EXPECT_EQ(expert.Edit(test.Ui(), test.App(), {}, nullptr), 1);
         return expert.Get(ExpertValue::LightingShare);
     }},
    {"thermal bridge, psi value", 1765, 0.03755f, "0,05", 0.05f,
     [](CUiTestContext& test, float held) {
         CThermalBridge bridge("Balkong", 10.0f, held);
         EXPECT_EQ(bridge.Edit(test.Ui(), nullptr), 1);
         return bridge.GetValue();
     }},
    {"list editing, construction's U-value", 1041, 0.137f, "0,2", 0.2f,
     [](CUiTestContext& test, float held) {
         CConstrDlg dialog(test.Ui(), nullptr, 4, 1);
         // Data() is the same record that EditedRecord fills and reads below, so this flag is in
         // place when the dialog opens.
         dialog.Data().ownConstruction = 1;
         return EditedRecord(dialog, dialog.Data(), &CConstructionData::uValue, held);
     }},
    {"list editing, door's U-value", 1939, 1.234f, "1,5", 1.5f,
     [](CUiTestContext& test, float held) {
         CDoorDlg dialog(test.Ui(), nullptr);
         dialog.Data().ownUValue = 1;
         return EditedRecord(dialog, dialog.Data(), &CDoorData::uValue, held);
     }},
    {"list editing, shading's irradiance", 1314, 123.4f, "150", 150.0f,
     [](CUiTestContext& test, float held) {
         CShadingDlg dialog(test.Ui(), nullptr);
         dialog.Data().variable = 1;
         dialog.Data().automatic = 1;
         return EditedRecord(dialog, dialog.Data(), &CWindowShading::autoFlux, held);
     }},
    {"room heating calculator, production", 2496, 0.955f, "0,8", 0.8f,
     [](CUiTestContext& test, float held) {
         // The held value goes in as the first of the six initial values and is read back as
         // `production`.
         CCalcEfficiencyRH calculator({held, 0.95f, 0.9f, "", "", ""});
         EXPECT_TRUE(calculator.Edit(test.Ui(), 0, 0));
         return calculator.GetFactors().production;
     }},
};

// Compares the stored pattern instead of the number: == would take 0.0 and -0.0 as equal, and a
// value off by its last bit can print just like the right one.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

TEST(UntouchedNumberFields, OkWithoutAnEditGivesEveryValueBackToTheBit) {
    for (const CDialogCase& c : kCases) {
        // Names the case in failure messages, as all cases share the same checks.
        SCOPED_TRACE(c.what);
        CUiTestContext test;
        std::string shown;
        // The step runs later, inside c.edit, so `shown` is still empty here. Both captured
        // references stay valid because they outlive that call.
        test.Then([&c, &shown](CUserDriver& user) {
            shown = user.Find(c.field).GetWindowText();
            user.Click(IDOK);
        });
        const float after = c.edit(test, c.held);
        EXPECT_EQ(Bits(after), Bits(c.held)) << after << " after OK, " << c.held << " before";
        // The field shows fewer decimals than the value holds, so that its text reads otherwise.
        EXPECT_NE(shown, "");
        // Proves that the case tests something: if the text alone could give the value back, the
        // bit check would pass even for a dialog that reads its fields again. For 0.137f, a text
        // of "0,14" reads as 0.14 and differs. The comma has to become a point first, as stof in
        // the C locale would stop at it and read 0.
        EXPECT_NE(std::stof(WithDecimalPoint(shown)), c.held) << shown;
        // Nothing pending means the dialog did open and the step ran; the empty log means OK went
        // through without a message.
        EXPECT_EQ(test.Script().Pending(), 0u);
        EXPECT_TRUE(test.MessageBox().GetLog().empty());
    }
}

TEST(UntouchedNumberFields, AFieldTypedOverGivesWhatWasTyped) {
    for (const CDialogCase& c : kCases) {
        SCOPED_TRACE(c.what);
        CUiTestContext test;
        test.Then([&c](CUserDriver& user) {
            user.Type(c.field, c.text);
            user.Click(IDOK);
        });
        // Compared exactly, so a trace of the held value or a rounding on the way would fail:
        // 0.137f typed over with "0,15" must give 0.15f.
        EXPECT_EQ(c.edit(test, c.held), c.typed);
        EXPECT_EQ(test.Script().Pending(), 0u);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
