// ui/SaveFailureText.cpp: the causes of failed saves and reads in the messages' words.
#include "ui/SaveFailureText.h"

#include "platform/FileIO.h"

#include <array>
#include <cerrno>
#include <utility>

namespace {

// The causes a save meets, as the saves of platform/FileIO.h and platform/RetryFile.h leave them
// in errno (EEXIST where a checked file found another kind of file in its place, ESTALE where its
// path leads elsewhere than when it was checked, CCheckedFile); a full disk is told by
// IsDiskFullError.
constexpr std::array<std::pair<int, std::string_view>, 13> kReasons{{
    {ENOENT, "mappen finnes ikke"},
    {ENOTDIR, "mappen finnes ikke"},
    {EISDIR, "det finnes en mappe med samme navn"},
    {ENOTSUP, "det finnes en enhet eller annen spesialfil med samme navn"},
    {EFBIG, "filen blir større enn den største tillatte filstørrelsen"},
    {EACCES, "du har ikke skrivetillatelse"},
    {EPERM, "du har ikke skrivetillatelse"},
    {EROFS, "filsystemet er skrivebeskyttet"},
    {EBUSY, "filen brukes av et annet program"},
    {EIO, "det oppsto en skrivefeil på disken"},
    {ELOOP, "filnavnet fører gjennom for mange symbolske lenker"},
    {EEXIST, "det finnes en annen slags fil med samme navn"},
    {ESTALE, "filnavnet fører nå til en annen fil eller et annet sted enn da det ble kontrollert"},
}};

// The causes a read meets, as ReadFileBytes and ReadFileWithRetry leave them; the others read as
// unknown errors.
constexpr std::array<std::pair<int, std::string_view>, 10> kReadReasons{{
    {ENOENT, "filen finnes ikke"},
    {EBUSY, "filen brukes av et annet program"},
    {ENOTDIR, "filen finnes ikke"},
    {EISDIR, "det er en mappe, ikke en fil"},
    {ENOTSUP, "det er en enhet eller annen spesialfil, ikke en vanlig fil"},
    {EACCES, "du har ikke lesetillatelse"},
    {EPERM, "du har ikke lesetillatelse"},
    {EIO, "det oppsto en lesefeil på disken"},
    {ELOOP, "filnavnet fører gjennom for mange symbolske lenker"},
    {ENAMETOOLONG, "filnavnet er for langt"},
}};

template <std::size_t N>
std::string ReasonIn(const std::array<std::pair<int, std::string_view>, N>& reasons, int cause) {
    for (const auto& [number, reason] : reasons) {
        if (number == cause) {
            return std::string(reason);
        }
    }
    return "ukjent feil (feilkode " + std::to_string(cause) + ")";
}

// "1 073 741 824": the digits in groups of three, as the messages show counts.
std::string GroupedDigits(std::uintmax_t number) {
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) {
            grouped += ' ';
        }
        grouped += digits[i];
    }
    return grouped;
}

// "`what` (1 073 741 824 byte; grensen er 536 870 912 byte)", built by appending: g++ 12 at -O3
// takes a literal before a temporary string for an overflow.
std::string WithSizeAndLimit(std::string_view what, std::uintmax_t size, std::uintmax_t limit) {
    std::string text(what);
    text += " (";
    text += GroupedDigits(size);
    text += " byte; grensen er ";
    text += GroupedDigits(limit);
    text += " byte)";
    return text;
}

} // namespace

std::string MessageWithReason(std::string_view message, std::string_view reason) {
    if (message.ends_with('.') || message.ends_with('!')) {
        message.remove_suffix(1);
    }
    return std::string(message) + ": " + std::string(reason) + ".";
}

std::string SaveFailureReason(int cause) {
    if (cause == 0) {
        return {};
    }
    if (IsDiskFullError(cause)) {
        return "det er ikke nok plass på disken";
    }
    return ReasonIn(kReasons, cause);
}

std::string ReadFailureReason(int cause) {
    return cause == 0 ? std::string() : ReasonIn(kReadReasons, cause);
}

std::string SaveFailureMessage(std::string_view message, int cause) {
    const std::string reason = SaveFailureReason(cause);
    return reason.empty() ? std::string(message) : MessageWithReason(message, reason);
}

std::string FileTooLargeReason(std::uintmax_t size, std::uintmax_t limit) {
    return WithSizeAndLimit("filen er for stor", size, limit);
}

std::string OversizeSaveMessage(std::string_view message, std::uintmax_t size, std::uintmax_t limit) {
    return MessageWithReason(message, WithSizeAndLimit("filen blir for stor", size, limit));
}

std::string ReadFailureMessage(std::string_view message, std::uintmax_t oversize, std::uintmax_t limit) {
    return oversize == 0 ? std::string(message)
                         : MessageWithReason(message, FileTooLargeReason(oversize, limit));
}
