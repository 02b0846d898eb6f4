// The main window's menu and accelerators, and the commands the application answers: the recent
// projects, the auto-save toggle, "Lagre som versjon 5.012 fil", expert values, help and About.
#include "app/AboutDlg.h"
#include "app/ChildFrame.h"
#include "app/InputView.h"
#include "app/SelectInputView.h"
#include "app/ProgramFlags.h"
#include "app/TERVAKDoc.h"
#include "app/UnattendedMessageBox.h"
#include "model/Zone.h"
#include "shell/CommandIds.h"
#include "shell/MainMenu.h"
#include "ui/DialogKeys.h"
#include "ui/FrameWnd.h"

#include "AppTestContext.h"
#include "FakeViews.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

// Sends the application its commands and checks what they leave behind in the document, the
// settings, the files and the menu. The fixture owns the test context, and a test starts the
// application over it, so projects and settings that the start should find are written first.
// Dialogs open inside the command that asks for them, which is why their answers and steps are
// queued before the command is sent. Menu states are read after an idle pass, where the update
// handlers set them. The last two tests use the unattended message box alone, with no application.
class CommandsTest : public ::testing::Test {
protected:
    CommandsTest() { test.WriteDataFiles(); }

    std::string PathOf(const char* name) const { return (test.Home() / name).string(); }
    // Returns a reference into the program's state, so each call reads the flag as it is at that
    // moment.
    int& Version5012Flag() { return test.App().State<CProgramFlags>().saveVersion5012; }
    // The menu item of `id`, with the states the update handlers gave it after input.
    static const CMenu::Item& ShownItem(CTERVAKApp& app, int id) {
        // Without this pass the item would still carry the states from before the last command.
        app.OnIdle(0);
        const CMenu::Item* item = app.GetMainWnd()->GetMenu().FindItem(id);
        // A reference cannot stand for a missing item, so the helper throws and names the id
        // instead of dereferencing null.
        if (item == nullptr) {
            throw std::logic_error("no menu item " + std::to_string(id));
        }
        return *item;
    }
    // Separators become "-", so one comparison covers the items' texts and the places of the
    // separators between them.
    static std::vector<std::string> ItemTexts(const CMenu& menu) {
        std::vector<std::string> texts;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            texts.push_back(menu.GetItem(i).separator ? "-" : menu.GetItem(i).text);
        }
        return texts;
    }

    CAppTestContext test;
};

TEST_F(CommandsTest, TheMenuOffersTheBuiltCommandsAndGreysThoseOfLaterWork) {
    auto app = StartApp(test);
    const CMenu& menu = app->GetMainWnd()->GetMenu();
    // Ends the test here if the count differs, since the loop below reads exactly five items.
    ASSERT_EQ(menu.GetMenuItemCount(), 5);
    std::vector<std::string> titles;
    for (int i = 0; i < 5; ++i) {
        titles.push_back(menu.GetItem(i).text);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"&Fil", "&Rediger", "&Legg inn", "&Vis", "&Hjelp"}));
    EXPECT_EQ(menu.GetSubMenu(2)->GetMenuItemCount(), 24);

    const int enabled[] = {
        kCmdFileNew,          kCmdFileOpen,        kCmdFileSave,  kCmdFileSaveAs,   kCmdSaveAsVersion5,
        kCmdAddZonesFromFile, kCmdToggleAutoSave,  kCmdImportXml, kCmdExportXml,    kCmdExportVersion7,
        kCmdImportBrelk,      kCmdImportKlarnevik, kCmdAppExit,   kCmdExpertValues, kCmdHelp,
        kCmdAppAbout,         kCmdViewToolbar,     kCmdPaste,     kCmdInsertZone,   kCmdInsertProfitability,
        kCmdGlobalChanges,    kCmdClimateDatabase, kCmdConstructionDatabase, kCmdListEdit};
    for (int id : enabled) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(ShownItem(*app, id).grayed);
    }
    // Commands of later work, and the editing commands that the climate element, current in a new
    // project, does not take.
    const int greyed[] = {kCmdFirstRecentFile,
                          kCmdCut,
                          kCmdCopy,
                          kCmdDelete,
                          kCmdUndo,
                          kCmdInsertWall};
    for (int id : greyed) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(ShownItem(*app, id).grayed);
    }
}

