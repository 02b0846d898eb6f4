// ui/FileDialogs.h: the open and save dialogs: the service, and the dialog object pages use.
#pragma once

#include "ui/DialogTemplate.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CUiContext;

// Options, in the values of the file dialogs' flags.
enum FileDialogFlags : unsigned {
    OFN_OVERWRITEPROMPT = 0x2,
    OFN_HIDEREADONLY = 0x4,
    OFN_PATHMUSTEXIST = 0x800,
    OFN_FILEMUSTEXIST = 0x1000,
};

struct CFileDialogRequest {
    bool open = true;
    std::string defaultExtension{}; // without the leading '.'
    std::string initialFileName{};
    std::string filter{}; // "Description|*.ext;*.ext2|...||"
    unsigned flags = 0;
    std::string defaultFolder{}; // where the dialog starts while its kind has no folder of its own
};

// The backend's file dialog: the path the user chose, as typed or picked, or nothing when the
// user cancelled.
class IFileDialogs {
public:
    virtual ~IFileDialogs() = default;
    virtual std::optional<std::string> Show(const CFileDialogRequest& request) = 0;
};

// The (description, patterns) pairs of a filter string such as "Resultatfiler|*.tvo|Alle
// Filer|*.*||"; a description without patterns ends the list.
std::vector<std::pair<std::string, std::string>> ParseFileFilter(std::string_view filter);

// A file dialog run from a page or dialog. A chosen file name without an extension gets the
// default extension. While it is open, no idle processing runs.
class CFileDialog {
public:
    CFileDialog(CUiContext& ui, bool open, std::string_view defaultExtension = {},
                std::string_view fileName = {}, unsigned flags = 0, std::string_view filter = {});

    // The folder the dialog starts in while no file of its kind was chosen before.
    void SetDefaultFolder(std::string folder) { request.defaultFolder = std::move(folder); }
    // IDOK or IDCANCEL.
    int DoModal();
    const CFileDialogRequest& GetRequest() const { return request; }
    const std::string& GetPathName() const { return path; }
    std::string GetFileName() const;
    std::string GetFileExt() const;

private:
    CUiContext& ui;
    CFileDialogRequest request;
    std::string path;
};
