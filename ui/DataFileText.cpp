// ui/DataFileText.cpp: the messages about a data file that did not read.
#include "ui/DataFileText.h"

#include "platform/Archive.h"
#include "ui/MessageFormat.h"

namespace {

// `text` with its first letter a capital; the words begin with a letter of ASCII.
std::string Capitalised(std::string_view text) {
    std::string capital(text);
    // An empty text has no first letter to test, and a first byte outside a to z passes unchanged;
    // "klimadatabasen" becomes "Klimadatabasen".
    if (!capital.empty() && capital.front() >= 'a' && capital.front() <= 'z') {
        capital.front() = static_cast<char>(capital.front() - 'a' + 'A');
    }
    return capital;
}

} // namespace

// Appended piece by piece: g++ 12 at -O3 takes a literal before a temporary string for an overflow.
std::string UnreadFileText(std::string message, const std::filesystem::path& installed,
                           const CReplacedFileKeeper& keeper, const std::filesystem::path& path,
                           const CDataFileWords& words) {
    std::string text = std::move(message);
    if (!installed.empty()) {
        text += FormatMessageText(" Til TERVAK avsluttes brukes den installerte kopien '%1'.",
                                  {installed.string()});
    }
    // The keeper must already have noted the read when this is asked, as ReadDataFile does with
    // NoteRead before it builds a message.
    if (!keeper.MayBeSaved()) {
        text += " TERVAK lagrer ikke ";
        text += words.contents;
        text += " før programmet startes igjen med en ";
        text += words.kind;
        text += " som kan leses.";
    }
    text += BackupAdvice(keeper, path, words);
    return text;
}

// Built from the front: the capitalised contents open the sentence, and the optional consequence
// brings no space of its own, so one is put before it.
std::string NotSavedText(const CReplacedFileKeeper& keeper, const std::filesystem::path& path,
                         const CDataFileWords& words, std::string_view consequence) {
    std::string text = Capitalised(words.contents);
    text += " lagres ikke: ";
    text += words.theKind;
    text += FormatMessageText(" (%1) kunne ikke leses da TERVAK startet.", {path.string()});
    if (!consequence.empty()) {
        text += ' ';
        text += consequence;
    }
    text += BackupAdvice(keeper, path, words);
    return text;
}

std::string BackupAdvice(const CReplacedFileKeeper& keeper, const std::filesystem::path& path,
                         const CDataFileWords& words) {
    if (!keeper.BackupReads(path)) {
        return {};
    }
    // Starts with a space because both callers append it straight after a finished sentence; the
    // empty return above then leaves no trailing blank.
    std::string advice = " En lesbar sikkerhetskopi av ";
    advice += words.contents;
    // The order matters: %1 is the backup to copy from, %2 the data file to overwrite. Swapped,
    // the user would be told to overwrite the readable backup.
    advice +=
        FormatMessageText(" ligger i '%1': avslutt TERVAK og kopier den til '%2' for å ta den i bruk igjen.",
                          {CReplacedFileKeeper::BackupPath(path).string(), path.string()});
    return advice;
}

// Every cause but EndOfFile gets the same words. The result is never empty, which TakingArchive
// relies on: an empty reason would mean the bytes were taken.
std::string ArchiveRefusalReason(const CArchiveException& refusal) {
    return refusal.GetCause() == CArchiveException::Cause::EndOfFile ? "filen slutter for tidlig"
                                                                     : "filen er skadet";
}
