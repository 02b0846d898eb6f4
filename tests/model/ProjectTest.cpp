// The project element: its validation, its tree item, the queries over its children, moving zones
// in from another project, the elements a measure may change and its input table.
#include "ProjectTestElements.h"

#include "model/ValidationMessages.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace testing_project;
using testing_model::AddElement;
using testing_model::CFakeTree;
using testing_model::ChildNames;

namespace {

TEST(Project, NewProjectHasNoNameCategoryZeroAndOneUnit) {
    CProjectFixture f;
    EXPECT_EQ(f.project.GetType(), ElementType::Project);
    EXPECT_EQ(f.project.GetNameText(), "");
    EXPECT_EQ(f.project.GetBuildingType(), 0);
    EXPECT_EQ(f.project.IsDwelling(), 1);
    EXPECT_EQ(f.project.GetUnits(), 1.0f);
    for (int i = 0; i < kDocumentationTextCount; ++i) {
        EXPECT_EQ(f.project.GetDocumentationText(i), "");
    }
}

TEST(Project, DocumentationTextsBelongToTheirProject) {
    // Two projects are alive at once, so texts kept in storage common to all projects would
    // overwrite each other and fail the checks.
    CProjectFixture open;
    CProjectFixture other;
    open.project.SetDocumentationText(0, "målt");
    open.project.SetDocumentationText(51, "siste");
    other.project.SetDocumentationText(0, "annen");
    EXPECT_EQ(open.project.GetDocumentationText(0), "målt");
    EXPECT_EQ(open.project.GetDocumentationText(51), "siste");
    // Index 51 is the last one. Writing past it is ignored, and reading outside the range returns
    // an empty text, so callers need no range check.
    open.project.SetDocumentationText(52, "ingen plass");
    EXPECT_EQ(open.project.GetDocumentationText(52), "");
    EXPECT_EQ(open.project.GetDocumentationText(-1), "");
}

TEST(Project, ValidationAsksForAZoneOnceAndVisitsEveryChild) {
    CProjectFixture f;
    // The energy supply makes the project non-empty without giving it a zone, so the message must
    // depend on zones and not on children in general.
    AddElement(f.project, ElementType::Energy, "Energiforsyning");
    CErrorList& errors = f.document.CheckInput(0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->GetMessageId(), kNoZonesMessage.id);
    EXPECT_EQ(errors[0]->GetValue(), 0);
    EXPECT_EQ(errors[0]->GetElement(), &f.project);
    EXPECT_EQ(GetValidationMessageText(kNoZonesMessage.id), "Det er ikke definert noen rom/soner");
    EXPECT_EQ(f.project.Validate(errors, 0), 0); // the same finding is marked found, not added
    EXPECT_EQ(errors.size(), 1u);

    // The leading "!" makes the test zone report a bad name. Finding that message, and no longer
    // the one about zones, shows that the project passes validation on to its children.
    AddZone(f.project, "!Stue", 20);
    CErrorList& withZone = f.document.CheckInput(0);
    ASSERT_EQ(withZone.size(), 1u);
    EXPECT_EQ(withZone[0]->GetMessageId(), testing_model::kBadNameMessage);
    f.project.GetChildren().back()->SetName("Stue");
    EXPECT_TRUE(f.document.CheckInput(0).empty());
}

TEST(Project, QueriesOverTheDirectChildren) {
    CProjectFixture f;
    CInputPage& supply = AddElement(f.project, ElementType::Energy, "Energi");
    AddElement(f.project, ElementType::Energy, "Energi 2");
    CTestZone& first = AddZone(f.project, "Første", 10);
    CInputPage& panel = AddElement(f.project, ElementType::SolarPanel, "PV");
    CInputPage& measure = AddElement(f.project, ElementType::Measure, "Tiltak");
    // This zone lies under a measure and must not be counted, because the queries look at direct
    // children only.
    AddZone(measure, "Kopi", 10);
    CTestZone& second = AddZone(f.project, "Andre", 10);
    // The list starts with a foreign element to show that each query replaces the contents instead
    // of appending to them.
    std::vector<CInputPage*> list{&supply};
    EXPECT_EQ(f.project.GetZones(list), 2);
    EXPECT_EQ(list, (std::vector<CInputPage*>{&first, &second}));
    EXPECT_EQ(f.project.GetSolarPanels(list), 1);
    EXPECT_EQ(list, std::vector<CInputPage*>{&panel});
    EXPECT_EQ(f.project.GetMeasures(list), 1);
    EXPECT_EQ(list, std::vector<CInputPage*>{&measure});
    // With two energy supplies the first one in child order is returned.
    EXPECT_EQ(f.project.GetEnergySupply(), &supply);
    EXPECT_EQ(f.project.FindZoneByKey(FormatString("sone#%d", second.GetId())), &second);
    // The measure exists under this id, but its key has another prefix than "sone#", so the search
    // must not return it.
    EXPECT_EQ(f.project.FindZoneByKey(FormatString("tiltak#%d", measure.GetId())), nullptr);
    EXPECT_EQ(f.project.FindZoneByKey("sone#999"), nullptr);

    CProjectFixture empty;
    EXPECT_EQ(empty.project.GetEnergySupply(), nullptr);
    // The list still holds the measure from above. A query that finds nothing has to empty it too,
    // or the caller would go on with stale pointers.
    EXPECT_EQ(empty.project.GetZones(list), 0);
    EXPECT_TRUE(list.empty());
}

TEST(Project, TreeItemFollowsTheClimateElementAndPreviousIsTheClimate) {
    CProjectFixture f;
    CFakeTree tree;
    CTreeInsertRecord record;
    // The climate element has to go in first: the project is placed behind its tree item, which
    // does not exist before this call.
    f.climate.InsertIntoTree(record, tree);
    f.project.SetName(std::string(70, 'x'));
    f.project.InsertIntoTree(record, tree);
    const auto& item = tree.Item(f.project.GetTreeItem());
    EXPECT_EQ(item.parent, TVI_ROOT);
    // The 70 letters of the name are cut to 62 for the tree; the name itself is not meant to
    // change.
    EXPECT_EQ(item.text, std::string(62, 'x'));
    EXPECT_EQ(item.image, 0);
    EXPECT_EQ(item.selectedImage, 31);
    EXPECT_EQ(item.element, &f.project);
    EXPECT_EQ(record.insertAfter, f.climate.GetTreeItem());
    EXPECT_EQ(tree.ChildTexts(TVI_ROOT), (std::vector<std::string>{"", std::string(62, 'x')}));
    EXPECT_EQ(f.project.GetPrevious(), &f.climate);
    EXPECT_EQ(f.project.GetNext(), nullptr);
}

TEST(Project, ZonesMovedInFromAnotherProjectGetNewIdsAtTheEnd) {
    CProjectFixture f;
    CTestZone& own = AddZone(f.project, "Egen", 10);
    CProjectFixture other;
    CTestZone& a = AddZone(other.project, "A", 20);
    AddElement(a, ElementType::Wall, "Vegg");
    AddZone(other.project, "B", 30);
    AddElement(other.project, ElementType::Energy, "Energi");
    const int oldId = a.GetId();
    // Each document numbers its elements from 0, so "A" arrives with the id "Egen" already has.
    // The move must therefore hand out new ids, or FindById could return the wrong zone.
    f.project.TakeZonesFrom(other.project);
    EXPECT_EQ(ChildNames(f.project), (std::vector<std::string>{"Egen", "A", "B"}));
    EXPECT_EQ(ChildNames(other.project), std::vector<std::string>{"Energi"});
    EXPECT_EQ(a.GetParent(), &f.project);
    EXPECT_EQ(a.GetDocument(), &f.document);
    // The new document has to reach the zone's own children as well, not just the zone.
    EXPECT_EQ(a.GetChildren().front()->GetDocument(), &f.document);
    EXPECT_EQ(oldId, own.GetId()); // both documents counted from 0
    EXPECT_NE(a.GetId(), own.GetId());
    // Comparing addresses shows that the zone object itself was moved and not copied, so
    // references taken before the move remain valid.
    EXPECT_EQ(f.project.FindById(a.GetId()), &a);
}

TEST(Project, EnergyLabelsLoseTheirSubtypeChoice) {
    CProjectFixture f;
    auto& label = f.project.AddChild(std::make_unique<CTestEnergyLabel>(&f.project), -1);
    CInputPage& measure = AddElement(f.project, ElementType::Measure, "Tiltak");
    auto& copy = measure.AddChild(std::make_unique<CTestEnergyLabel>(&measure), -1);
    // This element has the energy mark's type code but is not of the test's label class, so the
    // reset must cope with a mark that has no such subtype.
    AddElement(f.project, ElementType::EnergyMark, "Ikke et merke av testklassen");
    f.project.ResetEnergyMarks();
    EXPECT_EQ(label.subtype, 0);
    // The label under the measure keeps its 5: the reset covers the project's direct children and
    // does not descend.
    EXPECT_EQ(copy.subtype, 5);
}

TEST(Project, MeasureTargetsComeKindByKind) {
    CProjectFixture f;
    CTestZone& zone1 = AddZone(f.project, "Z1", 10);
    AddElement(f.project, ElementType::Energy, "E");
    AddElement(f.project, ElementType::YearSim, "År");
    CTestZone& zone2 = AddZone(f.project, "Z2", 10);
    AddElement(f.project, ElementType::SolarPanel, "PV");
    // The elements are added out of kind order on purpose for the comparison below: heating before
    // the roof, and in the second zone the door before the window. Sorting by tree position alone
    // would give another list.
    CInputPage& wall1 = AddElement(zone1, ElementType::Wall, "F1");
    AddElement(wall1, ElementType::Window, "V1");
    AddElement(wall1, ElementType::Door, "D1");
    AddElement(zone1, ElementType::Heating, "H1");
    AddElement(zone1, ElementType::Persons, "P1");
    AddElement(zone1, ElementType::ZoneConnection, "K1");
    CInputPage& roof = AddElement(zone1, ElementType::Roof, "T1");
    AddElement(roof, ElementType::Window, "TV1");
    AddElement(zone2, ElementType::Cooling, "C2");
    AddElement(zone2, ElementType::Cav, "CAV2");
    AddElement(zone2, ElementType::Floor, "G2");
    CInputPage& wall2 = AddElement(zone2, ElementType::Wall, "F2");
    AddElement(wall2, ElementType::Door, "D2");
    AddElement(wall2, ElementType::Window, "V2");
    AddElement(zone2, ElementType::Vav, "VAV2");
    AddElement(zone2, ElementType::Partition, "S2");
    AddElement(zone2, ElementType::WindowAiring, "L2");
    AddElement(zone2, ElementType::IntGain, "I2");
    AddElement(zone2, ElementType::Cellar, "K2");

    // The zone already in the list must not appear twice, so the call has to clear the list first.
    std::vector<CInputPage*> list{&zone1};
    f.project.CollectMeasureTargets(list);
    std::vector<std::string> names;
    for (const CInputPage* element : list) {
        names.push_back(element->GetNameText());
    }
    // First come the project's direct children in tree order, then one kind at a time across both
    // zones: walls, roofs, windows, doors and so on to heating and cooling. Windows are gathered
    // zone by zone, so the roof's TV1 precedes V2. The year simulation, the persons and the zone
    // connection are left out.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Z1", "E",  "Z2", "PV", "F1",   "F2",   "T1", "V1", "TV1", "V2", "D1",
                                        "D2", "G2", "K2", "S2", "CAV2", "VAV2", "L2", "I2", "H1",  "C2"}));
}

TEST(Project, InputTableNamesCategoryPersonAndComment) {
    CProjectFixture f;
    f.project.SetBuildingType(5);
    f.project.SetPerson("Kari Nordmann");
    f.project.SetComment("Nybygg\nfløy B");
    const std::unique_ptr<CMultilineTable> table = f.project.MakeInputTable();
    EXPECT_EQ(table->GetTitle(), "Inndata bygning");
    // One heading row and three rows of data.
    ASSERT_EQ(table->GetRows(), 4);
    ASSERT_EQ(table->GetColumns(), 2);
    EXPECT_EQ(table->GetCell(0, 0), "Beskrivelse");
    EXPECT_EQ(table->GetCell(0, 1), "Verdi");
    EXPECT_EQ(table->GetCell(1, 0), "Bygningskategori");
    EXPECT_EQ(table->GetCell(1, 1), "Universitets- og høgskolebygg");
    EXPECT_EQ(table->GetCell(2, 1), "Kari Nordmann");
    EXPECT_EQ(table->GetCell(3, 0), "Kommentar");
    // The line break stays inside the cell; it must not start a new table row.
    EXPECT_EQ(table->GetCell(3, 1), "Nybygg\nfløy B");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
