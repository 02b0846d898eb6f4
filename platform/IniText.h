// platform/IniText.h: the text form of a settings file: "[section]" lines and "key=value" lines.
#pragma once

#include "platform/MemorySettings.h"

#include <string>
#include <string_view>

// Reads settings from the text of a file, whatever it holds: a UTF-8 byte-order mark is skipped,
// malformed UTF-8 becomes U+FFFD, lines end with LF or CR LF. Blank lines, lines starting with
// ";" or "#", lines with a zero byte, lines without "=", keys before the first valid section
// header and invalid names are passed over. Names and values are trimmed of blanks; values then
// undo the escapes "\\", "\n", "\r", "\t" and "\s" (a blank); any other backslash stays as it is.
// Of two equal keys (letter case aside) the later value counts.
CMemorySettings ParseIniText(std::string_view text);

// The text form of `settings`, which ParseIniText reads back to the same settings.
std::string FormatIniText(const CMemorySettings& settings);
