// A project file may have any name its folder takes: it is saved in place again and again, its
// backup is renewed every minute under a name cut to fit the temporary folder, and after a crash
// that backup is offered, named by the whole title its project had, and restored with the full
// path.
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

std::string Question(const std::string& title) {
    return "Vil du gjenopprette siste versjon av filen: " + title +
           "?\n(Denne ble automatisk lagret i en tidligere sesjon)";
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
        test.MessageBox().QueueAnswer(MessageAnswer::Yes);
        auto app = StartApp(test);
        ASSERT_EQ(test.Messages().size(), 1u);
        EXPECT_EQ(test.Messages()[0], Question(name));
        CTERVAKDoc& document = DocumentOf(*app);
        EXPECT_EQ(document.GetPathName(), path);
        EXPECT_EQ(ZonesOf(document).size(), 4u);
        ASSERT_TRUE(document.DoFileSave());
        EXPECT_EQ(ReadAll(path), document.StoreArchive());
    }
}

// Two copies, each with a project whose long name differs from the other's only at its end, end
// without their users asked: both backups carry the same cut title, yet each question names its
// project whole.
TEST(LongProjectNames, TwoBackupsWhoseNamesAreCutAlikeAreOfferedEachByItsProjectsWholeName) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::string first = NameOf(249);
    const std::string second = first.substr(0, first.size() - 5) + "y.tvi";
    {
        CAppTestContext other(test.Home());
        test.Instances().SetRunning(true);
        other.Instances().SetRunning(true);
        auto firstApp = StartApp(test);
        auto secondApp = StartApp(other);
        for (auto [app, name] : {std::pair{firstApp.get(), first}, std::pair{secondApp.get(), second}}) {
            CTERVAKDoc& document = DocumentOf(*app);
            ASSERT_TRUE(document.DoSave((test.Home() / name).string()));
            CZone::Create(&document, *document.GetProject(), "Stue", 50, 125);
            document.SetModifiedFlag();
        }
        for (CAppTestContext* copy : {&test, &other}) {
            copy->Then([](CUserDriver& user) { user.Wait(60s); });
            copy->Ui().Loop().Run();
        }
    }
    const std::vector<std::string> backups = NamesIn(test.Paths().GetTempFolder());
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups[0].substr(0, backups[0].size() - 10), backups[1].substr(0, backups[1].size() - 10));
    test.Instances().SetRunning(false);

    test.MessageBox().QueueAnswer(MessageAnswer::No);
    auto app = StartApp(test);
    test.MessageBox().QueueAnswer(MessageAnswer::No);
    ASSERT_TRUE(app->OnFileNew());
    std::vector<std::string> asked = test.Messages();
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{Question(first), Question(second)}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
