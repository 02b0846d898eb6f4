// ui/ReplacedFileText.cpp: the notes and refusals about the file a save replaces.
#include "ui/ReplacedFileText.h"

#include "platform/FileIO.h"
#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"

#include <cerrno>

namespace {

using Found = CReplacedFileKeeper::Found;

// " (<reason>)" for a copy at `copy` that could not be saved: a folder where no file may be made
// is named, not the copy; nothing when the cause is unknown.
std::string WhyNotSaved(const std::filesystem::path& copy, int cause) {
    const std::filesystem::path folder = copy.parent_path();
    // A refusal is put down to the folder only when the errno is a permission one and the folder
    // also fails its own check. With EACCES for '/data/a.dat' and no right to make files in
    // '/data', the text names '/data'; if files may be made there, SaveFailureReason words the
    // cause.
    const bool folderRefuses = (cause == EACCES || cause == EPERM) && !MayMakeFilesIn(folder);
    const std::string reason =
        folderRefuses ? FormatMessageText("du har ikke skrivetillatelse i mappen '%1'", {folder.string()})
                      : SaveFailureReason(cause, copy);
    // SaveFailureReason gives an empty text for cause 0, so the parentheses are left out too.
    return reason.empty() ? std::string() : " (" + reason + ")";
}

} // namespace

std::string KeptFileNote(const std::filesystem::path& file, const CReplacedFileKeeper::CKept& kept) {
    switch (kept.found) {
    case Found::Nothing:
    case Found::Own:
    case Found::Read:
        return {};
    // Only this case goes on to build a note.
    case Found::Changed:
        break;
    }
    std::string note = FormatMessageText(
        "Filen '%1' er endret av et annet program etter at TERVAK leste eller lagret den.", {file.string()});
    note += FormatMessageText(" Endringene fra det andre programmet finnes nå bare i '%1'.",
                              {kept.copy.string()});
    return note;
}

std::string KeepFailureReason(const std::filesystem::path& file, const CReplacedFileKeeper::CKept& kept,
                              int cause) {
    // Tested before the copy is considered: the read error explains the refusal by itself, so
    // `cause` is not used here.
    if (kept.readCause != 0) {
        return "filen kan ikke leses (" + ReadFailureReason(kept.readCause) +
               "), og den erstattes ikke før en kopi av den er tatt vare på";
    }
    if (kept.readable) {
        return FormatMessageText("sikkerhetskopien '%1' kan ikke lagres", {kept.copy.string()}) +
               WhyNotSaved(kept.copy, cause);
    }
    // An empty copy path here means that no name was left to try, so the names in the text are
    // built from `file`.
    if (kept.copy.empty()) {
        return FormatMessageText("filen kan ikke leses, og alle navnene for kopier av den er brukt: flytt "
                                 "kopiene '%1.bak' til '%1.bak100' til en annen mappe for å lagre igjen",
                                 {file.string()});
    }
    // The file was unreadable but a copy name was found, so the message gives both facts and then
    // the copy's own cause.
    return FormatMessageText("filen kan ikke leses, og kopien '%1' av den kan ikke lagres",
                             {kept.copy.string()}) +
           WhyNotSaved(kept.copy, cause);
}
