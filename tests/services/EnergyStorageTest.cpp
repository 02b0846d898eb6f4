// The energy supply's stored forms: the project document in its current and older layouts, project XML
// with the older single keys and the calculators, and the clipboard text.
#include "ServicesTestSupport.h"

#include "model/ElementXmlReaders.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "services/Energy.h"
#include "xml/XmlDoc.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

// Values of two decimals at most, different for every carrier and field.
CCarrierValues Distinct(int c) {
    // Halves and quarters have an exact binary form, so these values survive both the binary file
    // and text of two decimals, and whole records can be compared with EXPECT_EQ instead of a
    // tolerance.
    const float x = static_cast<float>(c);
    CCarrierValues v;
    // Carriers 0, 3, 6 and so on are in use and the rest are not, so both states of the flag pass
    // through every form.
    v.used = c % 3 == 0 ? 1 : 0;
    v.roomHeating = 0.5f + x;
    v.tapWater = 0.75f + x;
    v.heatingCoil = 0.25f + x;
    v.roomCooling = 2.5f + x;
    v.coolingCoil = 3.5f + x;
    v.co2 = 100.0f + x;
    // Steps of a quarter keep to two decimals: carrier 3 costs 0.5 + 0.75 = 1.25.
    v.price = 0.5f + x / 4.0f;
    v.coverage = {10 + x, 20 + x, 30 + x, 40 + x, 50 + x, 60 + x};
    // The letter æ lies outside ASCII, so the comment also shows whether the text encoding
    // survives storage.
    v.comment = "Bærer " + std::to_string(c);
    return v;
}

// Fills each carrier with the values of Distinct and gives only its tap-water calculator new
// factors; the other calculators keep their defaults.
void SetDistinct(CEnergy& energy) {
    for (int c = 0; c < Carrier::kCount; ++c) {
        energy.SetCarrier(c, Distinct(c));
        const float x = static_cast<float>(c);
        // The calculator does not feed the carrier here: for carrier 1 the factors 2.5 and 0.5
        // multiply to 1.25, while the tests still expect the tapWater of 1.75 that Distinct set.
        energy.GetCalculators(c).tapWater = CCalcEfficiencyWH({1.5f + x, 0.5f, 0.25f, "p", "d", "e"});
    }
}

// Reads one bare record into an element that belongs to no document, so the layout has to be
// recognised from the bytes themselves. The caller must pass bytes written by a direct Serialize
// call, as that is how they are read.
std::unique_ptr<CEnergy> LoadBytes(const Bytes& bytes) {
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    auto read = std::make_unique<CEnergy>();
    read->Serialize(ar);
    // A layout taken for a shorter one can still give plausible values for the first carriers; the
    // bytes left over reveal it.
    EXPECT_EQ(ar.BytesLeft(), 0u);
    return read;
}

// Goes through Store and Load, so the class of the element has to come back as well as its
// contents; the cast to CEnergy checks that before anything is read from it.
TEST(EnergyArchive, CurrentLayoutStoresTheVersionAndReadsEverythingBack) {
    CServicesFixture f;
    CEnergy& energy = CEnergy::Create(&f.document, f.project, -1);
    SetDistinct(energy);
    auto read = Load(Store(energy), &f.test.Context());
    const auto* loaded = dynamic_cast<const CEnergy*>(read.get());
    ASSERT_NE(loaded, nullptr);
    // Saving writes the version into the element's own comment, which is why the source object is
    // checked too, and only after Store has run.
    EXPECT_EQ(energy.GetComment(), "version 5.501");
    EXPECT_EQ(loaded->GetComment(), "version 5.501");
    for (int c = 0; c < Carrier::kCount; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(loaded->GetCarrier(c), Distinct(c));
        EXPECT_FLOAT_EQ(loaded->GetCalculators(c).tapWater.GetFactors().production,
                        1.5f + static_cast<float>(c));
        EXPECT_EQ(loaded->GetCalculators(c).tapWater.GetFactors().emissionText, "e");
    }
}

