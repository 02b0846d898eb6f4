// A project that another process holds opens read-only, with the in-use message, and can only be
// saved under another name.
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "platform/FileLock.h"
#include "ui/FrameWnd.h"

#include "AppTestContext.h"
#include "platform/WithoutFilePrivileges.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

constexpr int kFileSave = 57603;

// Another process that holds `path` open and locked, as a second copy of the program does, until
// the object goes.
class CProjectHeldByAnotherProcess {
public:
    explicit CProjectHeldByAnotherProcess(const std::filesystem::path& path) {
        CFileLock lock;
        std::string error;
        if (lock.TryLock(path, CFileLock::Mode::Exclusive, error) != CFileLock::Result::Locked ||
            ::pipe(release) != 0) {
            ADD_FAILURE() << error;
            return;
        }
        child = ::fork();
        if (child == 0) {
            ::close(release[1]);
            char byte = 0;
            while (::read(release[0], &byte, 1) < 0) {
            }
            ::_exit(0);
        }
        ::close(release[0]);
        // The lock stays with the child's copy of the open file.
    }
    ~CProjectHeldByAnotherProcess() {
        ::close(release[1]);
        if (child > 0) {
            int status = 0;
            ::waitpid(child, &status, 0);
        }
    }
    CProjectHeldByAnotherProcess(const CProjectHeldByAnotherProcess&) = delete;
    CProjectHeldByAnotherProcess& operator=(const CProjectHeldByAnotherProcess&) = delete;

private:
    pid_t child = -1;
    int release[2] = {-1, -1};
};

TEST(ProjectLock, AProjectAnotherProcessHoldsOpensReadOnlyAndIsSavedOnlyUnderAnotherName) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::string path = (test.Home() / "felles.tvi").string();
    const Bytes written = WriteProject(test, path);
    CProjectHeldByAnotherProcess other(path);

    auto app = StartApp(test, path);
    CTERVAKDoc& document = DocumentOf(*app);
    EXPECT_EQ(test.Messages(),
              std::vector<std::string>{"Filen '" + path +
                                       "' er i bruk.\nDen blir åpnet i skrivebeskyttet modus "
                                       "(bruk 'Lagre som')"});
    EXPECT_TRUE(document.IsReadOnly());
    EXPECT_EQ(document.StoreArchive(), written);
    EXPECT_EQ(document.GetPathName(), path);

    // "Lagre" asks for a new name; the same name is refused.
    document.SetModifiedFlag();
    test.FileDialogs().Answer(path);
    app->GetMainWnd()->ExecuteCommand(kFileSave);
    EXPECT_EQ(test.FileDialogs().GetRequests().size(), 1u);
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(), "Filen '" + path + "' er i bruk.\nLagre under et annet navn.");
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(ReadAll(path), written);

    const std::string own = (test.Home() / "egen.tvi").string();
    test.FileDialogs().Answer(own);
    app->GetMainWnd()->ExecuteCommand(kFileSave);
    EXPECT_FALSE(document.IsReadOnly());
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetPathName(), own);
    EXPECT_TRUE(IsLockedElsewhere(own));
}

// Demonstrated: the held file was moved away, another copy made and locked a new file at its path,
// and the first copy's save went over it.
TEST(ProjectLock, ASaveDoesNotGoOverAFileAnotherCopyMadeWhereTheHeldOneWas) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::string path = (test.Home() / "hus.tvi").string();
    const Bytes written = WriteProject(test, path);
    auto app = StartApp(test, path);
    CTERVAKDoc& document = DocumentOf(*app);
    document.SetModifiedFlag();
    const std::filesystem::path moved = test.Home() / "flyttet.tvi";
    std::filesystem::rename(path, moved);
    WriteAll(path, Bytes{'n', 'y'});
    CProjectHeldByAnotherProcess other(path);

    test.MessageBox().QueueAnswer(MessageAnswer::Yes); // replace what another program wrote there
    EXPECT_FALSE(document.DoFileSave());
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(), "Filen '" + path + "' er i bruk.\nLagre under et annet navn.");
    EXPECT_EQ(ReadAll(path), (Bytes{'n', 'y'}));
    EXPECT_EQ(ReadAll(moved), written);
    EXPECT_TRUE(document.IsModified());
}

// A file that may not be written is not one in use: it opens read-only with a message that says
// so, and saving it under its own name says the same.
TEST(ProjectLock, AWriteProtectedProjectOpensReadOnlyWithoutTheInUseMessage) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::string path = (test.Home() / "arkiv.tvi").string();
    const Bytes written = WriteProject(test, path);
    auto app = StartApp(test);
    CTERVAKDoc& document = DocumentOf(*app);
    using std::filesystem::perms;
    std::filesystem::permissions(test.Home(), perms::others_exec, std::filesystem::perm_options::add);
    std::filesystem::permissions(path, perms::owner_read | perms::group_read | perms::others_read);
    const CWithoutFilePrivileges unprivileged;

    ASSERT_NE(app->OpenDocumentFile(path), nullptr);
    EXPECT_EQ(test.Messages(),
              std::vector<std::string>{"Filen '" + path +
                                       "' er skrivebeskyttet og kan ikke skrives til.\nDen blir "
                                       "åpnet i skrivebeskyttet modus (bruk 'Lagre som')"});
    EXPECT_TRUE(document.IsReadOnly());
    EXPECT_EQ(document.StoreArchive(), written);

    document.SetModifiedFlag();
    test.FileDialogs().Answer(path);
    app->GetMainWnd()->ExecuteCommand(kFileSave);
    EXPECT_EQ(test.FileDialogs().GetRequests().size(), 1u);
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(),
              "Filen '" + path + "' er skrivebeskyttet og kan ikke skrives til.\nLagre under et annet navn.");
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(ReadAll(path), written);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
