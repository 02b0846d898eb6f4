// Projects of more elements than the old bound of ten thousand objects read back from every file
// the program writes for them (the project file, its auto-save backup, the zones added from it),
// and a project that its file could not hold is refused before anything is written.
#include "app/ProjectFile.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "envelope/Partition.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "model/ElementXmlReaders.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "services/Heating.h"
#include "services/IntGain.h"
#include "ventilation/CAV.h"
#include "ventilation/WindowAiring.h"

#include "AppTestContext.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

class LargeProjectTest : public ::testing::Test {
protected:
    LargeProjectTest() { test.WriteDataFiles(); }

    std::filesystem::path PathOf(const std::string& name) const { return test.Home() / name; }

    // An office zone with the children of the example office: eight objects.
    static void AddOffice(CTERVAKDoc& document) {
        CZone& zone = CZone::Create(&document, *document.GetProject(), "Kontor", 40, 110);
        CWindow::Create(&document, CWall::Create(&document, zone, -1), -1);
        CPartition::Create(&document, zone, -1);
        CIntGain::Create(&document, zone, -1);
        CCAV::Create(&document, zone, -1);
        CWindowAiring::Create(&document, zone, -1);
        CHeating::Create(&document, zone, -1);
    }

    // Nothing failed: every message told of zones that took free names as the own files' zones
    // were added again.
    void ExpectOnlyRenames() {
        for (const std::string& message : test.Messages()) {
            EXPECT_TRUE(message.starts_with("Sonenavn som allerede var i bruk, er endret:")) << message;
        }
    }

    CAppTestContext test;
};

// 1 312 office zones, 10 500 objects: made by adding the zones of the project's own files to it,
// 1, 2, 4 ... 1 024 zones, then those of the files of 256 and 32.
TEST_F(LargeProjectTest, AProjectPastTheOldBoundSavesOpensRestoresAndGivesItsZones) {
    std::vector<std::filesystem::path> files;
    {
        auto app = StartApp(test);
        CTERVAKDoc& document = DocumentOf(*app);
        AddOffice(document);
        for (int doubling = 0; doubling <= 10; ++doubling) {
            files.push_back(PathOf("kontor-" + std::to_string(doubling) + ".tvi"));
            ASSERT_TRUE(document.DoSave(files.back().string()));
            if (doubling < 10) {
                ASSERT_TRUE(document.AddZonesFromFile(files.back().string()));
            }
        }
        ASSERT_TRUE(document.AddZonesFromFile(files[8].string()));
        ASSERT_TRUE(document.AddZonesFromFile(files[5].string()));
        ASSERT_EQ(ZonesOf(document).size(), 1312u);
        ASSERT_TRUE(document.DoSave(PathOf("stor.tvi").string()));
        document.SetModifiedFlag();
        document.WriteAutoSaveBackup();
        ASSERT_FALSE(document.GetBackupPath().empty());
        std::filesystem::copy_file(document.GetBackupPath(), PathOf("stor.bak"));
        EXPECT_TRUE(HasUniqueIds(document));
        app->ExitInstance();
    }
    ExpectOnlyRenames();
    auto app = StartApp(test, PathOf("stor.tvi").string());
    CTERVAKDoc& document = DocumentOf(*app);
    EXPECT_EQ(ZonesOf(document).size(), 1312u);
    ASSERT_TRUE(document.RestoreBackup(PathOf("stor.bak")));
    EXPECT_EQ(ZonesOf(document).size(), 1312u);
    ASSERT_TRUE(document.AddZonesFromFile(PathOf("stor.tvi").string()));
    EXPECT_EQ(ZonesOf(document).size(), 2624u);
    EXPECT_TRUE(HasUniqueIds(document));
    ExpectOnlyRenames();
}

// With bounds that a hundred zones outgrow (a zone takes some 26 kB of memory for a record of some
// hundred bytes): the save is refused and the file kept, the export is refused and not written, and
// no auto-save backup is written either.
TEST_F(LargeProjectTest, AProjectItsFilesCouldNotHoldIsRefusedBeforeAnythingIsWritten) {
    const Bytes saved = WriteProject(test, PathOf("hus.tvi"));
    auto app = StartApp(test, PathOf("hus.tvi").string());
    CTERVAKDoc& document = DocumentOf(*app);
    test.App().State<CProjectFileBounds>() = CProjectFileBounds{
        .memoryBase = std::size_t{1} << 20, .memoryPerDocumentByte = 1, .memoryPerXmlByte = 1};
    for (int i = 0; i < 100; ++i) {
        CZone::Create(&document, *document.GetProject(), "Sone " + std::to_string(i), 10, 25);
    }
    document.SetModifiedFlag();
    EXPECT_FALSE(document.DoSave(PathOf("hus.tvi").string()));
    EXPECT_EQ(ReadAll(PathOf("hus.tvi")), saved);
    EXPECT_FALSE(document.ExportXml(PathOf("hus.xml").string()));
    EXPECT_FALSE(std::filesystem::exists(PathOf("hus.xml")));
    EXPECT_EQ(test.Messages(), (std::vector<std::string>{std::string(kProjectTooLargeText),
                                                         std::string(kProjectTooLargeText)}));
    document.WriteAutoSaveBackup();
    EXPECT_TRUE(document.GetBackupPath().empty());
    EXPECT_TRUE(document.IsModified());
}

// The same bounds for the readers: a project file, and project XML, of elements past the budget of
// their size are refused, and the open project stays.
TEST_F(LargeProjectTest, FilesOfMoreElementsThanTheirSizeMayHoldAreRefused) {
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    for (int i = 0; i < 100; ++i) {
        CZone::Create(&document, *document.GetProject(), "Sone " + std::to_string(i), 10, 25);
    }
    ASSERT_TRUE(document.DoSave(PathOf("mange.tvi").string()));
    ASSERT_TRUE(document.ExportXml(PathOf("mange.xml").string()));
    document.OnNewDocument();
    test.App().State<CProjectFileBounds>() = CProjectFileBounds{
        .memoryBase = std::size_t{1} << 20, .memoryPerDocumentByte = 1, .memoryPerXmlByte = 1};
    EXPECT_FALSE(document.OnOpenDocument(PathOf("mange.tvi").string()));
    EXPECT_FALSE(document.ImportXml(PathOf("mange.xml").string()));
    EXPECT_TRUE(ZonesOf(document).empty());
    EXPECT_EQ(test.Messages(),
              (std::vector<std::string>{std::string(kDamagedProjectFileText), std::string(kXmlTooLargeText)}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