// The older version keeps one heating efficiency and one cooling factor per carrier.
TEST(EnergyArchive, OlderVersionSaveReloadsWithSharedEfficiencies) {
    CServicesFixture f;
    CEnergy& energy = CEnergy::Create(&f.document, f.project, -1);
    SetDistinct(energy);
    // The switch belongs to the document and must be set before Serialize, which picks the layout
    // and the version string from it.
    f.document.SetSavingVersion5012(true);
    CArchive ar;
    energy.Serialize(ar);
    EXPECT_EQ(energy.GetComment(), "version 5.009");
    const auto read = LoadBytes(ar.GetBytes());
    for (int c = 0; c < Carrier::kCount; ++c) {
        SCOPED_TRACE(c);
        CCarrierValues expected = Distinct(c);
        // Carrier 1 is saved with roomHeating 1.5, so its tapWater of 1.75 and heatingCoil of 1.25
        // are lost and both come back as 1.5. Cooling goes the same way: the roomCooling of 3.5
        // also replaces the coolingCoil of 4.5.
        expected.tapWater = expected.heatingCoil = expected.roomHeating;
        expected.coolingCoil = expected.roomCooling;
        // Price, CO2, shares and carrier comment are not touched in `expected`, so the older
        // layout must still hold them unchanged.
        EXPECT_EQ(read->GetCarrier(c), expected);
        // The calculators keep their defaults.
        EXPECT_FLOAT_EQ(read->GetCalculators(c).tapWater.GetTotal(),
                        CEnergy().GetCalculators(c).tapWater.GetTotal());
    }
}

// A record of the layouts without calculators, as they stand in the file.
Bytes OlderFile(std::string_view version) {
    CEnergy base;
    // The version string travels in the comment of the base part, where the reader finds it before
    // it reaches the first carrier.
    base.SetComment(std::string(version));
    CArchive ar;
    // The qualified call writes the base part alone. The class's own Serialize would go on with
    // the current layout and replace the comment with its version.
    base.CInputPage::Serialize(ar);
    for (int c = 0; c < Carrier::kCount; ++c) {
        const CCarrierValues v = Distinct(c);
        // The order and width of these writes are the file format itself: a 32-bit flag, then
        // floats. Changing one here makes the test read something no older file contains.
        ar << std::int32_t{v.used} << v.roomHeating;
        if (version == "version 5.023") {
            ar << v.tapWater << v.heatingCoil << v.roomCooling << v.coolingCoil;
        } else {
            // The other layouts hold a single cooling factor, and the roomHeating written above is
            // their only heating efficiency.
            ar << v.roomCooling;
        }
        // The price stands before the CO2 factor in the file, the reverse of the order in the
        // clipboard text.
        ar << v.price << v.co2;
        for (const float share : v.coverage) {
            ar << share;
        }
        // A text that starts with "Gammel" stands for a file from before version strings; its
        // comment slot holds the user's words instead of a version.
        if (!version.starts_with("Gammel")) {
            ar << v.comment;
        }
    }
    if (version.starts_with("Gammel")) {
        // This string follows the last carrier, so a reader that skips it leaves bytes over and
        // fails the check in LoadBytes.
        ar << "Annen energi";
    }
    return ar.GetBytes();
}

TEST(EnergyArchive, LayoutsWithoutCalculatorsAndWithoutVersion) {
    // This layout already has separate factors for all five efficiencies, so gas comes back
    // without any of them being shared.
    const auto full = LoadBytes(OlderFile("version 5.023"));
    EXPECT_EQ(full->GetCarrier(Carrier::kGas), Distinct(Carrier::kGas));

    // Before version strings: no carrier comments, one more string for "other", and electricity
    // takes the element's comment.
    const auto unversioned = LoadBytes(OlderFile("Gammel fil"));
    // Starts from the written values and applies what the oldest layout loses: separate
    // efficiencies and the comment.
    CCarrierValues gas = Distinct(Carrier::kGas);
    gas.tapWater = gas.heatingCoil = gas.roomHeating;
    gas.coolingCoil = gas.roomCooling;
    gas.comment.clear();
    EXPECT_EQ(unversioned->GetCarrier(Carrier::kGas), gas);
    EXPECT_EQ(unversioned->GetCarrier(Carrier::kOther).comment, "Annen energi");
    EXPECT_EQ(unversioned->GetCarrier(Carrier::kElectricity).comment, "Gammel fil");
}

