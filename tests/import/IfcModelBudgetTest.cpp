// The clippings of one IFC model are computed within a budget of work: a model emptied for the next
// file gives that file the whole budget again, not what the last one left.
#include "FixtureFiles.h"
#include "IfcTestFiles.h"

#include "import/IFCSpatial.h"
#include "import/IfcModel.h"
#include "import/StepReader.h"
#include "platform/TestContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(IfcModelBudget, AModelEmptiedForTheNextFileHasTheWholeBudgetOfWorkAgain) {
    struct Case {
        const char* name;
        std::function<void(CTestContext&, CStepReader&)> empty;
    };
    const Case cases[] = {
        {"the model cleared",
         [](CTestContext& test, CStepReader&) { test.Context().State<CIfcModel>().Clear(); }},
        {"the reader's objects deleted", [](CTestContext&, CStepReader& reader) { reader.DeleteAll(); }},
        {"a reader for the next file",
         [](CTestContext& test, CStepReader&) { CStepReader next(test.Context()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestContext test;
        CStepReader reader(test.Context());
        // Its second wall is a swept rectangle cut by a half-space.
        ASSERT_EQ(ifctest::ReadText(reader, import_test::ReadFixture("ifc2x3-geometri.ifc")), 1);
        std::vector<CIFCBuilding*> buildings;
        reader.ResolveModel(buildings);
        const CIfcModel& model = test.Context().State<CIfcModel>();
        ASSERT_LT(model.clippingWorkLeft, CIfcModel::kClippingWork) << "the clipping cost nothing";
        c.empty(test, reader);
        EXPECT_EQ(model.clippingWorkLeft, CIfcModel::kClippingWork);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
