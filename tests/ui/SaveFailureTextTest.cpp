// The causes of failed saves and reads in the messages: each errno value a save or read leaves,
// the message's own end replaced by the cause, and a message without a known cause kept as it
// stands.
#include "ui/SaveFailureText.h"

#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(SaveFailureText, EachCauseIsNamedAfterTheMessage) {
    struct CCase {
        const char* message;
        int cause;
        std::string expected;
    };
    const CCase cases[] = {
        {"Kan ikke lagre resultatfilen.", ENOSPC,
         "Kan ikke lagre resultatfilen: det er ikke nok plass på disken."},
        {"Kan ikke lagre resultatfilen.", EDQUOT,
         "Kan ikke lagre resultatfilen: diskkvoten din er brukt opp."},
        {"Kan ikke lagre klimafil", ENOENT, "Kan ikke lagre klimafil: mappen finnes ikke."},
        {"Kan ikke lagre klimafil", ENOTDIR,
         "Kan ikke lagre klimafil: en del av filnavnet er ikke en mappe."},
        {"Kan ikke lagre klimafil", ENAMETOOLONG,
         "Kan ikke lagre klimafil: filnavnet er for langt for filsystemet."},
        {"Kan ikke lagre ekspertverdier!", EISDIR,
         "Kan ikke lagre ekspertverdier: det finnes en mappe med samme navn."},
        {"Kan ikke lagre ekspertverdier!", ENOTSUP,
         "Kan ikke lagre ekspertverdier: det finnes en enhet eller annen spesialfil med samme navn."},
        {"Kan ikke opprette xml-fil", EFBIG,
         "Kan ikke opprette xml-fil: filen blir større enn den største tillatte filstørrelsen."},
        {"Kan ikke opprette xml-fil", EACCES, "Kan ikke opprette xml-fil: du har ikke skrivetillatelse."},
        {"Kan ikke opprette xml-fil", EPERM, "Kan ikke opprette xml-fil: du har ikke skrivetillatelse."},
        {"Kan ikke opprette xml-fil", EROFS, "Kan ikke opprette xml-fil: filsystemet er skrivebeskyttet."},
        {"Kan ikke lagre klimafil", EBUSY, "Kan ikke lagre klimafil: filen brukes av et annet program."},
        {"Kan ikke lagre klimafil", EIO, "Kan ikke lagre klimafil: det oppsto en skrivefeil på disken."},
        {"Kan ikke lagre dokumentet.", ELOOP,
         "Kan ikke lagre dokumentet: filnavnet fører gjennom for mange symbolske lenker."},
        {"Kan ikke lagre resultatfilen.", EEXIST,
         "Kan ikke lagre resultatfilen: det finnes en annen slags fil med samme navn."},
        {"Kan ikke lagre klimafil", EMLINK, "Kan ikke lagre klimafil: mappen har for mange oppføringer."},
        {"Kan ikke lagre klimafil", EHWPOISON,
         "Kan ikke lagre klimafil: ukjent feil (feilkode " + std::to_string(EHWPOISON) + ")."},
        {"Kan ikke lagre dokumentet.", 0, "Kan ikke lagre dokumentet."},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(SaveFailureMessage(c.message, c.cause), c.expected);
    }
}

// Whatever making, writing, flushing and renaming a file can meet on a local or a network file
// system has a reason of its own: none is told as an unknown error.
TEST(SaveFailureText, EveryCauseASaveCanMeetHasItsReason) {
    const int causes[] = {
        ENOENT,     ENOTDIR,     ENAMETOOLONG, EINVAL,  EILSEQ,    EISDIR,      ENOTEMPTY, ENOTSUP,
        EOPNOTSUPP, ENXIO,       ENODEV,       ENOSPC,  EDQUOT,    EFBIG,       EOVERFLOW, EACCES,
        EPERM,      EROFS,       EBUSY,        ETXTBSY, EAGAIN,    EWOULDBLOCK, ENOLCK,    EDEADLK,
        EIO,        EREMOTEIO,   ELOOP,        EEXIST,  ESTALE,    EXDEV,       EMLINK,    EMFILE,
        ENFILE,     ENOMEM,      ENOBUFS,      EINTR,   ETIMEDOUT, ENOTCONN,    EHOSTDOWN, EHOSTUNREACH,
        ENETDOWN,   ENETUNREACH, ECONNRESET};
    for (const int cause : causes) {
        SCOPED_TRACE(cause);
        const std::string reason = SaveFailureReason(cause);
        EXPECT_FALSE(reason.empty());
        EXPECT_EQ(reason.find("ukjent"), std::string::npos) << reason;
    }
}

