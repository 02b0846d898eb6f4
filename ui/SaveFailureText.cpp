// ui/SaveFailureText.cpp: the causes of failed saves in the messages' words.
#include "ui/SaveFailureText.h"

#include "platform/FileIO.h"

#include <array>
#include <cerrno>
#include <utility>

namespace {

// The causes a save meets, as the saves of platform/FileIO.h and platform/RetryFile.h leave them
// in errno; a full disk is told by IsDiskFullError.
constexpr std::array<std::pair<int, std::string_view>, 10> kReasons{{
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
}};

} // namespace

std::string SaveFailureReason(int cause) {
    if (cause == 0) {
        return {};
    }
    if (IsDiskFullError(cause)) {
        return "det er ikke nok plass på disken";
    }
    for (const auto& [number, reason] : kReasons) {
        if (number == cause) {
            return std::string(reason);
        }
    }
    return "ukjent feil (feilkode " + std::to_string(cause) + ")";
}

std::string SaveFailureMessage(std::string_view message, int cause) {
    const std::string reason = SaveFailureReason(cause);
    if (reason.empty()) {
        return std::string(message);
    }
    if (message.ends_with('.') || message.ends_with('!')) {
        message.remove_suffix(1);
    }
    return std::string(message) + ": " + reason + ".";
}
