// results/GraphicsItem.h: the base of every result item: title, item kind and further value.
#pragma once

#include "platform/Object.h"
#include "results/ScaledItemView.h"
#include "ui/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

class CCanvas;
class IClipboard;
class IVectorPicture;

// Where a page holds items, alike on every page: page k's band runs from k × pageHeight + top
// to k × pageHeight + bottom [device units, page space].
struct CPageBands {
    int pageHeight = 0;
    int top = 0;
    int bottom = 0;
};

// Base of every table, chart and page header of a result file. The main program builds items
// and stores them; the viewer loads them by class name and adds layout and drawing in the same
// classes. Only the page header and the bar chart store this base part; every other item keeps
// the item kind its constructor sets and stores its title (if any) in its own layout.
// The viewer half (GraphicsItemView.cpp): all geometry is in device units of one continuous
// page space, page n covering n × page height to (n + 1) × page height.
class CGraphicsItem : public CObject {
public:
    // Item kinds: the viewer copies only items whose kind is not the page header's.
    static constexpr std::int32_t kPageHeader = 0;
    static constexpr std::int32_t kResultItem = 1;

    explicit CGraphicsItem(std::int32_t itemKind = kResultItem) : itemKind(itemKind) {}

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // The base part: title, item kind, further value.
    void Serialize(CArchive& ar) override;

    CGraphicsItem& SetExtraValue(std::uint32_t value);
    std::uint32_t GetExtraValue() const { return extraValue; }
    std::int32_t GetItemKind() const { return itemKind; }
    const std::string& GetTitle() const { return title; }

    // Viewer half                                                      (GraphicsItemView.cpp)
    // The view whose millimetres and fonts the item lays out with; not owned.
    void SetView(const IItemView* newView) {
        view = newView;
        scaled.SetView(newView);
    }
    // From the next Layout on, the item is laid out and drawn `scale` times its size (its
    // millimetres and fonts alike, its texts as `texts` says): below 1 where it does not fit a page.
    void SetScale(double scale, TextScaling texts = TextScaling::Readable) {
        scaled.SetScale(scale);
        scaled.SetTextScaling(texts);
    }
    double GetScale() const { return scaled.GetScale(); }
    // From the next Layout on, the title is `scale` times its font (1 its own size, as
    // CScaledItemView::SetTitleScale says): below 1 only for a table that a page has no room
    // for otherwise.
    void SetTitleScale(double scale) { scaled.SetTitleScale(scale); }
    double GetTitleScale() const { return scaled.GetTitleScale(); }
    TextScaling GetTextScaling() const { return scaled.GetTextScaling(); }
    // From the next Layout on, where the title must be cut short, it shows what follows its first
    // `bytes`, the beginning it shares with another item's title: two items whose titles differ
    // never show the same one. The page sets it for the items of a section.
    void SetSharedTitleBeginning(std::size_t bytes) { sharedTitleBeginning = bytes; }
    std::size_t GetSharedTitleBeginning() const { return sharedTitleBeginning; }
    // Made smaller, a chart keeps its proportions and grows narrower; an item that fills the
    // width it is given whatever its text (a table) keeps the page's width and wraps less.
    virtual bool KeepsWidthWhenSmaller() const { return false; }
    // Lays the item out with its top-left corner at `topLeft` in `width` units; its bottom.
    // The base takes no room.
    virtual int Layout(CPoint topLeft, int width, CCanvas& canvas);
    // An item that may continue over pages (a long table), once laid out, moves each of its
    // rows that would pass the foot of its page's band into the next page's band, where it
    // begins again with its title and heading rows; it begins itself in the next band where
    // not one row fits under them. Its bottom. Other items stay whole: their bottom.
    virtual bool ContinuesOverPages() const { return false; }
    virtual int BreakOverPages(const CPageBands&) { return rect.bottom; }
    // Laid out, the height of the tallest part it can be broken into: for a table its title and
    // heading rows with its tallest row under them.
    virtual int GetTallestPart() const { return rect.Height(); }
    // Laid out, what begins each of its parts: for a table its title and heading rows; else none.
    virtual int GetHeadHeight() const { return 0; }
    // What the item covers, one rectangle per page it lies on (page space): its rectangle, unless
    // it continues over pages.
    virtual std::vector<CRect> GetParts() const { return {rect}; }
    // Draws the part inside `visible` (page space) at page-space position − visible's top-left.
    virtual void Draw(CCanvas& canvas, const CRect& visible);
    // The item as plain text for the clipboard; empty for items without a text form.
    virtual std::string GetText() const { return {}; }
    const CRect& GetRect() const { return rect; }
    // Selects the item when `point` (client coordinates) moved by visible's top-left lies in it.
    bool HitTest(CPoint point, const CRect& visible);
    void Deselect() { selected = false; }
    bool IsSelected() const { return selected; }
    // Puts GetText on the clipboard; false when the clipboard could not be opened.
    bool CopyAsText(IClipboard& clipboard) const;
    // Puts the item, drawn on a vector canvas with its own rectangle as the visible one, on the
    // clipboard as its picture; false when the clipboard could not be opened.
    bool CopyAsMetafile(IClipboard& clipboard, const IVectorPicture& pictures);

protected:
    // The item as the copy command draws it: whole, from its rectangle's top-left corner. One
    // continued over pages is copied in one piece.
    virtual CSize CopySize() const { return rect.Size(); }
    virtual void DrawCopy(CCanvas& canvas) { Draw(canvas, rect); }
    // The view set by SetView, at the item's scale; a logic error when the item was never given
    // one.
    const IItemView& View() const;
    // Selected on a screen: the only case in which items draw their selection.
    bool ShowsSelection(const CCanvas& canvas) const;

    std::string title; // empty until a builder sets it
    CRect rect;        // [device units] page space, set by the last Layout

private:
    std::int32_t itemKind;
    std::uint32_t extraValue = 0; // stored and loaded, read by nobody
    bool selected = false;
    const IItemView* view = nullptr; // link: the view, not owned
    CScaledItemView scaled;          // the view at the item's scale
    std::size_t sharedTitleBeginning = 0; // [bytes] of the title, also another item's
};
