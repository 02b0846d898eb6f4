// model/ProjectArchive.cpp: the project's part of the project document, in its current and older layouts.
#include "model/Project.h"

#include "platform/Archive.h"

#include <cstdint>

namespace {

// Markers written after the person; any other value read there is the category itself, with
// nothing after it.
constexpr std::int32_t kLayoutCurrent = -3;      // category, units, texts
constexpr std::int32_t kLayoutDroppedInt = -2;   // category, an int no longer used, units, texts
constexpr std::int32_t kLayoutWithoutUnits = -1; // category, texts

int CheckedCategory(std::int32_t stored) {
    if (!IsBuildingCategory(stored)) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "a building category outside 0 to 12");
    }
    return stored;
}

} // namespace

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
