// Copy, cut and paste of element subtrees under the private clipboard format, on the real
// document and views: where pasted elements go, what is refused, and what a hostile clipboard
// does (nothing).
#include "model/ElementType.h"
#include "model/Zone.h"
#include "shell/CommandIds.h"

#include "EditingFixture.h"

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;
namespace T = ElementType;

// The fixture builds three zones: Z1 with a facade, a heating and a roof, where the facade holds a
// window and a door and the roof a window; Z2 with one facade; and Z3 with nothing in it. Elements
// travel as text, one value to a line and closed by a zero byte, so tests compare whole subtrees
// by their bytes. `Copy` and `PasteAt` work through the menu's commands with a chosen element
// current, while `PutOnClipboard` sets bytes directly to try texts that no copy would make.
class ElementClipboardTest : public EditingTest {
protected:
    ElementClipboardTest()
        : z1(Add(Project(), kCmdInsertZone, "Z1")), f1(Add(z1, kCmdInsertWall, "F1")),
          window(Add(f1, kCmdInsertWindow, "V1")), door(Add(f1, kCmdInsertDoor, "D1")),
          heating(Add(z1, kCmdInsertHeating, "O1")), roof(Add(z1, kCmdInsertRoof, "T1")),
          skylight(Add(roof, kCmdInsertWindow, "V2")), z2(Add(Project(), kCmdInsertZone, "Z2")),
          f2(Add(z2, kCmdInsertWall, "F2")), empty(Add(Project(), kCmdInsertZone, "Z3")) {}

    std::string Bytes(CInputPage& element) {
        const std::vector<std::uint8_t> block = element.CopyToGlobalMemory();
        // Built from the iterators, so the closing zero byte stays in the string.
        return std::string(block.begin(), block.end());
    }
    std::optional<std::string> OnClipboard() {
        return test.Clipboard().GetData(Document().GetClipboardFormat());
    }
    void PutOnClipboard(const std::string& bytes) {
        ASSERT_TRUE(test.Clipboard().SetData({{Document().GetClipboardFormat(), bytes}}));
    }
    void Copy(CInputPage& element) {
        Choose(element);
        ASSERT_TRUE(Run(kCmdCopy));
    }
    // Pastes with `at` current: the element pasted, null when none was.
    CInputPage* PasteAt(CInputPage& at) {
        Choose(at);
        // A successful paste makes the new element current, so an unchanged id means nothing was
        // pasted.
        const int before = Document().GetCurrentElementId();
        // A refused paste runs too: the refusal comes from the handler, not from a greyed command.
        EXPECT_TRUE(Run(kCmdPaste));
        return Document().GetCurrentElementId() != before ? Current() : nullptr;
    }

    // The initialisers add elements to ones made before them, and members are initialised in this
    // order. Moving one above its parent would use a reference that is not yet bound.
    CInputPage& z1;
    CInputPage& f1;
    CInputPage& window;
    CInputPage& door;
    CInputPage& heating;
    CInputPage& roof;
    CInputPage& skylight;
    CInputPage& z2;
    CInputPage& f2;
    CInputPage& empty;
};

TEST_F(ElementClipboardTest, CopyPutsTheSubtreesTextWithItsZeroByteUnderThePrivateFormat) {
    // Registering the same name again gives the same format, which is how two programs can find
    // each other's data.
    EXPECT_EQ(Document().GetClipboardFormat(), test.Clipboard().RegisterFormat("tervak_input"));
    Copy(f1);
    ASSERT_TRUE(OnClipboard());
    EXPECT_EQ(*OnClipboard(), Bytes(f1));
    EXPECT_EQ(OnClipboard()->back(), '\0');
    // The text starts with the type, 3 for a wall, and then the name, each on its own line.
    EXPECT_EQ(OnClipboard()->substr(0, 5), "3\nF1\n");
}

