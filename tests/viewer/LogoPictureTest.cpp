// The user's logo: where its file is looked for, and what counts as no logo.
#include "viewer/LogoPicture.h"
#include "platform/FileIO.h"
#include "platform/LayeredSettings.h"
#include "platform/MemorySettings.h"
#include "platform/TemporaryFolder.h"
#include "ui/ImageDecoder.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Bytes that begin with "PIC" are a 4 × 2 picture; every call is counted.
class CFakeDecoder : public IImageDecoder {
public:
    // The length is tested before the three bytes are read, so short input is no picture instead
    // of a read past the end. A picture has 4 × 2 = 8 pixels; anything else gives an empty image
    // of width 0.
    CImage Decode(std::span<const std::uint8_t> bytes) const override {
        ++calls;
        const bool picture = bytes.size() >= 3 && bytes[0] == 'P' && bytes[1] == 'I' && bytes[2] == 'C';
        return picture ? CImage{0, 4, 2, std::vector<std::uint32_t>(8)} : CImage{};
    }
    // Mutable because Decode is const and the test holds a const decoder.
    mutable int calls = 0;
};

TEST(LogoPicture, TheUsersFileThenTheInstalledOneAndNothingWhenNeitherIsAPicture) {
    CTemporaryFolder folder;
    // Makes a file in the temporary folder and returns its path in the form the settings store.
    const auto write = [&](const std::string& name, const std::string& text) {
        std::string error;
        const std::filesystem::path path = folder.GetPath() / name;
        EXPECT_TRUE(SaveFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()), error))
            << error;
        return path.string();
    };
    const std::string picture = write("firma.png", "PIC...");
    const std::string text = write("notat.txt", "hei");
    const std::string empty = write("tom.png", "");
    // A width of 4 means the logo was found and 0 that there is none; `decoded` is how many times
    // the decoder may be asked.
    struct Case {
        const char* what;
        std::string user;
        std::string installed;
        int width;
        int decoded;
    };
    // In the first row the installed file is no picture, so width 4 can only come from the user's
    // file. The text file is decoded once and turned down, while an empty or missing file must
    // never reach the decoder.
    const Case cases[] = {
        {"the user's file", picture, text, 4, 1},
        {"an empty user value takes the installed one", "", picture, 4, 1},
        {"no picture", text, "", 0, 1},
        {"an empty file is not decoded", empty, "", 0, 0},
        {"a missing file", (folder.GetPath() / "borte.jpg").string(), "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMemorySettings user;
        CMemorySettings machine;
        user.WriteString("Files", "Logo File", c.user);
        // The machine's value is left out when the row has none, whereas the user's is written
        // even when empty.
        if (!c.installed.empty()) {
            machine.WriteString("Files", "Logo File", c.installed);
        }
        // A new decoder for each row, so its count starts at 0.
        const CFakeDecoder decoder;
        const CImage logo = LoadLogoPicture(CLayeredSettings(user, machine), decoder);
        EXPECT_EQ(logo.width, c.width);
        EXPECT_EQ(decoder.calls, c.decoded);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
