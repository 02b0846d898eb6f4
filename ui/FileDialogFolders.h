// ui/FileDialogFolders.h: the folder each kind of file was last chosen in.
#pragma once

#include "ui/FileDialogs.h"

#include <string>

class ISettings;

// A file dialog opens where the user last took or put a file of its kind, as the settings keep
// it (section "File Dialogs", one key per kind). A request's kind is its default extension, else
// the extension of its filter's first pattern, in lower case; a request of every file ("*.*")
// has none and is not remembered.
class CFileDialogFolders {
public:
    explicit CFileDialogFolders(ISettings& settings) : settings(settings) {}

    // The folder the dialog starts in: empty when the request's file name names a folder of its
    // own; else its kind's folder, or the request's default folder while its kind has none (or
    // that folder is gone); empty when neither is a folder.
    std::string StartFolder(const CFileDialogRequest& request) const;
    // The folder of the chosen path becomes its kind's.
    void Remember(const CFileDialogRequest& request, const std::string& chosenPath);

private:
    ISettings& settings;
};

// "tvi" for a request of the default extension "TVI" or of the filter "TERVAK fil|*.tvi||".
std::string FileKindOf(const CFileDialogRequest& request);
