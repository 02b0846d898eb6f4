// The project document: new project, open under the lock, save and save as, failures that keep the
// previous project and file, the question before closing, the file menu's commands.
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "evaluation/Tiltak.h"
#include "model/ElementType.h"
#include "model/Expert.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "platform/FileLock.h"
#include "reference/Climate.h"
#include "reference/ClimateList.h"
#include "reference/Database.h"
#include "reference/ThermalCapInterior.h"
#include "services/Energy.h"
#include "ui/DialogTemplate.h"
#include "ui/FrameWnd.h"

#include "AppTestContext.h"
#include "FakeViews.h"
#include "platform/WithoutFilePrivileges.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

// The ids are passed to the frame window's ExecuteCommand, so these tests go through the same
// command path as the menu instead of calling the document directly.
constexpr int kFileNew = 57600;
constexpr int kFileOpen = 57601;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
// A recent project's command is this id plus its place in the list, counted from 0: 57616 opens
// the newest entry and 57617 the one after it. The list is reordered by opening, so the same id
// may mean another file the next time.
constexpr int kFirstRecentFile = 57616;

class ProjectDocumentTest : public ::testing::Test {
protected:
    // The data files are written before a test body runs, so they are there when the body starts a
    // program with StartApp.
    ProjectDocumentTest() { test.WriteDataFiles(); }

    // The name is joined to the test's home folder and nothing is created. It may hold a folder
    // part, as "borte/nytt.tvi" does, whose folder need not exist.
    std::string PathOf(const char* name) const { return (test.Home() / name).string(); }
    // The zones of the document's project, by name.
    static std::vector<std::string> Zones(CTERVAKDoc& document) {
        // GetZones fills a vector of pointers into the project. The names are copied out as
        // strings, so the result stays usable when the project is replaced afterwards. The order
        // is that of GetZones, and a project without zones gives an empty list.
        std::vector<CInputPage*> zones;
        document.GetProject()->GetZones(zones);
        std::vector<std::string> names;
        for (const CInputPage* zone : zones) {
            names.push_back(zone->GetNameText());
        }
        return names;
    }

    // The file with its element counter, the middle of the three counters at its end, replaced.
    static Bytes WithElementCounter(Bytes file, std::int32_t counter) {
        // Going through the unsigned type keeps the shifts well defined for negative counters: -1
        // becomes 0xFFFFFFFF, and four bytes of 0xFF are written.
        const auto value = static_cast<std::uint32_t>(counter);
        // The three counters take the last 12 bytes, so the middle one begins 8 bytes before the
        // end. Its low byte comes first: 0x7fffffff is stored as FF FF FF 7F. The file must hold
        // at least 8 bytes, since the index would otherwise wrap below zero.
        for (std::size_t i = 0; i < 4; ++i) {
            file[file.size() - 8 + i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
        return file;
    }

    // Where the climate element's own record ends in a project file, before its location: read
    // as the document reads it, the expert values first.
    std::size_t ClimateRecordEnd(const Bytes& file) {
        // The archive is given the program's class registry, as objects in a project file are read
        // through it. Its position moves on with each read, which is what makes it usable as a
        // measure here.
        CArchive ar(file, test.App().State<CClassRegistry>());
        // The values read into this temporary are thrown away; the read is there to move the
        // position past them.
        CExpert().Serialize(ar);
        CClimate climate;
        // The qualified call runs the base class's part alone and not CClimate's own override,
        // which would read on into the location. The position is therefore left at the border
        // between the two.
        climate.CInputPage::Serialize(ar);
        return ar.GetPosition();
    }

    // The file with `count` bytes from `at` on overwritten by 0xFF: a float there is no number.
    static Bytes Damaged(Bytes file, std::size_t at, std::size_t count) {
        // The range from `at` over `count` bytes must lie inside the file; nothing checks it. A
        // four-byte float of 0xFF bytes has all its exponent bits set and a fraction that is not
        // zero, which is a NaN. Eight such bytes cover at least one whole float wherever a row of
        // floats is hit.
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(at), count, std::uint8_t{0xFF});
        return file;
    }

    // A program with the project at `path` open and a zone "Kjøkken" added since it was saved.
    std::unique_ptr<CTERVAKApp> OpenChanged(const std::string& path) {
        // The caller must keep the returned program alive for as long as it uses the document,
        // which it reaches through DocumentOf. The file on disk still has the content from before
        // the zone was added, so a test can tell a failed save from one that went through.
        auto app = StartApp(test, path);
        CTERVAKDoc& document = DocumentOf(*app);
        CZone::Create(&document, *document.GetProject(), "Kjøkken", 20, 50);
        document.SetModifiedFlag();
        return app;
    }

    // As a member of the fixture this outlives the programs, which are local to the test bodies
    // and use its paths, dialogs and message box.
    CAppTestContext test;
};

// The ids show the order in which a new project is built: 0 for the climate element, 1 for the
// building and 2 for its energy supply. Zones added by other tests therefore begin at 3.
TEST_F(ProjectDocumentTest, ANewProjectHasTheClimateElementCurrentAndItsEnergySupply) {
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    EXPECT_EQ(document.GetClimate()->GetId(), 0);
    EXPECT_EQ(document.GetClimate()->GetClimateData(), app->GetClimateList().GetLocations().front().get());
    EXPECT_EQ(document.GetClimate()->GetNameText(), "Oslo");
    EXPECT_EQ(document.GetProject()->GetId(), 1);
    EXPECT_EQ(document.FindCurrentElement(), document.GetClimate());
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetTitle(), "NyFil");
    EXPECT_FALSE(document.GetHeldFile().IsOpen());

