// viewer/TERVAKOutputDoc.h: the viewer's document: the sections of one result file.
#pragma once

#include "platform/Object.h"
#include "results/ResultFile.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CUiContext;
class IItemView;

// The update hint that tells the view the current section changed.
inline constexpr std::uint32_t kSectionChangedHint = 0xF0F0F0F0;

// The frame's zone tabs: one per section.
class IZoneTabs {
public:
    virtual ~IZoneTabs() = default;
    virtual void FillZoneTabs(const std::vector<std::string>& names) = 0;
    virtual void SelectZoneTab(int index) = 0;
};

// The view that shows the current section.
class IOutputView {
public:
    virtual ~IOutputView() = default;
    // What the items are laid out with.
    virtual const IItemView& GetItemView() const = 0;
    // A new file was read.
    virtual void OnInitialUpdate() = 0;
    virtual void OnUpdate(std::uint32_t hint) = 0;
};

// Reads a result file and holds its sections with their names, which section is shown and a
// scroll origin per section. It never writes. Every failed open shows a message and leaves
// the document exactly as it was; a successful one replaces the sections whole.
class CTERVAKOutputDoc {
public:
    using ItemList = std::vector<std::unique_ptr<CGraphicsItem>>;

    explicit CTERVAKOutputDoc(CUiContext& ui);
    CTERVAKOutputDoc(const CTERVAKOutputDoc&) = delete;
    CTERVAKOutputDoc& operator=(const CTERVAKOutputDoc&) = delete;

    // Frame and view are not owned; either may be null.
    void Attach(IZoneTabs* newTabs, IOutputView* newView);
    // Given to the page header of every file opened from now on.
    void SetUserLogo(CImage logo) { userLogo = std::move(logo); }

    // Reads the file; false, after a message, when it is no readable result file.
    bool Open(const std::filesystem::path& path);
    // Drops the sections: the document is empty again.
    void ClearSections();

    // Makes a section current and tells the view; the current one or an index outside the
    // sections changes nothing.
    void SetCurrentSection(int index);
    // The current section's items, or null while no file is read. With `visible`, its top-left
    // becomes the previous section's scroll origin and it moves to the current one's.
    ItemList* GetSectionList(CRect* visible = nullptr);

    bool IsLoaded() const { return loaded; }
    // The name of the file read last; empty before any.
    const std::string& GetTitle() const { return title; }
    // The path of the file whose sections are held, as it was opened; empty while none are.
    const std::filesystem::path& GetPathName() const { return pathName; }
    std::int32_t GetZoneCount() const { return loaded ? file.zoneCount : -1; }
    int GetSectionCount() const { return static_cast<int>(file.sections.size()); }
    std::vector<std::string> GetSectionNames() const;
    int GetCurrentSection() const { return current; }
    int GetPreviousSection() const { return previous; }

private:
    // What the user is told when LoadResultFile read nothing from `path`: that it is of another
    // kind, else the file and why it could not be read (damaged where nothing else is known).
    static std::string MessageFor(const std::filesystem::path& path, const CResultLoadFailure& failure,
                                  const std::string& error);
    // Tells frame, items and view about the sections just taken.
    void Announce();

    CUiContext& ui;
    CClassRegistry registry;
    CResultFile file;
    bool loaded = false;
    std::filesystem::path pathName;
    std::string title;
    int current = 0;
    int previous = 0;
    std::vector<CPoint> origins; // [device units] one scroll origin per section
    CImage userLogo;
    IZoneTabs* tabs = nullptr;   // link: the frame, not owned
    IOutputView* view = nullptr; // link: the view, not owned
};