TEST_F(ElementClipboardTest, APastedZoneGoesAfterTheZoneOfTheCurrentElementWithNewIds) {
    Copy(z1);
    // Taken before the paste, so that each new id can be checked against it.
    const std::multiset<int> before = AllIds();
    Document().SetModifiedFlag(false);
    // A facade is current, but a zone cannot go below it, so the paste climbs to the facade's zone
    // and lands right after that.
    CInputPage* pasted = PasteAt(f2);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetType(), T::Zone);
    EXPECT_EQ(pasted->GetParent(), &Project());
    EXPECT_EQ(IndexOf(*pasted), IndexOf(z2) + 1);
    std::multiset<int> ids;
    CollectIds(*pasted, ids);
    // Z1, F1, V1, D1, O1, T1 and V2: the whole subtree is copied.
    EXPECT_EQ(ids.size(), 7u);
    for (int id : ids) {
        EXPECT_EQ(before.count(id), 0u) << id;
    }
    EXPECT_TRUE(HasUniqueIds(Document()));
    EXPECT_EQ(Shown(), pasted);
    EXPECT_EQ(Tree().GetSelectedItem(), pasted->GetTreeItem());
    EXPECT_EQ(Tree().GetItemText(pasted->GetTreeItem()), "Z1 (2)");
    // Looks two levels down, so tree items must exist for the children as well as for the zone.
    EXPECT_TRUE(Tree().ItemExists(pasted->GetChildren().front()->GetChildren().front()->GetTreeItem()));
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(test.Messages(), std::vector<std::string>{
                                   "Sonenavn som allerede var i bruk, er endret:\n\"Z1\" til \"Z1 (2)\""});
    // With its old name back, the copy's text equals the original's. The name was thus the only
    // difference, and the ids, which do differ, are not part of the text.
    pasted->SetName("Z1");
    EXPECT_EQ(Bytes(*pasted), Bytes(z1));
}

// Two zones of one name would stop every run: a pasted zone takes the first free name, and the
// paste says so. A zone whose name is free keeps it without a word.
TEST_F(ElementClipboardTest, AZonePastedUnderANameInUseTakesTheFirstFreeOne) {
    // Takes one number in advance, so that the second paste has to skip it.
    Add(Project(), kCmdInsertZone, "Z1 (3)");
    struct Case {
        const char* name;
        CInputPage* taken; // null: the zone pasted last
        int command;
        std::string pastedName;
        std::string renamed; // the notice's line; empty: no notice
    };
    // The first paste gets (2). The second finds (2) and (3) in use and gets (4). The third copies
    // "Z1 (4)", and the number is added to that whole name instead of being counted up. The last
    // zone was cut, so its name is free again.
    const Case cases[] = {
        {"a copy", &z1, kCmdCopy, "Z1 (2)", "\"Z1\" til \"Z1 (2)\""},
        {"past a name the user numbered", &z1, kCmdCopy, "Z1 (4)", "\"Z1\" til \"Z1 (4)\""},
        {"a copy of a renamed copy", nullptr, kCmdCopy, "Z1 (4) (2)", "\"Z1 (4)\" til \"Z1 (4) (2)\""},
        {"a zone cut and pasted", &z2, kCmdCut, "Z2", ""},
    };
    CInputPage* last = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.taken != nullptr ? *c.taken : *last);
        ASSERT_TRUE(Run(c.command));
        // Counted after the copy or cut, so that only the paste's own messages are compared.
        const std::size_t shown = test.Messages().size();
        last = PasteAt(z1);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->GetNameText(), c.pastedName);
        EXPECT_EQ(Tree().GetItemText(last->GetTreeItem()), c.pastedName);
        const std::vector<std::string> messages = test.Messages();
        std::vector<std::string> expected;
        if (!c.renamed.empty()) {
            expected.push_back("Sonenavn som allerede var i bruk, er endret:\n" + c.renamed);
            ASSERT_FALSE(test.MessageBox().GetLog().empty());
            EXPECT_EQ(test.MessageBox().GetLog().back().icon, MessageIcon::Information);
        }
        // Compares all messages since then, so the case without a notice also fails if one
        // appears.
        EXPECT_EQ(
            std::vector<std::string>(messages.begin() + static_cast<std::ptrdiff_t>(shown), messages.end()),
            expected);
    }
    // Checks the rule over the whole project: no zone has a later one of the same name.
    for (const CZone* zone : ZonesOf(Document())) {
        EXPECT_FALSE(Project().HasLaterNamesake(*zone)) << zone->GetNameText();
    }
}

