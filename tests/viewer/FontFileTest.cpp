// The report fonts' file: its 180-byte layout, damaged and short files, and where start-up finds it.
#include "viewer/FontFile.h"

#include "platform/AppContext.h"
#include "platform/FileIO.h"
#include "platform/MemorySettings.h"
#include "platform/TemporaryFolder.h"
#include "shell/CommandLineInfo.h"
#include "ui/RecordingCanvas.h"
#include "ui/UiTestContext.h"
#include "viewer/TERVAKViewerApp.h"

#include "ViewerTestServices.h"
#include "ui/CheckedFixtureFile.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A failed read gives no bytes, so a missing file shows up as a wrong size in the caller's check.
Bytes Read(const std::filesystem::path& path) {
    std::string error;
    return ReadFileBytes(path, 4096, error).value_or(Bytes{});
}

TEST(FontFile, ThreeRecordsOfSixtyBytesWithLittleEndianFieldsAndAZeroEndedFace) {
    CTemporaryFolder folder;
    ReportFontRecords records = DefaultFontRecords();
    // Values that are easy to find again in the bytes: the height, the weight and two flags in
    // record 0, and a face outside ASCII in record 2.
    records[0] = InitLogFont(140, "Times New Roman");
    records[0].weight = 700;
    records[0].italic = 1;
    records[0].strikeOut = 1;
    records[2].face = "Æøå";
    // The folder "ny" does not exist yet, so the write has to make it.
    const std::filesystem::path path = folder.GetPath() / "ny" / "TERVAK.fnt";
    std::string error;
    ASSERT_TRUE(WriteFontFile(CheckedFixtureFile(path), records, error)) << error;
    const Bytes bytes = Read(path);
    ASSERT_EQ(bytes.size(), 180U);
    EXPECT_EQ((Bytes{bytes.begin(), bytes.begin() + 4}), (Bytes{0x8C, 0, 0, 0}));
    // 700 is 0x02BC, stored low byte first as 0xBC, 0x02.
    EXPECT_EQ(bytes[16], 0xBC); // weight 700
    EXPECT_EQ(bytes[17], 0x02);
    EXPECT_EQ(bytes[20], 1); // italic
    EXPECT_EQ(bytes[22], 1); // strike-out
    EXPECT_EQ(bytes[28], 'T');
    // The third record starts at 2 × 60 = 120 and its face 28 bytes further on. The letter takes a
    // single byte in the file, and the comparison below shows that it is converted back on
    // reading.
    EXPECT_EQ(bytes[120 + 28], 0xC6); // "Æ" in Windows-1252

    ReportFontRecords read;
    ASSERT_TRUE(ReadFontFile(path, read));
    EXPECT_EQ(read, records);
    // The weight of 700 turns into the bold flag. Record 2 is heading 1, not heading 2, so the
    // order of the records differs from the order of the headings.
    const CReportFonts fonts = ToReportFonts(read);
    EXPECT_TRUE(fonts.body.bold);
    EXPECT_TRUE(fonts.body.italic);
    EXPECT_TRUE(fonts.body.strikeOut);
    EXPECT_EQ(fonts.body.heightTenthsPt, 140);
    EXPECT_EQ(fonts.heading1.face, "Æøå");
}

// An interrupted write leaves a short file: a record counts only when it is whole and usable.
TEST(FontFile, ARecordThatIsShortHasNoHeightOrNoFaceTakesItsDefaultAlone) {
    CTemporaryFolder folder;
    ReportFontRecords written = DefaultFontRecords();
    // One usable record, one that fails only by its height and one that fails only by its face.
    // The writer takes all three; it is the reading that replaces the last two.
    written[0] = InitLogFont(90, "Verdana");
    written[1] = InitLogFont(0, "Verdana");
    written[2] = InitLogFont(200, "");
    const std::filesystem::path path = folder.GetPath() / "TERVAK.fnt";
    std::string error;
    ASSERT_TRUE(WriteFontFile(CheckedFixtureFile(path), written, error));
    const Bytes whole = Read(path);

    ReportFontRecords read;
    ASSERT_TRUE(ReadFontFile(path, read));
    EXPECT_EQ(read[0], written[0]);
    EXPECT_EQ(read[1], DefaultFontRecords()[1]);
    EXPECT_EQ(read[2], DefaultFontRecords()[2]);

    // 100 bytes hold record 0 whole (60), 40 bytes of record 1 and nothing of record 2. The
    // reading still succeeds and keeps record 0.
    ASSERT_TRUE(SaveFileAtomically(path, Bytes(whole.begin(), whole.begin() + 100), error));
    ASSERT_TRUE(ReadFontFile(path, read));
    EXPECT_EQ(read[0], written[0]);
    EXPECT_EQ(read[1], DefaultFontRecords()[1]);
    // Only the missing file makes the reading fail here; damaged and short ones give defaults for
    // the records concerned.
    EXPECT_FALSE(ReadFontFile(folder.GetPath() / "borte.fnt", read));
}

// Holds no app, unlike a fixture that starts one, because each test needs its own settings in
// place before start-up.
class ViewerFonts : public testing::Test {
protected:
    CTemporaryFolder folder;
    CUiTestContext ui{"TERVAK Viewer"};
    CViewerTestServices viewer;
};

TEST_F(ViewerFonts, WithoutAFontFileTheDefaultsApplyAndNoFileIsWritten) {
    CTERVAKViewerApp app(ui.App(), ui.Ui(), viewer.Services());
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_EQ(app.GetFonts(), DefaultFontRecords());
    EXPECT_EQ(app.GetFontFilePath().filename(), "TERVAK.fnt");
    // The file is looked for after ExitInstance, so neither starting nor closing the viewer may
    // write it.
    app.ExitInstance();
    EXPECT_FALSE(std::filesystem::exists(app.GetFontFilePath()));
}

TEST_F(ViewerFonts, TheMachineWideFontFileCountsWhenTheUsersIsEmpty) {
    const std::filesystem::path path = folder.GetPath() / "felles.fnt";
    ReportFontRecords records = DefaultFontRecords();
    records[0] = InitLogFont(140, "Verdana");
    std::string error;
    ASSERT_TRUE(WriteFontFile(CheckedFixtureFile(path), records, error));
    CMemorySettings user;
    CMemorySettings machine;
    // The user's value is written as empty rather than left out: an empty value must not hide the
    // machine's.
    user.WriteString("Files", "Font File", "");
    machine.WriteString("Files", "Font File", path.string());
    CLayeredSettings settings(user, machine);
    // The app gets the layered settings through a context of its own; the clock, message box,
    // launcher and paths are the fixture's.
    CAppContext context(ui.Clock(), ui.MessageBox(), ui.Launcher(), settings, ui.App().Paths());
    CTERVAKViewerApp app(context, ui.Ui(), viewer.Services());
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_EQ(app.GetFontFilePath(), path);
    EXPECT_EQ(app.GetFonts()[0], records[0]);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
