// ui/SaveFailureText.cpp: the causes of failed saves and reads in the messages' words.
#include "ui/SaveFailureText.h"

#include <cerrno>
#include <span>
#include <sys/stat.h>
#include <utility>

namespace {

// The causes a save meets, as the saves of platform/FileIO.h and platform/RetryFile.h leave them
// in errno (EEXIST where a checked file found another kind of file in its place, ESTALE where its
// path leads elsewhere than when it was checked, CCheckedFile): whatever making, writing, flushing
// and renaming a file in its folder, on a local or a network file system, can meet.
constexpr std::pair<int, std::string_view> kReasons[] = {
    {ENOENT, "mappen finnes ikke"},
    {ENOTDIR, "en del av filnavnet er ikke en mappe"},
    {ENAMETOOLONG, "filnavnet er for langt for filsystemet"},
    {EINVAL, "filsystemet godtar ikke filnavnet"},
    {EILSEQ, "filsystemet godtar ikke tegnene i filnavnet"},
    {EISDIR, "det finnes en mappe med samme navn"},
    {ENOTEMPTY, "det finnes en mappe med samme navn"},
    {ENOTSUP, "det finnes en enhet eller annen spesialfil med samme navn"},
    {ENXIO, "enheten med samme navn er ikke tilkoblet"},
    {ENODEV, "enheten med samme navn er ikke tilkoblet"},
    {ENOSPC, "det er ikke nok plass på disken"},
    {EDQUOT, "diskkvoten din er brukt opp"},
    {EFBIG, "filen blir større enn den største tillatte filstørrelsen"},
    {EOVERFLOW, "filen blir større enn den største tillatte filstørrelsen"},
    {EACCES, "du har ikke skrivetillatelse"},
    {EPERM, "du har ikke skrivetillatelse"},
    {EROFS, "filsystemet er skrivebeskyttet"},
    {EBUSY, "filen brukes av et annet program"},
    {ETXTBSY, "filen brukes av et annet program"},
    {EAGAIN, "filen er låst av et annet program"},
    {ENOLCK, "filen kan ikke låses"},
    {EDEADLK, "filen kan ikke låses"},
    {EIO, "det oppsto en skrivefeil på disken"},
    {EREMOTEIO, "det oppsto en skrivefeil på disken"},
    {ELOOP, "filnavnet fører gjennom for mange symbolske lenker"},
    {EEXIST, "det finnes en annen slags fil med samme navn"},
    {ESTALE, "filnavnet fører nå til en annen fil eller et annet sted enn da det ble kontrollert"},
    {EXDEV, "filnavnet fører til et annet filsystem enn mappen"},
    {EMLINK, "mappen har for mange oppføringer"},
    {EMFILE, "programmet har for mange filer åpne"},
    {ENFILE, "systemet har for mange filer åpne"},
    {ENOMEM, "det er ikke nok minne"},
    {ENOBUFS, "det er ikke nok minne"},
    {EINTR, "lagringen ble avbrutt"},
    {ETIMEDOUT, "filsystemet på nettverket svarer ikke"},
    {ENOTCONN, "filsystemet på nettverket svarer ikke"},
    {EHOSTDOWN, "filsystemet på nettverket svarer ikke"},
    {EHOSTUNREACH, "filsystemet på nettverket svarer ikke"},
    {ENETDOWN, "filsystemet på nettverket svarer ikke"},
    {ENETUNREACH, "filsystemet på nettverket svarer ikke"},
    {ECONNRESET, "filsystemet på nettverket svarer ikke"},
};

// The causes a read meets, as ReadFileBytes and ReadFileWithRetry leave them; the others read as
// unknown errors.
constexpr std::pair<int, std::string_view> kReadReasons[] = {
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
};

std::string ReasonIn(std::span<const std::pair<int, std::string_view>> reasons, int cause) {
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

// The first folder along `target`'s path, as written, that is something else than a folder (links
// followed, as a save follows them); empty when none is, or a part is missing.
std::filesystem::path FindFilePart(const std::filesystem::path& target) {
    std::filesystem::path part;
    for (const std::filesystem::path& name : target.parent_path()) {
        part /= name;
        struct stat status {};
        if (::stat(part.c_str(), &status) != 0) {
            return {};
        }
        if (!S_ISDIR(status.st_mode)) {
            return part;
        }
    }
    return {};
}

} // namespace

std::string MessageWithReason(std::string_view message, std::string_view reason) {
    if (message.ends_with('.') || message.ends_with('!')) {
        message.remove_suffix(1);
    }
    return std::string(message) + ": " + std::string(reason) + ".";
}

std::string SaveFailureReason(int cause, const std::filesystem::path& target) {
    if (cause == 0) {
        return {};
    }
    if (cause == ENOTDIR) {
        if (const std::filesystem::path part = FindFilePart(target); !part.empty()) {
            // Appended, not a literal before a temporary: see WithSizeAndLimit.
            std::string reason = "'";
            reason += part.string();
            reason += "' er ikke en mappe";
            return reason;
        }
    }
    return ReasonIn(kReasons, cause);
}

std::string ReadFailureReason(int cause) {
    return cause == 0 ? std::string() : ReasonIn(kReadReasons, cause);
}

std::string SaveFailureMessage(std::string_view message, int cause, const std::filesystem::path& target) {
    const std::string reason = SaveFailureReason(cause, target);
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
