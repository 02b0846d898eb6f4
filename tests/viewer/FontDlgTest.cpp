// The font dialog and the fonts command: choosing, cancelling, writing the file, help.
#include "viewer/FontDlg.h"

#include "platform/DataPaths.h"
#include "platform/FileIO.h"
#include "platform/TemporaryFolder.h"
#include "shell/CommandLineInfo.h"
#include "ui/Help.h"
#include "ui/UiTestContext.h"
#include "viewer/FontFile.h"
#include "viewer/OutputChildFrame.h"
#include "viewer/TERVAKOutputView.h"
#include "viewer/TERVAKViewerApp.h"
#include "viewer/ViewerMenu.h"

#include "ViewerTestServices.h"

#include <gtest/gtest.h>

#include <optional>

namespace TERVAK_TEST_UNIT {

namespace {

// Scripts the viewer's fonts dialog and its font chooser, sends the fonts command, and checks what
// follows in the app's font records, the view's layout, the font file and the message log. A
// chosen size travels from points in the chooser to tenths of a point in the record, and from
// there both to the layout and into the file. The fixture points the "Font File" setting at a
// temporary folder before it starts the app. The tests must queue the clicks and the chooser's
// answer before the command is sent. The table of file places builds a fresh app for each row,
// since the place has to be in the settings at start-up.
class FontCommand : public testing::Test {
protected:
    // The setting has to be written before InitInstance, which is where the app takes up its font
    // file. Nothing has made the "data" folder yet, so the fonts start as the defaults. A
    // constructor cannot use ASSERT_TRUE, which returns from the function, hence EXPECT_TRUE.
    FontCommand() {
        ui.App().Settings().WriteString("Files", "Font File", fontFile.string());
        EXPECT_TRUE(app.InitInstance({}));
    }

    // The user clicks these buttons of dialog 201, then `closeWith`.
    void RunFonts(std::vector<int> buttons, int closeWith) {
        // Queued before the command, because the dialog has run and closed by the time OnCmdMsg
        // returns. The captures are copies, so the script does not depend on this function's
        // arguments.
        ui.Then([buttons, closeWith](CUserDriver& user) {
            EXPECT_EQ(user.Root().GetWindowText(), "Skrifttype i tabeller og diagrammer");
            for (int button : buttons) {
                user.Click(button);
            }
            user.Click(closeWith);
        });
        app.OnCmdMsg(kCmdFonts, CmdMode::Execute, nullptr);
    }