// Each accelerator's key is the one its menu item shows after the tab.
TEST_F(CommandsTest, EveryAcceleratorIsTheShortcutItsMenuItemShows) {
    const CMenu menu = MakeMainMenu({});
    for (const CAccelerator& accelerator : MainAccelerators()) {
        SCOPED_TRACE(accelerator.command);
        const CMenu::Item* item = menu.FindItem(accelerator.command);
        ASSERT_NE(item, nullptr);
        // In a text without a tab, find gives npos and npos + 1 wraps to 0, so the whole text is
        // compared instead of substr throwing.
        const std::string shortcut = item->text.substr(item->text.find('\t') + 1);
        // Delete and F1 are named by hand because their codes are no printable characters. The
        // code of a letter key is its character: the key E with ctrl set expects "Ctrl+E" or
        // "Ctrl-E".
        std::string expected = accelerator.key == Key::Delete ? "Del"
                               : accelerator.key == Key::F1
                                   ? "F1"
                                   : std::string(1, static_cast<char>(accelerator.key));
        if (accelerator.ctrl) {
            EXPECT_TRUE(shortcut == "Ctrl+" + expected || shortcut == "Ctrl-" + expected) << shortcut;
        } else {
            EXPECT_EQ(shortcut, expected);
        }
    }
    // The loop would pass on an empty or shortened table, so the number of accelerators is checked
    // too.
    EXPECT_EQ(MainAccelerators().size(), 12u);
}

TEST_F(CommandsTest, TheRecentProjectsStandInTheFileMenuAndFollowTheList) {
    const std::string first = PathOf("en.tvi");
    // The ampersand is there on purpose: a single one in a menu text marks the access key, so the
    // menu has to double it.
    const std::string second = PathOf("R&D.tvi");
    // Writing a project also enters it in the recent list, newest first: the second one written
    // becomes entry 1.
    WriteProject(test, first, "A");
    WriteProject(test, second, "B");
    auto app = StartApp(test);
    CFrameWnd& frame = *app->GetMainWnd();
    const CMenu& file = *frame.GetMenu().GetSubMenu(0);
    const std::vector<std::string> texts = ItemTexts(file);
    // The last five items are the separator before the list, the two projects, the separator after
    // them and the exit command.
    EXPECT_EQ(std::vector<std::string>(texts.end() - 5, texts.end()),
              (std::vector<std::string>{"-", "&1 " + test.Home().string() + "/R&&D.tvi", "&2 " + first, "-",
                                        "Avslutt"}));

    // The command ids run on from the first entry's, so + 1 opens the second entry, en.tvi.
    // Opening it moves it to the top, and the check below finds it as "&1".
    frame.ExecuteCommand(kCmdFirstRecentFile + 1);
    EXPECT_EQ(DocumentOf(*app).GetPathName(), first);
    EXPECT_EQ(ShownItem(*app, kCmdFirstRecentFile).text, "&1 " + first); // idle brings the menu up to date
    EXPECT_FALSE(ShownItem(*app, kCmdFirstRecentFile + 1).grayed);

    // An empty list still gives one item, a placeholder under the first entry's id, and none under
    // the next id.
    const CMenu none = MakeMainMenu({});
    EXPECT_EQ(none.FindItem(kCmdFirstRecentFile)->text, "Nylig brukt fil");
    EXPECT_EQ(none.FindItem(kCmdFirstRecentFile + 1), nullptr);
}