// The working folder `folder` while it lives, the one before after it.
class CWorkingFolder {
public:
    explicit CWorkingFolder(const std::filesystem::path& folder) : before(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CWorkingFolder() { std::filesystem::current_path(before); }
    CWorkingFolder(const CWorkingFolder&) = delete;
    CWorkingFolder& operator=(const CWorkingFolder&) = delete;

private:
    std::filesystem::path before;
};

// A part of the path that is a file, not a folder, is named as the path names it: relative or
// absolute, through a link, the first such part; where none is found, the part is not guessed.
TEST(SaveFailureText, APartOfThePathThatIsAFileIsNamed) {
    CTemporaryFolder folder;
    const std::filesystem::path home = folder.GetPath();
    std::ofstream{home / "prosjekt.tvi"} << "P";
    std::filesystem::create_directories(home / "mappe");
    std::filesystem::create_symlink(home / "prosjekt.tvi", home / "mappe" / "lenke");
    const CWorkingFolder inHome(home);
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {"prosjekt.tvi/ut.tvo", "'prosjekt.tvi' er ikke en mappe"},
        {home / "prosjekt.tvi" / "a" / "ut.tvo",
         "'" + (home / "prosjekt.tvi").string() + "' er ikke en mappe"},
        {"mappe/lenke/ut.tvo", "'mappe/lenke' er ikke en mappe"},
        {"mappe/ut.tvo", "en del av filnavnet er ikke en mappe"},
        {"mangler/prosjekt.tvi/ut.tvo", "en del av filnavnet er ikke en mappe"},
        {{}, "en del av filnavnet er ikke en mappe"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.string());
        EXPECT_EQ(SaveFailureReason(ENOTDIR, path), reason);
    }
    EXPECT_EQ(SaveFailureMessage("Kan ikke lagre resultatfilen.", ENOTDIR, "prosjekt.tvi/ut.tvo"),
              "Kan ikke lagre resultatfilen: 'prosjekt.tvi' er ikke en mappe.");
    EXPECT_EQ(SaveFailureReason(ENOENT, "prosjekt.tvi/ut.tvo"), "mappen finnes ikke");
}

// A file refused for its size is told with its size and the limit, in groups of three digits.
TEST(SaveFailureText, AFileTooLargeIsToldWithItsSizeAndTheLimit) {
    struct CCase {
        const char* message;
        std::uintmax_t size;
        std::uintmax_t limit;
        const char* expected;
    };
    const CCase cases[] = {
        {"Kan ikke åpne dokumentet.", std::uintmax_t{1} << 30, 256u << 20,
         "Kan ikke åpne dokumentet: filen er for stor (1 073 741 824 byte; grensen er 268 435 456 byte)."},
        {"Feil ved lesing av IFC-filen", 1001, 999,
         "Feil ved lesing av IFC-filen: filen er for stor (1 001 byte; grensen er 999 byte)."},
        {"Kan ikke åpne klimafil for lesing", 100000, 1,
         "Kan ikke åpne klimafil for lesing: filen er for stor (100 000 byte; grensen er 1 byte)."},
        {"Kan ikke åpne dokumentet.", 0, 1000, "Kan ikke åpne dokumentet."},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ReadFailureMessage(c.message, c.size, c.limit), c.expected);
    }
    EXPECT_EQ(OversizeSaveMessage("Kan ikke lagre resultatfilen.", 600000000, 536870912),
              "Kan ikke lagre resultatfilen: filen blir for stor (600 000 000 byte; grensen er 536 870 912 byte).");
}

// Each errno value a read leaves (as ReadFileBytes gives it) in the words of a read, not a save.
TEST(SaveFailureText, EachCauseOfAReadIsNamed) {
    const std::pair<int, std::string> cases[] = {
        {ENOENT, "filen finnes ikke"},
        {ENOTDIR, "filen finnes ikke"},
        {EISDIR, "det er en mappe, ikke en fil"},
        {ENOTSUP, "det er en enhet eller annen spesialfil, ikke en vanlig fil"},
        {EACCES, "du har ikke lesetillatelse"},
        {EPERM, "du har ikke lesetillatelse"},
        {EIO, "det oppsto en lesefeil på disken"},
        {ELOOP, "filnavnet fører gjennom for mange symbolske lenker"},
        {ENAMETOOLONG, "filnavnet er for langt"},
        {EMLINK, "ukjent feil (feilkode " + std::to_string(EMLINK) + ")"},
        {0, ""},
    };
    for (const auto& [cause, reason] : cases) {
        SCOPED_TRACE(reason);
        EXPECT_EQ(ReadFailureReason(cause), reason);
    }
    EXPECT_EQ(MessageWithReason("Kan ikke lese resultatfilen", "filen finnes ikke"),
              "Kan ikke lese resultatfilen: filen finnes ikke.");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
