// The one way the programs write a file at a path the user names: each kind of file told by what it
// holds, a writer's files checked at once, a file of another kind or at a place no save can take
// refused, and each file written where the check found it, as the save finds it, only while the
// place is as checked.
#include "ui/UserFileWrites.h"

#include "evaluation/EnergyCertificate.h"
#include "model/HourlyTextFile.h"
#include "model/Project.h"
#include "platform/FileIO.h"
#include "platform/TemporaryFolder.h"
#include "platform/WholeFiles.h"
#include "platform/WithoutFilePrivileges.h"
#include "qt/QtFileKinds.h"
#include "reference/ClimateTextFile.h"
#include "results/ResultFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace TERVAK_TEST_UNIT {

namespace {

using whole_files::Bytes;
using whole_files::Read;
using whole_files::Write;

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// ASCII text as UTF-16 behind its byte-order mark: little-endian, as the certificate is written,
// or big-endian.
Bytes Utf16(std::string_view text, bool bigEndian = false) {
    Bytes bytes = bigEndian ? Bytes{0xFE, 0xFF} : Bytes{0xFF, 0xFE};
    for (const char c : text) {
        const auto unit = static_cast<std::uint8_t>(c);
        bytes.insert(bytes.end(), bigEndian ? std::initializer_list<std::uint8_t>{0, unit}
                                            : std::initializer_list<std::uint8_t>{unit, 0});
    }
    return bytes;
}

// 8760 lines of `line` as the climate editor's export ends them.
Bytes ClimateLines(std::string_view line, int lines = 8760) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += line;
        text += "\r\n";
    }
    return Text(text);
}

const CFileKind* const kKinds[] = {&kResultFileKind, &kCertificateFileKind, &kProjectXmlKind,
                                   &kHourlyTextKind, &kPdfFileKind,         &kPngFileKind,
                                   &kSvgFileKind,    &kClimateExportKind};

// The start of each kind as the programs write it, and files of the user's that only look alike.
TEST(FileKinds, EachKindIsToldByWhatItHoldsAndAnEmptyFileIsOfEveryKind) {
    struct CSample {
        const char* what;
        Bytes bytes;
        const CFileKind* kind;
    };
    const CSample samples[] = {
        {"a result file", Text("\x17<TERVAK Output File v4>\x01\x00"), &kResultFileKind},
        {"an older result file", Text("\x17<TERVAK Output File v3>"), &kResultFileKind},
        {"a certificate", Utf16("<?xml version=\"1.0\" encoding=\"Unicode\"?>\r\n<Enheter xmlns:xsi=\"x\">"),
         &kCertificateFileKind},
        {"a certificate in UTF-16 big-endian", Utf16("<?xml version=\"1.0\"?>\r\n<Enheter>", true),
         &kCertificateFileKind},
        {"project XML with a comment before its root",
         Text("<?xml version=\"1.0\"?>\n<!-- Kontor <zone> -->\n<tervak_project name=\"K\">"),
         &kProjectXmlKind},
        {"project XML behind a byte-order mark", Text("\xEF\xBB\xBF<tervak_project/>"), &kProjectXmlKind},
        {"an hourly text file", Text("Tekstfil generert av TERVAK\r\nSimuleringsnavn:\tÅr"),
         &kHourlyTextKind},
        {"a PDF file", Text("%PDF-1.4\n%\xE2\xE3"), &kPdfFileKind},
        {"a PNG picture", Text("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR"), &kPngFileKind},
        {"an SVG picture", Text("<?xml version=\"1.0\" standalone=\"no\"?>\n<svg width=\"1\">"),
         &kSvgFileKind},
        {"an SVG picture with a document type and a prefix",
         Text("<!DOCTYPE s:svg [ <!ENTITY a \"<b>\"> ]>\n<s:svg xmlns:s=\"x\"/>"), &kSvgFileKind},
        {"a climate export of every column", ClimateLines("-3,5\t80\t2,1\t180\t0\t0\t0\t0\t-12\t150\t"),
         &kClimateExportKind},
        {"a climate export of the temperature", ClimateLines("12,0\t"), &kClimateExportKind},
        {"a climate export of no column", ClimateLines(""), &kClimateExportKind},
        {"gbXML", Text("<?xml version=\"1.0\"?><gbXML version=\"0.37\">"), nullptr},
        {"a municipality list", Text("<municipalities><municipality/>"), nullptr},
        {"a root named only in a comment", Text("<!-- <Enheter> --><notat/>"), nullptr},
        {"a text that begins as the hourly one", Text("Tekstfil generert av TERVAKs venner\r\n"), nullptr},
        {"a spreadsheet", Text("PK\x03\x04\x14\x00"), nullptr},
        {"a mark after white space", Text("\n%PDF-1.4"), nullptr},
        {"a cut declaration", Text("<?xml version="), nullptr},
        {"a document type cut in its subset", Text("<?xml version=\"1.0\"?><!DOCTYPE svg [ <!ENTITY a"),
         nullptr},
        {"a note", Text("Husk: bytt filter i aggregatet.\r\n"), nullptr},
        {"8760 lines of a note", ClimateLines("notat\t"), nullptr},
        {"numbers with a decimal point", ClimateLines("12.0\t"), nullptr},
        {"a value without its tab", ClimateLines("12,0\t80"), nullptr},
        {"one hour short", ClimateLines("12,0\t", 8759), nullptr},
        {"an hour too many", ClimateLines("12,0\t", 8761), nullptr},
        {"lines ended by a line feed alone", Text(std::string(8760, '\n')), nullptr},
    };
    Bytes columnsChanged = ClimateLines("12,0\t");
    columnsChanged.insert(columnsChanged.begin(), {'8', '0', '\t'});
    for (const CSample& sample : samples) {
        for (const CFileKind* kind : kKinds) {
            SCOPED_TRACE(std::string(sample.what) + " as " + std::string(kind->name));
            EXPECT_EQ(IsOfKind(sample.bytes, *kind), sample.kind == kind);
            EXPECT_TRUE(IsOfKind({}, *kind));
        }
    }
    EXPECT_FALSE(IsOfKind(columnsChanged, kClimateExportKind)) << "every line holds as many values";
}

