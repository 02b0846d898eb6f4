// The energy certificate: escaping, balancing of the carrier shares, the record the elements fill
// for a labelled zone, the heating efficiency with an extract-air heat pump, and the file itself,
// which libxml2 must read without error.
#include "simulation/RunTestSupport.h"

#include "evaluation/EnergyCertificate.h"
#include "evaluation/EnergyMark.h"
#include "evaluation/Municipality.h"
#include "model/CertificateRecord.h"
#include "model/ElementType.h"
#include "platform/FileIO.h"
#include "platform/Numbers.h"
#include "platform/SmallDisk.h"
#include "platform/WithoutFilePrivileges.h"
#include "services/Energy.h"
#include "services/Heating.h"
#include "ventilation/CAV.h"
#include "ventilation/VAV.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;

TEST(EnergyCertificateTest, TextsEscapeTheFiveCharactersAndLoseWhatXmlForbids) {
    // The second text looks escaped already and is escaped again, since the input is plain text
    // and not markup. The third is given with its length, 11; its literal is split after \x01
    // because the b that follows would otherwise be read into the hex number. The characters 01
    // and 1F are dropped, while tab, line feed, carriage return and 7F stay.
    const std::pair<std::string, std::string> cases[] = {
        {R"(Berg & Sønn <AS> "Råd" 'Energi')",
         "Berg &amp; Sønn &lt;AS&gt; &quot;Råd&quot; &apos;Energi&apos;"},
        {"&amp;", "&amp;amp;"},
        {std::string("a\x01"
                     "b\tc\nd\re\x1f\x7f",
                     11),
         "ab\tc\nd\re\x7f"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(EscapeCertificateText(text), escaped);
    }
}

TEST(EnergyCertificateTest, SharesAreRoundedAndTheFirstPositiveShareTakesWhatTheGroupMisses) {
    struct Case {
        const char* what;
        std::array<float, 3> heating; // positions 53, 54, 55
        std::array<float, 3> expected;
    };
    // Each share is rounded to two decimals and the first positive one makes up the sum to 1.
    // Three times 0.33 gives 0.99, so the first becomes 0.34; three times 0.34 gives 1.02, so it
    // becomes 0.32. Where all are 0 there is nothing to correct and they stay 0.
    const Case cases[] = {
        {"a third each", {0.333f, 0.333f, 0.333f}, {0.34f, 0.33f, 0.33f}},
        {"rounded up past 1", {0.335f, 0.335f, 0.335f}, {0.32f, 0.34f, 0.34f}},
        {"a first share of 0 is passed over", {0.0f, 0.495f, 0.495f}, {0.0f, 0.50f, 0.50f}},
        {"the first positive one takes it", {0.0f, 0.333f, 0.333f}, {0.0f, 0.34f + 0.33f, 0.33f}},
        {"all 0 stays 0", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<float, kCertificateNumberCount> numbers{};
        std::copy(c.heating.begin(), c.heating.end(), numbers.begin() + 53);
        numbers[56] = 0.25f; // the tap-water group is a group of its own
        BalanceCarrierShares(numbers);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(numbers[53 + k], c.expected[k], 1e-6f) << k;
        }
        // The lone 0.25 in the tap-water group is raised to 1, while position 62, which was left
        // at 0, stays there.
        EXPECT_NEAR(numbers[56], 1.0f, 1e-6f);
        EXPECT_EQ(numbers[62], 0.0f);
    }
}

// Adds what a wall of 100 m² with U·A 20 W/K and 30 m² of windows and doors (U 1.2) would.
class CCertificateWall : public CInputPage {
public:
    CCertificateWall() : CInputPage(nullptr, nullptr, ElementType::Wall) {}
    void AddCertificateFigures(CEnergyMark&, std::span<float> numbers, std::span<std::string>) override {
        // The figures are added, not set, because the elements of a zone share one record. U·A is
        // summed apart from the area, so that the average comes out by division: 20 / 100 gives
        // the 0.20 expected for the walls below.
        numbers[CertificateField::kWallArea] += 100.0f;
        numbers[CertificateField::kWallUA] += 20.0f;
        numbers[CertificateField::kWindowDoorArea] += 30.0f;
        numbers[CertificateField::kWindowDoorUA] += 36.0f;
    }
};

struct CLabelledZone {
    CLabelledZone() {
        CZone& zone = CZone::Create(&f.document, f.project, "Kontor", 150.0f, 450.0f);
        zone.AddChild(std::make_unique<CCertificateWall>(), -1);
        CHeating& heating = CHeating::Create(&f.document, zone, -1);
        CHeatingValues h = heating.GetValues();
        h.unit.capacity = 40.0f;
        heating.SetValues(h);
        CEnergyMarkValues v = label.GetValues();
        v.unheatedFloorArea = 10.0f;
        v.certificateFile = f.Output("energimerke.xml").string();
        label.SetValues(v);
        ventilatedZone = &zone;
    }
    void AddVentilation() {
        CCAV& cav = CCAV::Create(&f.document, *ventilatedZone, -1);
        // These figures come back in the certificate: the efficiency 0.8 as 80.00, twice since
        // frost protection is off, and the fan powers 1.5 and 1.0 and the flow 2.0 as they are.
        // The heating coil's 20 adds to the 40 of the heating unit.
        CCavValues c = cav.GetValues();
        c.type = CavType::kBalanced;
        c.normValuesOn = 0;
        c.extractAirOn = 2.0f;
        c.extractAirOff = 0.5f;
        c.heatExchangerOn = 1;
        c.efficiencyHeatExchanger = 0.8f;
        c.frostProtectOn = 0;
        c.sfpOn = 1.5f;
        c.sfpOff = 1.0f;
        c.heatingCoilOn = 1;
        c.heatingCoilCap = 20.0f;
        c.heatingCoilWater = 0;
        c.coolingCoilOn = 0;
        cav.SetValues(c);
    }
    std::string Document() {
        // The record is filled anew at each call, so changed values of the label take effect. The
        // time comes from the test's clock, which keeps the text from following the real time.
        label.FillCertificateRecord();
        return FormatCertificateXml(label, f.test.Clock().Now().GetLocal());
    }

    // The fixture must come before label, since label is made from its document and project and
    // members are set up in the order they are declared.
    CRunFixture f;
    CEnergyMark& label = CEnergyMark::Create(&f.document, f.project);
    CZone* ventilatedZone = nullptr;
};

bool Has(const std::string& document, const std::string& tag, const std::string& value) {
    // Looks for the element without attributes and with the value as formatted, so an element in
    // its nil form does not match. An empty value finds an element that is present but empty.
    return document.find("<" + tag + ">" + value + "</" + tag + ">") != std::string::npos;
}

TEST(EnergyCertificateTest, TheRecordOfALabelledZoneHoldsItsAreasUValuesAndVentilation) {
    CLabelledZone z;
    z.AddVentilation();
    const std::string document = z.Document();
    // The areas follow from the zone and the label: 150 heated plus 10 unheated is 160, and 30 m²
    // of windows and doors is 20.0 per cent of 150. The heating power is 40 for the unit plus 20
    // for the coil.
    const std::pair<const char*, const char*> expected[] = {
        {"UYttervegger", "0.20"},
        {"BRA", "160"},
        {"BRAOppvarmet", "150"},
        {"ArealAndelVinduDorGlass", "20.0"},
        {"TempVirkningsgradVarmegjenvinner", "80.00"},
        {"TempVirkningsgradVarmegjenvinnerFrostsikring", "80.00"},
        {"VifteeffektLuftmengderIDriftstiden", "1.50"},
        {"VifteeffektLuftmengderUtenforDriftstiden", "1.00"},
        {"VentilasjonsluftmengdeIDriftstidenGjSn", "2.00"},
        {"EffektRomoppvarmingVentilasjonsvarme", "60"},
    };
    for (const auto& [tag, value] : expected) {
        EXPECT_TRUE(Has(document, tag, value)) << tag << " " << value;
    }

    CLabelledZone without;
    const std::string plain = without.Document();
    for (const char* tag :
         {"TempVirkningsgradVarmegjenvinner", "TempVirkningsgradVarmegjenvinnerFrostsikring",
          "VifteeffektLuftmengderIDriftstiden", "VifteeffektLuftmengderUtenforDriftstiden"}) {
        EXPECT_TRUE(Has(plain, tag, "0.00")) << tag;
    }
    EXPECT_TRUE(Has(plain, "EffektRomoppvarmingVentilasjonsvarme", "40"));
    // Without ventilation there is no flow to divide by. The text is searched for nan and inf,
    // which is how a floating-point division by zero would print.
    EXPECT_EQ(plain.find("nan"), std::string::npos);
    EXPECT_EQ(plain.find("inf"), std::string::npos);
}

// The project walks its children: the energy supply adds its efficiency, a zone the label leaves
// out adds nothing.
TEST(EnergyCertificateTest, OnlyTheIncludedZonesAndTheEnergySupplyAddToTheRecord) {
    CLabelledZone z;
    CEnergy& energy = CEnergy::Create(&z.f.document, z.f.project, -1);
    CCarrierValues el = energy.GetCarrier(Carrier::kElectricity);
    el.used = 1;
    el.roomHeating = 0.812f;
    el.coverage[Coverage::kRoomHeating] = 100.0f;
    energy.SetCarrier(Carrier::kElectricity, el);
    CZone::Create(&z.f.document, z.f.project, "Lager", 500.0f, 1500.0f);
    // Zones are numbered in the order they were made, so 1 is Lager. Were it counted, the heated
    // area would be 650 rather than 150.
    z.label.GetIncludedZones().SetIncluded(1, false);
    const std::string document = z.Document();
    EXPECT_TRUE(Has(document, "BRAOppvarmet", "150"));
    EXPECT_TRUE(Has(document, "SystemvirkningsgradOppvarmingssystemet", "81.20"));
    EXPECT_TRUE(Has(document, "Oppvarmingssystem", "Direkte elektrisk; "));
    EXPECT_TRUE(Has(document, "el_er_andel_energi_tappevann_varme", "1.00"))
        << "the carrier block is balanced";
}

// The positions the two kinds of ventilation fill, and the one only the variable kind adds to.
TEST(EnergyCertificateTest, BothKindsOfVentilationFillTheSamePositions) {
    namespace F = CertificateField;
    const std::size_t shared[] = {
        F::kRecoveryEfficiency, F::kFrostAdjustedEfficiency, F::kFanPowerOn,       F::kFanPowerOff,
        F::kVentilationFlowOn,  F::kRoomHeatingPower,        F::kRoomCoolingPower, F::kHeatingCoilSpp,
        F::kCoolingCoilSpp,     F::kHeatingCoilArea,         F::kCoolingCoilArea,  F::kVentilationFlowOff};
    CRunFixture f;
    CEnergyMark& label = CEnergyMark::Create(&f.document, f.project);
    CCAV& cav = CCAV::Create(&f.document, f.AddZone("Kontor"), -1);
    CVAV& vav = CVAV::Create(&f.document, f.AddZone("Møterom"), -1);
    // Both coils water-borne, whatever the category's standard systems have.
    const auto withCoils = [](auto values) {
        values.heatingCoilOn = values.coolingCoilOn = 1;
        values.heatingCoilWater = values.coolingCoilWater = 1;
        return values;
    };
    cav.SetValues(withCoils(cav.GetValues()));
    vav.SetValues(withCoils(vav.GetValues()));
    // A few simulated days give the variable system the flows it reports.
    auto& days = f.AddRun<CShortYearRun>();
    days.days = 2;
    days.Start(f.host);
    f.host.StepToEnd();
    for (CInputPage* system : std::initializer_list<CInputPage*>{&cav, &vav}) {
        SCOPED_TRACE(system->GetType());
        // Both arrays start empty for each system, so a position filled by the first cannot count
        // for the second.
        std::array<float, kCertificateNumberCount> numbers{};
        std::array<std::string, kCertificateTextCount> texts{};
        system->AddCertificateFigures(label, numbers, texts);
        std::vector<std::size_t> filled;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            // The flow hours are left out of the comparison and checked alone below, where the
            // variable system must fill them and the other must not.
            if (numbers[i] != 0.0f && i != F::kVentilationFlowHours) {
                filled.push_back(i);
            }
        }
        std::vector<std::size_t> expected(std::begin(shared), std::end(shared));
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(filled, expected);
        EXPECT_EQ(numbers[F::kVentilationFlowHours] != 0.0f, system == &vav);
    }
}