    ASSERT_EQ(document.GetProject()->GetChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<const CEnergy*>(document.GetProject()->GetEnergySupply()), nullptr);
    CFakeInputView input;
    CFakeTreeView tree;
    document.AddView(input);
    document.AddView(tree);
    // The project is unmodified, so no answer has to be queued for the question about saving.
    ASSERT_TRUE(app->OnFileNew());
    ASSERT_EQ(document.GetProject()->GetChildren().size(), 1u);
    // The numbering starts over with the new project; had it gone on from the first one, the
    // energy supply would have an id above 2.
    EXPECT_EQ(document.GetProject()->GetChildren().front()->GetId(), 2);
    EXPECT_EQ(input.log, (std::vector<std::string>{"show Klimadata#0"}));
    EXPECT_EQ(input.tree, &tree);
    // The tree is emptied first, shown by "none none", and filled with the new elements
    // afterwards. In between it holds no items of the project that is going away.
    EXPECT_EQ(tree.log, (std::vector<std::string>{"rebuild none none", "rebuild Klimadata#0 Bygning#1",
                                                  "select Klimadata#0", "visible Energiforsyning#2"}));
    EXPECT_FALSE(document.IsModified());
    // The views are declared after the program and so are destroyed before it. They are taken out
    // here so that the document is not left with references to them when it is torn down.
    document.RemoveView(input);
    document.RemoveView(tree);
}

// Numbers the items it is given.
class CNumberingTree : public ITreeControl {
public:
    // The first item gets 101, the next 102 and so on, so the elements inserted through one
    // control have distinct handles by which they can be looked up.
    HTREEITEM InsertItem(const CTreeInsertRecord&) override { return ++last; }
    void SetCheck(HTREEITEM, bool) override {}
    // Starting at 100 keeps the few handles given out well away from 999, which the test uses as a
    // handle that belongs to no element.
    HTREEITEM last = 100;
};

// The first part checks what the document tells its views, the second how an element is found
// again from its tree item.
TEST_F(ProjectDocumentTest, TheTreeIsRebuiltAndTakesSingleItemsForTheDocument) {
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    CZone& zone = CZone::Create(&document, *document.GetProject(), "Stue", 50, 125);
    document.SetCurrentElement(&zone);
    CFakeInputView input;
    CFakeTreeView tree;
    document.AddView(input);
    document.AddView(tree);

    document.RebuildTree();
    EXPECT_EQ(input.log, std::vector<std::string>{"show Rom/sone#3"});
    EXPECT_EQ(tree.log, (std::vector<std::string>{"rebuild Klimadata#0 Bygning#1", "visible Rom/sone#3"}));
    EXPECT_TRUE(document.IsModified());

    // The flag is cleared because the rebuild left it set; without this the check after the next
    // two calls would pass even if they did not mark the project as modified.
    document.SetModifiedFlag(false);
    tree.log.clear();
    document.AddTreeItem(zone);
    document.RemoveTreeItem(zone);
    EXPECT_EQ(tree.log,
              (std::vector<std::string>{"insert Rom/sone#3", "visible Rom/sone#3", "delete Rom/sone#3"}));
    EXPECT_TRUE(document.IsModified());

    CNumberingTree items;
    CTreeInsertRecord record;
    // Just the climate element and the project are inserted by hand. The zone is found by its
    // handle further down because inserting the project also inserts its children.
    document.GetClimate()->InsertIntoTree(record, items);
    document.GetProject()->InsertIntoTree(record, items);
    EXPECT_EQ(document.FindElementByTreeItem(document.GetClimate()->GetTreeItem()), document.GetClimate());
    EXPECT_EQ(document.FindElementByTreeItem(zone.GetTreeItem()), &zone);
    // Elements without an item must not be matched by the "no item" value, and an unknown handle
    // finds nothing rather than some nearest element.
    EXPECT_EQ(document.FindElementByTreeItem(kNoTreeItem), nullptr);
    EXPECT_EQ(document.FindElementByTreeItem(999), nullptr);
    document.RemoveView(input);
    document.RemoveView(tree);
}