TEST_F(ElementClipboardTest, EachKindGoesIntoItsReceiverOrIsRefused) {
    // The project already has its one profitability run, which makes pasting another one an error.
    CInputPage& profitability = Add(Project(), kCmdInsertProfitability, "L");
    struct Case {
        const char* name;
        CInputPage& copied;
        CInputPage& current;
        CInputPage* receiver; // null: refused
        const CInputPage* after;
        std::string refusal;
    };
    // Elements pasted by earlier rows stay in the tree, so a new row has to allow for what the
    // rows above it added.
    const Case cases[] = {
        {"a window beside a door", window, door, &f1, &door, ""},
        {"a window into a roof", window, roof, &roof, nullptr, ""},
        {"a door beside a facade's window", door, window, &f1, &window, ""},
        {"a wall into the zone of a window", f2, window, &z1, &f1, ""},
        {"a heating into a zone without one", heating, f2, &z2, &f2, ""},
        {"a door beside a skylight", door, skylight, nullptr, nullptr,
         "Velg/legg inn en fasade hvor døren kan limes inn."},
        {"a window into a zone", window, z2, nullptr, nullptr,
         "Velg/legg inn en fasade eller et takelement hvor vinduet kan limes inn."},
        {"a heating into a zone with one", heating, roof, nullptr, nullptr,
         "Kan ikke lime inn: En sone kan kun inneholde et oppvarmingssystem."},
        {"a second profitability run", profitability, z1, nullptr, nullptr,
         "Kan ikke lime inn: Det kan kun være ett element av typen 'Lønnsomhet tiltak'"},
        {"a wall with the project current", f1, Project(), nullptr, nullptr,
         "Du må velge sonen elementet skal limes inn i"},
        {"a wall with the climate current", f1, *Document().GetClimate(), nullptr, nullptr,
         "Du må velge sonen elementet skal limes inn i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Copy(c.copied);
        const std::string copied = *OnClipboard();
        const std::size_t messages = test.Messages().size();
        const std::multiset<int> before = AllIds();
        CInputPage* pasted = PasteAt(c.current);
        // Pasting leaves the clipboard as it was, whether accepted or refused.
        EXPECT_EQ(*OnClipboard(), copied);
        if (c.receiver == nullptr) {
            EXPECT_EQ(pasted, nullptr);
            EXPECT_EQ(AllIds(), before);
            ASSERT_EQ(test.Messages().size(), messages + 1);
            EXPECT_EQ(test.Messages().back(), c.refusal);
            // The refusal only informs, so there is nothing to choose but OK.
            EXPECT_EQ(test.MessageBox().GetLog().back().buttons, MessageButtons::Ok);
            continue;
        }
        ASSERT_NE(pasted, nullptr);
        EXPECT_EQ(test.Messages().size(), messages);
        EXPECT_EQ(pasted->GetParent(), c.receiver);
        // With a neighbour given, the element comes directly after it; otherwise it is the
        // receiver's last child. A window pasted into the roof beside V2 makes two children and
        // has index 1.
        EXPECT_EQ(IndexOf(*pasted), c.after != nullptr
                                        ? IndexOf(*c.after) + 1
                                        : static_cast<int>(c.receiver->GetChildren().size()) - 1);
        EXPECT_EQ(Bytes(*pasted), Bytes(c.copied));
    }
}

TEST_F(ElementClipboardTest, CutThenUndoRestoresAndALaterPasteAddsAnIndependentCopy) {
    const int index = IndexOf(f2);
    Choose(f2);
    ASSERT_TRUE(Run(kCmdCut));
    EXPECT_TRUE(test.Messages().empty()); // no question
    // The cut element is kept for undo, so the reference `f2` stays valid while it is out of the
    // tree.
    EXPECT_EQ(Document().GetUndoElement(), &f2);
    // Z2 has no other child, so the zone itself becomes current.
    EXPECT_EQ(Current(), &z2);
    ASSERT_TRUE(Run(kCmdUndo));
    // Undo puts the same object back in its old place instead of making one from the clipboard's
    // text.
    EXPECT_EQ(f2.GetParent(), &z2);
    EXPECT_EQ(IndexOf(f2), index);
    EXPECT_EQ(Current(), &f2);

    // Undo does not touch the clipboard, so the cut facade can still be pasted.
    CInputPage* pasted = PasteAt(f2);
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted, &f2);
    EXPECT_EQ(IndexOf(*pasted), index + 1);
    pasted->SetName("F3");
    EXPECT_EQ(f2.GetNameText(), "F2");
    Choose(*pasted);
    ASSERT_TRUE(Run(kCmdDelete));
    // Deleting the copy must not take the original along.
    EXPECT_EQ(f2.GetParent(), &z2);
    EXPECT_EQ(IndexOf(f2), index);
}

