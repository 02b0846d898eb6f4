// A save onto the project's own file asks first when another program changed that file since the
// project was read or saved: "Nei", the default, writes nothing, keeps the work and cancels what
// asked for the save. A file that is gone, and a project restored from its backup, are saved without asking.
#include "app/ChildFrame.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "model/Zone.h"
#include "shell/CommandIds.h"
#include "ui/FrameWnd.h"

#include "AppTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;
using namespace std::chrono_literals;

constexpr const char* kQuestionEnd =
    "' er endret av et annet program etter at TERVAK leste eller lagret den.\n"
    "Vil du erstatte den likevel? Endringene fra det andre programmet går da tapt.";

// Ways another program leaves a changed file at the project's path.
void ReplaceByAnotherSave(const std::filesystem::path& path) {
    const std::filesystem::path written = path.string() + ".ny";
    WriteAll(written, Bytes{'a', 'n', 'd', 'r', 'e'});
    std::filesystem::rename(written, path);
}
void WriteInto(const std::filesystem::path& path) {
    std::ofstream(path, std::ios::binary | std::ios::app) << "tillegg";
}
void Touch(const std::filesystem::path& path) {
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + 1h);
}
// Changes that leave one part of the stamp alone as it was: the time of change set back, so that
// only the file (a copy of the same size renamed over it) or its size (written onto) tells; or the
// contents rewritten in place within the second, so that only the part of the time below a second
// tells.
void ReplaceWithTheTimeSetBack(const std::filesystem::path& path) {
    const auto time = std::filesystem::last_write_time(path);
    Bytes copy = ReadAll(path);
    copy.front() ^= 1;
    const std::filesystem::path written = path.string() + ".ny";
    WriteAll(written, copy);
    std::filesystem::last_write_time(written, time);
    std::filesystem::rename(written, path);
}
void WriteIntoWithTheTimeSetBack(const std::filesystem::path& path) {
    const auto time = std::filesystem::last_write_time(path);
    WriteInto(path);
    std::filesystem::last_write_time(path, time);
}
void RewriteWithinTheSecond(const std::filesystem::path& path) {
    const auto time = std::filesystem::last_write_time(path);
    const auto second = std::chrono::floor<std::chrono::seconds>(time);
    Bytes bytes = ReadAll(path);
    bytes.front() ^= 1;
    std::fstream(path, std::ios::binary | std::ios::in | std::ios::out)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::filesystem::last_write_time(path, second + (time - second + 500ms) % 1s);
}

class ChangedProjectFileTest : public ::testing::Test {
protected:
    ChangedProjectFileTest() {
        test.WriteDataFiles();
        WriteProject(test, path, "Stue");
        app = StartApp(test, path.string());
        CZone::Create(&Document(), *Document().GetProject(), "Kjøkken", 20, 50);
        Document().SetModifiedFlag();
    }

    CTERVAKDoc& Document() { return DocumentOf(*app); }
    CChildFrame& Frame() { return static_cast<CChildFrame&>(*app->GetMainWnd()); }
    std::string Question() const { return "Filen '" + path.string() + kQuestionEnd; }
    std::size_t Asked() const {
        const std::vector<std::string> shown = test.Messages();
        return static_cast<std::size_t>(std::count(shown.begin(), shown.end(), Question()));
    }

    CAppTestContext test;
    const std::filesystem::path path = test.Home() / "hus.tvi";
    std::unique_ptr<CTERVAKApp> app;
};