TEST(EnergyCertificateTest, TheHeatingEfficiencyBlendsInTheExtractAirHeatPump) {
    CEnergy energy;
    CCarrierValues el = energy.GetCarrier(Carrier::kElectricity);
    el.used = 1;
    el.roomHeating = 0.812f;
    el.coverage[Coverage::kRoomHeating] = 100.0f;
    energy.SetCarrier(Carrier::kElectricity, el);
    CBuildingTotals totals;
    std::array<float, kCertificateNumberCount> numbers{};
    std::array<std::string, kCertificateTextCount> texts{};

    energy.FillCertificateHeatingFigures(totals, numbers, texts);
    EXPECT_EQ(FormatString("%.2f", numbers[CertificateField::kHeatingEfficiency]), "81.20");
    EXPECT_EQ(texts[CertificateField::kHeatingSources], "Direkte elektrisk; ");

    // A heat pump with a quarter of the heating and a ratio of 3 gives 0.75 × 81.20 + 0.25 × 300 =
    // 60.90 + 75.00 = 135.90. The same arrays are passed again, so this also shows that the method
    // overwrites: adding would give 217.10.
    totals.heatPump[HeatPumpArray::kRoomHeating] = 1000.0f;
    totals.heatPumpShare[0] = 0.25f;
    totals.heatPumpRatio = 3.0f;
    energy.FillCertificateHeatingFigures(totals, numbers, texts);
    EXPECT_EQ(FormatString("%.2f", numbers[CertificateField::kHeatingEfficiency]), "135.90");
    EXPECT_EQ(texts[CertificateField::kHeatingSources], "Direkte elektrisk; Avtrekksvarmepumpe");
}

