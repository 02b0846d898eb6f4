// The application context: one state object per type, made on first use, ended in reverse order.
#include "platform/TestContext.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// State types as subsystems declare them; the log records the order of their ends.
std::vector<std::string>* endLog = nullptr;

// The destructor reports to the log only while a test has set one, so the other tests can use the
// same type without recording anything.
struct CClimateState {
    std::vector<std::string> locations;
    ~CClimateState() {
        if (endLog != nullptr) {
            endLog->push_back("climate");
        }
    }
};

struct CExpertState {
    // The empty braces set all 13 values to zero, which the first test checks on the last one.
    float values[13] = {};
    ~CExpertState() {
        if (endLog != nullptr) {
            endLog->push_back("expert");
        }
    }
};

TEST(AppContext, MakesOneStateObjectPerTypeOnFirstUse) {
    CTestContext test;
    CAppContext& context = test.Context();
    CClimateState& climate = context.State<CClimateState>();
    EXPECT_TRUE(climate.locations.empty());
    climate.locations.push_back("Oslo");
    CExpertState& expert = context.State<CExpertState>();
    EXPECT_EQ(expert.values[12], 0.0f);
    // Compares addresses, so a second object with equal content would fail. Making another type's
    // state in between must not move the first.
    EXPECT_EQ(&context.State<CClimateState>(), &climate);
    EXPECT_EQ(&context.State<CExpertState>(), &expert);
    EXPECT_EQ(context.State<CClimateState>().locations, std::vector<std::string>{"Oslo"});
}

TEST(AppContext, EachContextHasItsOwnState) {
    CTestContext first;
    CTestContext second;
    first.Context().State<CClimateState>().locations.push_back("Bergen");
    EXPECT_TRUE(second.Context().State<CClimateState>().locations.empty());
}

TEST(AppContext, EndsStateInTheReverseOrderOfMaking) {
    // Declared outside the inner block because the destructors write to it while the context ends.
    std::vector<std::string> log;
    endLog = &log;
    {
        CTestContext test;
        // Expert is made first and climate second, so climate must end first. State made later may
        // thus rely on state made before it.
        test.Context().State<CExpertState>();
        test.Context().State<CClimateState>();
    }
    // Reset before `log` goes out of scope; otherwise state ended in a later test would write to a
    // dead vector.
    endLog = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"climate", "expert"}));
}

// Each service is used through the context and then examined through its double, or the other way
// round, which shows that both reach the same object.
TEST(TestContext, ReachesItsDoublesThroughTheContext) {
    CTestContext test;
    CAppContext& context = test.Context();
    test.MachineSettings().WriteString("Files", "Viewer File", "/opt/tervak/tervak-viewer");
    EXPECT_EQ(context.Settings().GetStringOrInstalled("Files", "Viewer File", "tervak-viewer"),
              "/opt/tervak/tervak-viewer");
    context.Settings().WriteString("Settings", "AutoSave", "Yes");
    EXPECT_EQ(test.UserSettings().Find("Settings", "AutoSave"), "Yes");

    // The double records the sleep, so the test can count it.
    context.Clock().Sleep(std::chrono::milliseconds(100));
    EXPECT_EQ(test.Clock().GetSleeps().size(), 1u);
    context.MessageBox().Show("Feil", "TERVAK", MessageButtons::Ok, MessageIcon::Error);
    EXPECT_EQ(test.MessageBox().GetLog().size(), 1u);
    context.Launcher().Launch("tervak-viewer", {"a.tvo"});
    EXPECT_EQ(test.Launcher().GetLaunches().size(), 1u);
}

TEST(TestContext, KeepsItsFilesInATemporaryHomeRemovedAtTheEnd) {
    // Kept outside the block so the path can still be checked after the context has ended and
    // removed the folder.
    std::filesystem::path home;
    {
        CTestContext test;
        home = test.GetHome();
        const CDataPaths& paths = test.Context().Paths();
        EXPECT_EQ(paths.GetDataFolder(), home / ".local/share/TERVAK");
        EXPECT_TRUE(std::filesystem::is_directory(paths.GetDataFolder()));
        EXPECT_EQ(paths.ResolveDataFile("climate.dat"), home / ".local/share/TERVAK/climate.dat");
        std::string error;
        // The data folder exists from the start, while the folder for temporary files is made on
        // request.
        EXPECT_TRUE(paths.CreateTempFolder(error)) << error;
        EXPECT_EQ(paths.GetTempFolder(), home / ".local/state/TERVAK/TERVAKTEMP");
    }
    EXPECT_FALSE(std::filesystem::exists(home));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