    // The order of these members matters: fontFile is built from folder, and app from ui and
    // viewer. They are destroyed in reverse, so the app goes before what it was built on.
    CTemporaryFolder folder;
    std::filesystem::path fontFile = folder.GetPath() / "data" / "tervak.fnt";
    CUiTestContext ui{"TERVAK Viewer"};
    CViewerTestServices viewer;
    CTERVAKViewerApp app{ui.App(), ui.Ui(), viewer.Services()};
};

TEST_F(FontCommand, ARecordOf120OpensTheChooserAt12PtAndChoosing14Stores140) {
    // The size is in whole points here and in tenths in the record, so 14 has to arrive as 140.
    viewer.fontChooser.Answer({"Verdana", 14, 700, true, false, true});
    RunFonts({CFontDlg::kHeading2Id}, IDOK);
    ASSERT_EQ(viewer.fontChooser.GetOpenedOn().size(), 1u);
    // The default record's height of 120 opens the chooser at 12, and its weight stays 0 rather
    // than becoming a named weight.
    EXPECT_EQ(viewer.fontChooser.GetOpenedOn()[0], (CFontChoice{"Arial", 12, 0, false, false, false}));
    // Record 1 is heading 2; record 0 is the body text.
    const CLogFont& heading2 = app.GetFonts()[1];
    EXPECT_EQ(heading2.height, 140);
    EXPECT_EQ(heading2.face, "Verdana");
    EXPECT_EQ(heading2.weight, 700);
    EXPECT_EQ(heading2.italic, 1);
    EXPECT_EQ(heading2.strikeOut, 1);
    // The items draw with it from now on.
    const CFontSpec& drawn = app.GetMainWnd()->GetView()->GetLayout().GetFonts().heading2;
    // The layout's font keeps the height in tenths but has a bold flag in place of the weight: 700
    // gives true.
    EXPECT_EQ(drawn, (CFontSpec{"Verdana", 140, true, true, false, true}));
}

// The fixture's path lies in a "data" folder that does not exist, so a successful write also
// proves that the folder is made.
TEST_F(FontCommand, AFourteenPointBodyWritesThe180ByteFileIntoANewFolder) {
    viewer.fontChooser.Answer({"Arial", 14});
    RunFonts({CFontDlg::kBodyTextId}, IDOK);
    std::string error;
    // The limit of 1000 bytes is well above the 180 expected, so a file that is too long would
    // still be read and fail on its size.
    const auto bytes = ReadFileBytes(fontFile, 1000, error);
    ASSERT_TRUE(bytes.has_value()) << error;
    ASSERT_EQ(bytes->size(), 180u);
    // The first record opens with its height, low byte first: 14 pt is 140 tenths, which is 0x8C.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes->begin(), bytes->begin() + 4),
              (std::vector<std::uint8_t>{0x8C, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(ui.MessageBox().GetLog().empty());
}

TEST_F(FontCommand, CancellingTheDialogOrAChoiceChangesNothing) {
    // In the first row the chooser does answer, but the dialog around it is cancelled; in the
    // second the dialog is accepted without a choice. Both must leave the records at their
    // defaults, and since the rows share one app, a change left by the first would show in the
    // second.
    const struct {
        const char* name;
        int closeWith;
        bool chooserAnswers;
    } cases[] = {
        {"dialog cancelled", IDCANCEL, true},
        {"choice cancelled", IDOK, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.chooserAnswers) {
            viewer.fontChooser.Answer({"Verdana", 20});
        } else {
            viewer.fontChooser.Cancel();
        }
        RunFonts({CFontDlg::kHeading1Id}, c.closeWith);
        EXPECT_EQ(app.GetFonts(), DefaultFontRecords());
    }
    // A dialog closed with OK writes the file even when nothing changed; the cancelled one none.
    EXPECT_TRUE(std::filesystem::exists(fontFile));
}

TEST_F(FontCommand, AFailedWriteWarnsAndTheFontsStillApply) {
    std::string error;
    // Start-up is already over in the fixture's constructor, so this one-byte file gets in the way
    // of the write alone.
    ASSERT_TRUE(SaveFileAtomically(folder.GetPath() / "data", std::vector<std::uint8_t>{1}, error));
    viewer.fontChooser.Answer({"Arial", 14});
    RunFonts({CFontDlg::kBodyTextId}, IDOK);
    ASSERT_EQ(ui.MessageBox().GetLog().size(), 1u);
    // A file where the data folder should be: the folder cannot be made, and the warning names it.
    EXPECT_EQ(ui.MessageBox().GetLog()[0].text, std::string(kFontFileWriteFailedMessage) + ": '" +
                                                    (folder.GetPath() / "data").string() +
                                                    "' er ikke en mappe.");
    // The new size has to reach both the records and the view's layout, although no file could be
    // written.
    EXPECT_EQ(app.GetFonts()[0].height, 140);
    EXPECT_EQ(app.GetMainWnd()->GetView()->GetLayout().GetFonts().body.heightTenthsPt, 140);
}

// The font file is the viewer's own to replace wherever the settings put it, but never where the
// programs keep another of their files, there or not: the message names both, nothing is written
// and the fonts apply all the same.
TEST(FontFile, IsReplacedOnlyWhereNoOtherFileOfTheProgramsIsKept) {
    // The place is a function because the paths are known only once the row's own test context
    // exists.
    struct CCase {
        const char* what;
        std::filesystem::path (*place)(const CDataPaths&);
        const char* taken; // how the message names the file there; null: written
        bool fileThere;
    };
    // The three rows are a file that may be replaced, another file that exists and must keep its
    // bytes, and another file's place that is still empty and must stay so.
    const CCase cases[] = {
        {"its own file", [](const CDataPaths& paths) { return paths.GetDataFolder() / "mine.fnt"; }, nullptr,
         true},
        {"the climate file's backup",
         [](const CDataPaths& paths) { return paths.GetDataFolder() / "climate-forrige.dat"; },
         "en sikkerhetskopi av klimafilen", true},
        {"the viewer's settings file",
         [](const CDataPaths& paths) { return paths.GetUserSettingsFile(SettingsFile::Viewer); },
         "innstillingsfilen til resultatviseren", false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new context per row gives a new message log, so the counts of none or one below
        // concern this row alone.
        CUiTestContext ui{"TERVAK Viewer"};
        CViewerTestServices viewer;
        const std::filesystem::path place = c.place(ui.App().Paths());
        // As long as a real font file, but filled with 1, so the first byte tells whether it was
        // replaced: a 14 pt body writes 0x8C there.
        const std::vector<std::uint8_t> before(kFontFileSize, 1);
        std::string error;
        if (c.fileThere) {
            ASSERT_TRUE(SaveFileAtomically(place, before, error)) << error;
        }
        // Set before InitInstance, as in the fixture; a later change would come after the app has
        // taken up its font file.
        ui.App().Settings().WriteString("Files", "Font File", place.string());
        CTERVAKViewerApp app{ui.App(), ui.Ui(), viewer.Services()};
        ASSERT_TRUE(app.InitInstance({}));
        viewer.fontChooser.Answer({"Arial", 14});
        ui.Then([](CUserDriver& user) {
            user.Click(CFontDlg::kBodyTextId);
            user.Click(IDOK);
        });
        app.OnCmdMsg(kCmdFonts, CmdMode::Execute, nullptr);
        // Checked before the rows part ways: the choice applies whether or not the file may be
        // written.
        EXPECT_EQ(app.GetFonts()[0].height, 140);
        const auto bytes = ReadFileBytes(place, 1000, error);
        if (c.taken == nullptr) {
            EXPECT_TRUE(ui.MessageBox().GetLog().empty());
            ASSERT_TRUE(bytes.has_value()) << error;
            EXPECT_EQ((*bytes)[0], 0x8C);
            continue;
        }
        ASSERT_EQ(ui.MessageBox().GetLog().size(), 1u);
        // The wording depends on whether the other file exists: it is "the same file", which would
        // be overwritten, or only "the place for" it. The path appears twice, as the font file's
        // and as the other file's.
        EXPECT_EQ(ui.MessageBox().GetLog()[0].text,
                  "Filen lagres ikke: filen med skrifttypevalg '" + place.string() +
                      (c.fileThere ? "' er den samme filen som " : "' er stedet for ") + c.taken + " '" +
                      place.string() + (c.fileThere ? "', som ville blitt skrevet over." : "'.") +
                      " Velg et annet navn for filen med skrifttypevalg.");
        // An existing file must be unchanged byte for byte; where there was none the read gives
        // nullopt, so the refused write has not created one.
        EXPECT_EQ(bytes, c.fileThere ? std::optional(before) : std::nullopt);
    }
}

// Help is set to fail, so one run shows both the topic asked for and the warning. The topic is the
// help file's path followed by the page inside it. Help leaves the dialog open, which is why the
// script still needs a cancel.
TEST_F(FontCommand, HelpOpensTheDialogsTopicOrSaysItCannot) {
    ui.Ui().SetHelpFilePath("/hjelp/TERVAKViewer.chm");
    ui.Help().SetFailing(true);
    RunFonts({CFontDlg::kHelpId}, IDCANCEL);
    EXPECT_EQ(ui.Help().GetTopics(), std::vector<std::string>{"/hjelp/TERVAKViewer.chm::/html/fontdlg.htm"});
    ASSERT_EQ(ui.MessageBox().GetLog().size(), 1u);
    EXPECT_EQ(ui.MessageBox().GetLog()[0].text, kHelpFailedMessage);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