class UserFileWritesTest : public ::testing::Test {
protected:
    UserFileWritesTest() {
        std::filesystem::permissions(folder.GetPath(), std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add);
    }

    std::filesystem::path At(const char* name) const { return folder.GetPath() / name; }

    // "<lead>: <what> '<path>' finnes og er ikke <kind>; ..." as the check words it.
    static std::string OtherKind(const CNamedFile& target, std::string_view lead = kRunNotStartedText) {
        return std::string(lead) + ": " + target.what + " '" + target.path.string() + "' finnes og er ikke " +
               std::string(target.kind->name) + "; filen ville blitt skrevet over. Velg et annet navn for " +
               target.what + ".";
    }
    // "<lead>: <what> '<path>' kan ikke skrives (<reason>). ..." as the check words it.
    static std::string NotWritable(const CNamedFile& target, std::string_view reason) {
        return "Kjøringen startes ikke: " + target.what + " '" + target.path.string() +
               "' kan ikke skrives (" + std::string(reason) + "). Velg et annet navn for " + target.what +
               ".";
    }

    CTemporaryFolder folder;
};

// A writer replaces nothing, an empty file or a file of its kind; any other regular file refuses the
// whole writer before it has a file to write. A writer whose user answered the question to replace
// replaces any file. The climate editor's export and a print to a file are writers of a kind.
TEST_F(UserFileWritesTest, AFileReplacesOnlyAnEmptyFileOrOneOfItsOwnKind) {
    const Bytes result = Text("\x17<TERVAK Output File v4>");
    const Bytes projectXml = Text("<?xml version=\"1.0\"?><tervak_project/>");
    const Bytes note = Text("Husk: bytt filter i aggregatet.\r\n");
    struct CCase {
        const char* what;
        const CFileKind* kind;
        std::optional<Bytes> there;
        bool written;
    };
    const CCase cases[] = {
        {"a result over a result", &kResultFileKind, result, true},
        {"a result over an empty file", &kResultFileKind, Bytes{}, true},
        {"a result where nothing is", &kResultFileKind, std::nullopt, true},
        {"a result over project XML", &kResultFileKind, projectXml, false},
        {"a certificate over project XML", &kCertificateFileKind, projectXml, false},
        {"project XML over project XML", &kProjectXmlKind, projectXml, true},
        {"a PDF file over a spreadsheet", &kPdfFileKind, Text("PK\x03\x04"), false},
        {"a PDF file over a note", &kPdfFileKind, note, false},
        {"a PDF file over a PDF file", &kPdfFileKind, Text("%PDF-1.7"), true},
        {"a climate export over a note", &kClimateExportKind, note, false},
        {"a climate export over a result", &kClimateExportKind, result, false},
        {"a climate export over one of other columns", &kClimateExportKind, ClimateLines("1\t2\t"), true},
        {"a dialog's file over a spreadsheet", nullptr, Text("PK\x03\x04"), true},
    };
    const Bytes written = Text("NY");
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(At("fil"));
        if (c.there) {
            Write(At("fil"), *c.there);
        }
        const std::vector<CNamedFile> targets{{"resultatfilen", At("ny.tvo"), &kResultFileKind},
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
        ASSERT_TRUE(checked.GetFiles()[1].Write(written, error)) << error;
        EXPECT_EQ(Read(At("fil")), written);
    }
}