TEST_F(ProjectDocumentTest, ASavedProjectReopensIdenticalWithItsCurrentElementAndLocked) {
    const std::string path = PathOf("hus.tvi");
    const Bytes written = WriteProject(test, path, "Stue");
    auto app = StartApp(test, path);
    CTERVAKDoc& document = DocumentOf(*app);
    // Storing what was just loaded must give the same bytes as were written, so a field lost or
    // changed by reading would show up here, along with the id counters and the current element.
    EXPECT_EQ(document.StoreArchive(), written);
    EXPECT_EQ(Zones(document), std::vector<std::string>{"Stue"});
    EXPECT_EQ(document.FindCurrentElement()->GetNameText(), "Stue");
    EXPECT_FALSE(document.IsReadOnly());
    EXPECT_TRUE(IsLockedElsewhere(path));

    // A second, shorter save to the same path leaves nothing of the first.
    CInputPage* zone = document.FindCurrentElement();
    document.SelectProject(); // the zone's page is left before the zone goes
    // Taking the zone out makes the next archive shorter than the file it is written over, which
    // is what the second save needs to be a test of leftover bytes.
    document.GetProject()->RemoveChild(zone);
    document.SetModifiedFlag();
    ASSERT_TRUE(document.DoFileSave());
    EXPECT_EQ(ReadAll(path), document.StoreArchive());
    // This guards the premise: were the second file not shorter, the comparison above could pass
    // even if the old tail were left in place.
    EXPECT_LT(ReadAll(path).size(), written.size());
    EXPECT_TRUE(IsLockedElsewhere(path));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ProjectDocumentTest, ALoadAsksItsQuestionsInTheDialogsAndSavesWhatItAddedToTheDataFiles) {
    const std::string path = PathOf("hus.tvi");
    WriteProject(test, path);
    auto app = StartApp(test);
    // The saved project refers to a location named "Oslo". After the renaming the program's list
    // has no such name, and that is what brings up the question about new climate data.
    app->GetClimateList().GetLocations().front()->SetName("Oslo-Blindern");
    int furnitureList = 0;
    // The index of the furniture list is found by its class instead of being fixed. The loop has
    // no upper bound and relies on the class having a list.
    while (&GetListClass(furnitureList) != &CThermalCapInterior::runtimeClass) {
        ++furnitureList;
    }
    auto& furniture = static_cast<CThermalCapInterior&>(*app->GetDatabase()->GetList(furnitureList).front());
    // The project was saved with the old heat capacity. A difference of 1 under the same name is
    // enough to make the two furniture items conflict when the project is loaded.
    furniture.SetHeatCapacity(furniture.GetHeatCapacity() + 1);

    // The steps must be queued before the file is opened, because the dialogs run inside
    // OpenDocumentFile. They are taken in this order: the climate question first, then the
    // database conflict.
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Root().GetWindowText(), "Nye klimadata");
        user.Click(IDOK); // add the project's location
    });
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Root().GetWindowText(), "Databasekonflikt");
        user.Click(1180);
        user.Type(1181, "Møbler fra prosjektet");
        user.Click(IDOK);
    });
    ASSERT_NE(app->OpenDocumentFile(path), nullptr);
    // No step left over means that both dialogs did appear; otherwise a question that was skipped
    // could go unnoticed.
    EXPECT_EQ(test.PendingSteps(), 0u);

    // The files are read back from disk and parsed afresh, so the test sees what was saved and not
    // just what the running program holds in memory.
    const Bytes climateFile = ReadAll(test.Paths().GetDataFolder() / "climate.dat");
    const CClimateList::Locations saved = CClimateList::Parse(climateFile);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved.back()->GetName(), "Oslo");
    const Bytes databaseFile = ReadAll(test.Paths().GetDataFolder() / "TERVAK.dat");
    const DatabaseItemLists lists = CDatabase::Parse(databaseFile);
    // The parsed lists have the same order as GetListClass, so the index found above picks the
    // furniture list here too.
    const DatabaseItemList& items = lists[static_cast<std::size_t>(furnitureList)];
    EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                            [](const auto& item) { return item->GetName() == "Møbler fra prosjektet"; }));
}

