// ui/ReplacedFileText.cpp: the notes and refusals about the file a save replaces.
#include "ui/ReplacedFileText.h"

#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"

namespace {

using Found = CReplacedFileKeeper::Found;

// " (<reason>)", or nothing when the cause is unknown.
std::string InParentheses(int cause) {
    const std::string reason = SaveFailureReason(cause);
    return reason.empty() ? std::string() : " (" + reason + ")";
}

} // namespace

std::string KeptFileNote(const std::filesystem::path& file, const CReplacedFileKeeper::CKept& kept) {
    const char* what = nullptr;
    switch (kept.found) {
    case Found::Nothing:
    case Found::Own:
    case Found::Read:
        return {};
    case Found::Unread:
        what = "Filen '%1' kunne ikke leses.";
        break;
    case Found::Changed:
        what = "Filen '%1' er endret av et annet program etter at TERVAK leste eller lagret den.";
        break;
    }
    std::string note = FormatMessageText(what, {file.string()});
    note += FormatMessageText(" Den er tatt vare på i '%1'.", {kept.copy.string()});
    return note;
}

std::string KeepFailureReason(const std::filesystem::path& file, const CReplacedFileKeeper::CKept& kept,
                              int cause) {
    if (kept.readable) {
        return FormatMessageText("sikkerhetskopien '%1' kan ikke lagres", {kept.copy.string()}) +
               InParentheses(cause);
    }
    if (kept.copy.empty()) {
        return FormatMessageText("filen kan ikke leses, og navnene for kopier av den ('%1.bak' til "
                                 "'%1.bak100') er brukt",
                                 {file.string()});
    }
    return FormatMessageText("filen kan ikke leses, og kopien '%1' av den kan ikke lagres",
                             {kept.copy.string()}) +
           InParentheses(cause);
}