TEST_F(CommandsTest, TheAutoSaveToggleWritesItsSettingAndShowsItsCheck) {
    for (const char* start : {"No", "Yes"}) {
        SCOPED_TRACE(start);
        // The setting has to be there before the start, as this is where the new application takes
        // its first state from.
        test.UserSettings().WriteString("Settings", "AutoSave", start);
        auto app = StartApp(test);
        const bool on = std::string(start) == "Yes";
        EXPECT_EQ(ShownItem(*app, kCmdToggleAutoSave).checked, on);

        app->GetMainWnd()->ExecuteCommand(kCmdToggleAutoSave);
        // The toggle has to keep three places in step: the stored setting, the flag in memory and
        // the menu's check. Started with "No", the first toggle gives "Yes", 1 and checked; the
        // second takes all of it back.
        EXPECT_EQ(test.UserSettings().GetString("Settings", "AutoSave"), on ? "No" : "Yes");
        EXPECT_EQ(test.App().State<CProgramFlags>().autoSave, on ? 0 : 1);
        EXPECT_EQ(ShownItem(*app, kCmdToggleAutoSave).checked, !on);

        app->GetMainWnd()->ExecuteCommand(kCmdToggleAutoSave);
        EXPECT_EQ(test.UserSettings().GetString("Settings", "AutoSave"), start);
        EXPECT_EQ(ShownItem(*app, kCmdToggleAutoSave).checked, on);
        app->ExitInstance();
    }
}

TEST_F(CommandsTest, SavingAsVersion5012OntoItsOwnPathKeepsTheProjectsNameAndReadsBack) {
    const std::string path = PathOf("hus.tvi");
    // The bytes of today's layout are kept to compare sizes with, because the command below writes
    // over this very file.
    const Bytes current = WriteProject(test, path, "Stue");
    auto app = StartApp(test, path);
    CTERVAKDoc& document = DocumentOf(*app);
    document.SetModifiedFlag();
    test.FileDialogs().Answer(path);

    app->GetMainWnd()->ExecuteCommand(kCmdSaveAsVersion5);

    const CFileDialogRequest& request = test.FileDialogs().GetRequests().back();
    EXPECT_FALSE(request.open);
    EXPECT_EQ(request.defaultExtension, "tvi");
    EXPECT_EQ(request.filter, "TERVAK inndatafil (*.tvi)|*.tvi||");
    EXPECT_EQ(request.flags, static_cast<unsigned>(OFN_OVERWRITEPROMPT));
    const Bytes older = ReadAll(path);
    EXPECT_LT(older.size(), current.size()); // the elements without their measure links
    EXPECT_EQ(document.GetPathName(), path);
    EXPECT_EQ(app->GetMainWnd()->GetWindowText(), "hus.tvi - TERVAK");
    EXPECT_TRUE(document.IsModified()); // its file holds less than the project now
    EXPECT_EQ(Version5012Flag(), 0);
    // Writing over the project's own file must not cost the document its hold on it.
    EXPECT_TRUE(IsLockedElsewhere(path));
    // The first application has to let go of the file before the second one opens the same path; a
    // project held by another opens read-only.
    app->ExitInstance();

    auto reader = StartApp(test, path);
    // Reading the zone back shows that the smaller file is still a complete project that today's
    // reader accepts.
    const std::vector<CZone*> zones = ZonesOf(DocumentOf(*reader));
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0]->GetNameText(), "Stue");
}

TEST_F(CommandsTest, SavingAsVersion5012ElsewhereLetsTheCopyGoAndKeepsTheProjectsFile) {
    const std::string path = PathOf("hus.tvi");
    WriteProject(test, path);
    auto app = StartApp(test, path);
    CTERVAKDoc& document = DocumentOf(*app);
    const std::string older = PathOf("gammel.tvi");
    test.FileDialogs().Answer(older);
    app->GetMainWnd()->ExecuteCommand(kCmdSaveAsVersion5);
    EXPECT_TRUE(std::filesystem::exists(older));
    // The copy is released as soon as it is written, while the project's own file stays held
    // throughout.
    EXPECT_FALSE(IsLockedElsewhere(older));
    EXPECT_EQ(document.GetHeldFile().GetPath(), path);
    EXPECT_TRUE(IsLockedElsewhere(path));
    EXPECT_EQ(document.GetPathName(), path);
    // The copy does not take the project's place at the top of the recent list either.
    EXPECT_EQ(app->GetRecentFiles().GetEntries().front(), path);

    // A plain save afterwards must go on with the project's own file; neither the held path nor
    // the lock may have moved to the copy.
    app->GetMainWnd()->ExecuteCommand(kCmdFileSave);
    EXPECT_EQ(document.GetHeldFile().GetPath(), path);
    EXPECT_FALSE(IsLockedElsewhere(older));
}