TEST_F(ProjectDocumentTest, AFailedOpenLeavesTheOpenProjectWithItsFileAndLock) {
    const std::string path = PathOf("hus.tvi");
    const Bytes written = WriteProject(test, path, "Stue");
    auto app = StartApp(test, path);
    CTERVAKDoc& document = DocumentOf(*app);
    // The address is kept to check that the very same project object stays, not an equal one
    // loaded anew from the file.
    const CProject* project = document.GetProject();
    // With the project modified, each attempt has to ask about the changes first, and a failed
    // open must leave the flag set even though the user chose not to save.
    document.SetModifiedFlag();
    const std::string bad = PathOf("feil.tvi");
    struct Case {
        const char* name;
        std::optional<Bytes> bytes; // none: no file
        std::string message;
        std::uintmax_t size = 0; // when not 0, the file is made this large past its bytes, sparse
    };
    // A file that begins as a project, with the expert values and the climate element's own record,
    // is a damaged one wherever it fails after them; before them it is of no kind the reader knows.
    const std::size_t record = ClimateRecordEnd(written);
    // Half of the file must lie well past the climate element's record. Otherwise the cases that
    // cut or damage it there would fail earlier and get the message for an unknown format.
    ASSERT_GT(written.size() / 2, record + 1000);
    const auto cut = [&written](std::size_t size) {
        return Bytes(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(size));
    };
    const std::string damaged(kDamagedProjectFileText);
    // The border between the two messages is tested on both sides: one byte less than the record
    // gives the unknown format, the whole record and nothing after it gives a damaged file. The
    // gigabyte is 2^30 = 1 073 741 824 bytes, four times the limit of 2^28 = 268 435 456, and is
    // refused for its size although its first bytes are a good project.
    const Case cases[] = {
        {"missing", std::nullopt, "Feil ved åpning av filen '" + bad + "': filen finnes ikke."},
        {"empty", Bytes{}, "Ukjent filformat."},
        {"cut in the expert values", cut(20), "Ukjent filformat."},
        {"cut in the climate element's record", cut(record - 1), "Ukjent filformat."},
        {"cut after the climate element's record", cut(record), damaged},
        {"cut in the location's name", cut(record + 2), damaged},
        {"short: the first 100 bytes", cut(100), damaged},
        {"cut in half", cut(written.size() / 2), damaged},
        {"no number in the climate year", Damaged(written, written.size() / 2, 8), damaged},
        {"cut before the counters", Bytes(written.begin(), written.end() - 4),
         std::string(kDamagedProjectFileText)},
        {"foreign", Bytes{'<', 'x', 'm', 'l', '>'}, "Ukjent filformat."},
        {"element counter at the end of the range", WithElementCounter(written, 0x7fffffff),
         std::string(kDamagedProjectFileText)},
        {"negative element counter", WithElementCounter(written, -1), std::string(kDamagedProjectFileText)},
        {"a gigabyte", written,
         "Kan ikke åpne dokumentet: filen er for stor (1 073 741 824 byte; grensen er 268 435 456 byte).",
         std::uintmax_t{1} << 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file of the case before is removed first, so that nothing of its content or size
        // carries over. Removing a file that is not there is no error.
        std::filesystem::remove(bad);
        if (c.bytes) {
            WriteAll(bad, *c.bytes);
        }
        if (c.size != 0) {
            // The file is extended with zeros that take no disk space on file systems with sparse
            // files, so the large case is cheap to make.
            std::filesystem::resize_file(bad, c.size);
        }
        // The answer is needed in every case, since the question about the changes comes before
        // the new file is read and the project is still modified after each failure.
        test.MessageBox().QueueAnswer(MessageAnswer::No); // keep the changes unsaved
        EXPECT_EQ(app->OpenDocumentFile(bad), nullptr);
        EXPECT_EQ(test.Messages().back(), c.message);
        EXPECT_EQ(document.GetProject(), project);
        EXPECT_EQ(Zones(document), std::vector<std::string>{"Stue"});
        EXPECT_EQ(document.GetPathName(), path);
        EXPECT_EQ(document.GetHeldFile().GetPath(), path);
        EXPECT_TRUE(document.IsModified());
        EXPECT_TRUE(IsLockedElsewhere(path));
        // The test for `bytes` comes first so that the lock is not tried on the path of the
        // missing file.
        EXPECT_FALSE(c.bytes && IsLockedElsewhere(bad)); // the file that failed is let go
    }
    EXPECT_EQ(ReadAll(path), written);
    // The list holds the good project alone, so a file that failed to open was not entered.
    EXPECT_EQ(app->GetRecentFiles().GetEntries(), std::vector<std::string>{path});
}

// A project file that cannot be opened is named with why, as the viewer names a result file it
// cannot open; the open project stays.
TEST_F(ProjectDocumentTest, AFileThatCannotBeOpenedIsNamedWithWhy) {
    using std::filesystem::perms;
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    const CProject* project = document.GetProject();
    std::filesystem::create_directory(PathOf("mappe.tvi"));
    // Opening a pipe for reading normally waits until somebody opens it for writing. The document
    // must find out what kind of file it is without such a wait, or the test would hang here.
    ASSERT_EQ(::mkfifo(PathOf("rør.tvi").c_str(), 0644), 0);
    WriteAll(PathOf("lukket.tvi"), {'x'});
    std::filesystem::permissions(PathOf("lukket.tvi"), perms::none);
    // A user other than the folder's owner needs the execute bit to reach the files in it. Without
    // it the lookup itself would be denied and the reasons expected below would not be found.
    std::filesystem::permissions(test.Home(), perms::others_exec, std::filesystem::perm_options::add);
    const std::pair<const char*, const char*> cases[] = {
        {"borte.tvi", "filen finnes ikke"},
        {"mappe.tvi", "det er en mappe, ikke en fil"},
        {"rør.tvi", "det er en enhet eller annen spesialfil, ikke en vanlig fil"},
        {"lukket.tvi", "du har ikke lesetillatelse"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        const std::string path = PathOf(name);
        {
            // Permission bits do not hold back the superuser, so the open runs while this object
            // is alive. The block ends before the checks, which then run with the usual rights
            // again.
            const CWithoutFilePrivileges unprivileged;
            EXPECT_FALSE(document.OnOpenDocument(path));
        }
        ASSERT_FALSE(test.Messages().empty());
        EXPECT_EQ(test.Messages().back(), "Feil ved åpning av filen '" + path + "': " + reason + ".");
        EXPECT_EQ(document.GetProject(), project);
    }
}

// An element takes up to tens of kilobytes in memory for a few hundred bytes on disk: a project
// file holds no more elements than the memory budget of its size covers. A file of 10 001
// elements, which the program saves, opens; the same file is refused where the budget is too
// small for its elements. (A new project holds a few elements of its own beside those added.)
TEST_F(ProjectDocumentTest, AFileOfMoreElementsThanItsSizeMayHoldIsRefused) {
    const std::string path = PathOf("stor.tvi");
    {
        auto app = StartApp(test);
        CTERVAKDoc& document = DocumentOf(*app);
        CProject& project = *document.GetProject();
        for (int i = 0; i < 10001; ++i) {
            project.AddChild(std::make_unique<CInputPage>(&document, &project, ElementType::Heating), -1);
        }
        ASSERT_TRUE(document.DoSave(path));
        // The program that wrote the file is ended before the file is opened by another one.
        app->ExitInstance();
    }
    for (const bool tight : {false, true}) {
        SCOPED_TRACE(tight);
        auto app = StartApp(test);
        if (tight) {
            // The bounds are replaced after the program has started and before the file is read.
            // The base of 2^20 bytes alone comes to about 104 bytes for each of the 10 001
            // elements. The tight round is the last one, so its bounds do not reach the round that
            // must succeed.
            test.App().State<CProjectFileBounds>() = CProjectFileBounds{
                .memoryBase = std::size_t{1} << 20, .memoryPerDocumentByte = 1, .memoryPerXmlByte = 1};
        }
        const bool opened = app->OpenDocumentFile(path) != nullptr;
        EXPECT_EQ(opened, !tight);
        if (!opened) {
            ASSERT_FALSE(test.Messages().empty());
            EXPECT_EQ(test.Messages().back(), kDamagedProjectFileText);
        }
    }
}

TEST_F(ProjectDocumentTest, AFailedSaveSaysWhyAndLeavesThePreviousFileHeldAndIntact) {
    const std::string path = PathOf("hus.tvi");
    const Bytes written = WriteProject(test, path, "Stue");
    auto app = OpenChanged(path);
    CTERVAKDoc& document = DocumentOf(*app);

    // The folder "borte" is not created. The message names the file without its folder,
    // "nytt.tvi".
    const std::string inMissingFolder = PathOf("borte/nytt.tvi");
    EXPECT_FALSE(document.DoSave(inMissingFolder));
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(),
              "nytt.tvi\nKan ikke finne filen.\nSjekk at katalog og filnavn er riktig.");

    const std::string heldElsewhere = PathOf("annen.tvi");
    // The single byte is there to be compared afterwards: a save that emptied the file before
    // trying the lock would be noticed.
    WriteAll(heldElsewhere, {'x'});
    CFileLock other;
    std::string error;
    ASSERT_EQ(other.TryLock(heldElsewhere, CFileLock::Mode::Exclusive, error), CFileLock::Result::Locked);
    EXPECT_FALSE(document.DoSave(heldElsewhere));
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(), "Filen '" + heldElsewhere + "' er i bruk.\nLagre under et annet navn.");
    EXPECT_EQ(ReadAll(heldElsewhere), Bytes{'x'});

    // After both failures the document must still belong to its old path, with the lock on it and
    // the change unsaved, so that the user can try again under another name.
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.GetPathName(), path);
    EXPECT_EQ(document.GetHeldFile().GetPath(), path);
    EXPECT_TRUE(IsLockedElsewhere(path));
    EXPECT_EQ(ReadAll(path), written);
    // No leftovers: the two projects, the data folder and the installed one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(test.Home()), {}), 4);
}

