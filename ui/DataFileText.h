// ui/DataFileText.h: how the messages name a data file, and what they say of one that did not read.
#pragma once

#include "platform/ReplacedFileKeeper.h"

#include <filesystem>
#include <string>
#include <string_view>

class CArchiveException;

// What an editor's OK says after NotSavedText of a file that is not saved.
inline constexpr std::string_view kChangesUntilClosedText =
    "Forandringene gjelder bare til TERVAK avsluttes.";

// The words of one data file's messages.
struct CDataFileWords {
    std::string_view
        readMessage; // a read that failed, "%1" the file: "Kan ikke åpne klimafil for lesing (%1)"
    std::string_view writeMessage; // a save that failed, "%1" the file: "Kan ikke lagre klimafil"
    std::string_view contents;     // what the file holds, as a sentence names it: "klimadatabasen"
    std::string_view kind;         // the kind of file, indefinite: "klimafil"
    std::string_view theKind;      // the same, definite: "klimafilen"
    bool tellsMissing;             // a missing file is told even when it may be made at the first save
};

// What the user is told of a read of the data file at `path` that did not take it: `message`
// (its read message with the file it names and the reason); then, when `installed` is not empty,
// that this installed copy stands in for it until the program closes; then, while `keeper`
// refuses to save, that the file is not written; then the backup to copy back when it reads: "Kan
// ikke åpne klimafil for lesing (/data/climate.dat): filen slutter for tidlig. TERVAK lagrer ikke
// klimadatabasen før programmet startes igjen med en klimafil som kan leses. En lesbar
// sikkerhetskopi av klimadatabasen ligger i '/data/climate-forrige.dat': avslutt TERVAK og
// kopier den til '/data/climate.dat' for å ta den i bruk igjen."
std::string UnreadFileText(std::string message, const std::filesystem::path& installed,
                           const CReplacedFileKeeper& keeper, const std::filesystem::path& path,
                           const CDataFileWords& words);

// Why a save of the data file at `path` is refused after a read that did not take it, the backup
// to copy back when it reads after `consequence`: "Klimadatabasen lagres ikke: klimafilen
// (/data/climate.dat) kunne ikke leses da TERVAK startet."
std::string NotSavedText(const CReplacedFileKeeper& keeper, const std::filesystem::path& path,
                         const CDataFileWords& words, std::string_view consequence = {});

// " En lesbar sikkerhetskopi av <contents> ligger i '<backup>': avslutt TERVAK og kopier den til
// '<path>' for å ta den i bruk igjen." when the backup beside `path` reads; else empty.
std::string BackupAdvice(const CReplacedFileKeeper& keeper, const std::filesystem::path& path,
                         const CDataFileWords& words);

// Why a reader refused a file's bytes, from its archive error: "filen slutter for tidlig" for a
// file cut short, else "filen er skadet".
std::string ArchiveRefusalReason(const CArchiveException& refusal);