// A folder, a pipe, a device and a link loop take no file, and a file that cannot be read has no
// kind that can be told: each is refused before anything is written, with its own reason. A file
// written after a run must be writable now: a file that may not be written, a folder that is
// missing or takes no new files refuse a run, and are left to the writer that writes at once,
// which says so itself.
TEST_F(UserFileWritesTest, WhatNoSaveCanTakeOrNoOneCanReadIsRefusedBeforeAnythingIsWritten) {
    using std::filesystem::perms;
    std::filesystem::create_directory(At("mappe"));
    ::mkfifo(At("ror").c_str(), 0666);
    std::filesystem::create_symlink("sloyfe-b", At("sloyfe-a"));
    std::filesystem::create_symlink("sloyfe-a", At("sloyfe-b"));
    Write(At("lukket.tvo"), Text("\x17<TERVAK Output File v4>"));
    std::filesystem::permissions(At("lukket.tvo"), perms::owner_write | perms::others_write);
    Write(At("skrivebeskyttet.tvo"), Text("\x17<TERVAK Output File v4>"));
    std::filesystem::permissions(At("skrivebeskyttet.tvo"), perms::owner_read | perms::others_read);
    std::filesystem::create_directory(At("stengt"));
    std::filesystem::permissions(At("stengt"), perms::owner_read | perms::owner_exec | perms::others_read |
                                                   perms::others_exec);
    std::filesystem::create_directory(At("apen"));
    std::filesystem::permissions(At("apen"), perms::others_all, std::filesystem::perm_options::add);
    struct CCase {
        const char* what;
        std::filesystem::path path;
        std::string reason; // empty: written
        bool atOnceToo;     // refused also when written at once, not only after a run
    };
    const CCase cases[] = {
        {"a folder", At("mappe"), "det finnes en mappe med samme navn", true},
        {"a pipe", At("ror"), "det finnes en enhet eller annen spesialfil med samme navn", true},
        {"a device", "/dev/null", "det finnes en enhet eller annen spesialfil med samme navn", true},
        {"a link loop", At("sloyfe-a"), "filnavnet fører gjennom for mange symbolske lenker", true},
        {"a file that may not be read", At("lukket.tvo"), "du har ikke lesetillatelse", true},
        {"a file that may not be written", At("skrivebeskyttet.tvo"), "du har ikke skrivetillatelse", false},
        {"a missing folder", At("mangler") / "aar.tvo", "mappen finnes ikke", false},
        {"a folder that takes no new files", At("stengt") / "aar.tvo", "mappen er skrivebeskyttet", false},
        {"a new file", At("apen") / "ny.tvo", "", false},
    };
    const CWithoutFilePrivileges unprivileged;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CNamedFile target{"resultatfilen", c.path, &kResultFileKind};
        const std::string refusal =
            c.reason.empty() ? ""
            : c.path == At("lukket.tvo")
                ? "Kjøringen startes ikke: resultatfilen '" + c.path.string() +
                      "' finnes, men kan ikke leses (" + c.reason +
                      "), så det kan ikke sees om den er en resultatfil. Velg et annet navn for "
                      "resultatfilen."
                : NotWritable(target, c.reason);
        EXPECT_EQ(CUserFileWrites(kRunNotStartedText, CProtectedFiles(), target).GetRefusal(),
                  c.atOnceToo ? refusal : "");
        EXPECT_EQ(CUserFileWrites(kRunNotStartedText, CProtectedFiles(), std::span(&target, 1),
                                  WriteTime::AfterARun)
                      .GetRefusal(),
                  refusal);
    }
    EXPECT_FALSE(std::filesystem::exists(At("apen") / "ny.tvo"));
}

