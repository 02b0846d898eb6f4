// The year run's quarter hour on the real program allocates nothing: a project with every kind of
// element that steps (two zones joined by a zone connection, every construction, both kinds of
// ventilation, window airing, gains, occupants, heating, cooling, solar panel and energy supply),
// stepped over an ordinary quarter hour and over the ones that end a day and a month.
#include "app/TERVAKDoc.h"
#include "envelope/Cellar.h"
#include "envelope/Door.h"
#include "envelope/Floor.h"
#include "envelope/Partition.h"
#include "envelope/Roof.h"
#include "envelope/Window.h"
#include "model/ElementType.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "reference/ClimateList.h"
#include "reference/SyntheticOslo.h"
#include "services/Cooling.h"
#include "services/Energy.h"
#include "services/Persons.h"
#include "services/SolarPanel.h"
#include "simulation/SimPage.h"
#include "ventilation/VAV.h"
#include "ventilation/WindowAiring.h"

#include "AppTestContext.h"
#include "platform/CountingAllocator.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

CInputPage& FirstChildOfType(CInputPage& parent, int type) {
    for (const auto& child : parent.GetChildren()) {
        if (child->GetType() == type) {
            return *child;
        }
    }
    throw std::logic_error("no child of the type");
}

// The two connected zones of the example, with what the example lacks added to them.
void AddEveryKindOfElement(CTERVAKDoc& document) {
    CProject& project = *document.GetProject();
    std::vector<CZone*> zones = ZonesOf(document);
    ASSERT_EQ(zones.size(), 2u);
    CZone& office = *zones[0];
    CRoof& roof = CRoof::Create(&document, office, -1);
    CWindow::Create(&document, roof, -1);
    CDoor::Create(&document, FirstChildOfType(office, ElementType::Wall), -1);
    CFloor::Create(&document, office, -1);
    CCellar::Create(&document, office, -1);
    CPartition::Create(&document, office, -1);
    CWindowAiring::Create(&document, office, -1);
    office.AddChild(std::make_unique<CPersons>(&document, &office), -1);
    CCooling::Create(&document, office, -1);
    CVAV::Create(&document, *zones[1], -1);
    CSolarPanel::Create(&document, project, -1);
    CEnergy::Create(&document, project, -1);
}

class YearRunStepTest : public ::testing::Test {
protected:
    YearRunStepTest() {
        test.WriteDataFiles();
        CClimateList::Locations locations;
        locations.push_back(MakeSyntheticOslo(1));
        WriteAll(test.Paths().ResolveDataFile(std::string(kClimateFileName)), CClimateList::Store(locations));
        app = StartApp(test);
        const std::filesystem::path example =
            std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "sonekobling.xml";
        EXPECT_TRUE(DocumentOf(*app).ImportXml(example.string()));
        imported = test.Messages().size();
    }

    CSimPage& YearRun() {
        for (const auto& child : DocumentOf(*app).GetProject()->GetChildren()) {
            if (child->GetType() == ElementType::YearSim) {
                return dynamic_cast<CSimPage&>(*child);
            }
        }
        throw std::logic_error("no year run");
    }

    CAppTestContext test;
    std::unique_ptr<CTERVAKApp> app;
    // Messages shown until the import ended: the database lacks the example's items, and says so.
    std::size_t imported = 0;
};

TEST_F(YearRunStepTest, AQuarterHourOfTheYearAllocatesNothing) {
    AddEveryKindOfElement(DocumentOf(*app));
    CSimPage& run = YearRun();
    run.SetOutputPath((test.Home() / "aar.tvo").string());
    run.Start(app->GetRunHost());
    ASSERT_EQ(run.Step(1), 1);
    ASSERT_EQ(run.IsInitialised(), 1);
    struct Case {
        const char* what;
        int done; // quarter hours stepped before the one counted
    };
    const Case cases[] = {{"the first quarter hour", 0},
                          {"a quarter hour at noon", 48},
                          {"the last quarter hour of a day", 2 * 96 - 1},
                          {"the last quarter hour of January", 31 * 96 - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (run.GetDoneSteps() < c.done) {
            ASSERT_EQ(run.Step(1), 1);
        }
        const CAllocationCount count;
        ASSERT_EQ(run.Step(1), 1);
        EXPECT_EQ(count.Since(), 0u);
    }
    EXPECT_EQ(test.Messages().size(), imported);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