// A zone cut, pasted back (its name is free by then) and the cut undone: the zone that comes back
// takes a free name, with the notice a paste gives, so that no two zones share one.
TEST_F(ElementClipboardTest, UndoOfACutZoneWhoseNameWasTakenSinceGivesItAFreeName) {
    Choose(z2);
    ASSERT_TRUE(Run(kCmdCut));
    CInputPage* pasted = PasteAt(z1);
    ASSERT_NE(pasted, nullptr);
    // The cut freed the name, so the pasted zone may take it.
    EXPECT_EQ(pasted->GetNameText(), "Z2");
    const std::size_t shown = test.Messages().size();
    ASSERT_TRUE(Run(kCmdUndo));
    EXPECT_EQ(z2.GetParent(), &Project());
    EXPECT_EQ(z2.GetNameText(), "Z2 (2)");
    EXPECT_EQ(Tree().GetItemText(z2.GetTreeItem()), "Z2 (2)");
    // The zone that is already in the tree keeps its name; the one coming back gives way.
    EXPECT_EQ(pasted->GetNameText(), "Z2");
    ASSERT_EQ(test.Messages().size(), shown + 1);
    EXPECT_EQ(test.Messages().back(), "Sonenavn som allerede var i bruk, er endret:\n\"Z2\" til \"Z2 (2)\"");

    // A zone whose name nobody took comes back under it.
    Choose(z1);
    ASSERT_TRUE(Run(kCmdCut));
    ASSERT_TRUE(Run(kCmdUndo));
    EXPECT_EQ(z1.GetNameText(), "Z1");
    // The count has not grown since the notice above, so neither this cut nor its undo said
    // anything.
    EXPECT_EQ(test.Messages().size(), shown + 1);
}

TEST_F(ElementClipboardTest, ACommentOfSeveralLinesSurvives) {
    // The format gives each value a line, so a bare line break in the comment would push the
    // values after it out of place.
    f1.SetComment("linje 1\nlinje 2");
    Copy(f1);
    CInputPage* pasted = PasteAt(f2);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetComment(), "linje 1\nlinje 2");
}

TEST_F(ElementClipboardTest, AClipboardThatTakesNothingCopiesAndCutsNothing) {
    // Something is there beforehand, so that a failed copy that cleared the clipboard would be
    // noticed.
    PutOnClipboard("before");
    test.Clipboard().SetUnavailable(true);
    const std::multiset<int> before = AllIds();
    for (int command : {kCmdCopy, kCmdCut}) {
        SCOPED_TRACE(command);
        Choose(f1);
        Run(command);
        EXPECT_EQ(AllIds(), before);
        // A cut must not remove the element when its text could not be stored, so nothing is
        // waiting for undo either.
        EXPECT_EQ(Document().GetUndoElement(), nullptr);
    }
    test.Clipboard().SetUnavailable(false);
    EXPECT_EQ(*OnClipboard(), "before");
}

TEST_F(ElementClipboardTest, TheTextEndsAtTheFirstZeroByteOrAtTheEndOfTheData) {
    const std::string wall = Bytes(f2);
    // The first text lacks its closing zero byte; the second has more text after it, which must be
    // ignored. Both have to give the same wall.
    const std::string cases[] = {wall.substr(0, wall.size() - 1), wall + "4\nrest\n"};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        PutOnClipboard(bytes);
        CInputPage* pasted = PasteAt(f2);
        ASSERT_NE(pasted, nullptr);
        EXPECT_EQ(Bytes(*pasted), wall);
    }
}

