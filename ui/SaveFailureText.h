// ui/SaveFailureText.h: what the messages of a failed save or read, or of a file refused for its size, say
// of the cause.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Why a save or write failed, in the words the messages use, from the errno value it left: "det
// er ikke nok plass på disken", "mappen finnes ikke", ... Empty for 0 (no cause known). For a
// part of the path to `target` that is a file, not a folder (ENOTDIR), that part as the path
// names it: "'prosjekt.tvi' er ikke en mappe".
std::string SaveFailureReason(int cause, const std::filesystem::path& target = {});

// `message` (a trailing "." or "!" dropped) with the cause after a colon: "Kan ikke lagre
// resultatfilen: mappen finnes ikke."; `message` as it stands when no cause is known.
std::string SaveFailureMessage(std::string_view message, int cause, const std::filesystem::path& target = {});

// Why a file was not read: "filen er for stor (1 073 741 824 byte; grensen er 536 870 912 byte)",
// its size and the most its reader takes [bytes], in groups of three digits.
std::string FileTooLargeReason(std::uintmax_t size, std::uintmax_t limit);

// `message` as it stands when `oversize` is 0; else, for a file refused for its size, with
// FileTooLargeReason after a colon, as SaveFailureMessage adds a cause: "Kan ikke åpne
// dokumentet: filen er for stor (1 073 741 824 byte; grensen er 268 435 456 byte)."
std::string ReadFailureMessage(std::string_view message, std::uintmax_t oversize, std::uintmax_t limit);

// Why a file could not be read, in the messages' words, from the errno value the read left (as
// ReadFileBytes gives it): "filen finnes ikke", "det er en mappe, ikke en fil", ... Empty for 0.
std::string ReadFailureReason(int cause);

// `message` (a trailing "." or "!" dropped) with why a file was not written although it could
// be: it would have held `size` bytes, more than its readers take (`limit`): "Kan ikke lagre
// resultatfilen: filen blir for stor (600 000 000 byte; grensen er 536 870 912 byte)."
std::string OversizeSaveMessage(std::string_view message, std::uintmax_t size, std::uintmax_t limit);

// `message` (a trailing "." or "!" dropped), a colon, `reason` and a full stop.
std::string MessageWithReason(std::string_view message, std::string_view reason);
