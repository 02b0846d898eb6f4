// viewer/FontFile.h: the three report fonts and the 180-byte file that keeps them.
#pragma once

#include "results/ItemView.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

class CCheckedFile;

// One font record as the file keeps it: five little-endian 32-bit fields, eight bytes, a
// 32-byte Windows-1252 face. The height is in tenths of a point.
struct CLogFont {
    std::int32_t height = 0; // [0.1 pt]
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::string face; // UTF-8 in memory

    friend bool operator==(const CLogFont&, const CLogFont&) = default;
};

// Body, heading 2, heading 1: the order of the file.
using ReportFontRecords = std::array<CLogFont, 3>;

inline constexpr std::string_view kFontFileWriteFailedMessage =
    "Advarsel: Feil ved skriving til filen med skrifttypevalg (tervak.fnt)";

inline constexpr std::size_t kFontRecordSize = 60;
inline constexpr std::size_t kFontFileSize = 3 * kFontRecordSize;

// A record of `height` tenths of a point in `face`, every other field 0.
CLogFont InitLogFont(std::int32_t height, std::string face);
// Arial 100, 120 and 280.
ReportFontRecords DefaultFontRecords();

// The records of a file's bytes. A record counts only when all its 60 bytes are there, its
// height is above 0 and its face is not empty; any other takes its default alone.
ReportFontRecords ParseFontRecords(std::span<const std::uint8_t> bytes);
// Reads the file (ParseFontRecords); false when it cannot be read.
bool ReadFontFile(const std::filesystem::path& path, ReportFontRecords& records);
// Writes the three records whole at the checked `target` (CCheckedFile::Write), creating its folder;
// the old file stays when it fails.
bool WriteFontFile(const CCheckedFile& target, const ReportFontRecords& records, std::string& error);

// What the items draw with.
CReportFonts ToReportFonts(const ReportFontRecords& records);