// A save over a folder, pipe or device would destroy it, and one through links in a ring would
// put a file over a link: each is refused with the reason before anything is opened or written,
// and the project stays as it was. A device node is made only by the superuser.
TEST_F(ProjectDocumentTest, ASaveOverAFolderPipeOrDeviceIsRefusedAndTouchesNothing) {
    const std::string path = PathOf("hus.tvi");
    const Bytes written = WriteProject(test, path, "Stue");
    auto app = OpenChanged(path);
    CTERVAKDoc& document = DocumentOf(*app);
    const std::filesystem::path folder = test.Home() / "mappe.tvi";
    std::filesystem::create_directory(folder);
    // A file inside the folder shows afterwards that the folder was neither replaced nor emptied.
    WriteAll((folder / "inni.tvi").string(), {'x'});
    ASSERT_EQ(::mkfifo(PathOf("rør.tvi").c_str(), 0600), 0);
    // The link is judged by what it leads to, so a link to a pipe is refused with the same words
    // as the pipe itself.
    std::filesystem::create_symlink(PathOf("rør.tvi"), PathOf("lenke.tvi"));
    // The two links point at each other, so following either one goes round until the system gives
    // up; there is no file at the end that could be saved to.
    std::filesystem::create_symlink("ring2.tvi", PathOf("ring.tvi"));
    std::filesystem::create_symlink("ring.tvi", PathOf("ring2.tvi"));
    std::vector<std::pair<std::string, std::string>> cases{
        {"mappe.tvi", "det finnes en mappe med samme navn"},
        {"rør.tvi", "det finnes en enhet eller annen spesialfil med samme navn"},
        {"lenke.tvi", "det finnes en enhet eller annen spesialfil med samme navn"},
        {"ring.tvi", "filnavnet fører gjennom for mange symbolske lenker"},
    };
    if (::geteuid() == 0) {
        ASSERT_EQ(::mknod(PathOf("enhet.tvi").c_str(), S_IFCHR | 0600, ::makedev(1, 3)), 0);
        cases.emplace_back("enhet.tvi", "det finnes en enhet eller annen spesialfil med samme navn");
    }
    // The names are sorted because a directory is listed in no particular order; two listings can
    // then be compared directly.
    const auto listing = [this] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(test.Home())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> home = listing();
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        // lstat looks at the link itself. With stat the entry for the ring could not be read, and
        // the link to the pipe would give the pipe's numbers even if the link had been replaced.
        struct stat before {};
        ASSERT_EQ(::lstat(PathOf(name.c_str()).c_str(), &before), 0);
        EXPECT_FALSE(document.DoSave(PathOf(name.c_str())));
        ASSERT_FALSE(test.Messages().empty());
        EXPECT_EQ(test.Messages().back(), "Kan ikke lagre dokumentet: " + reason + ".");
        struct stat after {};
        ASSERT_EQ(::lstat(PathOf(name.c_str()).c_str(), &after), 0);
        // A file renamed into this place would have another inode number, and the mode also holds
        // the file type, so a replacement shows up even if the name is still there.
        EXPECT_EQ(std::pair(after.st_ino, after.st_mode), std::pair(before.st_ino, before.st_mode));
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(document.GetPathName(), path);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(PathOf("rør.tvi")));
    EXPECT_EQ(ReadAll((folder / "inni.tvi").string()), Bytes{'x'});
    EXPECT_EQ(ReadAll(path), written);
    EXPECT_EQ(listing(), home); // no hidden files beside them
}

