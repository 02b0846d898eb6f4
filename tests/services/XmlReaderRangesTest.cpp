// The XML readers take every value the elements' pages take: an element holding a page's bound
// reads back equal from what its writer wrote, and a value just past that bound still stops the
// reading with the range message.
#include "ServicesTestSupport.h"

#include "envelope/EnvelopeClasses.h"
#include "evaluation/PassivSim.h"
#include "model/ElementMakers.h"
#include "model/ElementXmlReaders.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "ventilation/VentilationClasses.h"
#include "xml/XmlAttr.h"
#include "xml/XmlDoc.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <optional>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

// One project with a zone in it, so that elements can be read at either level. The zone is a
// reference obtained from f, which must stay declared before it because members are initialised in
// order of declaration.
struct CRangeFixture {
    CServicesFixture f;
    CZone& zone = f.AddZone("Sone", 40.0f);

    // Registers the envelope, ventilation and passive-house readers with the context of this
    // fixture before anything is read. The test makes new fixtures for each case, and each of them
    // has to go through this again.
    CRangeFixture() {
        RegisterEnvelopeReaders(f.test.Context().State<CElementXmlReaders>(),
                                f.test.Context().State<CElementMakers>());
        RegisterVentilationReaders(f.test.Context().State<CElementXmlReaders>(),
                                   f.test.Context().State<CElementMakers>());
        CPassivSim::RegisterXmlReader(f.test.Context().State<CElementXmlReaders>());
    }

    // The cast gives both branches the type CInputPage&, so the conditional yields a reference to
    // the zone or project itself.
    CInputPage& Parent(bool inZone) { return inZone ? static_cast<CInputPage&>(zone) : f.project; }

    // Reads `element` below the parent: the reader's result.
    int Read(bool inZone, const XmlElem& element) {
        // Each read gets a reading context of its own, while the elements and messages stay with
        // the fixture from one read to the next.
        CXmlReadContext context = f.Reader();
        return ReadXmlChild(Parent(inZone), element, context);
    }

    // The parent's last child that writes an element named `tag`, written.
    std::unique_ptr<XmlElem> WriteLast(bool inZone, std::string_view tag) {
        const auto& children = Parent(inZone).GetChildren();
        // Goes backwards because earlier children stay in place: the project holds the fixture's
        // zone before a second one is read, and the second read of a case must not find the result
        // of the first. Children that write nothing or another tag are passed over, and null means
        // that no child matched.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            std::unique_ptr<XmlElem> written = (*child)->WriteXml();
            if (written != nullptr && written->GetName() == tag) {
                return written;
            }
        }
        return nullptr;
    }
};

// Puts the XML declaration in front so that the cases need to hold just the element. DetachRoot
// hands the root over to the caller, which lets it outlive the local document.
std::unique_ptr<XmlElem> Parse(const std::string& text) {
    XmlDoc xml;
    xml.LoadText("<?xml version=\"1.0\"?>" + text);
    return xml.DetachRoot();
}

// The text of attribute `name` on `element` or the first of its descendants that carries it.
std::optional<std::string> FindAttribute(const XmlElem& element, std::string_view name) {
    // The element's own attributes come before those of its children, and each child is searched
    // to its full depth before the next. An absent attribute gives nullopt, which differs from an
    // attribute with empty text, so comparing the result with a bound fails when the writer left
    // the attribute out.
    for (const auto& attribute : element.GetAttributes()) {
        if (attribute->GetName() == name) {
            return ReadXmlString(element, name);
        }
    }
    for (const auto& child : element.GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        if (auto found = FindAttribute(*child, name)) {
            return found;
        }
    }
    return std::nullopt;
}

// One attribute at one limit. The two string views point at literals, which last for the whole
// run, whereas the texts before and after are strings because some are put together at run time.
struct CRangeCase {
    const char* reader;
    bool inZone;
    std::string_view tag;
    std::string before; // the element's text up to the attribute
    std::string after;  // and after it
    std::string_view attribute;
    // Compared as text, so it needs the writer's exact number of decimals: "50.000" for the
    // thermal bridge but "200.0" for the cellar's capacity.
    std::string bound;  // as its writer writes it
    std::string beyond; // just past the bound
};

// For the floor case this gives <floor type="Grunn" edge_insulation="true"
// edge_insulation_thickness="1000.00"/>. The attribute is added last, after those in the prefix.
std::string Text(const CRangeCase& c, const std::string& value) {
    return c.before + " " + std::string(c.attribute) + "=\"" + value + "\"" + c.after;
}

} // namespace