// Builds a valid file, then damages one float in place, so the exception can only come from that
// value and not from a wrong length or layout.
TEST(EnergyArchive, ANonFiniteValueIsRefused) {
    Bytes bytes = OlderFile("version 5.023");
    CEnergy base;
    // The same version string as in the file is needed, because its length is part of the offset
    // computed below.
    base.SetComment("version 5.023");
    CArchive head;
    base.CInputPage::Serialize(head);
    // The first carrier begins where the base part ends, with its flag in the first 4 bytes. With
    // a base part of 60 bytes the flag would fill bytes 60 to 63 and roomHeating would start at
    // 64.
    const std::size_t efficiency = head.GetBytes().size() + 4;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(&bytes[efficiency], &nan, 4);
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    CEnergy read;
    EXPECT_THROW(read.Serialize(ar), CArchiveException);
}

// Keeps the attributes in the order of the element, so a comparison with the result checks names,
// values and order together.
std::vector<std::pair<std::string, std::string>> Attributes(const XmlElem& element) {
    std::vector<std::pair<std::string, std::string>> attributes;
    for (const auto& attribute : element.GetAttributes()) {
        attributes.emplace_back(attribute->GetName(), ReadXmlString(element, attribute->GetName()));
    }
    return attributes;
}

// The supply is created by a member initializer, which runs after the base fixture has set up the
// document and project it needs.
struct CXmlFixture : CServicesFixture {
    CEnergy& energy = CEnergy::Create(&document, project, -1);
    // Feeds the text to the project as one child element and passes on the reader's result, which
    // the tests expect to be 1 for an element read and 0 when reading stops. The document is a
    // local because the root element is used while it lives.
    int Read(std::string_view text) {
        const XmlDoc xml(text, XmlLoadKind::Text);
        CXmlReadContext context = Reader();
        return ReadXmlChild(project, *xml.GetRoot(), context);
    }
};

TEST(EnergyXml, UsedCarriersAreWrittenWithTheirCalculators) {
    CXmlFixture f;
    CCarrierValues gas = f.energy.GetCarrier(Carrier::kGas);
    gas.used = 1;
    gas.comment = "Gass & mer";
    f.energy.SetCarrier(Carrier::kGas, gas);
    const std::unique_ptr<XmlElem> element = f.energy.WriteXml();
    // A new supply has electricity in use, so switching gas on gives two elements: child 0 is
    // electricity and child 1 is gas. Carriers not in use are left out.
    ASSERT_EQ(element->GetChildCount(), 2);
    const XmlElem& source = *element->GetChild(1);
    EXPECT_EQ(source.GetName(), "energy_source");
    // The values are compared as text, so the number format is fixed along with the value: "2.50"
    // for a cooling factor, "75.0" for a share.
    EXPECT_EQ(Attributes(source),
              (std::vector<std::pair<std::string, std::string>>{{"name", "gass"},
                                                                {"efficiency_room_heating", "0.72756"},
                                                                {"efficiency_tap_water_heating", "0.84"},
                                                                {"efficiency_heating_coil", "0.79223204"},
                                                                {"efficiency_room_cooling", "2.50"},
                                                                {"efficiency_cooling_coil", "2.50"},
                                                                {"energy_price", "0.95"},
                                                                {"co2_emission", "210"},
                                                                {"coverage_room_heating", "75.0"},
                                                                {"coverage_tap_water", "60.0"},
                                                                {"coverage_heating_coil", "50.0"},
                                                                {"coverage_cooling_coil", "0.0"},
                                                                {"coverage_room_cooling", "0.0"},
                                                                {"coverage_el_specific", "20.0"},
                                                                {"comment", "Gass & mer"}}));
    // One child for each of the three heating calculators, with tap water in the middle.
    ASSERT_EQ(source.GetChildCount(), 3);
    EXPECT_EQ(source.GetChild(1)->GetName(), "efficiency_water_heating");
    // The total written above as efficiency_tap_water_heating is 0.84 × 1.00 = 0.84. The room
    // efficiency of 0.00 is stored but takes no part, or the total would be 0.
    EXPECT_EQ(Attributes(*source.GetChild(1)),
              (std::vector<std::pair<std::string, std::string>>{
                  {"prod_efficiency", "0.84"},
                  {"distr_efficiency", "1.00"},
                  {"room_efficiency", "0.00"},
                  {"prod_efficiency_descr", "Gasskjel, 55 °C/ 45 °C, kondenserende"},
                  {"distr_efficiency_descr", "Distribusjonsvirkningsgrad ved normerte beregninger*"},
                  {"room_efficiency_descr", ""}}));
    // The energy supply gives no element for this form even with carriers in use, so a caller has
    // to expect null.
    EXPECT_EQ(f.energy.WriteXmlV7(), nullptr);
}