// Nothing of a text that holds no readable element reaches the tree: no element, no tree item, no
// message, the project not modified.
TEST_F(ElementClipboardTest, AHostileClipboardPastesNothingSilently) {
    const std::string zone = Bytes(z1);
    std::string endless = Bytes(empty);
    // Checks what the next line relies on: an element without children ends with a child count of
    // 0, a line feed and the zero byte. The length is given because the literal would otherwise
    // end at its own zero byte.
    ASSERT_EQ(endless.substr(endless.size() - 3), std::string("0\n\0", 3));
    // Overwrites only the digit of the child count, so the text promises two thousand million
    // children and holds none.
    endless.replace(endless.size() - 3, 1, "2000000000");
    std::string nan = Bytes(f2);
    std::size_t line = 0;
    // Moves to the start of the fifth line, which is then replaced up to its line feed.
    for (int i = 0; i < 4; ++i) {
        line = nan.find('\n', line) + 1;
    }
    nan.replace(line, nan.find('\n', line) - line, "nan");
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each row breaks one thing: the structure, the type, or a value. In the last row the zero
    // byte stands where the 2 of "F2" was, so the text ends within the name.
    const Case cases[] = {
        {"empty", ""},
        {"no line feed", "2"},
        {"a project", "0\nProsjekt\n\n\n0\n"},
        {"a climate element", "1\nOslo\n\n\n0\n"},
        {"persons", "14\nPersoner\n\n\n0\n"},
        {"an energy supply", "18\nEnergi\n\n\n0\n"},
        {"an unknown type", "99\nX\n\n\n0\n"},
        {"a negative type", "-1\nX\n\n\n0\n"},
        {"a type that is no number", "2x\nZ\n\n\n0\n"},
        {"a zone cut in the middle", zone.substr(0, zone.size() / 2)},
        {"two thousand million children", endless},
        {"a wall whose area is not a number", nan},
        {"a zero byte within a wall's name", "3\nF" + std::string(1, '\0') + Bytes(f2).substr(4)},
    };
    Choose(f1);
    Document().SetModifiedFlag(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutOnClipboard(c.bytes);
        const std::multiset<int> before = AllIds();
        const int items = Tree().GetCount();
        // The paste command is enabled and runs, since the format is there; it has to reject the
        // content itself.
        EXPECT_TRUE(Run(kCmdPaste));
        EXPECT_EQ(AllIds(), before);
        // The tree's items are counted apart from the elements, so that an item left behind by an
        // abandoned paste is found.
        EXPECT_EQ(Tree().GetCount(), items);
        EXPECT_EQ(Current(), &f1);
        EXPECT_FALSE(Document().IsModified());
        EXPECT_TRUE(test.Messages().empty());
        EXPECT_EQ(ZonesOf(Document()).size(), 3u);
    }
}

TEST(ElementClipboardBetweenPrograms, AZoneCopiedInOneProgramPastesIntoTheOther) {
    // Declared before both programs, so it is destroyed after them.
    CMemoryClipboard desktop;
    CAppTestContext firstTest(std::nullopt, &desktop);
    CAppTestContext secondTest(std::nullopt, &desktop);
    firstTest.WriteDataFiles();
    secondTest.WriteDataFiles();
    auto first = StartApp(firstTest);
    auto second = StartApp(secondTest);
    CTERVAKDoc& from = DocumentOf(*first);
    CZone& zone = CZone::Create(&from, *from.GetProject(), "Stue", 50, 125);
    // A zone made directly through `Create` needs its tree item before it can be selected.
    from.AddTreeItem(zone);
    static_cast<CChildFrame&>(*first->GetMainWnd()).GetTreeView()->UserSelect(zone.GetTreeItem());
    ASSERT_TRUE(first->GetMainWnd()->ExecuteCommand(kCmdCopy));

    ASSERT_TRUE(second->GetMainWnd()->ExecuteCommand(kCmdPaste));
    const std::vector<CZone*> zones = ZonesOf(DocumentOf(*second));
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0]->GetNameText(), "Stue");
    // The second project has no zones, so the name is free and the two texts match completely.
    EXPECT_EQ(zones[0]->CopyToGlobalMemory(), zone.CopyToGlobalMemory());
    EXPECT_EQ(DocumentOf(*second).FindCurrentElement(), zones[0]);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
