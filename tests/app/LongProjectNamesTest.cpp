// A project file may have any name its folder takes: it is saved in place again and again, its
// backup is renewed every minute under a name cut to fit the temporary folder, and after a crash
// that backup is offered, named by the title as far as it fits, and restored with the full path.
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "model/Zone.h"
#include "platform/FileIO.h"
#include "shell/CommandIds.h"
#include "ui/FrameWnd.h"

#include "AppTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <unistd.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;
using namespace std::chrono_literals;

// A name of `bytes` bytes: "æøå" as often as fits, filled up with "x", and ".tvi".
std::string NameOf(std::size_t bytes) {
    std::string name;
    while (name.size() + 6 <= bytes - 4) {
        name += "æøå";
    }
    return name + std::string(bytes - 4 - name.size(), 'x') + ".tvi";
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(LongProjectNames, AreSavedInPlaceBackedUpEveryMinuteAndOfferedAfterACrash) {
    for (const std::size_t bytes : {237u, 244u, 245u, 248u, 250u, 255u}) {
        SCOPED_TRACE(bytes);
        CAppTestContext test;
        test.WriteDataFiles();
        const std::filesystem::path folder = test.Home() / "prosjekter";
        std::filesystem::create_directories(folder);
        const std::string name = NameOf(bytes);
        const std::string path = (folder / name).string();
        {
            auto app = StartApp(test);
            CTERVAKDoc& document = DocumentOf(*app);
            CZone::Create(&document, *document.GetProject(), "Stue", 50, 125);
            ASSERT_TRUE(document.DoSave(path));
            // What a save that was killed halfway left beside the file.
            std::filesystem::path left;
            const int interrupted = CreateSiblingFile(path, left);
            ASSERT_GE(interrupted, 0);
            ::close(interrupted);
            CZone::Create(&document, *document.GetProject(), "Bad", 6, 15);
            document.SetModifiedFlag();
            ASSERT_TRUE(app->GetMainWnd()->ExecuteCommand(kCmdFileSave));
            EXPECT_FALSE(document.IsModified());
            EXPECT_EQ(ReadAll(path), document.StoreArchive());
            EXPECT_EQ(NamesIn(folder), std::vector<std::string>{name});

            CZone::Create(&document, *document.GetProject(), "Gang", 8, 20);
            document.SetModifiedFlag();
            CUserDriver(test.Ui()).Wait(60s);
            const std::filesystem::path backup = document.GetBackupPath();
            ASSERT_FALSE(backup.empty());
            EXPECT_LE(backup.filename().string().size(), 255u);
            const Bytes first = ReadAll(backup);
            CZone::Create(&document, *document.GetProject(), "Loft", 30, 60);
            CUserDriver(test.Ui()).Wait(60s);
            EXPECT_EQ(document.GetBackupPath(), backup);
            EXPECT_GT(ReadAll(backup).size(), first.size());
            EXPECT_EQ(NamesIn(test.Paths().GetTempFolder()),
                      std::vector<std::string>{backup.filename().string()});
            // The program ends without its user asked: the backup stays for the next start.
        }
        const std::size_t fits = 255 - 11; // "~", six characters and ".MBK" follow the title
        const std::string title = name.size() <= fits ? name : name.substr(0, fits - 4) + ".tvi";
        test.MessageBox().QueueAnswer(MessageAnswer::Yes);
        auto app = StartApp(test);
        ASSERT_EQ(test.Messages().size(), 1u);
        EXPECT_EQ(test.Messages()[0], "Vil du gjenopprette siste versjon av filen: " + title +
                                          "?\n(Denne ble automatisk lagret i en tidligere sesjon)");
        CTERVAKDoc& document = DocumentOf(*app);
        EXPECT_EQ(document.GetPathName(), path);
        EXPECT_EQ(ZonesOf(document).size(), 4u);
        ASSERT_TRUE(document.DoFileSave());
        EXPECT_EQ(ReadAll(path), document.StoreArchive());
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