// An import into a new project, which has its energy supply, fills that one.
TEST(EnergyXml, RoundTripFillsTheProjectsEnergySupply) {
    CXmlFixture f;
    CCarrierValues heatPump = f.energy.GetCarrier(Carrier::kHeatPump);
    heatPump.used = 1;
    heatPump.roomHeating = 3.25f;
    heatPump.heatingCoil = 2.75f; // as the file's two decimals hold it
    f.energy.SetCarrier(Carrier::kHeatPump, heatPump);
    // The product of these factors is 3.5 × 0.9 × 0.8 = 2.52, not the 2.75 set above. The
    // comparison at the end therefore also shows that reading a calculator leaves the carrier's
    // stored efficiency alone.
    f.energy.GetCalculators(Carrier::kHeatPump).heatingCoil =
        CCalcEfficiencyHC({3.5f, 0.9f, 0.8f, "x", "y", "z"});
    const std::unique_ptr<XmlElem> written = f.energy.WriteXml();
    CXmlFixture g;
    CXmlReadContext context = g.Reader();
    ASSERT_EQ(ReadXmlChild(g.project, *written, context), 1);
    // A second child here would mean that the import had added a supply beside the existing one,
    // and g.energy would still show its defaults.
    ASSERT_EQ(g.project.GetChildren().size(), 1u);
    EXPECT_EQ(g.energy.GetNameText(), "Energiforsyning");
    for (int c = 0; c < Carrier::kCount; ++c) {
        SCOPED_TRACE(c);
        // The file names only electricity and the heat pump; the others must end up unused
        // although nothing in the file says so.
        EXPECT_EQ(g.energy.GetCarrier(c).used, f.energy.GetCarrier(c).used);
    }
    EXPECT_EQ(g.energy.GetCarrier(Carrier::kHeatPump), heatPump);
    EXPECT_EQ(g.energy.GetCalculators(Carrier::kHeatPump).heatingCoil.GetFactors().emissionText, "z");
    EXPECT_FLOAT_EQ(g.energy.GetCalculators(Carrier::kHeatPump).heatingCoil.GetFactors().production, 3.5f);
}

TEST(EnergyXml, OlderSingleKeysAndLaterKeys) {
    CXmlFixture f;
    // The name "OLJE" is matched regardless of case. Gas has both the shared key and one of its
    // own, where the specific one wins: 0.9 for room heating, while tap water takes the shared
    // 0.7.
    ASSERT_EQ(
        f.Read("<energy_supply id=\"Energiforsyning#9\">"
               "<energy_source name=\"OLJE\" efficiency_heating=\"0.85\"/>"
               "<energy_source name=\"gass\" efficiency_heating=\"0.7\" efficiency_room_heating=\"0.9\" "
               "efficiency_cooling=\"3.1\" prod_efficiency=\"5\"/></energy_supply>"),
        1);
    // Starting from a default element shows that attributes missing in the file, such as price and
    // shares, leave the defaults in place.
    const CEnergy defaults;
    CCarrierValues oil = defaults.GetCarrier(Carrier::kOil);
    oil.used = 1;
    oil.roomHeating = oil.tapWater = oil.heatingCoil = 0.85f;
    EXPECT_EQ(f.energy.GetCarrier(Carrier::kOil), oil);
    const CCarrierValues& gas = f.energy.GetCarrier(Carrier::kGas);
    EXPECT_FLOAT_EQ(gas.roomHeating, 0.9f);
    EXPECT_FLOAT_EQ(gas.tapWater, 0.7f);
    EXPECT_FLOAT_EQ(gas.roomCooling, 3.1f);
    EXPECT_FLOAT_EQ(gas.coolingCoil, 3.1f);
    // Electricity is in use in a new supply, so the import has to switch it off when the file does
    // not list it.
    EXPECT_EQ(f.energy.GetCarrier(Carrier::kElectricity).used, 0);
    EXPECT_EQ(f.energy.GetStoredKey(), "Energiforsyning#9");
    // The prod_efficiency on the gas element belongs to the calculators, yet it is passed over
    // here without a message.
    EXPECT_TRUE(f.Messages().empty());
}

