// The measures' test fixture.
#include "TiltakFixture.h"

#include "reference/DatabaseTestSupport.h"

#include "app/AppClasses.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/XmlReadContext.h"
#include "platform/Archive.h"
#include "reference/Climate.h"
#include "reference/ClimateList.h"
#include "reference/Construction.h"
#include "reference/SyntheticOslo.h"
#include "reference/WindowType.h"
#include "simulation/SimPage.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace measure_test {

namespace {

// The list indices of facade constructions and window panes.
constexpr std::size_t kFacadeList = 4;
constexpr std::size_t kPaneList = 11;

// Keeps no count of its own: it counts in the host, so the total carries on when a run opens
// another progress.
class CCountingProgress : public IRunProgress {
public:
    explicit CCountingProgress(CRecordingRunHost& host) : host(host) {}
    int SetProgress(int) override {
        ++host.shown;
        // The value is counted before the cancel is checked, so with `cancelAfter` at 2 the first
        // two values return 0 and the third returns 1.
        return IsCancelRequested();
    }
    int IsCancelRequested() const override {
        return host.cancelAfter >= 0 && host.shown > host.cancelAfter ? 1 : 0;
    }

private:
    // Refers to the host that opened it, which must outlive this object.
    CRecordingRunHost& host;
};

// The extra wall and pane are appended to the default lists, so the default items keep their
// places. The file has to be written before the CDatabase is made from the same test context.
std::unique_ptr<CDatabase> OpenDatabase(CTestContext& test) {
    DatabaseItemLists lists = database_test::DefaultLists();
    auto wall = std::make_unique<CConstruction>(0);
    wall->SetName(kBetterWall);
    wall->SetUValue(0.15f);
    lists[kFacadeList].push_back(std::move(wall));
    auto pane = std::make_unique<CWindowType>();
    pane->SetName(kBetterPane);
    pane->SetUValue(0.6f);
    lists[kPaneList].push_back(std::move(pane));
    database_test::WriteAll(test.Paths().GetDataFolder() / "TERVAK.dat", CDatabase::Store(lists));
    return std::make_unique<CDatabase>(test.Context());
}

// The location is added to the list before the climate is built on that list. The document owns
// the climate, and the returned reference is valid only as long as the document keeps it.
CClimate& MakeClimate(CSimpleDocument& document, CTestContext& test) {
    CClimateList& list = test.Context().State<CClimateList>();
    list.GetLocations().push_back(MakeSyntheticOslo(1));
    return static_cast<CClimate&>(document.SetClimate(std::make_unique<CClimate>(&document, list)));
}

// The document gets its context and the program's classes are registered before the project is
// created and the element makers are asked for the energy supply.
void StartProject(CSimpleDocument& document, CTestContext& test) {
    document.SetAppContext(&test.Context());
    RegisterProgramObjects(test.Context());
    CProject& project = static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
    test.Context().State<CElementMakers>().Make(ElementType::Energy, project);
}

} // namespace

std::unique_ptr<IRunProgress> CRecordingRunHost::OpenProgress(const CSimPage&) {
    return std::make_unique<CCountingProgress>(*this);
}

// `extra` is inserted unescaped just before the closing project tag, so it must be well-formed
// elements that may stand directly below the project. The connection "K1" names sone#200 before
// that zone appears, so the reader has to cope with forward references.
std::string HouseXml(const std::string& extra) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<tervak_project name="Hus" building_type="Småhus" units="1.0">
  <zone id="sone#100" name="Sone 1" area="100.0" volume="250.0" n50="2.00">
    <facade name="Fasade sør" area="30.0" direction="180">
      <window name="Vindu 1" number="2" height="1.2" width="1.0"/>
      <door name="Dør" area="2.0"/>
    </facade>
    <roof name="Tak" area="100.0" inclination="20.0">
      <window name="Takvindu" number="1" height="1.0" width="1.0"/>
    </roof>
    <floor name="Gulv" area="100.0" type="grunn" perimeter="40.0"/>
    <cellar name="Kjeller" area="20.0"/>
    <partition name="Skillevegg" type="vegg" facing="annen_sone" area="10.0"/>
    <zone_connection name="K1" type="vegg" area="8.0" facing="sone#200"/>
    <internal_gain name="Internlaster" power_lighting_on="2.0" power_equipment_on="3.0"/>
    <ventilation name="Balansert" type="balansert" supply_air_on="1.20" extract_air_on="1.20"/>
    <ventilation name="VAV" type="vav"/>
    <window_airing name="Lufting"/>
    <heating name="Ovner" capacity="60.0"/>
    <cooling name="Kjøling"/>
  </zone>
  <zone id="sone#200" name="Sone 2" area="20.0" volume="50.0" n50="2.00">
    <facade name="Fasade nord" area="8.0" direction="0"/>
  </zone>
  <solarpanel name="Solceller" area="10.0"/>
)" + extra +
           "</tervak_project>\n";
}