TEST_F(ChangedProjectFileTest, ASaveOverAFileAnotherProgramChangedAsksAndNoTheDefaultWritesNothing) {
    struct Case {
        const char* name;
        void (*change)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"replaced by another program's save", &ReplaceByAnotherSave},
        {"written into", &WriteInto},
        {"its time of change moved", &Touch},
        {"replaced, its time set back", &ReplaceWithTheTimeSetBack},
        {"written into, its time set back", &WriteIntoWithTheTimeSetBack},
        {"rewritten within the second", &RewriteWithinTheSecond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(path);
        const Bytes changed = ReadAll(path);
        const std::size_t shown = test.Messages().size();
        EXPECT_TRUE(Frame().ExecuteCommand(kCmdFileSave)); // Enter: the default answer
        ASSERT_EQ(test.Messages().size(), shown + 1);
        const CShownMessage& asked = test.MessageBox().GetLog().back();
        EXPECT_EQ(asked.text, Question());
        EXPECT_EQ(asked.buttons, MessageButtons::YesNoDefaultNo);
        EXPECT_EQ(asked.answer, MessageAnswer::No);
        EXPECT_EQ(asked.icon, MessageIcon::Warning);
        EXPECT_EQ(ReadAll(path), changed);
        EXPECT_TRUE(Document().IsModified());
        EXPECT_EQ(ZonesOf(Document()).size(), 2u);

        test.MessageBox().QueueAnswer(MessageAnswer::Yes);
        ASSERT_TRUE(Document().DoFileSave());
        EXPECT_EQ(ReadAll(path), Document().StoreArchive());
        EXPECT_FALSE(Document().IsModified());
        EXPECT_TRUE(IsLockedElsewhere(path));
        // What the program wrote itself is no change of another program's.
        const std::size_t messages = test.Messages().size();
        Document().SetModifiedFlag();
        ASSERT_TRUE(Document().DoFileSave());
        EXPECT_EQ(test.Messages().size(), messages);
        Document().SetModifiedFlag();
    }
}

// Each of them saves first, through the close box's "Ja", with auto-save before a run (told in
// the run host's tests) or before another project replaces this one; "Nei" ends it there.
TEST_F(ChangedProjectFileTest, NoToTheQuestionCancelsWhatAskedForTheSave) {
    const std::filesystem::path other = test.Home() / "annet.tvi";
    std::filesystem::copy_file(path, other);
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"the close box", [this] { Frame().CloseFrame(); }},
        {"a new project", [this] { EXPECT_FALSE(app->OnFileNew()); }},
        {"opening another project", [&] { EXPECT_EQ(app->OpenDocumentFile(other.string()), nullptr); }},
    };
    WriteInto(path);
    const Bytes changed = ReadAll(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test.MessageBox().QueueAnswer(MessageAnswer::Yes); // "Lagre forandringer i hus.tvi?"
        test.MessageBox().QueueAnswer(MessageAnswer::No);
        const std::size_t asked = Asked();
        c.act();
        ASSERT_EQ(Asked(), asked + 1);
        EXPECT_EQ(test.MessageBox().GetAnswersLeft(), 0u);
        ASSERT_EQ(app->GetMainWnd(), &Frame());
        EXPECT_EQ(Document().GetPathName(), path.string());
        EXPECT_EQ(ZonesOf(Document()).size(), 2u);
        EXPECT_TRUE(Document().IsModified());
        EXPECT_EQ(ReadAll(path), changed);
    }
}

TEST_F(ChangedProjectFileTest, AnUnchangedFileOrOneThatIsGoneIsSavedWithoutAQuestion) {
    struct Case {
        const char* name;
        bool remove;
    };
    for (const Case& c : {Case{"unchanged", false}, Case{"gone", true}}) {
        SCOPED_TRACE(c.name);
        if (c.remove) {
            std::filesystem::remove(path);
        }
        const std::size_t messages = test.Messages().size();
        ASSERT_TRUE(Frame().ExecuteCommand(kCmdFileSave));
        EXPECT_EQ(test.Messages().size(), messages);
        EXPECT_EQ(ReadAll(path), Document().StoreArchive());
        Document().SetModifiedFlag();
    }
}

// The restored project has read no file: what is at its path now is saved over as it is.
TEST_F(ChangedProjectFileTest, AProjectRestoredFromItsBackupIsSavedWithoutAQuestion) {
    CUserDriver(test.Ui()).Wait(60s);
    app.reset(); // ended without its user asked: the backup stays
    ReplaceByAnotherSave(path);

    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    app = StartApp(test);
    ASSERT_EQ(Document().GetPathName(), path.string());
    const std::size_t messages = test.Messages().size();
    ASSERT_TRUE(Frame().ExecuteCommand(kCmdFileSave));
    EXPECT_EQ(test.Messages().size(), messages);
    EXPECT_EQ(ZonesOf(Document()).size(), 2u);
    EXPECT_EQ(ReadAll(path), Document().StoreArchive());
}

