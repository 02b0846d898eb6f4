// ui/FileDialogFolders.cpp: the last folder of each kind of file, in the settings.
#include "ui/FileDialogFolders.h"

#include "platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

// Keeps one folder per kind of file in the settings. `FileKindOf` derives the key both when
// `StartFolder` reads and when `Remember` writes, so the two always meet at the same entry. A
// request without a kind reads and writes no entry and can start only in its default folder.
constexpr std::string_view kSection = "File Dialogs";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

// The extension of "*.ext", as far as it is a plain name; empty for "*.*" and other patterns.
std::string PatternExtension(std::string_view pattern) {
    // Only the first pattern counts: "*.jpg;*.jpeg" gives "jpg". "*.*" and "*.tar.gz" give
    // nothing, because '*' and '.' are not allowed in a plain name.
    pattern = pattern.substr(0, pattern.find(';'));
    if (!pattern.starts_with("*.")) {
        return {};
    }
    const std::string_view extension = pattern.substr(2);
    const bool plain = !extension.empty() && std::all_of(extension.begin(), extension.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '-';
    });
    return plain ? std::string(extension) : std::string();
}

} // namespace

std::string FileKindOf(const CFileDialogRequest& request) {
    if (!request.defaultExtension.empty()) {
        // The added "*." puts the default extension through the same check as a filter pattern. If
        // it fails, the kind is empty and the filter is not consulted.
        return Lower(PatternExtension("*." + request.defaultExtension));
    }
    const auto types = ParseFileFilter(request.filter);
    return types.empty() ? std::string() : Lower(PatternExtension(types.front().second));
}

std::string CFileDialogFolders::StartFolder(const CFileDialogRequest& request) const {
    if (request.initialFileName.find('/') != std::string::npos) {
        return {};
    }
    const std::string kind = FileKindOf(request);
    for (const std::string& folder : {kind.empty() ? std::string() : settings.GetString(kSection, kind),
                                      request.defaultFolder}) {
        // With an error code, a folder that cannot be examined counts as missing instead of
        // throwing, and the next candidate is tried.
        std::error_code error;
        if (!folder.empty() && std::filesystem::is_directory(folder, error)) {
            return folder;
        }
    }
    return {};
}

void CFileDialogFolders::Remember(const CFileDialogRequest& request, const std::string& chosenPath) {
    const std::string kind = FileKindOf(request);
    std::error_code error;
    // A relative path is resolved against the current directory now, so the stored folder keeps
    // its meaning later. "/data/run/a.tvi" stores "/data/run".
    const std::filesystem::path folder = std::filesystem::absolute(chosenPath, error).parent_path();
    if (!kind.empty() && !error && !folder.empty()) {
        settings.WriteString(kSection, kind, folder.string());
    }
}
