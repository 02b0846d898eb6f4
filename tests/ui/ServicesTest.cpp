// The services behind the user interface: file dialogs, clipboard, help, message boxes, instances.
#include "platform/TemporaryFolder.h"
#include "ui/FileDialogs.h"
#include "ui/UiTestContext.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Runs a save dialog whose answer is queued beforehand, then checks both the path it returns and
// the request that reached the file dialog service.
TEST(FileDialogs, AChosenNameWithoutExtensionGetsTheDefaultOne) {
    struct Case {
        const char* chosen;
        const char* path;
    };
    // Only a dot inside the last part of the path starts an extension: the one in "per.d" belongs
    // to a folder and the leading one of ".skjult" to the name, so both get ".TVO". An extension
    // already there keeps its own case.
    const Case cases[] = {
        {"/home/per/sommer", "/home/per/sommer.TVO"},
        {"/home/per/sommer.tvo", "/home/per/sommer.tvo"},
        {"/home/per.d/sommer", "/home/per.d/sommer.TVO"},
        {"/home/per/.skjult", "/home/per/.skjult.TVO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // A fresh context for each case keeps request 0 the one of this case.
        CUiTestContext test;
        test.FileDialogs().Answer(c.chosen);
        CFileDialog dialog(test.Ui(), false, ".TVO", "sommersimulering.tvo", OFN_OVERWRITEPROMPT,
                           "Resultatfiler|*.tvo|Alle Filer|*.*||");
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPathName(), c.path);
        const CFileDialogRequest& request = test.FileDialogs().GetRequests().at(0);
        EXPECT_FALSE(request.open);
        // The extension is given as ".TVO" but reaches the service without its dot.
        EXPECT_EQ(request.defaultExtension, "TVO");
        EXPECT_EQ(request.initialFileName, "sommersimulering.tvo");
        EXPECT_EQ(request.flags, OFN_OVERWRITEPROMPT);
    }
}

// A cancelled dialog gives an empty path, whether the cancel was queued or no answer was.
TEST(FileDialogs, CancelLeavesNoPathAndFiltersSplitIntoPairs) {
    CUiTestContext test;
    test.FileDialogs().Cancel();
    CFileDialog dialog(test.Ui(), true, "txt");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetPathName(), "");
    EXPECT_EQ(CFileDialog(test.Ui(), true).DoModal(), IDCANCEL); // nothing queued: the user cancels

    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Names and patterns alternate between the bars, and a pattern may itself hold several parts
    // split by semicolons, which stay together.
    EXPECT_EQ(ParseFileFilter("Text Files|*.txt;*.txt|All Files|*.*||"),
              (Pairs{{"Text Files", "*.txt;*.txt"}, {"All Files", "*.*"}}));
    // A lone part has no partner and makes no pair, while the closing bars may be left out, as in
    // the last case.
    EXPECT_EQ(ParseFileFilter("*.dat"), Pairs{});
    EXPECT_EQ(ParseFileFilter(""), Pairs{});
    EXPECT_EQ(ParseFileFilter("Klima|*.dat"), (Pairs{{"Klima", "*.dat"}}));
}

TEST(Clipboard, RegisteredFormatsAreStableAndSettingReplacesEverything) {
    CMemoryClipboard clipboard;
    const ClipboardFormat element = clipboard.RegisterFormat("tervak_input");
    // Windows gives registered formats numbers from 0xC000 up, clear of the predefined ones such
    // as CF_TEXT.
    EXPECT_GE(element, 0xC000u);
    EXPECT_EQ(clipboard.RegisterFormat("tervak_input"), element);
    EXPECT_NE(clipboard.RegisterFormat("annet"), element);
    // The length 9 is given because the text holds a null character: 4 + 1 + 4 bytes. Without it
    // the string would end after "sone".
    ASSERT_TRUE(clipboard.SetData({{element, std::string("sone\0data", 9)}, {CF_TEXT, "Sone 1"}}));
    EXPECT_EQ(clipboard.GetData(element)->size(), 9u);
    // Setting text alone also removes the registered format set before it, so old element data
    // cannot be pasted beside newer text.
    ASSERT_TRUE(clipboard.SetText("Navn\tAreal [m²]\t\n"));
    EXPECT_FALSE(clipboard.IsFormatAvailable(element));
    EXPECT_EQ(clipboard.GetData(CF_TEXT), "Navn\tAreal [m²]\t\n");

    clipboard.SetUnavailable(true); // another program holds it open
    EXPECT_FALSE(clipboard.SetText("ny"));
    clipboard.SetUnavailable(false);
    // The refused write left the earlier contents in place.
    EXPECT_EQ(clipboard.GetData(CF_TEXT), "Navn\tAreal [m²]\t\n");
}