// The copy in the older layout lacks the year runs and holds today's values of the energy supply
// and the fans in that layout's form: it never counts as the project saved. A project that was
// changed stays changed, with its backup, and the close box asks; one that was not changes only
// when the copy went over its own file.
TEST_F(CommandsTest, TheOlderLayoutsCopyLeavesTheProjectUnsavedWithItsBackup) {
    const std::string path = PathOf("hus.tvi");
    const std::string older = PathOf("gammel.tvi");
    struct Case {
        const char* name;
        bool changed;
        std::string copy;
        bool modifiedAfter;
    };
    const Case cases[] = {
        {"changed, copy elsewhere", true, older, true},
        {"changed, copy over its own file", true, path, true},
        {"unchanged, copy elsewhere", false, older, false},
        {"unchanged, copy over its own file", false, path, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier round may have left this path in the older layout, so each round writes it
        // anew. The copy is removed as well, or the check that it exists could pass on an old one;
        // removing a file that is not there is no error.
        WriteProject(test, path, "Stue");
        std::filesystem::remove(older);
        auto app = StartApp(test, path);
        CTERVAKDoc& document = DocumentOf(*app);
        if (c.changed) {
            CZone::Create(&document, *document.GetProject(), "Bad", 6, 15);
            document.SetModifiedFlag();
            // A minute is long enough for a changed project to get its backup. The assertion after
            // it makes sure there is one, since the checks on the backup would otherwise compare
            // two empty paths.
            CUserDriver(test.Ui()).Wait(std::chrono::minutes(1));
            ASSERT_FALSE(document.GetBackupPath().empty());
        }
        const std::filesystem::path backup = document.GetBackupPath();
        test.FileDialogs().Answer(c.copy);
        app->GetMainWnd()->ExecuteCommand(kCmdSaveAsVersion5);
        EXPECT_TRUE(std::filesystem::exists(c.copy));
        EXPECT_EQ(document.IsModified(), c.modifiedAfter);
        // The path taken before the command must still be the document's, and its file must still
        // be there: a real save would be a reason to drop the backup, this copy is not.
        EXPECT_EQ(document.GetBackupPath(), backup);
        EXPECT_EQ(backup.empty(), !c.changed);
        EXPECT_TRUE(backup.empty() || std::filesystem::exists(backup));
        EXPECT_EQ(document.GetHeldFile().GetPath(), path);
        EXPECT_TRUE(IsLockedElsewhere(path));
        EXPECT_FALSE(IsLockedElsewhere(older));

        const std::size_t messages = test.Messages().size();
        // An answer is queued just for the cases where closing asks. For the unchanged project
        // copied elsewhere the message count has to stay as it was; in the other three it grows by
        // one.
        if (c.modifiedAfter) {
            test.MessageBox().QueueAnswer(MessageAnswer::Cancel);
        }
        static_cast<CChildFrame&>(*app->GetMainWnd()).CloseFrame();
        ASSERT_EQ(test.Messages().size(), messages + (c.modifiedAfter ? 1 : 0));
        if (c.modifiedAfter) {
            EXPECT_EQ(test.Messages().back(), "Lagre forandringer i hus.tvi?");
        }
        // Each round ends with nothing left over: the application exits and is destroyed, and then
        // the temp folder goes, so that the next start finds no backup from this one.
        app->ExitInstance();
        app.reset();
        std::filesystem::remove_all(test.Paths().GetTempFolder());
    }
}

// A project another copy holds stays read-only after the copy in the older layout: "Lagre" then
// still asks for a name.
TEST_F(CommandsTest, AReadOnlyProjectStaysReadOnlyAfterTheOlderLayoutsCopy) {
    const std::string path = PathOf("hus.tvi");
    WriteProject(test, path);
    // A second context over the same home folder plays the other copy of the program; both are
    // told that another instance is running.
    CAppTestContext other(test.Home());
    other.Instances().SetRunning(true);
    test.Instances().SetRunning(true);
    // The order decides the roles: the holder starts first and takes the file, so the application
    // under test finds it held and opens it read-only.
    auto holder = StartApp(other, path);
    auto app = StartApp(test, path);
    CTERVAKDoc& document = DocumentOf(*app);
    ASSERT_TRUE(document.IsReadOnly());
    document.SetModifiedFlag();

    test.FileDialogs().Answer(PathOf("gammel.tvi"));
    app->GetMainWnd()->ExecuteCommand(kCmdSaveAsVersion5);
    EXPECT_TRUE(std::filesystem::exists(PathOf("gammel.tvi")));
    // The copy must not become the document's held file, as that would turn a read-only project
    // into a writable one under another name.
    EXPECT_FALSE(IsLockedElsewhere(PathOf("gammel.tvi")));
    EXPECT_TRUE(document.IsReadOnly());
    EXPECT_EQ(document.GetHeldFile().GetPath(), path);
    EXPECT_TRUE(document.IsModified());

    const std::size_t asked = test.FileDialogs().GetRequests().size();
    // Cancelling the name dialog leaves the save undone, so the one extra request shows that it
    // asked, and the document is still read-only after it.
    test.FileDialogs().Cancel();
    app->GetMainWnd()->ExecuteCommand(kCmdFileSave);
    EXPECT_EQ(test.FileDialogs().GetRequests().size(), asked + 1);
    EXPECT_TRUE(document.IsReadOnly());
    app->ExitInstance();
    holder->ExitInstance();
}

// Whatever the save meets, the flag is off afterwards and the next save writes today's layout.
TEST_F(CommandsTest, TheOlderLayoutsFlagIsOffAfterEverySave) {
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    // The fake view stands in for the input page, so that a case can make it refuse to hand over
    // its values.
    CFakeInputView input;
    document.AddView(input);
    document.ConnectViews(false);
    struct Case {
        const char* name;
        std::string path;
        bool refusing;
        std::size_t messages;
    };
    // Three ways for the save to end without a file: the page refuses and no box appears, the
    // folder does not exist and one box reports it, or the user cancels the dialog.
    const Case cases[] = {
        {"refused by the page", PathOf("a.tvi"), true, 0},
        {"folder missing", PathOf("borte/a.tvi"), false, 1},
        {"cancelled", "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input.refusing = c.refusing;
        input.shown = document.GetProject();
        // An empty path stands for a cancelled dialog; otherwise the dialog is answered with the
        // path.
        c.path.empty() ? test.FileDialogs().Cancel() : test.FileDialogs().Answer(c.path);
        const std::size_t before = test.Messages().size();
        app->GetMainWnd()->ExecuteCommand(kCmdSaveAsVersion5);
        EXPECT_EQ(Version5012Flag(), 0);
        EXPECT_EQ(test.Messages().size() - before, c.messages);
        EXPECT_FALSE(std::filesystem::exists(PathOf("a.tvi")));
    }
    // The view is declared after the application and is destroyed before it, so the document must
    // give it up here or keep a pointer to a dead object.
    document.RemoveView(input);
}

TEST_F(CommandsTest, ExpertValuesEditTheProjectsCopyAndMarkItModifiedOnOk) {
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    const CExpert before = document.GetExpert();
    // The two steps are used in order, one for each time the dialog opens. Both type the same
    // value, so what differs is the way out: Escape must drop it and OK must take it.
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Root().GetWindowText(), "Ekspertverdier");
        user.Type(1089, "0,3");
        user.Escape();
    });
    test.Then([](CUserDriver& user) {
        user.Type(1089, "0,3");
        user.Click(IDOK);
    });
    // The first dialog is opened by the accelerator, Ctrl+E, and the second by the command itself,
    // which covers both ways in.
    DispatchKey(*app->GetMainWnd(), CKeyEvent{LetterKey('E'), true});
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetExpert(), before);
    app->GetMainWnd()->ExecuteCommand(kCmdExpertValues);
    EXPECT_TRUE(document.IsModified());
    // The field takes a decimal comma: "0,3" is stored as 0.3.
    EXPECT_FLOAT_EQ(document.GetExpert().Get(ExpertValue::BypassFactor), 0.3f);
    EXPECT_EQ(app->GetExpert(), CExpert()); // the program's own values stay
}

