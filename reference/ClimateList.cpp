// reference/ClimateList.cpp: loading and saving the climate file.
#include "reference/ClimateList.h"

#include "model/FindItemByName.h"
#include "platform/Archive.h"
#include "platform/RetryFile.h"
#include "reference/ClimateMessage.h"
#include "ui/SaveFailureText.h"

#include <cerrno>

namespace {

// About 350 kB per location: room for some 700 locations.
constexpr std::size_t kMaxClimateFileBytes = 256u * 1024u * 1024u;

} // namespace

CNewClimate* CClimateList::Find(std::string_view name) const {
    return FindItemByName(name, locations);
}

void CClimateList::StoreFile() const {
    if (fileStore) {
        fileStore();
    }
}

void CClimateList::Store(const Locations& locations, CArchive& ar) {
    ar.WriteCount(locations.size());
    for (const auto& location : locations) {
        ar.WriteObject(location.get());
    }
}

std::vector<std::uint8_t> CClimateList::Store(const Locations& locations) {
    CArchive ar;
    Store(locations, ar);
    return ar.TakeBytes();
}

CClimateList::Locations CClimateList::Parse(std::span<const std::uint8_t> bytes) {
    // The file holds locations and nothing else.
    CClassRegistry registry;
    registry.Register(CNewClimate::runtimeClass);
    CArchive ar(bytes, registry);
    Locations loaded;
    SerializeObList(ar, loaded);
    return loaded;
}

bool CClimateList::Load(const std::filesystem::path& path, IClock& clock, IMessageBox& messages) {
    std::string error;
    std::uintmax_t oversize = 0;
    const auto bytes = ReadFileWithRetry(path, kMaxClimateFileBytes, clock, error, &oversize);
    if (bytes) {
        try {
            locations = Parse(*bytes);
            unreadFile.NoteLoad(path, true);
            return true;
        } catch (const CArchiveException&) {
            // reported below like a file that cannot be opened
        }
    }
    unreadFile.NoteLoad(path, false);
    ShowClimateMessage(
        messages, ReadFailureMessage("Kan ikke åpne klimafil for lesing", oversize, kMaxClimateFileBytes),
        MessageIcon::Error);
    locations.insert(locations.begin(), std::make_unique<CNewClimate>());
    return false;
}

bool CClimateList::Save(const std::filesystem::path& path, IClock& clock, IMessageBox& messages) {
    std::string error;
    if (unreadFile.KeepAsideBeforeSave(path, error) && SaveFileWithRetry(path, Store(locations), clock, error)) {
        return true;
    }
    ShowClimateMessage(messages, SaveFailureMessage("Kan ikke lagre klimafil", errno), MessageIcon::Error);
    return false;
}
