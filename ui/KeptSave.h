// ui/KeptSave.h: saving a data file after keeping the file it replaces, and what the user is told.
#pragma once

#include "platform/ReplacedFileKeeper.h"
#include "ui/DataFileText.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

// How a data file is written: SaveFileWithRetry for a file other programs share, else
// SaveFileAtomically. False with the reason in `error` and the cause in errno.
using DataFileSave =
    std::function<bool(const std::filesystem::path&, std::span<const std::uint8_t>, std::string& error)>;

// The outcome of SaveKeepingReplaced and the message that tells it; an empty message is not shown.
struct CKeptSave {
    bool saved = false;
    std::string message;
};

// Makes the folder of `path` where it is missing (CreateFolders), keeps the file at `path` with
// `keeper`, then writes `bytes` there with `save`; once they are written the saved file is the
// keeper's own. When the file could not be kept nothing is written.
// The message of a failure is the words' write message with the cause ("Kan ikke lagre klimafil:
// sikkerhetskopien '/data/climate-forrige.dat' kan ikke lagres (det finnes en mappe med samme
// navn)."), or NotSavedText for a file that did not read; that of a save is KeptFileNote.
CKeptSave SaveKeepingReplaced(CReplacedFileKeeper& keeper, const std::filesystem::path& path,
                              std::span<const std::uint8_t> bytes, const DataFileSave& save,
                              const CDataFileWords& words);