TEST(XmlReaderRanges, PageBoundsReadBackAndValuesPastThemAreRefused) {
    const std::string heating = "<heating supply_water_temp=\"50\"";
    const std::string cooling = "<cooling supply_water_temp=\"10\"";
    const std::string cav = "<ventilation type=\"balansert\"";
    const std::string variableCav = cav + " max_supply_temp=\"20\"";
    const std::string gains = "<internal_gain";
    const std::string floor = "<floor type=\"Grunn\" edge_insulation=\"true\"";
    const std::string energy = "<energy_supply><energy_source name=\"el\"";
    // Closes the start tag of energy_source and opens a child inside it. The matching text after
    // the attribute therefore has to close three elements, against two in the case that sets the
    // attribute on energy_source itself.
    const std::string roomCalculator = "><efficiency_room_heating";
    // Limits at both ends are covered: where the bound is negative, the value beyond it is lower,
    // as with -20.0 and -20.1; elsewhere it is higher, as with 100.0 and 100.1.
    const CRangeCase cases[] = {
        {"zone", false, "zone", "<zone", "/>", "norm_thermal_bridge", "50.000", "50.01"},
        {"floor", true, "floor", floor, "/>", "edge_insulation_thickness", "1000.00", "1000.1"},
        {"cellar height", true, "cellar", "<cellar", "/>", "wall_height", "10000.00", "10000.1"},
        {"cellar capacity", true, "cellar", "<cellar", "/>", "wall_thermal_cap", "200.0", "200.1"},
        {"cav supply", true, "ventilation", cav, "/>", "supply_air_night_cooling", "1000.00", "1000.1"},
        {"cav extract", true, "ventilation", cav, "/>", "extract_air_night_cooling", "1000.00", "1000.1"},
        {"cav high extract", true, "ventilation", variableCav, "/>", "high_extract_temp", "-20.0", "-20.1"},
        {"cav low extract", true, "ventilation", variableCav, "/>", "low_extract_temp", "-20.0", "-20.1"},
        {"heating capacity", true, "heating", "<heating", "/>", "capacity", "100000.0", "100000.1"},
        {"heating water", true, "heating", heating, "/>", "return_water_temp", "-20.0", "-20.1"},
        {"heating set point", true, "heating", "<heating", "/>", "setpoint_temp_on", "-20.0", "-20.1"},
        {"heating set point up", true, "heating", "<heating", "/>", "setpoint_temp_off", "100.0", "100.1"},
        {"cooling capacity", true, "cooling", "<cooling", "/>", "capacity", "100000.0", "100000.1"},
        {"cooling water", true, "cooling", cooling, "/>", "return_water_temp", "-50.0", "-50.1"},
        {"cooling set point", true, "cooling", "<cooling", "/>", "setpoint_temp", "100.0", "100.1"},
        {"energy efficiency", false, "energy_supply", energy, "/></energy_supply>", "efficiency_room_cooling",
         "1000.00", "1000.1"},
        {"energy calculator", false, "energy_supply", energy + roomCalculator,
         "/></energy_source></energy_supply>", "prod_efficiency", "1000.00", "1000.1"},
        {"equipment", true, "internal_gain", gains, "/>", "power_equipment_on", "10000.00", "10000.1"},
        {"tap water", true, "internal_gain", gains, "/>", "power_tap_water_op_day", "5000.00", "5000.1"},
        {"passive house", false, "passivsim", "<passivsim", "/>", "power_lighting", "500.00", "500.1"},
    };
    for (const CRangeCase& c : cases) {
        // A failing ASSERT leaves the whole test, so the cases after it are not run. The trace
        // tells which reader was at work.
        SCOPED_TRACE(c.reader);
        CRangeFixture x;
        const std::unique_ptr<XmlElem> bound = Parse(Text(c, c.bound));
        ASSERT_NE(bound, nullptr);
        ASSERT_EQ(x.Read(c.inZone, *bound), 1);
        const std::unique_ptr<XmlElem> written = x.WriteLast(c.inZone, c.tag);
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(FindAttribute(*written, c.attribute), c.bound);
        // What the writer produced is read in its turn, along with all the other attributes it
        // wrote, and must give the same text again. This catches a writer whose own output the
        // reader would refuse.
        ASSERT_EQ(x.Read(c.inZone, *written), 1);
        const std::unique_ptr<XmlElem> again = x.WriteLast(c.inZone, c.tag);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(FindAttribute(*again, c.attribute), c.bound);
        EXPECT_TRUE(x.f.Messages().empty());

        // A new fixture, so that the single message expected below can come from this read alone
        // and no element of the accepted reads is present.
        CRangeFixture y;
        const std::unique_ptr<XmlElem> beyond = Parse(Text(c, c.beyond));
        ASSERT_NE(beyond, nullptr);
        EXPECT_EQ(y.Read(c.inZone, *beyond), 0);
        const std::vector<std::string> messages = y.f.Messages();
        ASSERT_EQ(messages.size(), 1u);
        // Just the start of the message is compared, up to the attribute's name, because the rest
        // differs between the cases.
        EXPECT_TRUE(messages[0].starts_with("Feil ved lesing av xml-fil: Tillatt intervall for variabelen '" +
                                            std::string(c.attribute) + "'"))
            << messages[0];
    }
}

} // namespace TERVAK_TEST_UNIT