// A value with more decimals than its field shows, and OK without an edit: the project's values
// stay to the bit and the project is not marked changed.
TEST_F(CommandsTest, ExpertValuesLeftAsTheyWereMarkNothing) {
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    // The field shows 0.1234 as "0,12". If OK read every field back, the value would become 0.12
    // and the project would count as changed.
    document.GetExpert().Set(ExpertValue::BypassFactor, 0.1234f);
    const CExpert before = document.GetExpert();
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find(1089).GetWindowText(), "0,12");
        user.Click(IDOK);
    });
    app->GetMainWnd()->ExecuteCommand(kCmdExpertValues);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetExpert(), before);
}

TEST_F(CommandsTest, TheContentsOpenTheHelpsStartPageOrSayTheyCannot) {
    auto app = StartApp(test);
    test.Ui().SetHelpFilePath("/opt/tervak/TERVAK.chm");
    app->GetMainWnd()->ExecuteCommand(kCmdHelp);
    EXPECT_EQ(test.Help().GetTopics(), std::vector<std::string>{"/opt/tervak/TERVAK.chm"});
    EXPECT_TRUE(test.Messages().empty());

    // The same command now fails to open its window. Comparing the whole message list also shows
    // that the failure is reported once.
    test.Help().SetFailing(true);
    app->GetMainWnd()->ExecuteCommand(kCmdHelp);
    EXPECT_EQ(test.Messages(), std::vector<std::string>{"Kan ikke åpne hjelpevindu."});
}

