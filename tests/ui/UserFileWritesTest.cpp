// The one way the programs write a file at a path the user names: each kind of file told by the mark
// it begins with, a writer's files checked at once, a file of another kind refused, and each file
// written where the check found it, as the save finds it.
#include "ui/UserFileWrites.h"

#include "platform/FileIO.h"
#include "platform/TemporaryFolder.h"
#include "platform/WholeFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

namespace TERVAK_TEST_UNIT {

namespace {

using whole_files::Bytes;
using whole_files::Read;
using whole_files::Write;

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// ASCII text as UTF-16LE behind its byte-order mark, as the certificate is written.
Bytes Utf16(std::string_view text) {
    Bytes bytes{0xFF, 0xFE};
    for (const char c : text) {
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(c), 0});
    }
    return bytes;
}

constexpr FileKind kKinds[] = {FileKind::Result,     FileKind::Certificate, FileKind::ProjectXml,
                               FileKind::HourlyText, FileKind::Pdf,         FileKind::Png,
                               FileKind::Svg};

// The start of each kind as the programs write it, and files of the user's that only look alike.
TEST(FileKinds, EachKindIsToldByTheMarkItBeginsWithAndAnEmptyFileIsOfEveryKind) {
    struct CSample {
        const char* what;
        Bytes head;
        std::optional<FileKind> kind;
    };
    const CSample samples[] = {
        {"a result file", Text("\x17<TERVAK Output File v4>\x01\x00"), FileKind::Result},
        {"an older result file", Text("\x17<TERVAK Output File v3>"), FileKind::Result},
        {"a certificate", Utf16("<?xml version=\"1.0\" encoding=\"Unicode\"?>\r\n<Enheter xmlns:xsi=\"x\">"),
         FileKind::Certificate},
        {"project XML with a comment before its root",
         Text("<?xml version=\"1.0\"?>\n<!-- Kontor <zone> -->\n<tervak_project name=\"K\">"),
         FileKind::ProjectXml},
        {"project XML behind a byte-order mark", Text("\xEF\xBB\xBF<tervak_project/>"), FileKind::ProjectXml},
        {"an hourly text file", Text("Tekstfil generert av TERVAK\r\nSimuleringsnavn:\tÅr"),
         FileKind::HourlyText},
        {"a PDF file", Text("%PDF-1.4\n%\xE2\xE3"), FileKind::Pdf},
        {"a PNG picture", Text("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR"), FileKind::Png},
        {"an SVG picture", Text("<?xml version=\"1.0\" standalone=\"no\"?>\n<svg width=\"1\">"),
         FileKind::Svg},
        {"an SVG picture with a document type and a prefix",
         Text("<!DOCTYPE s:svg [ <!ENTITY a \"<b>\"> ]>\n<s:svg xmlns:s=\"x\"/>"), FileKind::Svg},
        {"gbXML", Text("<?xml version=\"1.0\"?><gbXML version=\"0.37\">"), std::nullopt},
        {"a municipality list", Text("<municipalities><municipality/>"), std::nullopt},
        {"a root named only in a comment", Text("<!-- <Enheter> --><notat/>"), std::nullopt},
        {"a text that begins as the hourly one", Text("Tekstfil generert av TERVAKs venner\r\n"),
         std::nullopt},
        {"a spreadsheet", Text("PK\x03\x04\x14\x00"), std::nullopt},
        {"a mark after white space", Text("\n%PDF-1.4"), std::nullopt},
        {"a cut declaration", Text("<?xml version="), std::nullopt},
        {"a document type cut in its subset", Text("<?xml version=\"1.0\"?><!DOCTYPE svg [ <!ENTITY a"),
         std::nullopt},
    };
    for (const CSample& sample : samples) {
        for (const FileKind kind : kKinds) {
            SCOPED_TRACE(std::string(sample.what) + " as " + std::string(FileKindName(kind)));
            EXPECT_EQ(IsOfKind(sample.head, kind), sample.kind == kind);
            EXPECT_TRUE(IsOfKind({}, kind));
        }
    }
}

class UserFileWritesTest : public ::testing::Test {
protected:
    std::filesystem::path At(const char* name) const { return folder.GetPath() / name; }

    // "Kjøringen startes ikke: <what> '<path>' finnes og er ikke <kind>; ..." as the check words it.
    static std::string OtherKind(const CNamedFile& target) {
        return "Kjøringen startes ikke: " + target.what + " '" + target.path.string() +
               "' finnes og er ikke " + std::string(FileKindName(*target.kind)) +
               "; filen ville blitt skrevet over. Velg et annet navn for " + target.what + ".";
    }

    CTemporaryFolder folder;
};

