// How the user reaches the editing commands and when they do nothing: menu, toolbar and the
// tree's popup grey with the update handlers; keys act on elements only from the tree; a page that
// refuses its values blocks every command but delete; nothing runs while a run is registered.
#include "app/InsertCommands.h"
#include "model/ElementType.h"
#include "shell/CommandIds.h"
#include "simulation/RunningSimulation.h"
#include "ui/DialogKeys.h"
#include "ui/Edit.h"
#include "ui/PopupMenu.h"
#include "ui/ToolBar.h"

#include "EditingFixture.h"

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

// The tests reach the commands through menu, toolbar, popup, keys and the document's own handlers,
// on a zone with a facade and a roof. To show that a command did nothing, they compare the ids of
// all elements, the element held for undo, the clipboard and the number of messages before and
// after. Most therefore fill the clipboard and the undo slot first, so that a paste or an undo
// that slipped through would leave a trace.
constexpr int kPersonEdit = 1112; // "Utført av" on the project page
constexpr int kUnitsEdit = 1764;  // "Antall boenheter" on the project page, 1 to 1000

class EditingCommandsTest : public EditingTest {
protected:
    EditingCommandsTest()
        : zone(Add(Project(), kCmdInsertZone, "Z1")), facade(Add(zone, kCmdInsertWall, "F1")),
          roof(Add(zone, kCmdInsertRoof, "T1")) {}

    // The idle step runs the update handlers; without it the item would still show the state of
    // the element chosen before.
    bool MenuGreyed(int command) {
        app->OnIdle(0);
        return Frame().GetMenu().FindItem(command)->grayed;
    }
    bool ButtonEnabled(int command) {
        app->OnIdle(0);
        CToolBar& bar = Frame().GetToolBar();
        for (int i = 0; i < bar.GetButtonCount(); ++i) {
            if (bar.GetButtonCommand(i) == command) {
                return bar.IsButtonEnabled(i);
            }
        }
        // Throws instead of returning false, so that a missing button is not taken for a greyed
        // one.
        throw std::logic_error("no button " + std::to_string(command));
    }
    void PressInTree(const CKeyEvent& key) {
        // The focus decides whether a key works on elements or on text, so it is set before the
        // key goes through the frame.
        Tree().SetFocus();
        DispatchKey(Frame(), key);
    }

    // Members are initialised in the order declared here, and the facade and the roof are added to
    // `zone`, so it has to stay first.
    CInputPage& zone;
    CInputPage& facade;
    CInputPage& roof;
};