// After a click on an element the focus is in the tree: F1 there opens the shown page's topic, as
// it does in the page; the menu's "Innholdsfortegnelse" keeps opening the start page.
TEST_F(CommandsTest, F1OpensTheShownPagesTopicWhereverTheFocusIs) {
    test.Ui().SetHelpFilePath("/opt/tervak/TERVAK.chm");
    auto app = StartApp(test);
    auto& frame = dynamic_cast<CChildFrame&>(*app->GetMainWnd());
    CSelectInputView& tree = *frame.GetTreeView();
    // Selecting as by mouse and then focusing the tree sets up the situation after a click, with
    // the key pressed outside the page.
    tree.UserSelect(DocumentOf(*app).GetProject()->GetTreeItem(), SelectionCause::Mouse);
    tree.SetFocus();
    DispatchKey(frame, CKeyEvent{Key::F1});
    const std::string topic = frame.GetInputView()->GetCurrentPage()->GetHelpPath();
    // Makes sure the page names a topic of its own inside the help file; with just the file's
    // path, F1 would look the same as the contents command.
    EXPECT_NE(topic.find("::/html/"), std::string::npos) << topic;
    EXPECT_EQ(test.Help().GetTopics(), std::vector<std::string>{topic});

    frame.ExecuteCommand(kCmdHelp);
    EXPECT_EQ(test.Help().GetTopics().back(), "/opt/tervak/TERVAK.chm");
}