// A path that leads to the held file, through a link to it or a link to its folder, names the
// held file: "Lagre som" there saves the project in place, asking only when another program
// changed the file, and opening it opens nothing new.
TEST_F(ChangedProjectFileTest, APathThatLeadsToTheHeldFileIsTheHeldFile) {
    std::filesystem::create_symlink(path, test.Home() / "lenke.tvi");
    std::filesystem::create_directory_symlink(test.Home(), test.Home() / "mappe");
    for (const std::filesystem::path& link : {test.Home() / "lenke.tvi", test.Home() / "mappe" / "hus.tvi"}) {
        SCOPED_TRACE(link.string());
        const std::size_t messages = test.Messages().size();
        test.FileDialogs().Answer(link.string());
        ASSERT_TRUE(Frame().ExecuteCommand(kCmdFileSaveAs));
        EXPECT_EQ(test.Messages().size(), messages);
        EXPECT_EQ(ReadAll(path), Document().StoreArchive());
        EXPECT_FALSE(Document().IsModified());
        EXPECT_EQ(Document().GetPathName(), link.string());
        EXPECT_TRUE(IsLockedElsewhere(path));
        EXPECT_TRUE(std::filesystem::is_symlink(test.Home() / "lenke.tvi"));
        EXPECT_EQ(app->OpenDocumentFile(path.string()), &Document());
        EXPECT_EQ(test.Messages().size(), messages);

        WriteInto(path);
        const Bytes changed = ReadAll(path);
        Document().SetModifiedFlag();
        test.FileDialogs().Answer(link.string());
        Frame().ExecuteCommand(kCmdFileSaveAs);
        EXPECT_EQ(test.Messages().back(), "Filen '" + link.string() + kQuestionEnd);
        EXPECT_EQ(ReadAll(path), changed);
        test.MessageBox().QueueAnswer(MessageAnswer::Yes);
        ASSERT_TRUE(Document().DoFileSave());
        EXPECT_EQ(ReadAll(path), Document().StoreArchive());
    }
}

// Copy L opened the project read-only while copy K held it; K saved and ended. L's "Lagre" asks
// for a name, and on the same name asks before K's work is replaced.
TEST_F(ChangedProjectFileTest, AReadOnlyCopyAsksBeforeItsSaveUnderTheSameNameReplacesTheOthersWork) {
    app.reset();
    CAppTestContext readOnly(test.Home());
    readOnly.Instances().SetRunning(true);
    test.Instances().SetRunning(true);
    auto holder = StartApp(test, path.string());
    auto reader = StartApp(readOnly, path.string());
    CTERVAKDoc& document = DocumentOf(*reader);
    ASSERT_TRUE(document.IsReadOnly());

    CZone::Create(&DocumentOf(*holder), *DocumentOf(*holder).GetProject(), "Bad", 6, 15);
    DocumentOf(*holder).SetModifiedFlag();
    ASSERT_TRUE(DocumentOf(*holder).DoFileSave());
    holder->ExitInstance();
    holder.reset();
    const Bytes saved = ReadAll(path);

    document.SetModifiedFlag();
    readOnly.FileDialogs().Answer(path.string());
    readOnly.MessageBox().QueueAnswer(MessageAnswer::No);
    reader->GetMainWnd()->ExecuteCommand(kCmdFileSave);
    EXPECT_EQ(readOnly.FileDialogs().GetRequests().size(), 1u);
    ASSERT_FALSE(readOnly.Messages().empty());
    EXPECT_EQ(readOnly.Messages().back(), Question());
    EXPECT_EQ(ReadAll(path), saved);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(document.IsReadOnly());
    reader->ExitInstance();
}

} // namespace

} // namespace TERVAK_TEST_UNIT