TEST(EnergyXml, BadInputStopsTheReading) {
    struct Case {
        const char* xml;
        // The number of messages expected. An unknown carrier name stops the reading without one,
        // the other cases give one each.
        int messages;
    };
    for (const Case& c :
         {Case{"<energy_supply><carrier name=\"el\"/></energy_supply>", 1},
          Case{"<energy_supply><energy_source name=\"kull\"/></energy_supply>", 0},
          Case{"<energy_supply><energy_source name=\"el\" coverage_tap_water=\"100.5\"/></energy_supply>", 1},
          Case{"<energy_supply><energy_source name=\"el\"><efficiency_room_heating "
               "prod_efficiency=\"x\"/></energy_source></energy_supply>",
               1}}) {
        SCOPED_TRACE(c.xml);
        // A new fixture for every case keeps the messages of one from being counted in the next.
        CXmlFixture f;
        EXPECT_EQ(f.Read(c.xml), 0);
        EXPECT_EQ(f.Messages().size(), static_cast<std::size_t>(c.messages));
    }
    CXmlFixture f;
    f.Read("<energy_supply><carrier/></energy_supply>");
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"Feil ved lesing av xml-fil: Ukjent tag ('carrier')"});
    // Heat pumps and solar collectors reach far above 100 %.
    EXPECT_EQ(f.Read("<energy_supply><energy_source name=\"sol\" efficiency_room_heating=\"400\">"
                     "<efficiency_room_heating prod_efficiency=\"600\"/></energy_source></energy_supply>"),
              1);
    // The limit depends on the key: 600 is accepted as a production efficiency, while 100.5 was
    // refused as a share.
    EXPECT_FLOAT_EQ(f.energy.GetCalculators(Carrier::kSolar).roomHeating.GetFactors().production, 600.0f);
}

TEST(EnergyText, ClipboardTextRestoresEveryValueButNotTheCalculators) {
    CServicesFixture f;
    CEnergy& energy = CEnergy::Create(&f.document, f.project, -1);
    SetDistinct(energy);
    CCarrierValues other = energy.GetCarrier(Carrier::kOther);
    // The text holds one value per line, so a line break inside a comment has to be written in
    // another way or every later value would shift by a line.
    other.comment = "To\nlinjer";
    energy.SetCarrier(Carrier::kOther, other);
    const std::string text = energy.GetClipboardText();
    // Carrier 0 in full, which fixes the order of the lines: flag, five efficiencies, CO2, price,
    // six shares, comment. The leading line break ensures that the flag has a line of its own.
    EXPECT_NE(
        text.find(
            "\n1\n0.50\n0.75\n0.25\n2.50\n3.50\n100.00\n0.50\n10.00\n20.00\n30.00\n40.00\n50.00\n60.00\n"
            "Bærer 0\n"),
        std::string::npos);

    CEnergy target;
    std::string_view rest = text;
    std::string_view typeLine;
    // ReadText expects the text after the type line, so the caller must take that line off first.
    ASSERT_TRUE(CInputPage::TakeLine(rest, typeLine));
    EXPECT_EQ(typeLine, "18");
    ASSERT_TRUE(target.ReadText(rest));
    EXPECT_TRUE(rest.empty());
    for (int c = 0; c < Carrier::kCount; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(target.GetCarrier(c), energy.GetCarrier(c));
        EXPECT_FLOAT_EQ(target.GetCalculators(c).tapWater.GetTotal(),
                        CEnergy().GetCalculators(c).tapWater.GetTotal());
    }

    // A text cut short leaves the element as it was.
    CEnergy cut;
    // Half the text ends among the carriers, after several complete values. They must not be
    // applied, so the element can change only once the whole text has been read.
    std::string_view shortText = std::string_view(text).substr(0, text.size() / 2);
    ASSERT_TRUE(CInputPage::TakeLine(shortText, typeLine));
    EXPECT_FALSE(cut.ReadText(shortText));
    EXPECT_EQ(cut.GetCarrier(Carrier::kOil), CEnergy().GetCarrier(Carrier::kOil));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
