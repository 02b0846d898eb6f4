// Test support for the ventilation elements.
#include "CavTestSupport.h"

#include "model/ElementMakers.h"
#include "model/ElementXmlReaders.h"
#include "model/ModelClasses.h"
#include "model/XmlReadContext.h"
#include "platform/Archive.h"
#include "ventilation/VentilationClasses.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

namespace cav_test {

namespace {

// The document takes over the project and returns a reference to it. The static cast holds because
// the object was created as a CProject in the same expression.
CProject& MakeProject(CSimpleDocument& document, int category) {
    auto& project = static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
    project.SetBuildingType(category);
    return project;
}

CZone& MakeZone(CSimpleDocument& document, CProject& project) {
    CZone& zone = CZone::Create(&document, project, "Sone", kFloorArea, 250.0f);
    return zone;
}

} // namespace

// Members are initialized in the order of their declaration in the struct: the project needs the
// document, and the zone needs both. Reordering the declarations would use members before they
// exist.
CZoneFixture::CZoneFixture(int category)
    : project(MakeProject(document, category)), zone(MakeZone(document, project)) {
    document.SetAppContext(&test.Context());
    // Readers and makers belong to the application context, and each fixture has its own, so they
    // are registered anew each time. ReadZoneChild depends on them.
    RegisterModelReaders(test.Context().State<CElementXmlReaders>(), test.Context().State<CElementMakers>());
    RegisterVentilationReaders(test.Context().State<CElementXmlReaders>(),
                               test.Context().State<CElementMakers>());
    run.powerLimited = 0;
}

// The base constructor has finished by now, so the document already has its context when the
// element is created.
CCavFixture::CCavFixture(int category) : CZoneFixture(category), cav(CCAV::Create(&document, zone, -1)) {
    cav.SetName("Aggregat");
}

void CZoneFixture::Prepare() {
    zone_run::InitZoneRun(zone, run);
}

// Call Prepare first. The quarter hour and the room state go in before the step, which works on
// them. `q` indexes the curves directly, so it must be a valid slot; a negative one would turn
// into a huge index.
void CZoneFixture::Step(int q, float roomTemp, float roomHumidity) {
    run.quarterHour = q;
    zone.GetCurves().airTemp[static_cast<std::size_t>(q)] = roomTemp;
    zone.GetCurves().humidityRatio[static_cast<std::size_t>(q)] = roomHumidity;
    zone_run::StepZoneRun(zone, run);
}

std::vector<std::uint8_t> CZoneFixture::Store(CInputPage& element) {
    CArchive ar;
    ar.SetContext(&test.Context());
    // WriteObject puts the class tag in front, which LoadChild needs to create the object; OwnPart
    // leaves it out.
    ar.WriteObject(&element);
    return ar.GetBytes();
}

// Appended to the zone, as its archive would hold it.
CInputPage& CZoneFixture::LoadChild(const std::vector<std::uint8_t>& bytes, const CRuntimeClass& expected) {
    // Declared before the archive that uses it, so it is destroyed after it.
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    ar.SetContext(&test.Context());
    std::unique_ptr<CObject> object = ar.ReadObject(&expected);
    // Bytes left over would mean that loading and storing disagree about the layout.
    EXPECT_EQ(ar.BytesLeft(), 0u);
    // Ownership passes from the archive's object to the zone; the returned reference lives as long
    // as the zone keeps the child.
    auto& loaded = zone.AddChild(std::unique_ptr<CInputPage>(static_cast<CInputPage*>(object.release())), -1);
    loaded.SetDocument(&document);
    return loaded;
}

CCAV& CCavFixture::Load(const std::vector<std::uint8_t>& bytes) {
    return static_cast<CCAV&>(LoadChild(bytes, CCAV::runtimeClass));
}

// Reading the log does not empty it, so repeated calls return the earlier messages too.
std::vector<std::string> CZoneFixture::Messages() {
    std::vector<std::string> texts;
    for (const CShownMessage& shown : test.MessageBox().GetLog()) {
        texts.push_back(shown.text);
    }
    return texts;
}

void FillInputs(CCavFixture& f) {
    f.Edit([](CCavValues& v) {
        // The fractions here are multiples of a quarter, exact both as floats and with two
        // decimals, so tests can compare for equality after a trip through text.
        v.supplyAirOn = 11.25f;
        v.extractAirHoliday = 1.5f;
        v.sfpOn = 1.75f;
        v.sfpOff = 1.25f;
        v.positionSupplyFan = 1;
        v.variableSupplyTemp = 1;
        v.minSupplyTemp = 15.5f;
        v.lowExtractTemp = 20.5f;
        FillSchedule(v.operatingSchedule, 7.0f, 17.0f);
        v.operatingMonthsOn = 1;
        // October to May, counted from zero: a period that runs across the turn of the year.
        v.firstOperatingMonth = 9;
        v.lastOperatingMonth = 4;
        v.heatingCoilCap = 40.0f;
        v.sppHeatingCoil = 0.25f;
        v.coolingCoilWater = 0;
        v.humidityRecoveryOn = 1;
        v.humidityEfficiency = 0.5f;
        v.frostProtectOn = 1;
        v.frostProtectTemp = -7.5f;
        v.nightCoolingOn = 1;
        v.extTempNightCooling = 19.5f;
        v.minRoomTempNightCooling = 17.5f;
        v.nightCoolingHoliday = 1;
        v.reducedAirOn = 1;
        v.supplyAirReduced = 4.5f;
        v.reducedExtTemp = -12.5f;
        v.normValuesOn = 1;
        v.normAirOn = 6.5f;
        v.normSfpOff = 1.25f;
    });
    CExtractHeatPump pump;
    pump.present = 1;
    pump.minTemp = -7.5f;
    pump.efficiency = 2.75f;
    pump.lossFactorRoomHeating = 0.75f;
    pump.tapWater = 0;
    // The heat pump, the contamination risk and the comment are not part of CCavValues, so they
    // have setters of their own outside Edit.
    f.cav.SetHeatPump(pump);
    f.cav.SetContaminationRisk(1);
    f.cav.SetComment("første\nandre");
}

std::string PastedPart(CInputPage& element) {
    const std::string text = element.GetClipboardText();
    // Without a line feed, npos + 1 wraps to 0 and the whole text is returned.
    return text.substr(text.find('\n') + 1);
}

// Text after the last line feed is dropped: "a\nb" gives only "a". Join therefore restores the
// text only if it is empty or ends with a line feed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

std::vector<std::uint8_t> OwnPart(CInputPage& element) {
    CArchive ar;
    element.Serialize(ar);
    return ar.GetBytes();
}

std::size_t BasePartSize(CInputPage& element) {
    CArchive ar;
    // The qualified call bypasses the virtual override, so only the base's part is written and its
    // size is the offset of the element's own data.
    element.CInputPage::Serialize(ar);
    return ar.GetBytes().size();
}

std::int32_t IntAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::int32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The lowest byte comes first: 44, 1, 0, 0 gives 44 + 256 = 300. The offset is not
        // checked, so four bytes must follow it.
        value |= static_cast<std::int32_t>(bytes[offset + i]) << (8 * i);
    }
    return value;
}

