// ui/FileDialogs.cpp: filter strings, default extensions and the modal file dialog.
#include "ui/FileDialogs.h"

#include "ui/EventLoop.h"
#include "ui/UiContext.h"

#include <algorithm>

// Turns a request into a chosen path: the constructor fills the request, `DoModal` hands it to the
// backend's dialog and completes the answer, and the name and extension are cut from the stored
// path on demand. The filter parser works on its own, splitting at each bar and pairing the parts.
std::vector<std::pair<std::string, std::string>> ParseFileFilter(std::string_view filter) {
    std::vector<std::string_view> parts;
    // `<=` also yields the empty part after a final bar: "A|*.a||" splits into "A", "*.a" and two
    // empty parts, which end the pairing below after one pair.
    for (std::size_t start = 0; start <= filter.size();) {
        const std::size_t bar = std::min(filter.find('|', start), filter.size());
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty() && !parts[i + 1].empty(); i += 2) {
        pairs.emplace_back(parts[i], parts[i + 1]);
    }
    return pairs;
}

CFileDialog::CFileDialog(CUiContext& ui, bool open, std::string_view defaultExtension,
                         std::string_view fileName, unsigned flags, std::string_view filter)
    : ui(ui) {
    request.open = open;
    request.defaultExtension = defaultExtension.substr(defaultExtension.starts_with('.') ? 1 : 0);
    request.initialFileName = fileName;
    request.flags = flags;
    request.filter = filter;
}

int CFileDialog::DoModal() {
    std::optional<std::string> chosen;
    {
        // The scope has no window, so idle processing stops but the active window stays the same.
        CEventLoop::CModalScope modal(ui.Loop());
        chosen = ui.FileDialogs().Show(request);
    }
    // An empty path counts as a cancel; `path` keeps its earlier value.
    if (!chosen || chosen->empty()) {
        return IDCANCEL;
    }
    path = *chosen;
    if (GetFileExt().empty() && !request.defaultExtension.empty()) {
        path += "." + request.defaultExtension;
    }
    return IDOK;
}

std::string CFileDialog::GetFileName() const {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CFileDialog::GetFileExt() const {
    const std::string name = GetFileName();
    const std::size_t dot = name.find_last_of('.');
    // A leading dot starts a name, not an extension: ".profile" has none.
    return dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot + 1);
}