// libxml2's view of the file: no error (warnings allowed), and the names of an element's children.
struct CParsed {
    explicit CParsed(const std::vector<std::uint8_t>& bytes) {
        // The handler stays set in libxml2 and holds a pointer to this object, so it is taken down
        // again right after the parse. It counts errors and fatal errors; warnings lie below
        // XML_ERR_ERROR and pass.
        xmlSetStructuredErrorFunc(this, [](void* self, xmlError* error) {
            if (error->level >= XML_ERR_ERROR) {
                ++static_cast<CParsed*>(self)->errors;
            }
        });
        doc = xmlReadMemory(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()),
                            nullptr, nullptr, XML_PARSE_NONET);
        xmlSetStructuredErrorFunc(nullptr, nullptr);
    }
    ~CParsed() { xmlFreeDoc(doc); }
    // Whitespace between the elements is a text node of its own in libxml2, hence the check of the
    // node type.
    static std::vector<std::string> ChildNames(const xmlNode* node) {
        std::vector<std::string> names;
        for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
            if (child->type == XML_ELEMENT_NODE) {
                names.emplace_back(reinterpret_cast<const char*>(child->name));
            }
        }
        return names;
    }
    // Looks among the direct children and gives null where none fits, so the result must be
    // checked before it is walked into. The node belongs to doc and is gone with this object.
    static const xmlNode* Child(const xmlNode* node, std::string_view name) {
        for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
            if (child->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char*>(child->name)) {
                return child;
            }
        }
        return nullptr;
    }
    xmlDoc* doc = nullptr;
    int errors = 0;
};