// The program lets a write past the file-size limit fail: the save says so and the previous file
// stays. A child process saves under the limit.
TEST_F(ProjectDocumentTest, ASavePastTheFileSizeLimitSaysSoAndKeepsThePreviousFile) {
    const std::string path = PathOf("hus.tvi");
    const Bytes written = WriteProject(test, path, "Stue");
    auto app = OpenChanged(path);
    CTERVAKDoc& document = DocumentOf(*app);
    // The child has its own copy of the program and its own limits. The file-size limit thus does
    // not reach the parent, which has further tests to run.
    const pid_t child = ::fork();
    if (child == 0) {
        // By default a write past the limit raises SIGXFSZ, which ends the process. This has to be
        // called before the save so that the write returns an error the document can report.
        LetOversizeWritesFail();
        const rlimit limit{100, 100};
        // The checks are joined into one value because a failed expectation in the child would not
        // be counted in the parent; it travels back as the exit code. The limit is set first, and
        // if that fails nothing is saved. Three entries are left in the home folder: the project,
        // the data folder and the installed one, with no partial file beside them.
        const bool refused =
            ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && !document.DoFileSave() &&
            test.Messages() == std::vector<std::string>{"Kan ikke lagre dokumentet: filen blir større "
                                                        "enn den største tillatte filstørrelsen."} &&
            document.IsModified() && ReadAll(path) == written &&
            std::distance(std::filesystem::directory_iterator(test.Home()), {}) == 3;
        ::_exit(refused ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code. This tells that case, such as a write that was
    // not made to fail quietly, from a child that ran to its end and found something wrong.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The new file took the old one's place, but its folder (writable, not readable) cannot be
// flushed: the save says it failed, the new file is held, and the project stays modified.
TEST_F(ProjectDocumentTest, ASaveWhoseFolderCannotBeFlushedHoldsTheFileAndLeavesTheProjectModified) {
    using std::filesystem::perms;
    const std::filesystem::path shut = test.Home() / "shut";
    std::filesystem::create_directory(shut);
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    document.SetModifiedFlag();
    std::filesystem::permissions(test.Home(), perms::others_exec, std::filesystem::perm_options::add);
    // Write and execute are enough to make a file in the folder and rename it into place. Flushing
    // the folder needs it opened for reading, which is denied, so the failure comes after the file
    // is already there.
    std::filesystem::permissions(shut, perms::owner_write | perms::owner_exec | perms::others_write |
                                           perms::others_exec);
    {
        const CWithoutFilePrivileges unprivileged;
        EXPECT_FALSE(document.DoSave((shut / "hus.tvi").string()));
    }
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(), "Kan ikke lagre dokumentet.");
    EXPECT_TRUE(document.IsModified());
    // The rename has been done, so the document holds the lock on the new file and its content is
    // complete. The flag stays set because it is not certain that the new name would outlast a
    // crash.
    EXPECT_EQ(document.GetHeldFile().GetPath(), shut / "hus.tvi");
    EXPECT_TRUE(IsLockedElsewhere(shut / "hus.tvi"));
    EXPECT_EQ(ReadAll(shut / "hus.tvi"), document.StoreArchive());
}

// A folder in which no file may be made is the cause the message names, not the file, whether
// the project's own file is there already or a new one was to be made.
TEST_F(ProjectDocumentTest, ASaveIntoAFolderThatMayNotBeWrittenNamesTheFolder) {
    using std::filesystem::perms;
    const std::filesystem::path folder = test.Home() / "inne";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "inside.tvi";
    const Bytes written = WriteProject(test, path, "Stue");
    auto app = OpenChanged(path.string());
    CTERVAKDoc& document = DocumentOf(*app);
    std::filesystem::permissions(test.Home(), perms::others_exec, std::filesystem::perm_options::add);
    // The file itself may be read and written by the other user. The folder is then the sole thing
    // in the way, and a message that blamed the file would be wrong.
    std::filesystem::permissions(path, perms::owner_read | perms::owner_write | perms::others_read |
                                           perms::others_write);
    std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec | perms::others_read |
                                             perms::others_exec);
    // The first name is the project's own file, which would be replaced; the second does not exist
    // and would be made. Both need write permission in the folder, so both get the same message
    // with their own name in it.
    for (const char* name : {"inside.tvi", "ny.tvi"}) {
        SCOPED_TRACE(name);
        {
            const CWithoutFilePrivileges unprivileged;
            EXPECT_FALSE(document.DoSave((folder / name).string()));
        }
        ASSERT_FALSE(test.Messages().empty());
        EXPECT_EQ(test.Messages().back(), "Kan ikke lagre " + std::string(name) + " i mappen '" +
                                              folder.string() +
                                              "' (mappen er skrivebeskyttet).\nLagre i en annen mappe.");
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(ReadAll(path), written);
        EXPECT_EQ(document.GetHeldFile().GetPath(), path);
    }
    // Write permission is given back so that the folder's content can be removed when the test's
    // files are cleaned up.
    std::filesystem::permissions(folder, perms::owner_all);
}

// In a folder every user may write in, but whose sticky bit keeps each file for its owner, another
// user's file may be written but not replaced (EPERM from the rename): the message names the file,
// not the folder, which takes new files.
TEST_F(ProjectDocumentTest, ASaveThatMayNotReplaceAnotherUsersFileNamesTheFile) {
    using std::filesystem::perms;
    if (::geteuid() != 0) {
        GTEST_SKIP() << "the other user's file is made as the superuser";
    }
    const std::filesystem::path shared = test.Home() / "felles";
    std::filesystem::create_directories(shared);
    const std::filesystem::path theirs = shared / "deres.tvi";
    const Bytes written = WriteProject(test, theirs, "Stue");
    std::filesystem::permissions(test.Home(), perms::others_exec, std::filesystem::perm_options::add);
    // With the sticky bit set, a file may be renamed over or removed by its owner, the folder's
    // owner or the superuser, while others may still add files of their own.
    std::filesystem::permissions(shared, perms::all | perms::sticky_bit);
    // The file is open to writing by others, so a check of its permission bits finds nothing
    // against the save; the refusal comes when the file is to be replaced.
    std::filesystem::permissions(theirs, perms::owner_read | perms::owner_write | perms::others_read |
                                             perms::others_write);
    // The project to be saved is another one, in the home folder. Saving it over "deres.tvi" is
    // thus a save to a path the document does not already hold.
    WriteProject(test, test.Home() / "hus.tvi", "Bad");
    auto app = OpenChanged((test.Home() / "hus.tvi").string());
    CTERVAKDoc& document = DocumentOf(*app);
    {
        const CWithoutFilePrivileges unprivileged;
        EXPECT_FALSE(document.DoSave(theirs.string()));
    }
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(),
              "Filen '" + theirs.string() +
                  "' er skrivebeskyttet og kan ikke skrives til.\nLagre under et annet navn.");
    EXPECT_EQ(ReadAll(theirs), written);
    // The folder does take new files, so one may have been written there before the rename was
    // refused. It must have been removed again, which leaves the other user's file alone in the
    // listing.
    EXPECT_EQ(std::vector<std::string>{"deres.tvi"}, [&shared] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(shared)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }()) << "no file left beside it";
}

