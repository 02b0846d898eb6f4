// The program's class registry: every registered class reads back as itself from an object list;
// the evaluation chart and classes the program does not know refuse the file.
#include "app/AppClasses.h"
#include "app/EvalChart.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "platform/Archive.h"

#include "AppTestContext.h"

#include <gtest/gtest.h>

#include <sstream>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

// The stored names of the classes the program's files may hold that exist in the program.
constexpr const char* kClassNames =
    "CInputPage CZone CClimate CProject "
    "CDatabaseItem CConstruction COperatingScheme CAccLayer CThermalCapInterior CWindowType CUnheatedZone "
    "CVarShading CConstShading CDoorType CWindowFrame CPerson CGroundCondition CEdgeInsulation "
    "CNewClimate CClimateYear CClimateDay CClimateDimWinterDay CClimateDimSummerDay CClimateHour "
    "CClimateMonths CCO2Albedo "
    "CGraphicsItem CBarChart CEnergyMarkChart CEnergyMark2Chart CGraph CHeader CHeatingMarkBar "
    "CPieChart CTable CMultilineTable CEvalTable CBar CCurve CPieSlice CTableVal "
    "CExpert CThermalBridge";

// Classes of older layouts, read but never written.
constexpr const char* kLoadOnlyClassNames[] = {"COldNewClimate",  "CLocation",   "CDaylightSaving",
                                               "CClimateDimHour", "CSimulation", "CExtremeSim",
                                               "CYearSim",        "CCustomSim",  "CProductivitySim"};

// An archive holding an object list with one object of the class named `name`, written by hand:
// count 1, new-class tag, schema 1, the name, then the object's own bytes.
Bytes ListWithClassNamed(const std::string& name, const Bytes& objectBytes) {
    Bytes bytes{1, 0, 0xFF, 0xFF, 1, 0, static_cast<std::uint8_t>(name.size()), 0};
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.insert(bytes.end(), objectBytes.begin(), objectBytes.end());
    return bytes;
}

TEST(AppClasses, EveryRegisteredClassReadsBackAsItselfFromAnObjectList) {
    CAppTestContext test; // the climate element is read with the program's climate list
    CClassRegistry registry;
    RegisterAppClasses(registry);
    std::istringstream names(kClassNames);
    for (std::string name; names >> name;) {
        SCOPED_TRACE(name);
        const CRuntimeClass* runtimeClass = registry.Find(name);
        ASSERT_NE(runtimeClass, nullptr);
        EXPECT_EQ(runtimeClass->schema, 1);
        std::vector<std::unique_ptr<CObject>> list;
        list.push_back(runtimeClass->createObject());
        CArchive out;
        out.SetContext(&test.App());
        SerializeObList(out, list);
        const Bytes bytes = out.GetBytes();
        CArchive in(bytes, registry);
        in.SetContext(&test.App());
        std::vector<std::unique_ptr<CObject>> read;
        SerializeObList(in, read);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read.front()->GetRuntimeClass(), runtimeClass);
        EXPECT_EQ(in.BytesLeft(), 0u);
    }
    for (const char* name : kLoadOnlyClassNames) {
        SCOPED_TRACE(name);
        EXPECT_NE(registry.Find(name), nullptr);
    }
}

TEST(AppClasses, AnEvaluationChartIsKnownByNameButRefusedAsMalformed) {
    CClassRegistry registry;
    RegisterAppClasses(registry);
    const CRuntimeClass* chart = registry.Find("CEvalChart");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->IsDerivedFrom(&CGraphicsItem::runtimeClass));
    const Bytes bytes = ListWithClassNamed("CEvalChart", Bytes(64, 0));
    CArchive in(bytes, registry);
    std::vector<std::unique_ptr<CGraphicsItem>> items;
    try {
        SerializeObList(in, items);
        ADD_FAILURE() << "an evaluation chart was read";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.GetCause(), CArchiveException::Cause::Malformed);
    }
}

TEST(AppClasses, AProjectFileHoldingAClassThatIsNotRegisteredIsRefused) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::filesystem::path path = test.Home() / "hus.tvi";
    Bytes bytes = WriteProject(test, path, "Stue");
    const std::string known = "CZone";
    const auto at = std::search(bytes.begin(), bytes.end(), known.begin(), known.end());
    ASSERT_NE(at, bytes.end());
    std::copy_n("CZorn", 5, at);
    WriteAll(path, bytes);
    auto app = StartApp(test);
    EXPECT_EQ(app->OpenDocumentFile(path.string()), nullptr);
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(), kDamagedProjectFileText);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