TEST_F(EditingCommandsTest, MenuAndToolBarGreyWithTheCurrentElement) {
    struct Case {
        CInputPage& current;
        int command;
        bool enabled;
    };
    // Shows both states of inserting a wall, inserting a door and deleting, so a command greyed
    // everywhere would fail too.
    const Case cases[] = {
        {*Document().GetClimate(), kCmdInsertWall, false},
        {zone, kCmdInsertWall, true},
        {roof, kCmdInsertDoor, false},
        {facade, kCmdInsertDoor, true},
        {Project(), kCmdDelete, false},
        {facade, kCmdDelete, true},
        {Project(), kCmdCopy, false},
        {roof, kCmdCut, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Choose(c.current);
        EXPECT_EQ(MenuGreyed(c.command), !c.enabled);
        EXPECT_EQ(ButtonEnabled(c.command), c.enabled);
    }
}

// Whether the popup greys the item or only refuses the chosen command, nothing is made.
TEST_F(EditingCommandsTest, ADisabledCommandOfTheTreesPopupDoesNotRun) {
    Choose(Project());
    const std::multiset<int> before = AllIds();
    bool opened = false;
    // Queued first, because the popup takes over until the user chooses or dismisses it.
    test.Then([&](CUserDriver& user) {
        opened = true;
        const CMenu::Item* item = test.Ui().Loop().GetOpenPopup()->GetMenu().FindItem(kCmdInsertWall);
        ASSERT_NE(item, nullptr);
        // Either way the popup is closed, so the call below can return.
        item->grayed ? user.DismissMenu() : user.ChooseMenuItem(kCmdInsertWall);
    });
    Tree().OnRButtonDown(CPoint(5, 5), 0);
    // Without this, a popup that did not open would pass, since the ids would be unchanged as
    // well.
    EXPECT_TRUE(opened);
    EXPECT_EQ(AllIds(), before);

    // An enabled command on the same path does make an element, so the unchanged ids above were
    // not due to a dead popup.
    test.Then([](CUserDriver& user) { user.ChooseMenuItem(kCmdInsertZone); });
    Tree().OnRButtonDown(CPoint(5, 5), 0);
    EXPECT_EQ(AllIds().size(), before.size() + 1);
}

TEST_F(EditingCommandsTest, KeysInTheTreeRunTheCommandsOnTheCurrentElement) {
    Choose(roof);
    PressInTree(CKeyEvent{LetterKey('C'), true});
    EXPECT_TRUE(test.Clipboard().IsFormatAvailable(Document().GetClipboardFormat()));
    PressInTree(CKeyEvent{LetterKey('V'), true});
    CInputPage* pasted = Current();
    ASSERT_NE(pasted, &roof);
    EXPECT_EQ(pasted->GetType(), ElementType::Roof);
    PressInTree(CKeyEvent{Key::Delete});
    ASSERT_FALSE(test.Messages().empty());
    // The question names T1 because a pasted roof keeps the name of its original.
    EXPECT_EQ(test.Messages().back(), "Vil du slette T1?");
    EXPECT_EQ(Document().GetUndoElement(), pasted);
    PressInTree(CKeyEvent{LetterKey('Z'), true});
    // Undo brings back the very same object and empties the undo slot.
    EXPECT_EQ(Document().GetUndoElement(), nullptr);
    EXPECT_EQ(Current(), pasted);
    PressInTree(CKeyEvent{LetterKey('X'), true});
    EXPECT_EQ(Document().GetUndoElement(), pasted);
    // With the pasted roof cut, the original becomes current.
    EXPECT_EQ(Current(), &roof);
}

TEST_F(EditingCommandsTest, KeysTypedIntoAPageEditActOnItsTextOnly) {
    Choose(zone);
    // Puts a zone on the clipboard and, two lines on, the facade in the undo slot, so that Ctrl+V
    // or Ctrl+Z reaching the document would show.
    ASSERT_TRUE(Run(kCmdCopy));
    Choose(facade);
    ASSERT_TRUE(Run(kCmdDelete));
    Choose(Project());
    CUserDriver user(test.Ui(), Frame());
    auto& edit = user.Find<CEdit>(kPersonEdit);
    user.Type(kPersonEdit, "Kari");
    edit.SetFocus();
    const std::multiset<int> before = AllIds();
    const std::size_t messages = test.Messages().size();
    for (const CKeyEvent& key : {CKeyEvent{LetterKey('V'), true}, CKeyEvent{LetterKey('Z'), true},
                                 CKeyEvent{LetterKey('X'), true}, CKeyEvent{LetterKey('C'), true}}) {
        user.Press(key);
    }
    EXPECT_EQ(AllIds(), before);
    // Still the facade: Ctrl+Z did not bring it back, and Ctrl+X did not put another element in
    // its place.
    EXPECT_EQ(Document().GetUndoElement(), &facade);
    // 0 to -1 selects the whole text, so Delete empties the field. The unchanged message count
    // shows that no question about deleting an element came up.
    edit.SetSel(0, -1);
    user.Press(Key::Delete);
    EXPECT_EQ(edit.GetWindowText(), "");
    EXPECT_EQ(test.Messages().size(), messages);
}

// The project page holds a wrong value while a zone is current, as when a page was given another
// element: the commands that ask the page first, delete among them, do nothing but let it say so
// once.
TEST_F(EditingCommandsTest, APageThatRefusesItsValuesBlocksEveryEditingCommand) {
    Choose(facade);
    ASSERT_TRUE(Run(kCmdCopy));
    Choose(roof);
    ASSERT_TRUE(Run(kCmdDelete));
    Choose(Project());
    // 0 is just below the field's range, so the page refuses to store it.
    CUserDriver(test.Ui(), Frame()).Type(kUnitsEdit, "0");
    // Set on the document directly, since choosing the zone in the tree would ask the page first.
    // With the zone current, inserting a wall and deleting are enabled, which they are not on the
    // project.
    Document().SetCurrentElement(&zone);
    Document().SetModifiedFlag(false);
    const std::multiset<int> before = AllIds();
    const std::optional<std::string> copied = test.Clipboard().GetData(Document().GetClipboardFormat());
    for (int command : {kCmdInsertWall, kCmdInsertZone, kCmdUndo, kCmdCopy, kCmdCut, kCmdPaste, kCmdDelete}) {
        SCOPED_TRACE(command);
        const std::size_t messages = test.Messages().size();
        // True, because the commands are enabled and do run; it is the page's refusal that stops
        // them.
        EXPECT_TRUE(Run(command));
        ASSERT_EQ(test.Messages().size(), messages + 1);
        // `rfind` from position 0 can only match at the start, so this tests for a prefix.
        EXPECT_EQ(test.Messages().back().rfind("Feil ved inntasting", 0), 0u) << test.Messages().back();
        EXPECT_EQ(AllIds(), before);
        EXPECT_EQ(Document().GetUndoElement(), &roof);
        EXPECT_EQ(test.Clipboard().GetData(Document().GetClipboardFormat()), copied);
        EXPECT_EQ(Shown(), &Project());
        EXPECT_FALSE(Document().IsModified());
    }
}

// The run steps the elements it took at its start: none may come, go or come back meanwhile.
TEST_F(EditingCommandsTest, NoEditingCommandIsOfferedOrRunsWhileARunIsRegistered) {
    // The run does no work; it only has to be registered with the program.
    class CRun : public IRunningSimulation {
    public:
        void Cancel() override {}
        int Step(int) override { return 1; }
    } run;
    Choose(facade);
    ASSERT_TRUE(Run(kCmdCopy));
    Choose(roof);
    ASSERT_TRUE(Run(kCmdDelete));
    Choose(zone);
    const std::multiset<int> before = AllIds();
    const std::size_t messages = test.Messages().size();
    Document().SetModifiedFlag(false);
    app->SetRunningSimulation(&run);

    std::vector<int> commands{kCmdDelete, kCmdUndo, kCmdCut, kCmdCopy, kCmdPaste};
    for (const CInsertCommand& insert : InsertCommands()) {
        commands.push_back(insert.command);
        // Calls the document's handler directly, past the greyed menu, so the handler itself has
        // to refuse while a run is registered.
        Document().OnInsert(insert);
    }
    for (int command : commands) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(IsEnabled(command));
        EXPECT_TRUE(MenuGreyed(command));
        // False here, unlike with a refusing page: the update handler already stops the command.
        EXPECT_FALSE(Run(command));
    }
    Document().OnPaste();
    // The paste is tried while the clipboard still holds the facade. It is emptied afterwards, so
    // that a cut or copy that went through would be seen by its format.
    test.Clipboard().SetData({});
    Document().OnDelete();
    Document().OnUndo();
    Document().OnCut();
    Document().OnCopy();
    EXPECT_FALSE(test.Clipboard().IsFormatAvailable(Document().GetClipboardFormat()));
    EXPECT_EQ(AllIds(), before);
    EXPECT_EQ(Document().GetUndoElement(), &roof);
    EXPECT_EQ(test.Messages().size(), messages);
    EXPECT_FALSE(Document().IsModified());

    // `run` is a local object and the program outlives it, so it is taken out before the test
    // ends.
    app->SetRunningSimulation(nullptr);
    EXPECT_TRUE(IsEnabled(kCmdUndo));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
