// A page that refuses a typed value keeps the project where it is: the close box, a new project,
// opening another (also from the Fil menu's recent files) or importing one, and "Lagre som" each
// stop with the page's message, and the program, the project and the page with every value typed
// on it stay as the user left them, to be mended.
#include "app/ChildFrame.h"
#include "app/InputView.h"
#include "app/SelectInputView.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "model/Zone.h"
#include "shell/CommandIds.h"
#include "ui/Edit.h"
#include "ui/FrameWnd.h"
#include "ui/ScriptedFileDialogs.h"

#include "AppTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

constexpr int kZoneVolume = 1090;
constexpr int kZoneN50 = 1089;

class RefusedPageTest : public ::testing::Test {
protected:
    RefusedPageTest() {
        test.WriteDataFiles();
        WriteProject(test, path, "Stue");
        WriteProject(test, other, "Kjøkken");
        app = StartApp(test, path.string());
    }

    CTERVAKDoc& Document() { return DocumentOf(*app); }
    CChildFrame& Frame() { return static_cast<CChildFrame&>(*app->GetMainWnd()); }
    CZone& Stue() { return *ZonesOf(Document()).at(0); }
    // The user picks the zone in the tree and types a valid leakage number and a volume that the
    // page refuses.
    void TypeARefusedValue() {
        Frame().GetTreeView()->UserSelect(Stue().GetTreeItem(), SelectionCause::Mouse);
        ASSERT_EQ(Frame().GetInputView()->GetShownElement(), &Stue());
        user->Type(kZoneN50, "3,33");
        user->Type(kZoneVolume, "abc");
    }

    CAppTestContext test;
    const std::filesystem::path path = test.Home() / "hus.tvi";
    const std::filesystem::path other = test.Home() / "annet.tvi";
    std::unique_ptr<CTERVAKApp> app;
    std::optional<CUserDriver> user;
};

TEST_F(RefusedPageTest, EveryWayOutOfTheProjectStopsAtThePageAndNothingTypedIsLost) {
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"the close box", [this] { Frame().UserClose(); }},
        {"Ny", [this] { Frame().ExecuteCommand(kCmdFileNew); }},
        {"Åpne", [this] {
             test.FileDialogs().Answer(other.string());
             Frame().ExecuteCommand(kCmdFileOpen);
         }},
        {"opening a recent file", [this] { EXPECT_EQ(app->OpenDocumentFile(other.string()), nullptr); }},
        {"Åpne nylig from the Fil menu", [this] {
             const std::vector<std::string>& recent = app->GetRecentFiles().GetEntries();
             const auto entry = std::ranges::find(recent, other.string());
             ASSERT_NE(entry, recent.end());
             user->Command(kCmdFirstRecentFile + static_cast<int>(entry - recent.begin()));
         }},
        {"Importer fra XML-fil", [this] {
             test.FileDialogs().Answer((std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "kontor.xml").string());
             Frame().ExecuteCommand(kCmdImportXml);
         }},
        {"Lagre som", [this] { Frame().ExecuteCommand(kCmdFileSaveAs); }},
    };
    user.emplace(test.Ui(), Frame());
    TypeARefusedValue();
    const CZoneValues before = Stue().GetValues();
    const Bytes saved = ReadAll(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t messages = test.Messages().size();
        const std::size_t dialogs = test.FileDialogs().GetRequests().size();
        c.act();
        ASSERT_EQ(test.Messages().size(), messages + 1);
        EXPECT_TRUE(test.Messages().back().starts_with("Feil ved inntasting")) << test.Messages().back();
        ASSERT_EQ(app->GetMainWnd(), &Frame());
        EXPECT_TRUE(Frame().IsWindow());
        EXPECT_EQ(Document().GetPathName(), path.string());
        ASSERT_EQ(ZonesOf(Document()).size(), 1u);
        EXPECT_EQ(Stue().GetNameText(), "Stue");
        EXPECT_TRUE(Stue().GetValues() == before);
        EXPECT_FALSE(Document().IsModified());
        EXPECT_EQ(Frame().GetInputView()->GetShownElement(), &Stue());
        EXPECT_EQ(user->Find<CEdit>(kZoneN50).GetWindowText(), "3,33");
        EXPECT_EQ(user->Find<CEdit>(kZoneVolume).GetWindowText(), "abc");
        // Only a command that asks for its file before it leaves the project has asked.
        EXPECT_LE(test.FileDialogs().GetRequests().size(), dialogs + 1);
        EXPECT_EQ(ReadAll(path), saved);
    }

    // Mended, the value lets the close go on: the changes are asked about and saved.
    user->Type(kZoneVolume, "300");
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    Frame().UserClose();
    EXPECT_EQ(test.Messages().back(), "Lagre forandringer i hus.tvi?");
    EXPECT_FALSE(Frame().IsWindow());
    app.reset();
    user.reset();
    app = StartApp(test, path.string());
    EXPECT_FLOAT_EQ(Stue().GetValues().leakageN50, 3.33f);
    EXPECT_FLOAT_EQ(Stue().GetValues().volume, 300.0f);
}

// "Lagre som" asks for a name only once the shown page has taken its values.
TEST_F(RefusedPageTest, SaveAsAsksForNoNameWhileThePageRefuses) {
    user.emplace(test.Ui(), Frame());
    TypeARefusedValue();
    EXPECT_FALSE(Document().DoSave({}));
    EXPECT_TRUE(test.FileDialogs().GetRequests().empty());
    user->Type(kZoneVolume, "300");
    test.FileDialogs().Answer(other.string());
    ASSERT_TRUE(Document().DoSave({}));
    EXPECT_EQ(Document().GetPathName(), other.string());
    EXPECT_FLOAT_EQ(Stue().GetValues().volume, 300.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
