// ui/DataFileRead.h: reading a data file under the keeper's rule, and what the user is told of the read.
#pragma once

#include "platform/Archive.h"
#include "platform/ReplacedFileKeeper.h"
#include "ui/DataFileText.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

class IClock;

// Takes the bytes of a data file: empty when it took them, else why not in the messages' words
// ("filen slutter for tidlig").
using DataFileTake = std::function<std::string(std::span<const std::uint8_t>)>;

// The DataFileTake of a reader that throws CArchiveException for bytes it does not take: `take`
// reads the bytes and keeps what it read; `reason` words a refusal.
template <class Take, class Reason = std::string (*)(const CArchiveException&)>
DataFileTake TakingArchive(Take take, Reason reason = &ArchiveRefusalReason) {
    return [take, reason](std::span<const std::uint8_t> bytes) -> std::string {
        try {
            take(bytes);
            return {};
        } catch (const CArchiveException& refused) {
            return reason(refused);
        }
    };
}

// What ReadDataFile did.
struct CDataFileRead {
    bool taken = false;         // `take` took the bytes of the file or of its installed copy
    std::filesystem::path from; // where the bytes came from: the file, or the installed copy
    std::string message;        // what the user is to be told; empty: nothing
};

// Reads the data file at `path` (waiting on `clock` while another program holds it, when one is
// given) and lets `take` take its bytes; `keeper` learns what lay at `path` and so whether the
// file may be saved. Where no file lies at `path`, or the one there is not taken, the installed
// copy at `installed` (when not empty) is read and taken in its place; the defaults stand in when
// that is not taken either. The message (UnreadFileText) tells a file that did not read, with why,
// a missing one when `words` say so or when the file is not to be saved, and an installed copy
// standing in for a file that is not to be saved.
CDataFileRead ReadDataFile(CReplacedFileKeeper& keeper, const std::filesystem::path& path,
                           const std::filesystem::path& installed, IClock* clock, const CDataFileWords& words,
                           const DataFileTake& take);