TEST(EnergyCertificateTest, TheFileIsUtf16WithCrLfAndReadsAsTheCertificate) {
    CLabelledZone z;
    // The list must hold the municipality before it is chosen by number further down. The number
    // 301 is written with four digits, as 0301.
    z.f.test.Context().State<CMunicipalities>().current.Assign({{"Oslo", 301}});
    CEnergyMarkValues v = z.label.GetValues();
    v.company = R"(Berg & Sønn <AS> "Råd" 'Energi')";
    v.idInputGiven = 1;
    // C2 A0 is a no-break space in UTF-8, which the certificate writes as an ordinary space. The
    // literal is broken before B, since B is also a hex digit and would be read into the escape.
    v.address = "Storgata 1\xC2\xA0"
                "B";
    v.sNumber = 3;
    v.unitNumber = "H0101";
    v.projectType = 1;
    v.buildingCode = 2;
    z.label.SetValues(v);
    z.label.ChooseMunicipality(301);
    // The order matters: the record is filled, Start checks the place of the file, and then the
    // certificate is written there.
    z.label.FillCertificateRecord();
    z.label.Start(z.f.host);
    z.label.WriteCertificateXml();
    ASSERT_FALSE(z.f.host.messages.empty());
    EXPECT_EQ(z.f.host.messages.back(), "Data for energimerking er lagret i " + v.certificateFile);

    std::string error;
    const auto bytes = ReadFileBytes(v.certificateFile, 1 << 20, error);
    ASSERT_TRUE(bytes.has_value()) << error;
    ASSERT_GE(bytes->size(), 6u);
    EXPECT_EQ((*bytes)[0], 0xFF);
    EXPECT_EQ((*bytes)[1], 0xFE);
    // The bytes FF FE mark UTF-16 with the low byte first. They are skipped before the rest is
    // taken as char16_t, two bytes each, which fits a machine with the same byte order.
    const std::u16string text(reinterpret_cast<const char16_t*>(bytes->data() + 2), (bytes->size() - 2) / 2);
    // The first line feed must come straight after a carriage return. A file without line feeds
    // fails as well: npos on the left is compared with npos + 1, which wraps to 0.
    EXPECT_EQ(text.find(u"\n"), text.find(u"\r\n") + 1);
    EXPECT_EQ(text.find(u'\u00A0'), std::u16string::npos);
    EXPECT_NE(text.find(u"<Gateadresse>Storgata 1 B</Gateadresse>"), std::u16string::npos);
    EXPECT_NE(text.find(u"<Selskap>Berg &amp; Sønn &lt;AS&gt; &quot;Råd&quot; &apos;Energi&apos;</Selskap>"),
              std::u16string::npos);

    CParsed parsed(*bytes);
    ASSERT_NE(parsed.doc, nullptr);
    EXPECT_EQ(parsed.errors, 0);
    const xmlNode* root = xmlDocGetRootElement(parsed.doc);
    ASSERT_STREQ(reinterpret_cast<const char*>(root->name), "Enheter");
    const xmlNode* unit = CParsed::Child(root, "Enhet");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(CParsed::ChildNames(unit),
              (std::vector<std::string>{"Adresser", "Inngangsverdi", "Beregningsresultat"}));
    const auto inputs = CParsed::ChildNames(CParsed::Child(unit, "Inngangsverdi"));
    ASSERT_GE(inputs.size(), 8u);
    // The first seven and the last two names are compared, and what stands between is not looked
    // at. The size check before keeps both ranges inside the vector.
    EXPECT_EQ(std::vector<std::string>(inputs.begin(), inputs.begin() + 7),
              (std::vector<std::string>{"Bygningskategori", "BygningskategoriId", "Bygningstype", "Byggear",
                                        "ByggTypeTEK", "Energivurdering", "M2Yttervegger"}));
    EXPECT_EQ(std::vector<std::string>(inputs.end() - 2, inputs.end()),
              (std::vector<std::string>{"Programvare", "Energiradgiver"}));
    EXPECT_EQ(CParsed::ChildNames(CParsed::Child(unit, "Beregningsresultat")),
              (std::vector<std::string>{
                  "NettoEnergibudsjettPrKvm", "LevertEnergiNormalisertKlima",
                  "LevertEnergiSpesifiktNormalisertKlima", "LevertEnergiOppvarmingVarmtvannNormalisertKlima",
                  "LevertEnergiPrKvmLokaltKlima", "LevertEnergiLokaltKlima", "MaltEnergi", "MaltEnergiPrAar",
                  "ForventetLevertEnergi", "SumElOljeGass"}));
    const std::string document = z.Document();
    EXPECT_TRUE(Has(document, "KommuneNr", "0301"));
    EXPECT_TRUE(Has(document, "SNr", "3"));
    EXPECT_TRUE(Has(document, "TekStandard", "ENERGIREGLER 2010"));
    EXPECT_TRUE(Has(document, "Versjon", "6.017"));
}

