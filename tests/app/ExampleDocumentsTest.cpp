// Every example project taken in as a user takes it in ("Importer fra XML-fil") and saved as a
// project document, on the data files the example runs' check makes (the tools' test database and
// test climate): that check (check-example-export) then runs each run of each example from the
// document as well and compares its result cells with those of the run from the example.
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "platform/DataPaths.h"
#include "shell/CommandIds.h"
#include "ui/FrameWnd.h"

#include "AppTestContext.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

const std::filesystem::path kSource = TERVAK_SOURCE_DIR;
const std::filesystem::path kDocuments = std::filesystem::path(TERVAK_TEST_BINARY_DIR) / "example-documents";

void WriteExampleDataFiles(CAppTestContext& test) {
    test.WriteDataFiles();
    const std::string database = test.Paths().ResolveDataFile(std::string(kDatabaseFileName)).string();
    const std::string climate = test.Paths().ResolveDataFile(std::string(kClimateFileName)).string();
    const std::string weather = (std::filesystem::path(TERVAK_SHARED_DIR) / "data" / "weather").string();
    for (const CRun& made : {RunProgram(test.Home(), TERVAK_MAKE_TEST_DATABASE, {database}),
                             RunProgram(test.Home(), TERVAK_MAKE_TEST_CLIMATE, {climate, "--weather", weather})}) {
        ASSERT_EQ(made.status, 0) << made.errors;
    }
}

bool IsGbXml(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find("<gbXML") != std::string::npos;
}

// The examples in project XML, by name.
std::vector<std::filesystem::path> ProjectExamples() {
    std::vector<std::filesystem::path> examples;
    for (const auto& entry : std::filesystem::directory_iterator(kSource / "examples")) {
        if (entry.path().extension() == ".xml" && !IsGbXml(entry.path())) {
            examples.push_back(entry.path());
        }
    }
    std::ranges::sort(examples);
    return examples;
}

TEST(ExampleDocuments, EveryExampleProjectIsSavedAsAProjectDocument) {
    std::filesystem::remove_all(kDocuments);
    std::filesystem::create_directories(kDocuments);
    CAppTestContext test;
    WriteExampleDataFiles(test);
    const std::vector<std::filesystem::path> examples = ProjectExamples();
    ASSERT_GE(examples.size(), 7u);
    for (const std::filesystem::path& example : examples) {
        SCOPED_TRACE(example.filename().string());
        auto app = StartApp(test);
        CTERVAKDoc& document = DocumentOf(*app);
        test.FileDialogs().Answer(example.string());
        const std::size_t shown = test.Messages().size();
        ASSERT_TRUE(app->GetMainWnd()->ExecuteCommand(kCmdImportXml));
        ASSERT_EQ(document.GetImportedFrom(), example.string());
        EXPECT_EQ(test.Messages().size(), shown);
        const std::filesystem::path saved = kDocuments / example.filename().replace_extension(".tvi");
        ASSERT_TRUE(document.DoSave(saved.string()));
        app->ExitInstance();
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
