// reference/ClimateList.cpp: loading and saving the climate file.
#include "reference/ClimateList.h"

#include "model/FindItemByName.h"
#include "platform/Archive.h"
#include "platform/RetryFile.h"
#include "reference/ClimateMessage.h"
#include "ui/DataFileRead.h"
#include "ui/DataFileWords.h"
#include "ui/KeptSave.h"

namespace {

// About 350 kB per location: room for some 700 locations.
constexpr std::size_t kMaxClimateFileBytes = 256u * 1024u * 1024u;

} // namespace

// The keeper is given Parse, the same function Load uses, so both judge a climate file by one
// layout.
CClimateList::CClimateList()
    : replacedFile(kMaxClimateFileBytes, ReadsWithoutArchiveError(&CClimateList::Parse)) {}

CNewClimate* CClimateList::Find(std::string_view name) const {
    return FindItemByName(name, locations);
}

void CClimateList::StoreFile() const {
    // Calling an empty std::function throws std::bad_function_call, so having no store set must be
    // tested first.
    if (fileStore) {
        fileStore();
    }
}

// Writes the count and then the objects, the layout that SerializeObList reads back in Parse; a
// change here needs its match there.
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
    // Filled locally, so an exception halfway drops what was read and reaches no list in use.
    Locations loaded;
    SerializeObList(ar, loaded);
    return loaded;
}

bool CClimateList::Load(const std::filesystem::path& path, IClock& clock, IMessageBox& messages,
                        const std::filesystem::path& installed) {
    // Set before the read, so that NotSavedText can name the file even when loading it fails.
    filePath = path;
    // The assignment runs only after Parse has returned, so a file that throws leaves the old list
    // whole.
    const CDataFileRead read = ReadDataFile(
        replacedFile, path, installed, &clock, kClimateFileWords,
        TakingArchive([this](std::span<const std::uint8_t> bytes) { locations = Parse(bytes); }));
    // Tested apart from `taken`: a message can also accompany a list that was taken.
    if (!read.message.empty()) {
        ShowClimateMessage(messages, read.message, MessageIcon::Error);
    }
    // Nothing was taken, so a default location goes first and the list is not empty; those already
    // there move back one place.
    if (!read.taken) {
        locations.insert(locations.begin(), std::make_unique<CNewClimate>());
    }
    return read.taken;
}

std::string CClimateList::NotSavedText(std::string_view consequence) const {
    // The `::` is needed because the member of the same name hides the free function.
    return ::NotSavedText(replacedFile, filePath, kClimateFileWords, consequence);
}

bool CClimateList::Save(const std::filesystem::path& path, IClock& clock, IMessageBox& messages) {
    if (!MaySaveFile()) {
        return false;
    }
    // The whole list is serialised in memory before the call, so an exception while storing leaves
    // the file on disk untouched.
    const CKeptSave result = SaveKeepingReplaced(
        replacedFile, path, Store(locations),
        [&clock](const std::filesystem::path& to, std::span<const std::uint8_t> bytes, std::string& error) {
            return SaveFileWithRetry(to, bytes, clock, error);
        },
        kClimateFileWords);
    // A successful save can have a message too, so the icon follows `saved`.
    if (!result.message.empty()) {
        ShowClimateMessage(messages, result.message,
                           result.saved ? MessageIcon::Information : MessageIcon::Error);
    }
    return result.saved;
}
