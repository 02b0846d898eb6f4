// The viewer's application: start-up on the command line's file, failed starts, the title, the
// recent files and the window placement.
#include "viewer/TERVAKViewerApp.h"

#include "platform/FileIO.h"
#include "platform/TemporaryFolder.h"
#include "results/Header.h"
#include "shell/CommandIds.h"
#include "shell/CommandLineInfo.h"
#include "ui/ImageDecoder.h"
#include "ui/ImageList.h"
#include "ui/RecordingCanvas.h"
#include "ui/UiTestContext.h"
#include "viewer/OutputChildFrame.h"
#include "viewer/ViewerMenu.h"

#include "ResultFileFixture.h"

#include "ViewerTestServices.h"
#include "ui/CheckedFixtureFile.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Runs the viewer application inside a test UI context whose message boxes, help calls and user
// input are doubles, and checks what a start, an open or a command leaves in the title, the
// document and the settings. A test first puts the files and settings it needs in place, then
// builds the application over the fixture's context and starts it with RunProgram or InitInstance
// before it sends commands. The settings belong to the fixture and not to the application, so they
// outlive one application and can be read by the next.
class ViewerApp : public testing::Test {
protected:
    // A failed save is recorded with EXPECT, since ASSERT cannot stand in a function that returns
    // a value; the path comes back all the same. Saving under a name already used replaces that
    // file, which the reread test needs.
    std::filesystem::path Saved(const std::string& name, std::int32_t zones) {
        const std::filesystem::path path = folder.GetPath() / name;
        std::string error;
        EXPECT_TRUE(SaveResultFile(CheckedFixtureFile(path), MakeResultFile(zones), error)) << error;
        return path;
    }

    std::filesystem::path Written(const std::string& name, const std::string& text) {
        const std::filesystem::path path = folder.GetPath() / name;
        std::string error;
        EXPECT_TRUE(SaveFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()), error));
        return path;
    }

    static CCommandLineInfo CommandLine(const std::filesystem::path& path) {
        CCommandLineInfo commandLine;
        commandLine.fileName = path.string();
        return commandLine;
    }

    // Gives no value for a key that was never written, which lets a test tell "not stored" from
    // "stored as empty".
    std::optional<std::string> Stored(std::string_view section, std::string_view key) {
        return ui.App().Settings().Find(section, key);
    }

    // Members are destroyed in reverse order, so the folder outlives the UI and the services
    // declared after it.
    CTemporaryFolder folder;
    CUiTestContext ui{"TERVAK Viewer"};
    CViewerTestServices viewer;
};

TEST_F(ViewerApp, StartsOnTheCommandLinesFileAndEndsRightAfterWhenAsked) {
    const std::filesystem::path path = Saved("hus.tvo", 3);
    CTERVAKViewerApp app(ui.App(), ui.Ui(), viewer.Services());
    CCommandLineInfo commandLine = CommandLine(path);
    commandLine.exitAfterStart = true;
    // The UI's own loop is handed in and nothing in the test sends an exit command, so the quit
    // request checked below has to come from the start itself.
    EXPECT_EQ(app.RunProgram(commandLine, [this] { ui.Ui().Loop().Run(); }), 0);
    EXPECT_TRUE(ui.Ui().Loop().IsQuitRequested());
    // The count is one above the zones saved: 3 zones give 4 sections here, as 2 give 3 in the
    // reread test.
    EXPECT_EQ(app.GetDocument().GetSectionCount(), 4);
    EXPECT_EQ(Stored("Recent File List", "File1"), path.string());
    EXPECT_TRUE(ui.MessageBox().GetLog().empty());
}

TEST_F(ViewerApp, TheTitleNamesTheOpenFile) {
    CTERVAKViewerApp app(ui.App(), ui.Ui(), viewer.Services());
    ASSERT_TRUE(app.InitInstance({}));
    // Until a file opens, "NyFil" stands where the file name goes; afterwards the title holds the
    // bare name without its folder.
    EXPECT_EQ(app.GetMainWnd()->GetWindowText(), "NyFil - TERVAKViewer");
    EXPECT_TRUE(app.GetMainWnd()->IsWindowVisible());
    ASSERT_TRUE(app.OpenDocumentFile(Saved("kontor.tvo", 1).string()));
    EXPECT_EQ(app.GetMainWnd()->GetWindowText(), "kontor.tvo - TERVAKViewer");
}

