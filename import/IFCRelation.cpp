// import/IFCRelation.cpp: the numbers of a relation and the keys it is found by.
#include "import/IFCRelation.h"

#include <algorithm>

CIFCRelation::CIFCRelation(std::uint32_t number, std::string_view text, int relatingParameter,
                           int relatedParameter, Related relatedKind, IndexBy indexBy)
    : CIFCObject(number, text), relating(GetReference(relatingParameter)), indexBy(indexBy) {
    if (relatedKind == Related::List) {
        related = GetReferenceList(relatedParameter);
    } else {
        related.push_back(GetReference(relatedParameter));
    }
}

std::vector<std::uint32_t> CIFCRelation::IndexKeys() const {
    std::vector<std::uint32_t> keys;
    if (indexBy == IndexBy::Relating) {
        if (relating) {
            keys.push_back(*relating);
        }
        return keys;
    }
    for (const auto& number : related) {
        if (number) {
            keys.push_back(*number);
        }
    }
    // A list that names an object twice attaches it once.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// The later schema's ".EXTERNAL_EARTH.", ".EXTERNAL_WATER." and ".EXTERNAL_FIRE." are outside too.
IfcBoundarySide CIFCSpaceBoundary::GetSide() const {
    const std::string side = GetParam(9);
    if (side == ".INTERNAL.") {
        return IfcBoundarySide::Internal;
    }
    return side.starts_with(".EXTERNAL") ? IfcBoundarySide::External : IfcBoundarySide::Unsaid;
}