TEST(EnergyCertificateTest, OptionalPartsTakeTheirNilAndEmptyForms) {
    CLabelledZone z;
    const std::string withoutId = z.Document();
    EXPECT_EQ(withoutId.find("<Adresser>"), std::string::npos);
    // The text in memory has bare line feeds; CR LF comes with the writing of the file. With no
    // identification given the address part is left out altogether, so the unit opens with its
    // inputs.
    EXPECT_NE(withoutId.find("<Enhet>\n    <Inngangsverdi>"), std::string::npos);
    EXPECT_TRUE(Has(withoutId, "TekStandard", "")) << "an existing building names no building code";
    EXPECT_NE(withoutId.find("<Aar xsi:nil=\"true\"></Aar>"), std::string::npos);

    CEnergyMarkValues v = z.label.GetValues();
    v.idInputGiven = 1;
    // The identification is now given, but without a municipality. Its number is then written as
    // 0000, while the other numbers that are not set take the nil form.
    v.municipality = nullptr;
    z.label.SetValues(v);
    const std::string nil = z.Document();
    EXPECT_TRUE(Has(nil, "KommuneNr", "0000"));
    for (const char* tag : {"SNr", "FNr", "BygningsNr", "ByggIdentId"}) {
        EXPECT_NE(nil.find(std::string("<") + tag + " xsi:nil=\"true\"></" + tag + ">"), std::string::npos)
            << tag;
    }
    EXPECT_NE(nil.find("<BoligNr  xsi:nil=\"true\"></BoligNr>"), std::string::npos);
}