TEST_F(CommandsTest, AboutShowsWhatTheProgramDoesAndItsVersion) {
    auto app = StartApp(test);
    // The step runs while the dialog is open, inside the command sent below, so the help path set
    // in between is already in force when the button is clicked.
    test.Then([](CUserDriver& user) {
        CWnd& dialog = user.Root();
        EXPECT_EQ(dialog.GetWindowText(), "TERVAK");
        EXPECT_EQ(user.Find(CAboutDlg::kVersionId).GetWindowText(), "6.017");
        EXPECT_EQ(user.Find(kHelpButtonId).GetWindowText(), "Hjelp...");
        user.Click(kHelpButtonId);
        user.Click(IDOK);
    });
    test.Ui().SetHelpFilePath("TERVAK.chm");
    app->GetMainWnd()->ExecuteCommand(kCmdAppAbout);
    // If the dialog never opened, the checks inside the step would be skipped without a word; no
    // pending step means they ran.
    EXPECT_EQ(test.PendingSteps(), 0u);
    EXPECT_EQ(test.Help().GetTopics(), std::vector<std::string>{"TERVAK.chm::/html/om_tervak.htm"});
}

TEST(UnattendedMessageBox, WritesEachBoxAnswersItsDefaultAndNotesErrors) {
    struct Case {
        MessageButtons buttons;
        MessageIcon icon;
        MessageAnswer answer;
        bool error;
    };
    // The answer is the first button of each set, so YesNoCancel gives Yes and RetryCancel gives
    // Retry. A warning counts as an error just as the error icon does; a question or information
    // does not.
    const Case cases[] = {
        {MessageButtons::Ok, MessageIcon::Warning, MessageAnswer::Ok, true},
        {MessageButtons::Ok, MessageIcon::Error, MessageAnswer::Ok, true},
        {MessageButtons::YesNo, MessageIcon::Question, MessageAnswer::Yes, false},
        {MessageButtons::YesNoCancel, MessageIcon::Question, MessageAnswer::Yes, false},
        {MessageButtons::RetryCancel, MessageIcon::Information, MessageAnswer::Retry, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        std::ostringstream out;
        // A new box for each case, so an error noted in one cannot show up in the next.
        CUnattendedMessageBox box(out);
        EXPECT_EQ(box.Show("Kan ikke åpne\nklimafil", "TERVAK", c.buttons, c.icon), c.answer);
        // The title goes in front once, the line break inside the text is kept, and one more ends
        // the box.
        EXPECT_EQ(out.str(), "TERVAK: Kan ikke åpne\nklimafil\n");
        EXPECT_EQ(box.MetError(), c.error);
    }
}

TEST(UnattendedMessageBox, HeldBoxesAreWrittenLaterOrHandedBackUnwritten) {
    std::ostringstream out;
    CUnattendedMessageBox box(out);
    box.Hold();
    box.Show("Første", "TERVAK", MessageButtons::Ok, MessageIcon::Information);
    box.Show("Andre\nlinje", "TERVAK", MessageButtons::Ok, MessageIcon::Warning);
    EXPECT_EQ(out.str(), "");
    // Held boxes come out in the order they were shown, in the same form as if written at once.
    box.WriteHeld();
    EXPECT_EQ(out.str(), "TERVAK: Første\nTERVAK: Andre\nlinje\n");

    // Handed back, each box is one line: it becomes part of a caller's one-line message.
    box.Hold();
    box.Show("Feil ved\nlesing", "TERVAK", MessageButtons::Ok, MessageIcon::Warning);
    // The line break inside the text becomes a space here, unlike in the written form above.
    EXPECT_EQ(box.TakeHeld(), std::vector<std::string>{"Feil ved lesing"});
    // Taking the held boxes also ends the holding: this one is written at once, and the box handed
    // back does not appear in the output.
    box.Show("Etterpå", "TERVAK", MessageButtons::Ok, MessageIcon::None);
    EXPECT_EQ(out.str(), "TERVAK: Første\nTERVAK: Andre\nlinje\nTERVAK: Etterpå\n");
    // Holding a warning back does not hide it: the error stays noted, also after a later box that
    // is none.
    EXPECT_TRUE(box.MetError());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