// The initialisers run in the members' order: test context, database, document, climate. The comma
// expression starts the project before it makes the climate, whose reference can only be bound
// here.
CMeasureFixture::CMeasureFixture(bool withHouse)
    : database(OpenDatabase(test)), climate((StartProject(document, test), MakeClimate(document, test))) {
    if (withHouse) {
        EXPECT_EQ(ReadProject(HouseXml()), 1) << ::testing::PrintToString(Messages());
    }
    // The view is attached only after the house is read, and the modified flag is cleared last, so
    // a test sees just the insertions and changes it causes itself.
    document.SetSelectInputView(&view);
    document.SetModifiedFlag(false);
}

CMeasureFixture::~CMeasureFixture() = default;

// Collects the texts source by source, not in the order they were shown, and nothing is cleared:
// earlier messages of the same fixture come back on each call.
std::vector<std::string> CMeasureFixture::Messages() {
    std::vector<std::string> texts;
    for (const CShownMessage& shown : test.MessageBox().GetLog()) {
        texts.push_back(shown.text);
    }
    texts.insert(texts.end(), document.GetMessages().begin(), document.GetMessages().end());
    texts.insert(texts.end(), host.messages.begin(), host.messages.end());
    return texts;
}

bool CMeasureFixture::ShowedMessage(std::string_view part) {
    const std::vector<std::string> texts = Messages();
    return std::any_of(texts.begin(), texts.end(),
                       [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

int CMeasureFixture::ReadProject(const std::string& text) {
    XmlDoc xml;
    xml.LoadText(text);
    CXmlReadContext context(test.Context());
    return Project().ReadXml(xml, context);
}

std::string CMeasureFixture::ProjectXml() {
    XmlDoc xml;
    xml.SetProlog(std::make_unique<XmlProlog>(kDefaultXmlDeclaration));
    xml.SetRoot(Project().WriteXml());
    std::string text;
    xml.WriteTo(text, true, XmlOutputKind::Memory);
    return text;
}

// Reads into a project that is not yet in the document and checks that no bytes are left over. The
// links are resolved afterwards, because Project() fetches the project from the document.
void CMeasureFixture::LoadProject(const Bytes& bytes) {
    CArchive ar(bytes, test.Context().State<CClassRegistry>());
    ar.SetContext(&test.Context());
    auto loaded = std::make_unique<CProject>();
    loaded->Serialize(ar);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    document.SetProject(std::move(loaded));
    Project().ResolveLinks();
    Project().ResolveMeasureLink();
}

// Elements are gathered type by type, so when names repeat, the lowest element type wins and not
// the first in the tree. An unknown name records a failure and returns the project, which keeps
// the reference valid while the test goes on.
CInputPage& CMeasureFixture::Find(const std::string& name) {
    std::vector<CInputPage*> all;
    for (int type = 0; type < ElementType::Count; ++type) {
        Project().CollectByType(type, all);
    }
    for (CInputPage* element : all) {
        if (element->GetNameText() == name) {
            return *element;
        }
    }
    ADD_FAILURE() << "no element " << name;
    return Project();
}

CTiltak& CMeasureFixture::AddMeasure(const std::string& name) {
    CTiltak& measure = CTiltak::Create(&document, Project(), -1);
    measure.SetName(name);
    return measure;
}

// Start() is expected to enter the run in `host.running`; if it does not, the loop is skipped and
// the result is 0. The loop ends when Step() returns 0, and that last step is counted, or when the
// run clears the pointer itself. The host's progress count is not reset between runs.
int CMeasureFixture::Run(CSimPage& run) {
    run.Start(host);
    int steps = 0;
    while (host.running != nullptr) {
        ++steps;
        if (host.running->Step(1) == 0) {
            host.running = nullptr;
        }
    }
    return steps;
}

// An archive made without bytes collects what the element writes, whereas LoadProject() hands one
// its bytes to read from.
Bytes CMeasureFixture::Archive(CInputPage& element) {
    CArchive ar;
    element.Serialize(ar);
    return ar.GetBytes();
}

} // namespace measure_test