TEST_F(ProjectDocumentTest, SaveAsHoldsTheNewFileBeforeTheOldOneIsLetGo) {
    const std::string path = PathOf("hus.tvi");
    WriteProject(test, path);
    auto app = StartApp(test, path);
    CTERVAKDoc& document = DocumentOf(*app);
    const std::string copy = PathOf("kopi.tvi");
    // The answer is queued before the command, since the file dialog is shown and answered while
    // the command runs.
    test.FileDialogs().Answer(copy);
    ASSERT_TRUE(app->GetMainWnd()->ExecuteCommand(kFileSaveAs));

    const CFileDialogRequest& request = test.FileDialogs().GetRequests().back();
    EXPECT_FALSE(request.open);
    EXPECT_EQ(request.defaultExtension, "tvi");
    EXPECT_EQ(request.initialFileName, path);
    EXPECT_EQ(request.filter, "TERVAK fil (*.tvi)|*.tvi||");
    EXPECT_EQ(document.GetPathName(), copy);
    EXPECT_EQ(document.GetTitle(), "kopi.tvi");
    EXPECT_EQ(app->GetMainWnd()->GetWindowText(), "kopi.tvi - TERVAK");
    EXPECT_TRUE(IsLockedElsewhere(copy));
    EXPECT_FALSE(IsLockedElsewhere(path));
    EXPECT_EQ(ReadAll(copy), ReadAll(path));
    // The newest project comes first, and the old path stays in the list although the document has
    // moved on to the copy.
    EXPECT_EQ(app->GetRecentFiles().GetEntries(), (std::vector<std::string>{copy, path}));
}