// The Part's exit would write a placement that was never read or captured.
TEST_F(ViewerApp, AStartOnAFileThatDoesNotOpenFailsAndLeavesThePlacementAlone) {
    // One file exists but holds no results, the other was never created; both must fail in the
    // same way.
    const struct {
        const char* name;
        std::filesystem::path path;
    } cases[] = {
        {"text file", Written("notat.txt", "bare tekst\n")},
        {"missing file", folder.GetPath() / "borte.tvo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The message box log belongs to the fixture and grows over both cases, so each case
        // counts from where it began: 0 to 1, then 1 to 2.
        const std::size_t shown = ui.MessageBox().GetLog().size();
        CTERVAKViewerApp app(ui.App(), ui.Ui(), viewer.Services());
        bool loopRan = false;
        EXPECT_NE(app.RunProgram(CommandLine(c.path), [&loopRan] { loopRan = true; }), 0);
        EXPECT_FALSE(loopRan);
        EXPECT_EQ(ui.MessageBox().GetLog().size(), shown + 1);
        EXPECT_FALSE(Stored("Window", "show").has_value());
    }
}

TEST_F(ViewerApp, OpeningTheShownFileReadsItAgain) {
    const std::filesystem::path path = Saved("hus.tvo", 1);
    CTERVAKViewerApp app(ui.App(), ui.Ui(), viewer.Services());
    ASSERT_TRUE(app.InitInstance(CommandLine(path)));
    // Replaces the file on disk with one more zone. If the application took the path as already
    // open and skipped the read, the count below would stay at 2.
    Saved("hus.tvo", 2);
    ASSERT_TRUE(app.OpenDocumentFile(path.string()));
    EXPECT_EQ(app.GetDocument().GetSectionCount(), 3);
    // The tabs have to follow the document: one for each of the 3 sections.
    EXPECT_EQ(app.GetMainWnd()->GetZoneTabs()->GetItemCount(), 3);
}

// Bytes that begin with "PIC" are a 4 × 2 picture.
class CPicDecoder : public IImageDecoder {
public:
    CImage Decode(std::span<const std::uint8_t> bytes) const override {
        // The length is tested first, so input shorter than three bytes is not indexed.
        const bool picture = bytes.size() >= 3 && bytes[0] == 'P' && bytes[1] == 'I' && bytes[2] == 'C';
        return picture ? CImage{0, 4, 2, std::vector<std::uint32_t>(8)} : CImage{};
    }
};

// The logo file is read as each file opens: a logo replaced by a file that is no picture leaves
// the next file's headers without one.
TEST_F(ViewerApp, EachOpenedFilesHeadersShowTheLogoFileAsItIsThen) {
    CPicDecoder decoder;
    const CUiServices& s = ui.Ui().Services();
    // Takes over the fixture's services and exchanges just the decoder, so messages still reach
    // the fixture's log. The decoder is declared earlier and therefore outlives this context.
    CUiContext pictures(
        CUiServices{s.clock, s.messageBox, s.fileDialogs, s.clipboard, s.help, s.launcher, s.instances, decoder},
        "TERVAK Viewer");
    // Written returns the path, so one call both makes the picture and supplies the setting, which
    // must be in place before the file opens.
    ui.App().Settings().WriteString("Files", "Logo File", Written("firma.png", "PIC...").string());
    CTERVAKViewerApp app(ui.App(), pictures, viewer.Services());
    ASSERT_TRUE(app.InitInstance(CommandLine(Saved("hus.tvo", 2))));
    // Looks the header up at each call instead of holding a reference, since opening another file
    // changes the section list. The cast to a reference throws if the first section is no header,
    // and so fails the test.
    const auto logo = [&app] {
        const auto& header = dynamic_cast<const CHeader&>(*app.GetDocument().GetSectionList()->front());
        return header.GetRightLogoRect();
    };
    EXPECT_GT(logo().Height(), 0);
    // The picture is 4 wide and 2 high, so a logo that keeps its proportions is twice as wide as
    // high.
    EXPECT_EQ(logo().Width(), 2 * logo().Height());

    // The path in the settings stays the same; just the bytes behind it change.
    Written("firma.png", "ikke et bilde");
    ASSERT_TRUE(app.OpenDocumentFile(Saved("kontor.tvo", 1).string()));
    EXPECT_EQ(logo().Width(), 0);
}

TEST_F(ViewerApp, ARecentFileThatNoLongerOpensLeavesTheList) {
    const std::filesystem::path kept = Saved("a.tvo", 1);
    const std::filesystem::path gone = Saved("b.tvo", 1);
    CTERVAKViewerApp app(ui.App(), ui.Ui(), viewer.Services());
    ASSERT_TRUE(app.InitInstance({}));
    ASSERT_TRUE(app.OpenDocumentFile(kept.string()));
    // Opened last, so this file heads the recent list and is the one that the first recent-file
    // command below tries to open.
    ASSERT_TRUE(app.OpenDocumentFile(gone.string()));
    std::filesystem::remove(gone);
    app.OnCmdMsg(kCmdFirstRecentFile, CmdMode::Execute, nullptr);
    EXPECT_EQ(app.GetRecentFiles().GetEntries(), std::vector<std::string>{kept.string()});
}

TEST_F(ViewerApp, ThePlacementIsReadAtStartAndTheClosingWindowsIsWrittenAtExit) {
    // A "bottom" of 0 was never stored: the window stays where it is.
    ui.App().Settings().WriteInt("Window", "left", 50);
    ui.App().Settings().WriteInt("Window", "bottom", 0);
    CTERVAKViewerApp app(ui.App(), ui.Ui(), viewer.Services());
    ASSERT_TRUE(app.InitInstance({}));
    const CWindowPlacement where = app.GetMainWnd()->GetWindowPlacement();
    // The stored left of 50 must be ignored along with the bottom of 0, because the placement
    // counts as a whole.
    EXPECT_NE(where.normalPosition.left, 50);
    EXPECT_EQ(app.GetStoredWindowPlacement().normalPosition, where.normalPosition);
    CWindowPlacement moved = where;
    moved.normalPosition = CRect{10, 20, 810, 620};
    app.GetMainWnd()->SetWindowPlacement(moved);
    // The command comes before ExitInstance, as in a normal exit. What is then stored must be the
    // moved rectangle, left 10 and bottom 620, and not the one read at start.
    app.OnCmdMsg(kCmdAppExit, CmdMode::Execute, nullptr);
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_EQ(Stored("Window", "left"), "10");
    EXPECT_EQ(Stored("Window", "bottom"), "620");

    // A second application over the same settings: bottom is now 620 and not 0, so this time the
    // stored placement is applied.
    CTERVAKViewerApp again(ui.App(), ui.Ui(), viewer.Services());
    ASSERT_TRUE(again.InitInstance({}));
    EXPECT_EQ(again.GetMainWnd()->GetWindowPlacement().normalPosition, moved.normalPosition);
}

TEST_F(ViewerApp, F1AndTheMenuOpenTheHelpFileAtItsDefaultTopic) {
    ui.Ui().SetHelpFilePath("/hjelp/TERVAKViewer.chm");
    CTERVAKViewerApp app(ui.App(), ui.Ui(), viewer.Services());
    ASSERT_TRUE(app.InitInstance({}));
    ui.User().Press(CKeyEvent{Key::F1});
    app.OnCmdMsg(kCmdHelp, CmdMode::Execute, nullptr);
    // One entry comes from the key and one from the command; both hold the bare file path with no
    // topic added.
    EXPECT_EQ(ui.Help().GetTopics(),
              (std::vector<std::string>{"/hjelp/TERVAKViewer.chm", "/hjelp/TERVAKViewer.chm"}));
}

TEST_F(ViewerApp, AboutShowsTheViewersTextsAndVersion) {
    CTERVAKViewerApp app(ui.App(), ui.Ui(), viewer.Services());
    ASSERT_TRUE(app.InitInstance({}));
    bool shown = false;
    // Registered before the command is sent, because it has to act while the dialog is open: it
    // reads the texts and then presses OK to close it.
    ui.Then([&shown](CUserDriver& user) {
        CWnd& about = user.Root();
        EXPECT_EQ(about.GetWindowText(), "TERVAK Viewer");
        std::vector<std::string> texts;
        for (CWnd* child : about.GetChildren()) {
            texts.push_back(child->GetWindowText());
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"Om TERVAK Viewer", "",
                                                   "Visning og utskrift av resultater fra TERVAK",
                                                   "Versjon:", "6.017", "OK"}));
        shown = true;
        user.Click(IDOK);
    });
    app.OnCmdMsg(kCmdAppAbout, CmdMode::Execute, nullptr);
    // The checks above sit inside the callback, so without this flag the test would pass even if
    // the dialog never opened.
    EXPECT_TRUE(shown);
}

