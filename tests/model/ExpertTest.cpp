// The expert parameters: defaults, the stored records, the run copy, project XML and the input
// table.
#include "model/Expert.h"
#include "model/ExpertFields.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/Archive.h"
#include "platform/TestContext.h"
#include "results/Table.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

namespace {

// An expert whose value i (declaration order) is i + 1, so every position is told apart.
CExpert Numbered() {
    CExpert expert;
    for (std::size_t i = 0; i < kExpertValueCount; ++i) {
        expert.Set(static_cast<ExpertValue>(i), static_cast<float>(i + 1));
    }
    return expert;
}

// Value i (declaration order) of InRange(): its field's minimum plus (i + 1) / 1000, inside every
// range and told apart at every position.
float InRangeValue(std::size_t i) {
    // The field table is indexed by the enum's position, so the two must keep the same order. The
    // conductance, at position 9 with minimum 0.01, becomes 0.01 + 0.010 = 0.020.
    return kExpertFields[i].minimum + 0.001f * static_cast<float>(i + 1);
}

// For tests that pass through a stored record, where reading moves values into their range. The
// numbers of Numbered() would not survive that: its second share, 2, would come back as 1.
CExpert InRange() {
    CExpert expert;
    for (std::size_t i = 0; i < kExpertValueCount; ++i) {
        expert.Set(static_cast<ExpertValue>(i), InRangeValue(i));
    }
    return expert;
}

std::vector<std::uint8_t> FloatBytes(const std::vector<float>& values) {
    CArchive out;
    for (const float value : values) {
        out << value;
    }
    return out.GetBytes();
}

// Reads to the end of the bytes instead of a fixed count, so a value too many or too few in a
// record shows up in the comparison.
std::vector<float> StoredFloats(const std::vector<std::uint8_t>& bytes) {
    const CClassRegistry registry;
    CArchive ar(bytes, registry);
    std::vector<float> values;
    while (ar.BytesLeft() > 0) {
        values.push_back(ar.ReadFloat());
    }
    return values;
}

TEST(Expert, Defaults) {
    const CExpert expert;
    // In declaration order, which the loop below relies on when it casts the index to the enum.
    const std::vector<float> expected{0.3f,  0.5f,  0.5f,  0.5f,  2.5f,  2.0f, 3.0f,
                                      0.25f, 0.13f, 20.0f, 0.15f, 25.0f, 0.6f};
    for (std::size_t i = 0; i < kExpertValueCount; ++i) {
        EXPECT_EQ(expert.Get(static_cast<ExpertValue>(i)), expected[i]) << i;
    }
    EXPECT_EQ(expert.GetConvectiveShare(3), 0.5f);
    EXPECT_EQ(expert.GetComfortParameter(1), 25.0f);
    EXPECT_EQ(expert.GetAccLayerConductance(), 20.0f);
    // There are four shares, numbered 0 to 3, so 4 is the first index to be refused.
    EXPECT_THROW(expert.GetConvectiveShare(4), std::out_of_range);
    CTestContext test;
    EXPECT_EQ(ProgramExpertValues(test.Context()), expert);
    // The change is made through the returned reference and read through the context's state,
    // which shows that both reach the same object.
    ProgramExpertValues(test.Context()).Set(ExpertValue::SolarShare, 0.7f);
    EXPECT_EQ(test.Context().State<CExpert>().Get(ExpertValue::SolarShare), 0.7f);
}

TEST(Expert, RecordStoresTheConductanceLast) {
    CExpert expert = InRange();
    CArchive out;
    expert.Serialize(out);
    const auto v = InRangeValue;
    // v(9), the conductance, is moved behind v(12); the rest keep their declaration order.
    // Changing the order would make stored files read into the wrong fields.
    EXPECT_EQ(StoredFloats(out.GetBytes()), (std::vector<float>{v(0), v(1), v(2), v(3), v(4), v(5), v(6),
                                                                v(7), v(8), v(10), v(11), v(12), v(9)}));
    const CClassRegistry registry;
    CArchive in(out.GetBytes(), registry);
    CExpert loaded;
    loaded.Serialize(in);
    EXPECT_EQ(loaded, expert);
}

TEST(Expert, OlderRecordKeepsSolarShareAndConductance) {
    const auto v = InRangeValue;
    // Eleven values: v(3), the solar share, and v(9), the conductance, are left out.
    const std::vector<std::uint8_t> bytes =
        FloatBytes({v(0), v(1), v(2), v(4), v(5), v(6), v(7), v(8), v(10), v(11), v(12)});
    const CClassRegistry registry;
    CArchive in(bytes, registry);
    CExpert loaded;
    // Set to something other than the default of 0.5, so that keeping the value can be told from
    // resetting it.
    loaded.Set(ExpertValue::SolarShare, 0.4f);
    loaded.SerializeOldFormat(in);
    // The record carries no length the reader could use, so it must take exactly its own eleven
    // values; one more or less would shift whatever follows in the archive.
    EXPECT_EQ(in.BytesLeft(), 0u);
    CExpert expected = InRange();
    expected.Set(ExpertValue::SolarShare, 0.4f);
    expected.Set(ExpertValue::AccLayerConductance, 20.0f);
    EXPECT_EQ(loaded, expected);
    // The older format is for reading alone: storing through it adds no bytes.
    CArchive storing;
    loaded.SerializeOldFormat(storing);
    EXPECT_TRUE(storing.GetBytes().empty());
}

// The program's expert file and a project archive both hold the current record; older project
// files the older one. Values outside a field's range are taken at the nearer limit.
TEST(Expert, StoredRecordsKeepTheFieldLimits) {
    using Read = void (CExpert::*)(CArchive&);
    struct Case {
        const char* name;
        Read read;
        std::size_t values;
    };
    for (const Case& c : {Case{"current record", &CExpert::Serialize, kExpertValueCount},
                          Case{"older record", &CExpert::SerializeOldFormat, 11}}) {
        SCOPED_TRACE(c.name);
        // The same 0.5 everywhere lets one set of expectations serve both records, though they
        // place the turbulence differently. The first three places, changed below, mean the same
        // in both.
        std::vector<float> stored(c.values, 0.5f);
        stored[0] = 7.0f;  // lighting share above 1
        stored[1] = -3.0f; // equipment share below 0; 0.5 is below the turbulence's 5
        const CClassRegistry registry;
        const std::vector<std::uint8_t> bytes = FloatBytes(stored);
        CArchive in(bytes, registry);
        CExpert loaded;
        (loaded.*c.read)(in);
        EXPECT_EQ(loaded.Get(ExpertValue::LightingShare), 1.0f);
        EXPECT_EQ(loaded.Get(ExpertValue::EquipmentShare), 0.0f);
        EXPECT_EQ(loaded.Get(ExpertValue::PersonShare), 0.5f);
        EXPECT_EQ(loaded.Get(ExpertValue::TurbulenceIntensity), 5.0f);

        // A NaN lies on neither side of a range and has no nearer limit, so the reading throws
        // instead of choosing a value.
        stored[2] = std::nanf("");
        const std::vector<std::uint8_t> damaged = FloatBytes(stored);
        CArchive again(damaged, registry);
        CExpert refused;
        EXPECT_THROW((refused.*c.read)(again), CArchiveException);
    }
}

TEST(Expert, CopyToRunTakesSharesCoefficientsAndBypass) {
    CRunExpertValues run;
    // Copying does not apply the field ranges, so the numbers 1 to 13 arrive unchanged and each
    // target shows the position it was filled from.
    Numbered().CopyToRun(run);
    EXPECT_EQ(run.convectiveShares, (std::array<float, 4>{1, 2, 3, 4}));
    EXPECT_EQ(run.heatTransfer, (std::array<float, 3>{5, 6, 7}));
    EXPECT_EQ(run.bypassFactor, 8);
}

class ExpertXml : public ::testing::Test {
protected:
    CTestContext test;
    // Declared after `test` because it is built from that member's context; members are
    // constructed in the order they are declared.
    CXmlReadContext context{test.Context()};
};

TEST_F(ExpertXml, WrittenInItsOrderAndFormatsAndReadBack) {
    CExpert expert;
    expert.Set(ExpertValue::AccLayerConductance, 0.05f); // accepted by the dialog
    expert.Set(ExpertValue::TurbulenceIntensity, 33.3f);
    const std::unique_ptr<XmlElem> element = expert.WriteXml();
    EXPECT_EQ(element->GetName(), "expert_val");
    std::vector<std::string> written;
    for (const auto& attribute : element->GetAttributes()) {
        written.push_back(attribute->GetName() + "=" + attribute->GetValue());
    }
    // Two places differ from the declaration order: the conductance comes before the bypass
    // factor, and the distance before the turbulence. The decimals vary by field, one for the
    // coefficients and the turbulence and two for the others.
    EXPECT_EQ(written, (std::vector<std::string>{
                           "conv_share_lighting_gain=0.30", "conv_share_equipment_gain=0.50",
                           "conv_share_person_gain=0.50", "conv_share_solar_gain=0.50",
                           "conv_thermal_transfer_coeff_wall=2.5", "conv_thermal_transfer_coeff_ceiling=2.0",
                           "conv_thermal_transfer_coeff_floor=3.0", "thermal_cond_acc_layer=0.05",
                           "bypass_cooling_coil=0.25", "int_res_window_pane=0.13", "air_velocity=0.15",
                           "distance_from_window=0.60", "turbulence_intensity=33.3"}));
    // Starts from values that differ from the written ones, so an attribute that was not read back
    // would spoil the comparison.
    CExpert loaded = Numbered();
    EXPECT_EQ(loaded.ReadXml(*element, context), 1);
    EXPECT_EQ(loaded, expert);
    EXPECT_TRUE(test.MessageBox().GetLog().empty());

    const std::unique_ptr<XmlElem> global = expert.WriteGlobalXml();
    EXPECT_EQ(global->GetName(), "global_vars");
    // The global element writes the conductance with one decimal, so 0.05 becomes 0.1 here, while
    // expert_val keeps it as 0.05.
    EXPECT_EQ(ReadXmlString(*global, "thermal_cond_acc_layer"), "0.1");
}

TEST_F(ExpertXml, EveryValueTheDialogAcceptsReadsBack) {
    for (const CExpertField& field : kExpertFields) {
        // The limits are the hardest values to bring back: if rounding in the text moved one past
        // its range, the reading would refuse it. A conductance of 0.01 written with one decimal
        // would become 0.0.
        for (const float value : {field.minimum, field.maximum}) {
            SCOPED_TRACE(testing::Message() << field.xmlName << " " << value);
            CExpert expert;
            expert.Set(field.value, value);
            CExpert loaded;
            EXPECT_EQ(loaded.ReadXml(*expert.WriteXml(), context), 1);
            // Two decimals can move a value by at most half of the last one, 0.005.
            EXPECT_NEAR(loaded.Get(field.value), value, 0.005f);
        }
    }
    EXPECT_TRUE(test.MessageBox().GetLog().empty());
}

TEST_F(ExpertXml, AbsentAttributesKeepValuesAndTheFirstBadOneStops) {
    CExpert expert = Numbered();
    XmlElem empty("expert_val");
    EXPECT_EQ(expert.ReadXml(empty, context), 1);
    EXPECT_EQ(expert, Numbered());

    XmlElem element("expert_val");
    element.AddAttributeNamed("conv_share_lighting_gain", "0,4");
    // Below the minimum of 0.01, so the reading stops here. The lighting share read earlier stays
    // at 0.4, as nothing is rolled back, and the turbulence of 50 is not reached and stays at its
    // default.
    element.AddAttributeNamed("thermal_cond_acc_layer", "0.005");
    element.AddAttributeNamed("turbulence_intensity", "50");
    CExpert partly;
    EXPECT_EQ(partly.ReadXml(element, context), 0);
    EXPECT_FLOAT_EQ(partly.Get(ExpertValue::LightingShare), 0.4f);
    EXPECT_EQ(partly.Get(ExpertValue::AccLayerConductance), 20.0f);
    EXPECT_EQ(partly.Get(ExpertValue::TurbulenceIntensity), 25.0f);
    // One message for the whole element, since nothing after the first bad attribute is examined.
    ASSERT_EQ(test.MessageBox().GetLog().size(), 1u);
    EXPECT_EQ(test.MessageBox().GetLog()[0].text,
              "Feil ved lesing av xml-fil: Tillatt intervall for variabelen "
              "'thermal_cond_acc_layer' (expert_val) er: 0,01 - 100,00");
}

TEST(Expert, InputTableRowsInRecordOrder) {
    CExpert expert;
    expert.Set(ExpertValue::TurbulenceIntensity, 33.333f);
    const std::unique_ptr<CTable> table = expert.MakeInputTable();
    EXPECT_EQ(table->GetTitle(), "Inndata ekspertverdier");
    // A heading row and the 13 values. The conductance stands last, in row 13, as in the stored
    // record, which moves the turbulence up to row 11.
    ASSERT_EQ(table->GetRows(), 14);
    EXPECT_EQ(table->GetCell(0, 0), "Beskrivelse");
    EXPECT_EQ(table->GetCell(0, 1), "Verdi");
    EXPECT_EQ(table->GetCell(1, 0), "Konvektiv andel varmetilskudd belysning");
    EXPECT_EQ(table->GetCell(1, 1), "0,30");
    EXPECT_EQ(table->GetCell(5, 0), "Konvektiv varmeoverføringskoeff. vegger");
    EXPECT_EQ(table->GetCell(5, 1), "2,5");
    EXPECT_EQ(table->GetCell(11, 0), "Turbulensintensitet romluft");
    // The table has decimals of its own: the turbulence gets two here, against one in the XML.
    EXPECT_EQ(table->GetCell(11, 1), "33,33");
    EXPECT_EQ(table->GetCell(13, 0), "Termisk konduktivitet akk. sjikt [W/m²K]:");
    EXPECT_EQ(table->GetCell(13, 1), "20,0");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
