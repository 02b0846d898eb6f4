// viewer/TERVAKOutputDoc.cpp: opening result files, and the current section with its scroll origin.
#include "viewer/TERVAKOutputDoc.h"

#include "results/ResultItemClasses.h"
#include "ui/SaveFailureText.h"
#include "ui/UiContext.h"
#include "viewer/LogoPicture.h"

#include <algorithm>

namespace {

// A file that could not be read is told as this, with why: it does not exist, is a folder or a
// device, is too large (with its size and the limit), ...
constexpr std::string_view kUnreadResultFileMessage = "Kan ikke lese resultatfilen";

} // namespace

CTERVAKOutputDoc::CTERVAKOutputDoc(CUiContext& ui) : ui(ui) {
    RegisterResultItemClasses(registry);
}

void CTERVAKOutputDoc::Attach(IZoneTabs* newTabs, IOutputView* newView) {
    tabs = newTabs;
    view = newView;
}

std::string CTERVAKOutputDoc::MessageFor(const CResultLoadFailure& failure, const std::string& error) {
    if (failure.size != 0) {
        return ReadFailureMessage(kUnreadResultFileMessage, failure.size, kMaxResultFileBytes);
    }
    if (failure.cause != 0) {
        return MessageWithReason(kUnreadResultFileMessage, ReadFailureReason(failure.cause));
    }
    return std::string(error == kWrongFileTypeMessage ? kWrongFileTypeMessage : kDamagedResultFileMessage);
}

bool CTERVAKOutputDoc::Open(const std::filesystem::path& path) {
    std::string error;
    CResultLoadFailure failure;
    std::optional<CResultFile> read = LoadResultFile(path, registry, error, &failure);
    if (!read) {
        ui.ShowMessage(MessageFor(failure, error));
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
