// model/ProjectArchive.cpp: the project's part of the project document, in its current and older layouts.
#include "model/Project.h"

#include "model/ElementDocument.h"
#include "platform/Archive.h"
#include "reference/Climate.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Markers written after the person; any other value read there is the category itself, with
// nothing after it.
constexpr std::int32_t kLayoutCurrent = -3;      // category, units, texts
constexpr std::int32_t kLayoutDroppedInt = -2;   // category, an int no longer used, units, texts
constexpr std::int32_t kLayoutWithoutUnits = -1; // category, texts

// The older programs had no building categories: the project keeps the standard choice.
constexpr const char* kCategoryNote = "\r\n<Importmelding: Bygningskategori er satt til standardvalg>";

std::size_t MemoryBudget(std::size_t base, std::size_t fileBytes, std::size_t perByte) {
    const std::size_t most = (std::numeric_limits<std::size_t>::max() - base) / std::max<std::size_t>(perByte, 1);
    return base + perByte * std::min(fileBytes, most);
}

int CheckedCategory(std::int32_t stored) {
    if (!IsBuildingCategory(stored)) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "a building category outside 0 to 12");
    }
    return stored;
}

} // namespace

std::size_t CProjectFileBounds::DocumentBudget(std::size_t fileBytes) const {
    return MemoryBudget(memoryBase, fileBytes, memoryPerDocumentByte);
}

std::size_t CProjectFileBounds::XmlBudget(std::size_t fileBytes) const {
    return MemoryBudget(memoryBase, fileBytes, memoryPerXmlByte);
}

void CProject::Serialize(CArchive& ar) {
    CInputPage::Serialize(ar);
    if (ar.IsStoring()) {
        ar << person << kLayoutCurrent << static_cast<std::int32_t>(category) << units;
        for (int i = 0; i < kArchivedDocumentationTexts; ++i) {
            ar << documentationTexts[static_cast<std::size_t>(i)];
        }
        return;
    }
    ar >> person;
    const std::int32_t marker = ar.ReadInt();
    if (marker != kLayoutCurrent && marker != kLayoutDroppedInt && marker != kLayoutWithoutUnits) {
        category = CheckedCategory(marker);
        return;
    }
    category = CheckedCategory(ar.ReadInt());
    if (marker == kLayoutDroppedInt) {
        ar.ReadInt();
    }
    if (marker != kLayoutWithoutUnits) {
        ar >> units;
    }
    for (int i = 0; i < kArchivedDocumentationTexts; ++i) {
        ar >> documentationTexts[static_cast<std::size_t>(i)];
    }
}

// The whole record is read before the project changes, so a record cut short leaves it as it was.
void CProject::SerializeOldFormat(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    std::string oldName = ar.ReadString();
    ar.ReadInt();
    std::vector<std::unique_ptr<CInputPage>> elements;
    SerializeObList(ar, elements);
    std::string oldPerson = ar.ReadString();
    std::string oldComment = ar.ReadString();
    const auto* oldClimate =
        elements.empty() ? nullptr : dynamic_cast<const CClimate*>(elements.front().get());
    if (oldClimate == nullptr) {
        throw CArchiveException(CArchiveException::Cause::Malformed,
                                "an older program's project without its climate element");
    }
    if (std::any_of(elements.begin() + 1, elements.end(), [](const auto& element) {
            return element->GetId() == std::numeric_limits<int>::max();
        })) {
        throw CArchiveException(CArchiveException::Cause::Malformed,
                                "an element id that cannot be increased");
    }
    SetName(std::move(oldName));
    auto* climate = GetDocument() != nullptr ? dynamic_cast<CClimate*>(GetDocument()->GetClimate()) : nullptr;
    if (climate != nullptr) {
        climate->CopyFrom(*oldClimate);
    }
    for (auto it = elements.begin() + 1; it != elements.end(); ++it) {
        CInputPage& child = AddChild(std::move(*it), -1);
        child.SetDocument(GetDocument());
        child.SetStoredId(child.GetId() + 1);
    }
    person = std::move(oldPerson);
    SetComment(std::move(oldComment) + kCategoryNote);
}
