// platform/MemorySettings.cpp: the in-memory settings store.
#include "platform/MemorySettings.h"

#include <algorithm>

namespace {

// Keeps settings in a map of sections, each a map of keys, both ordered by CSettingsNameLess.
// Lookup, writing and removal thus agree that names differing only in ASCII case are the same.
// Bytes outside A to Z compare unchanged.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool CSettingsNameLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

std::optional<std::string> CMemorySettings::Find(std::string_view section, std::string_view key) const {
    const auto keys = sections.find(section);
    if (keys == sections.end()) {
        return std::nullopt;
    }
    const auto entry = keys->second.find(key);
    if (entry == keys->second.end()) {
        return std::nullopt;
    }
    return entry->second;
}

bool CMemorySettings::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    CheckSettingsEntry(section, key, value);
    auto keys = sections.try_emplace(std::string(section)).first;
    // An existing key gets the new value but keeps the spelling it was first stored with: writing
    // "COLOR" after "Color" leaves "Color".
    keys->second.insert_or_assign(std::string(key), std::string(value));
    return true;
}

bool CMemorySettings::RemoveKey(std::string_view section, std::string_view key) {
    const auto keys = sections.find(section);
    if (keys == sections.end()) {
        // A key that is already absent counts as removed.
        return true;
    }
    if (const auto entry = keys->second.find(key); entry != keys->second.end()) {
        keys->second.erase(entry);
    }
    // Dropping the emptied section keeps the rule that each stored section has at least one key.
    if (keys->second.empty()) {
        sections.erase(keys);
    }
    return true;
}
