// ui/Clipboard.h: the clipboard service: standard and registered formats, opened or not.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using ClipboardFormat = unsigned;
// Plain text, held as UTF-8 (the backend converts at the system boundary).
constexpr ClipboardFormat CF_TEXT = 1;
// A vector picture of a drawn item (the backend's vector format, SVG on Linux).
constexpr ClipboardFormat CF_ENHMETAFILE = 14;

// Data are bytes (a std::string holds any byte). Setting replaces the whole clipboard, as
// opening, emptying and setting it does; it fails, changing nothing, when the clipboard
// cannot be opened.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    // The same name always gives the same format, from 0xC000 on.
    virtual ClipboardFormat RegisterFormat(std::string_view name) = 0;
    virtual bool SetData(std::vector<std::pair<ClipboardFormat, std::string>> items) = 0;
    virtual std::optional<std::string> GetData(ClipboardFormat format) const = 0;
    virtual bool IsFormatAvailable(ClipboardFormat format) const = 0;

    bool SetText(std::string_view text) { return SetData({{CF_TEXT, std::string(text)}}); }
};

// The clipboard held in memory: the program's own clipboard, and the test double (it can be
// made unavailable, as when another program holds it open).
class CMemoryClipboard : public IClipboard {
public:
    ClipboardFormat RegisterFormat(std::string_view name) override;
    bool SetData(std::vector<std::pair<ClipboardFormat, std::string>> items) override;
    std::optional<std::string> GetData(ClipboardFormat format) const override;
    bool IsFormatAvailable(ClipboardFormat format) const override;

    void SetUnavailable(bool on) { unavailable = on; }

private:
    std::map<std::string, ClipboardFormat, std::less<>> registered;
    std::map<ClipboardFormat, std::string> contents;
    bool unavailable = false;
};