TEST_F(ViewerApp, TheToolbarHoldsTheViewersButtonsAndItsToggleChecksTheMenuItem) {
    CTERVAKViewerApp app(ui.App(), ui.Ui(), viewer.Services());
    ASSERT_TRUE(app.InitInstance({}));
    COutputChildFrame& frame = *app.GetMainWnd();
    const CAlphaToolBar& bar = frame.GetToolBar();
    std::vector<int> commands;
    for (int i = 0; i < bar.GetButtonCount(); ++i) {
        commands.push_back(bar.GetButtonCommand(i));
    }
    // A 0 marks a separator, and separators count in the index: copy is button 6, fonts 8 and help
    // 10. The 11 entries less 4 separators leave 7 commands, which is the image count expected
    // below.
    EXPECT_EQ(commands, (std::vector<int>{kCmdFileOpen, 0, kCmdFilePrint, kCmdFilePrintPreview,
                                          kCmdFilePrintSetup, 0, kCmdCopy, 0, kCmdFonts, 0, kCmdHelp}));
    EXPECT_EQ(bar.GetButtonTip(0), "Åpne en resultatfil");
    EXPECT_EQ(bar.GetButtonTip(6), "Kopier til utklippstavle (Ctrl-C)");
    EXPECT_EQ(bar.GetButtonTip(8), "Valg av skrifttype og størrelse");
    EXPECT_EQ(bar.GetButtonTip(10), "");
    ASSERT_NE(bar.GetImageList(ToolBarImages::Normal), nullptr);
    EXPECT_EQ(bar.GetImageList(ToolBarImages::Normal)->GetImageCount(), 7);

    // The bar starts out shown, so the first command hides it and the second brings it back.
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        ui.User().Command(kCmdViewToolbar);
        // Refreshes the menu's check marks from the current state; the menu item is read after
        // this.
        frame.UpdateCommandUI();
        EXPECT_EQ(bar.IsShownFlag(), shown);
        EXPECT_EQ(frame.GetMenu().FindItem(kCmdViewToolbar)->checked, shown);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
