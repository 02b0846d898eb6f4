// model/InputPageArchive.cpp: the part of every element's archive that the base stores: identity and subtree.
#include "model/InputPage.h"

#include "model/ElementDocument.h"
#include "model/ElementType.h"
#include "model/LoadingHolder.h"
#include "platform/Archive.h"

#include <cstdint>

namespace {

// Markers written after name and comment; any other value read there is the id itself.
constexpr std::int32_t kLayoutCurrent = -3;
constexpr std::int32_t kLayout5012 = -2;
constexpr std::int32_t kLayoutWithoutKey = -1;

// Element kinds that program version 5.012 does not know; its layout leaves them out.
bool IsUnknownTo5012(int type) {
    return type == ElementType::YearSim || type == ElementType::EnergyMark || type == ElementType::Measure ||
           type == ElementType::ProfitSim;
}

} // namespace

void CInputPage::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreBasePart(ar);
    } else {
        LoadBasePart(ar);
    }
}

// The marker goes right after name and comment, where LoadBasePart looks for it, and the fields
// behind it must match the case that reads that marker. The 5.012 layout carries no measureId.
void CInputPage::StoreBasePart(CArchive& ar) {
    ar << name << comment;
    const bool version5012 = document != nullptr && document->IsSavingVersion5012();
    if (version5012) {
        ar << kLayout5012 << id << included << key;
    } else {
        GetLinkKey();
        ar << kLayoutCurrent << id << included << key << measureId;
    }
    // The list is filtered before anything is written because the count comes first and must match
    // the objects that follow: three children, one of them a YearSim, give a count of 2 in the
    // 5.012 layout.
    std::vector<const CInputPage*> kept;
    for (const auto& child : children) {
        if (!child->IsLeftOutOfFiles() && !(version5012 && IsUnknownTo5012(child->type))) {
            kept.push_back(child.get());
        }
    }
    ar.WriteCount(kept.size());
    for (const CInputPage* child : kept) {
        ar.WriteObject(child);
    }
}

void CInputPage::LoadBasePart(CArchive& ar) {
    ar >> name >> comment;
    const std::int32_t marker = ar.ReadInt();
    loadedIn5012Layout = marker == kLayout5012;
    switch (marker) {
    case kLayoutCurrent:
        ar >> id >> included >> key >> measureId;
        break;
    case kLayout5012:
        ar >> id >> included >> key;
        break;
    case kLayoutWithoutKey:
        ar >> id >> included;
        break;
    default:
        // A value such as 40 is no marker but the id. No further field is read, so included, key
        // and measureId keep the values they had.
        id = marker;
        break;
    }
    // Children are read into a local list, so the present ones stay in place until the whole list
    // has been read.
    std::vector<std::unique_ptr<CInputPage>> loaded;
    {
        // The inner block ends the holder's scope as soon as the children are read, before they
        // get their parent and document.
        const CLoadingHolderScope holding(ar, *this);
        SerializeObList(ar, loaded);
    }
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        loaded[i]->parent = this;
        loaded[i]->placeHint = i;
        loaded[i]->SetDocument(document);
    }
    // Only the present children are destroyed; removedChildren is not touched.
    DestroyAll(children);
    children = std::move(loaded);
    ChildrenChanged(nullptr);
}

// Reads only a name and an id before the children, with no marker and no comment. Unlike
// LoadBasePart it adds the children through AddChild and does not clear the list first.
void CInputPage::LoadLegacyBasePart(CArchive& ar) {
    ar >> name >> id;
    std::vector<std::unique_ptr<CInputPage>> loaded;
    SerializeObList(ar, loaded);
    for (auto& child : loaded) {
        AddChild(std::move(child), -1).SetDocument(document);
    }
}