// A writer replaces nothing, an empty file or a file of its kind; any other regular file refuses the
// whole writer before it has a file to write. A writer whose user answered the question to replace
// replaces any file; what is no regular file is left to the save, which refuses it.
TEST_F(UserFileWritesTest, AFileReplacesOnlyAnEmptyFileOrOneOfItsOwnKind) {
    const Bytes result = Text("\x17<TERVAK Output File v4>");
    const Bytes projectXml = Text("<?xml version=\"1.0\"?><tervak_project/>");
    struct CCase {
        const char* what;
        std::optional<FileKind> kind;
        std::optional<Bytes> there;
        bool written;
    };
    const CCase cases[] = {
        {"a result over a result", FileKind::Result, result, true},
        {"a result over an empty file", FileKind::Result, Bytes{}, true},
        {"a result where nothing is", FileKind::Result, std::nullopt, true},
        {"a result over project XML", FileKind::Result, projectXml, false},
        {"a certificate over project XML", FileKind::Certificate, projectXml, false},
        {"project XML over project XML", FileKind::ProjectXml, projectXml, true},
        {"a PDF file over a spreadsheet", FileKind::Pdf, Text("PK\x03\x04"), false},
        {"a dialog's file over a spreadsheet", std::nullopt, Text("PK\x03\x04"), true},
    };
    const Bytes written = Text("NY");
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(At("fil"));
        if (c.there) {
            Write(At("fil"), *c.there);
        }
        const std::vector<CNamedFile> targets{{"resultatfilen", At("ny.tvo"), FileKind::Result},
                                              {"den andre filen", At("fil"), c.kind}};
        const CUserFileWrites checked(kRunNotStartedText, CProtectedFiles(), targets);
        if (!c.written) {
            EXPECT_EQ(checked.GetRefusal(), OtherKind(targets[1]));
            EXPECT_TRUE(checked.GetFiles().empty());
            EXPECT_EQ(Read(At("fil")), *c.there);
            continue;
        }
        ASSERT_EQ(checked.GetRefusal(), "");
        ASSERT_EQ(checked.GetFiles().size(), 2u);
        std::string error;
        ASSERT_TRUE(checked.Find("den andre filen")->Write(written, error)) << error;
        EXPECT_EQ(Read(At("fil")), written);
    }
    std::filesystem::create_directory(At("mappe"));
    const CUserFileWrites folderChecked(kRunNotStartedText, CProtectedFiles(),
                                        CNamedFile{"resultatfilen", At("mappe"), FileKind::Result});
    ASSERT_EQ(folderChecked.GetRefusal(), "");
    std::string error;
    EXPECT_FALSE(folderChecked.GetFiles().front().Write(written, error));
    EXPECT_EQ(errno, EISDIR);
}

// The check is made before a long run; a file of another kind that took the place since is not
// replaced, and says why in the cause the writers put in their messages.
TEST_F(UserFileWritesTest, AFileOfAnotherKindThatCameAfterTheCheckIsNotReplaced) {
    const CUserFileWrites checked(
        kRunNotStartedText, CProtectedFiles(),
        CNamedFile{"XML-filen for energimerking", At("attest.xml"), FileKind::Certificate});
    ASSERT_EQ(checked.GetRefusal(), "");
    const Bytes letter = Text("Kjære kollega");
    Write(At("attest.xml"), letter);
    std::string error;
    EXPECT_FALSE(checked.GetFiles().front().Write(Utf16("<Enheter/>"), error));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(Read(At("attest.xml")), letter);
}

// A link to nothing yet is the file it names, as the save takes it: the writer's other file of that
// name is the same file, and a write through the link makes the file it names and keeps the link.
TEST_F(UserFileWritesTest, ALinkToNothingYetLandsWhereTheSaveFollowsIt) {
    std::filesystem::create_symlink("r.tvo", At("lenke"));
    const std::vector<CNamedFile> targets{{"resultatfilen", At("r.tvo"), FileKind::Result},
                                          {"XML-filen etter kjøringen", At("lenke"), FileKind::ProjectXml}};
    EXPECT_EQ(CUserFileWrites(kRunNotStartedText, CProtectedFiles(), targets).GetRefusal(),
              "Kjøringen startes ikke: XML-filen etter kjøringen '" + At("lenke").string() +
                  "' er den samme filen som resultatfilen '" + At("r.tvo").string() +
                  "', som ville blitt skrevet over. Velg et annet navn for XML-filen etter kjøringen.");

    const CUserFileWrites alone(kRunNotStartedText, CProtectedFiles(), targets[1]);
    ASSERT_EQ(alone.GetRefusal(), "");
    EXPECT_EQ(alone.GetFiles().front().GetPlace(), std::filesystem::canonical(folder.GetPath()) / "r.tvo");
    std::string error;
    ASSERT_TRUE(alone.GetFiles().front().Write(Text("<tervak_project/>"), error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(At("lenke")));
    EXPECT_EQ(Read(At("r.tvo")), Text("<tervak_project/>"));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