// A folder of the certificate's name, made while the run went.
TEST(EnergyCertificateTest, AFailedWriteSaysSoAndLeavesWhatIsThere) {
    CLabelledZone z;
    const std::filesystem::path target = z.f.Output("attest");
    std::filesystem::create_directories(target.parent_path());
    CEnergyMarkValues v = z.label.GetValues();
    v.certificateFile = target.string();
    z.label.SetValues(v);
    z.label.FillCertificateRecord();
    z.label.Start(z.f.host);
    // The folder is made after Start, so it is the write that meets it. It has a folder inside, so
    // that a writer that cleared the place would be noticed.
    std::filesystem::create_directories(target / "inne");
    z.label.WriteCertificateXml();
    ASSERT_FALSE(z.f.host.messages.empty());
    EXPECT_EQ(z.f.host.messages.back(),
              "Kan ikke opprette XML-filen (" + target.string() + "): det finnes en mappe med samme navn.");
    EXPECT_TRUE(std::filesystem::is_directory(target / "inne"));
}

// What the certificate's writer finds at its place, changed since the run's start checked it: a
// file of another kind, a certificate that may no longer be written, a link to a file elsewhere.
// Each is refused with its reason and left as it is, and the write reports nothing written.
TEST(EnergyCertificateTest, APlaceChangedSinceTheStartIsRefusedAndLeftAsItIs) {
    using std::filesystem::perms;
    const std::string certificate("\xFF\xFE<\0E\0n\0h\0e\0t\0e\0r\0/\0>\0", 20);
    enum class Change { OtherKind, WriteProtected, Link };
    const std::pair<Change, std::string> changes[] = {
        {Change::OtherKind, "det finnes en annen slags fil med samme navn"},
        {Change::WriteProtected, "du har ikke skrivetillatelse"},
        {Change::Link, "filnavnet fører nå til en annen fil eller et annet sted enn da det ble kontrollert"},
    };
    for (const auto& [change, reason] : changes) {
        SCOPED_TRACE(reason);
        CLabelledZone z;
        const std::filesystem::path folder = z.f.Output("endret");
        std::filesystem::create_directories(folder);
        OpenToOthers(folder, z.f.test.GetHome());
        const std::filesystem::path target = folder / "attest.xml";
        const std::filesystem::path elsewhere = folder / "eget.txt";
        std::ofstream{elsewhere} << "eget";
        CEnergyMarkValues v = z.label.GetValues();
        v.writeCertificate = 1;
        v.certificateFile = target.string();
        z.label.SetValues(v);
        z.label.FillCertificateRecord();
        z.label.Start(z.f.host);
        ASSERT_NE(z.label.GetCheckedOutput(kCertificateFileKind), nullptr);
        const std::string there = change == Change::OtherKind ? "PK\x03\x04 tilbud" : certificate;
        if (change == Change::Link) {
            // The name was free at Start and now leads to eget.txt. A writer that followed the
            // link would overwrite that file, which is why its content is compared below.
            std::filesystem::create_symlink(elsewhere, target);
        } else {
            std::ofstream{target, std::ios::binary} << there;
            // The same rights go to others as to the owner, so that the outcome does not hang on
            // which of the two the process counts as once its privileges are dropped.
            std::filesystem::permissions(target, change == Change::WriteProtected
                                                     ? perms::owner_read | perms::others_read
                                                     : perms::owner_all | perms::others_all);
        }
        {
            // A process run as root could write to the protected file regardless of its
            // permissions, and the refusal would not be seen. The block keeps the loss of
            // privileges to the write itself.
            const CWithoutFilePrivileges unprivileged;
            z.label.WriteCertificateXml();
        }
        ASSERT_FALSE(z.f.host.messages.empty());
        EXPECT_EQ(z.f.host.messages.back(),
                  "Kan ikke opprette XML-filen (" + target.string() + "): " + reason + ".");
        EXPECT_FALSE(z.label.GetCheckedOutput(kCertificateFileKind)->WasWritten());
        EXPECT_EQ(ReadWholeText(elsewhere), "eget");
        if (change == Change::Link) {
            EXPECT_TRUE(std::filesystem::is_symlink(target));
        } else {
            EXPECT_EQ(ReadWholeText(target), there);
        }
    }
}

// A disk without room for the certificate: the message names the full disk, and no file is left.
TEST(EnergyCertificateTest, ACertificateOntoAFullDiskSaysTheDiskIsFull) {
    CLabelledZone z;
    const std::filesystem::path disk = z.f.Output("disk");
    std::filesystem::create_directories(disk);
    const std::filesystem::path target = disk / "attest.xml";
    CEnergyMarkValues v = z.label.GetValues();
    v.certificateFile = target.string();
    z.label.SetValues(v);
    z.label.FillCertificateRecord();
    z.label.Start(z.f.host);
    // The checks are made inside the callback, while the small disk is in place, and come back as
    // one bool. The result has three forms: empty when no such disk could be mounted, which skips
    // the test, and true or false otherwise.
    const std::optional<bool> held = RunOnSmallDisk(disk, 4096, [&] {
        z.label.WriteCertificateXml();
        return !z.f.host.messages.empty() &&
               z.f.host.messages.back() == "Kan ikke opprette XML-filen (" + target.string() +
                                               "): det er ikke nok plass på disken." &&
               std::filesystem::is_empty(disk);
    });
    if (!held) {
        GTEST_SKIP() << "no small file system can be mounted here";
    }
    EXPECT_TRUE(*held);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