// An archive built from bytes loads, so the same Serialize that OwnPart uses for storing now fills
// `element`.
void ReadOwnPart(CZoneFixture& f, CInputPage& element, const std::vector<std::uint8_t>& bytes) {
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    ar.SetContext(&f.test.Context());
    element.Serialize(ar);
    EXPECT_EQ(ar.BytesLeft(), 0u);
}

std::vector<std::string> AttributeNames(const XmlElem& element) {
    std::vector<std::string> names;
    for (const auto& attribute : element.GetAttributes()) {
        names.push_back(attribute->GetName());
    }
    return names;
}

int ReadZoneChild(CZoneFixture& f, const std::string& xml) {
    XmlDoc doc;
    doc.LoadText(xml);
    CXmlReadContext context(f.test.Context());
    // The root belongs to `doc`, which must therefore live until the reading is done. The tests
    // expect 1 for an element read and 0 for a reading that stopped.
    return ReadXmlChild(f.zone, *doc.GetRoot(), context);
}

CRows Rows(const CTable& table) {
    CRows rows;
    // Starts at 1 to skip the header; a table without further rows gives an empty list.
    for (std::int32_t r = 1; r < table.GetRows(); ++r) {
        rows.emplace_back(table.GetCell(r, 0), table.GetCell(r, 1));
    }
    return rows;
}

CClassRegistry Registry() {
    CClassRegistry registry;
    registry.Register(CInputPage::runtimeClass);
    RegisterModelClasses(registry);
    RegisterVentilationClasses(registry);
    return registry;
}

} // namespace cav_test