// The check is made before a long run. What took the place since is not written over, and the
// write says why in the cause the writers put in their messages: a file of another kind, a link
// to elsewhere (one to a place of the programs where no file is yet), another file linked in
// where the checked one was, a file that may no longer be written. The file the check allowed is
// written as often as its writer writes it.
TEST_F(UserFileWritesTest, APlaceThatChangedSinceTheCheckIsNotWritten) {
    using std::filesystem::perms;
    const std::filesystem::path expert = At("data") / "TERVAK.xp";
    std::filesystem::create_directory(At("data"));
    Write(At("kollega.xml"), Text("<tervak_project/>"));
    struct CCase {
        const char* what;
        const CFileKind* kind;
        std::function<void(const std::filesystem::path&)> change;
        int cause;
        std::filesystem::path spared; // stays as it was, or is not made
    };
    const CCase cases[] = {
        {"a letter in place of nothing",
         &kCertificateFileKind,
         [](const std::filesystem::path& path) { Write(path, Text("Kjære kollega")); },
         EEXIST,
         {}},
        {"a link to where no file of the programs is yet", &kResultFileKind,
         [&expert](const std::filesystem::path& path) { std::filesystem::create_symlink(expert, path); },
         ESTALE, expert},
        {"a link to where no file of the programs is yet, and no kind", nullptr,
         [&expert](const std::filesystem::path& path) { std::filesystem::create_symlink(expert, path); },
         ESTALE, expert},
        {"another file linked in", &kProjectXmlKind,
         [this](const std::filesystem::path& path) {
             std::filesystem::remove(path);
             std::filesystem::create_hard_link(At("kollega.xml"), path);
         },
         ESTALE, At("kollega.xml")},
        {"the folder a link to another", &kResultFileKind,
         [this](const std::filesystem::path& path) {
             std::filesystem::rename(path.parent_path(), At("flyttet"));
             std::filesystem::create_directory_symlink(At("data"), path.parent_path());
         },
         ESTALE, At("data") / "fil"},
        {"write permission taken away",
         &kResultFileKind,
         [](const std::filesystem::path& path) {
             std::filesystem::permissions(path, perms::owner_read | perms::others_read);
         },
         EACCES,
         {}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(At("ut"));
        std::filesystem::remove_all(At("flyttet"));
        std::filesystem::create_directory(At("ut"));
        std::filesystem::permissions(At("ut"), perms::others_all, std::filesystem::perm_options::add);
        const std::filesystem::path path = At("ut") / "fil";
        if (c.kind == &kProjectXmlKind || c.cause == EACCES) {
            Write(path,
                  Text(c.kind == &kProjectXmlKind ? "<tervak_project/>" : "\x17<TERVAK Output File v4>"));
        }
        const CUserFileWrites checked(kRunNotStartedText, CProtectedFiles(),
                                      CNamedFile{"filen", path, c.kind});
        ASSERT_EQ(checked.GetRefusal(), "");
        const Bytes before = c.spared.empty() ? Bytes{} : Read(c.spared);
        const bool existed = !c.spared.empty() && std::filesystem::exists(c.spared);
        c.change(path);
        std::string error;
        errno = 0;
        const CWithoutFilePrivileges unprivileged;
        EXPECT_FALSE(checked.GetFiles().front().Write(Text("NY"), error));
        EXPECT_EQ(errno, c.cause) << error;
        if (!c.spared.empty()) {
            EXPECT_EQ(std::filesystem::exists(c.spared), existed);
            EXPECT_EQ(Read(c.spared), before);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(expert));

    const CUserFileWrites checked(kRunNotStartedText, CProtectedFiles(),
                                  CNamedFile{"resultatfilen", At("aar.tvo"), &kResultFileKind});
    std::string error;
    for (const char* version : {"\x17<TERVAK Output File v4>1", "\x17<TERVAK Output File v4>2"}) {
        ASSERT_TRUE(checked.GetFiles().front().Write(Text(version), error)) << error;
        EXPECT_EQ(Read(At("aar.tvo")), Text(version));
    }
}

// A link to nothing yet is the file it names, as the save takes it: the writer's other file of that
// name is the same file, and a write through the link makes the file it names and keeps the link.
TEST_F(UserFileWritesTest, ALinkToNothingYetLandsWhereTheSaveFollowsIt) {
    std::filesystem::create_symlink("r.tvo", At("lenke"));
    const std::vector<CNamedFile> targets{{"resultatfilen", At("r.tvo"), &kResultFileKind},
                                          {"XML-filen etter kjøringen", At("lenke"), &kProjectXmlKind}};
    EXPECT_EQ(CUserFileWrites(kRunNotStartedText, CProtectedFiles(), targets).GetRefusal(),
              "Kjøringen startes ikke: XML-filen etter kjøringen '" + At("lenke").string() +
                  "' er den samme filen som resultatfilen '" + At("r.tvo").string() +
                  "', som ville blitt skrevet over. Velg et annet navn for XML-filen etter kjøringen.");

    const CUserFileWrites alone(kRunNotStartedText, CProtectedFiles(), targets[1]);
    ASSERT_EQ(alone.GetRefusal(), "");
    EXPECT_EQ(alone.GetFiles().front().GetPlace(), std::filesystem::canonical(folder.GetPath()) / "r.tvo");
    EXPECT_EQ(alone.Find(kProjectXmlKind), &alone.GetFiles().front());
    EXPECT_EQ(alone.Find(kResultFileKind), nullptr);
    std::string error;
    ASSERT_TRUE(alone.GetFiles().front().Write(Text("<tervak_project/>"), error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(At("lenke")));
    EXPECT_EQ(Read(At("r.tvo")), Text("<tervak_project/>"));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