TEST_F(ProjectDocumentTest, ANeverSavedProjectAsksForANameWhenSaved) {
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    document.SetModifiedFlag();
    // Cancelling the file dialog counts as not saving: the project keeps its changes, which is
    // checked before the second attempt gives a name.
    test.FileDialogs().Cancel();
    app->GetMainWnd()->ExecuteCommand(kFileSave);
    EXPECT_EQ(test.FileDialogs().GetRequests().back().initialFileName, "NyFil.tvi");
    EXPECT_EQ(test.FileDialogs().GetRequests().back().defaultFolder, test.Home().string())
        << "the documents folder, until a project was saved";
    EXPECT_TRUE(document.IsModified());

    test.FileDialogs().Answer(PathOf("ny.tvi"));
    app->GetMainWnd()->ExecuteCommand(kFileSave);
    EXPECT_EQ(document.GetPathName(), PathOf("ny.tvi"));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ProjectDocumentTest, TheQuestionBeforeAChangedProjectIsLeft) {
    struct Case {
        MessageAnswer answer;
        bool leaves;
        bool saved;
    };
    // Yes saves and leaves, No leaves without saving, and Cancel does neither.
    const Case cases[] = {{MessageAnswer::Yes, true, true},
                          {MessageAnswer::No, true, false},
                          {MessageAnswer::Cancel, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        const std::string path = PathOf("hus.tvi");
        // The file is written anew in each round, as the round with Yes changes it, and `written`
        // is then what that round compares with.
        const Bytes written = WriteProject(test, path);
        auto app = StartApp(test, path);
        CTERVAKDoc& document = DocumentOf(*app);
        CZone::Create(&document, *document.GetProject(), "Bad", 5, 12);
        document.SetModifiedFlag();
        test.MessageBox().QueueAnswer(c.answer);
        EXPECT_EQ(document.SaveModified(), c.leaves);
        ASSERT_FALSE(test.Messages().empty());
        EXPECT_EQ(test.Messages().back(), "Lagre forandringer i hus.tvi?");
        EXPECT_EQ(test.MessageBox().GetLog().back().buttons, MessageButtons::YesNoCancel);
        // The added zone is in memory but not in the file, so the bytes differ exactly when the
        // answer led to a save.
        EXPECT_EQ(ReadAll(path) != written, c.saved);
        // No lets the project be left but does not clear the flag; that happens with the save.
        EXPECT_EQ(document.IsModified(), !c.saved);
        app->ExitInstance();
    }
}

TEST_F(ProjectDocumentTest, APageThatRefusesItsValuesStopsTheSaveWithoutAMessage) {
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    CFakeInputView input;
    document.AddView(input);
    document.ConnectViews(false);
    input.refusing = true;
    // The page is asked to hand over its values before the file is made, so a refusal leaves no
    // file behind. The document adds no message of its own.
    EXPECT_FALSE(document.OnSaveDocument(PathOf("x.tvi")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("x.tvi")));
    EXPECT_TRUE(test.Messages().empty());
    EXPECT_FALSE(document.AcceptCurrentPage());

    input.refusing = false;
    CZone& zone = CZone::Create(&document, *document.GetProject(), "Stue", 50, 125);
    // The fake view now shows the zone, though it was not made the document's current element by
    // hand. Saving accepts the page and makes its element current, so the saved project reopens
    // where the user was working.
    input.shown = &zone;
    EXPECT_TRUE(document.OnSaveDocument(PathOf("x.tvi")));
    EXPECT_EQ(document.GetCurrentElementId(), zone.GetId()); // the accepted page's element
    document.RemoveView(input);
}

// A project written while a run has a measure's values in its elements would hold them as its own.
TEST_F(ProjectDocumentTest, NothingIsWrittenWhileAMeasuresValuesAreInForce) {
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    CZone& zone = CZone::Create(&document, *document.GetProject(), "Stue", 50, 125);
    CTiltak& measure = CTiltak::Create(&document, *document.GetProject(), -1);
    measure.AddAffectedObject(zone, "Stue med tiltak");
    // The measure is accepted before it is applied, so that the zone holds the measure's values
    // when the saves are tried.
    measure.SetStatus(CTiltak::kAccepted);
    measure.ApplyToModelObjects();
    // The three ways of writing the project, as a project file and as two kinds of XML, are
    // refused alike, one message for each, and no file is made.
    EXPECT_FALSE(document.OnSaveDocument(PathOf("x.tvi")));
    EXPECT_FALSE(document.ExportXml(PathOf("x.xml")));
    EXPECT_FALSE(document.ExportVersion7(PathOf("x7.xml")));
    const std::string refused = "Prosjektet kan ikke lagres mens en simulering med aksepterte tiltak pågår.";
    EXPECT_EQ(test.Messages(), (std::vector<std::string>{refused, refused, refused}));
    for (const char* name : {"x.tvi", "x.xml", "x7.xml"}) {
        EXPECT_FALSE(std::filesystem::exists(PathOf(name))) << name;
    }
    // The same save goes through once the elements have their own values back, so the refusal
    // depends on the values in force and not on the project having a measure.
    measure.RestoreModelObjects();
    EXPECT_TRUE(document.OnSaveDocument(PathOf("x.tvi")));
}

TEST_F(ProjectDocumentTest, TheFileMenuOpensRecentProjectsAndDropsOnesThatCannotBeOpened) {
    const std::string first = PathOf("en.tvi");
    const std::string second = PathOf("to.tvi");
    // Both projects are in the recent list from being written, with the second in front, before
    // this program opens either of them.
    WriteProject(test, first, "A");
    WriteProject(test, second, "B");
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    CFrameWnd& frame = *app->GetMainWnd();

    test.FileDialogs().Answer(first);
    frame.ExecuteCommand(kFileOpen);
    EXPECT_TRUE(test.FileDialogs().GetRequests().back().open);
    EXPECT_EQ(Zones(document), std::vector<std::string>{"A"});
    EXPECT_EQ(app->GetRecentFiles().GetEntries(), (std::vector<std::string>{first, second}));

    // The list is now first, second, so place 1 is the second project. Opening it moves it to the
    // front and puts the first at place 1, which is why the same command means the first project
    // further down.
    frame.ExecuteCommand(kFirstRecentFile + 1);
    EXPECT_EQ(Zones(document), std::vector<std::string>{"B"});
    EXPECT_FALSE(IsLockedElsewhere(first));

    std::filesystem::remove(first);
    // The file is gone, so the open fails: its entry is dropped from the list, and the second
    // project stays open.
    frame.ExecuteCommand(kFirstRecentFile + 1);
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(), "Feil ved åpning av filen '" + first + "': filen finnes ikke.");
    EXPECT_EQ(app->GetRecentFiles().GetEntries(), std::vector<std::string>{second});
    EXPECT_EQ(Zones(document), std::vector<std::string>{"B"});

    // "Ny" after changes asks first; cancelling keeps the project.
    document.SetModifiedFlag();
    test.MessageBox().QueueAnswer(MessageAnswer::Cancel);
    frame.ExecuteCommand(kFileNew);
    EXPECT_EQ(Zones(document), std::vector<std::string>{"B"});
    test.MessageBox().QueueAnswer(MessageAnswer::No);
    frame.ExecuteCommand(kFileNew);
    EXPECT_TRUE(Zones(document).empty());
    EXPECT_EQ(document.GetTitle(), "NyFil");
    // Starting a new project also lets go of the lock on the file that was open, so others can use
    // it.
    EXPECT_FALSE(IsLockedElsewhere(second));
}

TEST_F(ProjectDocumentTest, ClosingTheWindowAsksStoresThePlacementAndEndsTheLoop) {
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    document.SetModifiedFlag();
    CFrameWnd& frame = *app->GetMainWnd();
    CWindowPlacement moved = frame.GetWindowPlacement();
    // The position is chosen here, so the stored placement can be told from the one the window
    // started with.
    moved.normalPosition = CRect(1, 2, 301, 202);
    frame.SetWindowPlacement(moved);

    test.MessageBox().QueueAnswer(MessageAnswer::Cancel);
    // The step is played by the message loop, so it is queued before Run. The command leads to the
    // question about the changes, and the queued Cancel leaves the window open.
    test.Then([](CUserDriver& user) { user.Command(57665); });
    test.Ui().Loop().Run();
    EXPECT_TRUE(frame.IsWindow());
    EXPECT_EQ(app->GetStoredWindowPlacement(), moved); // kept although the user cancelled

    test.MessageBox().QueueAnswer(MessageAnswer::No);
    // The second attempt closes the window as the user would instead of through a command. With
    // the changes given up, the loop is asked to quit and the document lets its project go.
    test.Then([&frame](CUserDriver&) { frame.UserClose(); });
    test.Ui().Loop().Run();
    EXPECT_TRUE(test.Ui().Loop().IsQuitRequested());
    EXPECT_EQ(app->GetMainWnd()->IsWindow(), false);
    EXPECT_EQ(document.GetProject(), nullptr);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