// A topic is logged even when opening it fails, so both are listed, but only the failure brings up
// a message box.
TEST(Help, OpensTheTopicOrSaysThatHelpCannotOpen) {
    CUiTestContext test;
    EXPECT_TRUE(ShowHelpTopic(test.Ui(), "TERVAK.chm::/html/zone.htm"));
    test.Help().SetFailing(true);
    EXPECT_FALSE(ShowHelpTopic(test.Ui(), "TERVAK.chm::/html/matrikkel.htm"));
    EXPECT_EQ(test.Help().GetTopics(),
              (std::vector<std::string>{"TERVAK.chm::/html/zone.htm", "TERVAK.chm::/html/matrikkel.htm"}));
    ASSERT_EQ(test.MessageBox().GetLog().size(), 1u);
    EXPECT_EQ(test.MessageBox().GetLog()[0].text, "Kan ikke åpne hjelpevindu.");
}

// Without an icon asked for, the buttons decide: a question mark where there is a Yes and a No, a
// warning otherwise.
TEST(MessageBoxes, CarryTheProgramsTitleAndTheFrameworksIconUnlessGiven) {
    struct Case {
        MessageButtons buttons;
        // No value leaves the choice to the framework, whereas MessageIcon::None is a choice of
        // its own and shows no icon even with Yes and No.
        std::optional<MessageIcon> asked;
        MessageIcon shown;
    };
    const Case cases[] = {
        {MessageButtons::Ok, std::nullopt, MessageIcon::Warning},
        {MessageButtons::OkCancel, std::nullopt, MessageIcon::Warning},
        {MessageButtons::RetryCancel, std::nullopt, MessageIcon::Warning},
        {MessageButtons::YesNo, std::nullopt, MessageIcon::Question},
        {MessageButtons::YesNoCancel, std::nullopt, MessageIcon::Question},
        {MessageButtons::YesNo, MessageIcon::None, MessageIcon::None},
        {MessageButtons::Ok, MessageIcon::Information, MessageIcon::Information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        CUiTestContext test("TERVAK Viewer");
        test.Ui().ShowMessage("Tekst", c.buttons, c.asked);
        const CShownMessage& shown = test.MessageBox().GetLog().at(0);
        EXPECT_EQ(shown.icon, c.shown);
        EXPECT_EQ(shown.caption, "TERVAK Viewer");
    }
}

// A process table laid out like /proc: one folder per process with its "exe" link.
class InstanceDetectorTest : public ::testing::Test {
protected:
    // The link may point at nothing, since only its target text is set up here. Each pid can be
    // added once per test: making a second "exe" link in the same folder throws.
    void AddProcess(const std::string& pid, const std::filesystem::path& exe) {
        const std::filesystem::path folder = proc.GetPath() / pid;
        std::filesystem::create_directories(folder);
        std::filesystem::create_symlink(exe, folder / "exe");
    }
    CTemporaryFolder proc;
};

// The first check runs over entries that must all be passed over; then one matching process is
// added and the answer turns.
TEST_F(InstanceDetectorTest, FindsAnotherProcessOfTheSameExecutableOnly) {
    const std::string self = std::to_string(::getpid());
    // The test's own pid carries the matching name, so the detector has to leave out its own
    // process to answer false.
    AddProcess(self, "/opt/tervak/bin/tervak");
    AddProcess("17", "/usr/bin/tervak-viewer");
    // Differs from the name asked for only in case, which is enough to make it another program.
    AddProcess("18", "/opt/other/TERVAK");
    std::filesystem::create_directories(proc.GetPath() / "self");
    std::filesystem::create_directories(proc.GetPath() / "19"); // a process whose link cannot be read
    CProcessInstanceDetector detector(proc.GetPath().string());
    EXPECT_FALSE(detector.IsAnotherInstanceRunning("tervak"));
    // Linux adds " (deleted)" to the link when the executable of a running process has been
    // removed or replaced, as in an update. The process still counts, and its folder differs from
    // that of process 17 and of this one, so the file name decides.
    AddProcess("20", "/home/per/tervak (deleted)");
    EXPECT_TRUE(detector.IsAnotherInstanceRunning("tervak"));
    EXPECT_FALSE(detector.IsAnotherInstanceRunning("tervak.exe"));
    // A process table that cannot be found means no other instance, not an error.
    EXPECT_FALSE(
        CProcessInstanceDetector((proc.GetPath() / "missing").string()).IsAnotherInstanceRunning("x"));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
