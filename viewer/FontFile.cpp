// viewer/FontFile.cpp: reading and writing the report fonts' records.
#include "viewer/FontFile.h"

#include "platform/FileIO.h"
#include "platform/Folders.h"
#include "platform/Text.h"
#include "ui/UserFileWrites.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// Converts the report fonts between the fixed byte layout of their file, the records in memory and
// the specs that the canvas draws with. Reading starts from the defaults and replaces each record
// that decodes to something usable; writing encodes all the records into one buffer and hands it
// over in a single call. The bytes carry no field names, so DecodeRecord and EncodeRecord must
// keep the same order and widths.
constexpr std::size_t kFaceSize = 32;
constexpr int kBoldWeight = 600; // from semi-bold on, a face draws bold

std::int32_t ReadInt(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Low byte first: 64 00 00 00 in hex gives 100. The top byte is made unsigned before its
    // shift, since as an int a value from 0x80 up would run into the sign bit.
    const std::uint32_t value = bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
                                (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
    return static_cast<std::int32_t>(value);
}

void WriteInt(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Lowest byte first, the mirror of ReadInt: 280 is 0x118 and goes out as 18 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

// Needs 60 bytes, which the caller checks: 0 to 19 hold the integers, 20 to 27 the single bytes,
// 28 to 59 the face.
CLogFont DecodeRecord(std::span<const std::uint8_t> bytes) {
    CLogFont font;
    std::int32_t* fields[] = {&font.height, &font.width, &font.escapement, &font.orientation, &font.weight};
    for (std::size_t i = 0; i < 5; ++i) {
        *fields[i] = ReadInt(bytes, 4 * i);
    }
    std::uint8_t* flags[] = {&font.italic,       &font.underline,     &font.strikeOut, &font.charSet,
                             &font.outPrecision, &font.clipPrecision, &font.quality,   &font.pitchAndFamily};
    for (std::size_t i = 0; i < 8; ++i) {
        *flags[i] = bytes[20 + i];
    }
    const auto face = bytes.subspan(28, kFaceSize);
    // The face ends at its first zero; without one, all 32 bytes count, and the search never
    // leaves the record.
    const auto end = std::find(face.begin(), face.end(), 0);
    font.face = Cp1252ToUtf8(std::string(face.begin(), end));
    return font;
}

void EncodeRecord(const CLogFont& font, std::vector<std::uint8_t>& out) {
    for (std::int32_t field : {font.height, font.width, font.escapement, font.orientation, font.weight}) {
        WriteInt(out, field);
    }
    out.insert(out.end(), {font.italic, font.underline, font.strikeOut, font.charSet, font.outPrecision,
                           font.clipPrecision, font.quality, font.pitchAndFamily});
    std::string face = Utf8ToCp1252(font.face);
    // Cut after the conversion, where a letter is one byte, so no UTF-8 sequence is split. A name
    // of 40 letters keeps 31; a shorter one is filled with zeros to 32.
    face.resize(kFaceSize - 1); // room for the ending zero
    face.resize(kFaceSize, '\0');
    out.insert(out.end(), face.begin(), face.end());
}

CFontSpec ToFontSpec(const CLogFont& font) {
    CFontSpec canvasFont;
    canvasFont.face = font.face;
    canvasFont.heightTenthsPt = font.height;
    // The weight becomes a yes or no: 700 is bold, 500 is not. Width, angles and character set
    // aren't carried over.
    canvasFont.bold = font.weight >= kBoldWeight;
    canvasFont.italic = font.italic != 0;
    canvasFont.underline = font.underline != 0;
    canvasFont.strikeOut = font.strikeOut != 0;
    return canvasFont;
}

} // namespace

CLogFont InitLogFont(std::int32_t height, std::string face) {
    CLogFont font;
    font.height = height;
    font.face = std::move(face);
    return font;
}

ReportFontRecords DefaultFontRecords() {
    return {InitLogFont(100, "Arial"), InitLogFont(120, "Arial"), InitLogFont(280, "Arial")};
}

ReportFontRecords ParseFontRecords(std::span<const std::uint8_t> bytes) {
    ReportFontRecords records = DefaultFontRecords();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::size_t at = i * kFontRecordSize;
        // A file of 120 bytes gives records 0 and 1; the third would end at 180, so it and its
        // default are left alone.
        if (at + kFontRecordSize > bytes.size()) {
            break;
        }
        const CLogFont read = DecodeRecord(bytes.subspan(at, kFontRecordSize));
        if (read.height > 0 && !read.face.empty()) {
            records[i] = read;
        }
    }
    return records;
}

bool ReadFontFile(const std::filesystem::path& path, ReportFontRecords& records) {
    std::string error;
    const auto bytes = ReadFileBytes(path, kFontFileSize, error);
    if (!bytes) {
        return false;
    }
    // Assigned only after a successful read, so a failure leaves the caller's records as they
    // were. A file that is too short still counts as read.
    records = ParseFontRecords(*bytes);
    return true;
}

bool WriteFontFile(const CCheckedFile& target, const ReportFontRecords& records, std::string& error) {
    const std::filesystem::path& place = target.GetPlace();
    // A bare file name has no parent path, and so no folder to create.
    if (place.has_parent_path() && !CreateFolders(place.parent_path(), error)) {
        return false;
    }
    // Everything is encoded before the target is touched: 3 records of 60 bytes, 180 in all.
    std::vector<std::uint8_t> bytes;
    for (const CLogFont& font : records) {
        EncodeRecord(font, bytes);
    }
    return target.Write(bytes, error);
}

CReportFonts ToReportFonts(const ReportFontRecords& records) {
    return {ToFontSpec(records[0]), ToFontSpec(records[1]), ToFontSpec(records[2])};
}
