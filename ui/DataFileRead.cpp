// ui/DataFileRead.cpp: a data file read at start-up, its installed copy in place of one that did not read.
#include "ui/DataFileRead.h"

#include "platform/FileIO.h"
#include "platform/RetryFile.h"
#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"

#include <optional>
#include <vector>

namespace {

struct CBytesRead {
    std::optional<std::vector<std::uint8_t>> bytes;
    int cause = 0;               // why none were read, an errno value
    std::uintmax_t oversize = 0; // the size of a file refused as too large [bytes]
};

CBytesRead ReadBytes(const std::filesystem::path& path, std::size_t maxBytes, IClock* clock) {
    CBytesRead read;
    std::string error;
    read.bytes = clock != nullptr
                     ? ReadFileWithRetry(path, maxBytes, *clock, error, &read.oversize, &read.cause)
                     : ReadFileBytes(path, maxBytes, error, &read.oversize, &read.cause);
    return read;
}

// Lets `take` take what was read: empty when it did, else why nothing was taken.
std::string Take(const CBytesRead& read, std::size_t maxBytes, const DataFileTake& take) {
    if (read.bytes) {
        return take(*read.bytes);
    }
    return read.oversize != 0 ? FileTooLargeReason(read.oversize, maxBytes) : ReadFailureReason(read.cause);
}

std::string ReadMessage(const CDataFileWords& words, const std::filesystem::path& file,
                        const std::string& reason) {
    const std::string message = FormatMessageText(words.readMessage, {file.string()});
    return reason.empty() ? message : MessageWithReason(message, reason);
}

// The installed copy in place of the file at `path`, missing or not read; `failure` says why that
// was not taken.
CDataFileRead ReadInstalledCopy(const CReplacedFileKeeper& keeper, const std::filesystem::path& path,
                                const std::filesystem::path& installed, IClock* clock,
                                const CDataFileWords& words, const DataFileTake& take,
                                const std::string& failure) {
    const std::string reason =
        Take(ReadBytes(installed, keeper.GetMaxBytes(), clock), keeper.GetMaxBytes(), take);
    CDataFileRead result{reason.empty(), installed, {}};
    if (!result.taken) {
        result.message = UnreadFileText(ReadMessage(words, installed, reason), {}, keeper, path, words);
    } else if (!keeper.MayBeSaved()) {
        result.message = UnreadFileText(ReadMessage(words, path, failure), installed, keeper, path, words);
    }
    return result;
}

} // namespace

CDataFileRead ReadDataFile(CReplacedFileKeeper& keeper, const std::filesystem::path& path,
                           const std::filesystem::path& installed, IClock* clock, const CDataFileWords& words,
                           const DataFileTake& take) {
    const CBytesRead own = ReadBytes(path, keeper.GetMaxBytes(), clock);
    const std::string reason = Take(own, keeper.GetMaxBytes(), take);
    keeper.NoteRead(path, own.bytes, own.cause, reason.empty());
    const bool missing = !own.bytes && IsMissingFileError(own.cause);
    if (!reason.empty() && !installed.empty() && installed != path) {
        CDataFileRead standIn = ReadInstalledCopy(keeper, path, installed, clock, words, take, reason);
        if (standIn.taken || missing) {
            return standIn;
        }
    }
    const bool told = !reason.empty() && (!missing || words.tellsMissing || !keeper.MayBeSaved());
    return {reason.empty(), path,
            told ? UnreadFileText(ReadMessage(words, path, reason), {}, keeper, path, words) : std::string()};
}
