// results/GraphicsItem.h: the base of every result item: title, item kind and further value.
#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <string>

// Base of every table, chart and page header of a result file. The main program builds items
// and stores them; the viewer loads them by class name and adds layout and drawing in the same
// classes. Only the page header and the bar chart store this base part; every other item keeps
// the item kind its constructor sets and stores its title (if any) in its own layout.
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

protected:
    std::string title; // empty until a builder sets it

private:
    std::int32_t itemKind;
    std::uint32_t extraValue = 0; // stored and loaded, read by nobody
};
