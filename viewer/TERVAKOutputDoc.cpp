// viewer/TERVAKOutputDoc.cpp: opening result files, and the current section with its scroll origin.
#include "viewer/TERVAKOutputDoc.h"

#include "results/ResultItemClasses.h"
#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"
#include "ui/UiContext.h"
#include "viewer/LogoPicture.h"

#include <algorithm>

namespace {

// A file that could not be read is told as this, naming it, with why: it does not exist, is a
// folder or a device, is too large (with its size and the limit), is damaged, ...
constexpr std::string_view kUnreadResultFileMessage = "Kan ikke lese resultatfilen '%1'";
constexpr std::string_view kDamagedReason = "filen er skadet";

// The file as the message names it: in full, as a name given on the command line or a recent file
// may say nothing of its folder.
std::string ShownPath(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return (error ? path : absolute).string();
}

} // namespace

CTERVAKOutputDoc::CTERVAKOutputDoc(CUiContext& ui) : ui(ui) {
    RegisterResultItemClasses(registry);
}

void CTERVAKOutputDoc::Attach(IZoneTabs* newTabs, IOutputView* newView) {
    tabs = newTabs;
    view = newView;
}

std::string CTERVAKOutputDoc::MessageFor(const std::filesystem::path& path, const CResultLoadFailure& failure,
                                         const std::string& error) {
    if (error == kWrongFileTypeMessage) {
        return error;
    }
    const std::string unread = FormatMessageText(kUnreadResultFileMessage, {ShownPath(path)});
    if (failure.size != 0) {
        return ReadFailureMessage(unread, failure.size, kMaxResultFileBytes);
    }
    return MessageWithReason(unread, failure.cause != 0 ? ReadFailureReason(failure.cause) : kDamagedReason);
}

bool CTERVAKOutputDoc::Open(const std::filesystem::path& path) {
    std::string error;
    CResultLoadFailure failure;
    std::optional<CResultFile> read = LoadResultFile(path, registry, error, &failure);
    if (!read) {
        ui.ShowMessage(MessageFor(path, failure, error));
        return false;
    }
    file = std::move(*read);
    loaded = true;
    pathName = path;
    title = path.filename().string();
    const int last = GetSectionCount() - 1;
    current = std::clamp(current, 0, last);
    previous = std::clamp(previous, 0, last);
    origins.assign(file.sections.size(), CPoint());
    Announce();
    return true;
}

void CTERVAKOutputDoc::Announce() {
    if (tabs != nullptr) {
        tabs->FillZoneTabs(GetSectionNames());
        tabs->SelectZoneTab(current);
    }
    GiveLogoToHeaders(file, userLogo);
    for (CResultSection& section : file.sections) {
        for (const auto& item : section.items) {
            item->SetView(view != nullptr ? &view->GetItemView() : nullptr);
        }
    }
    if (view != nullptr) {
        view->OnInitialUpdate();
    }
}

void CTERVAKOutputDoc::ClearSections() {
    file = CResultFile{};
    loaded = false;
    pathName.clear();
    origins.clear();
}

void CTERVAKOutputDoc::SetCurrentSection(int index) {
    if (index == current || index < 0 || index >= GetSectionCount()) {
        return;
    }
    previous = current;
    current = index;
    if (view != nullptr) {
        view->OnUpdate(kSectionChangedHint);
    }
}

CTERVAKOutputDoc::ItemList* CTERVAKOutputDoc::GetSectionList(CRect* visible) {
    if (!loaded) {
        return nullptr;
    }
    if (visible != nullptr) {
        origins[static_cast<std::size_t>(previous)] = visible->TopLeft();
        *visible = CRect(origins[static_cast<std::size_t>(current)], visible->Size());
    }
    return &file.sections[static_cast<std::size_t>(current)].items;
}

std::vector<std::string> CTERVAKOutputDoc::GetSectionNames() const {
    std::vector<std::string> names;
    names.reserve(file.sections.size());
    for (const CResultSection& section : file.sections) {
        names.push_back(section.name);
    }
    return names;
}
