// import/IfcModel.cpp: filing, finding and consuming the objects of an IFC file.
#include "import/IfcModel.h"

#include "import/IFCRelation.h"

#include <algorithm>

// Files the objects of a model by keyword and number and hands them out again, singly, in read
// order or through the relations that name them. Add gives each filing a serial, and the read
// order and the relation index hold number and serial instead of pointers. Replaced or consumed
// objects therefore leave stale entries behind, which Current filters out. The model owns the
// objects, so replacing, consuming or clearing them ends the pointers given out before.
void CIfcModel::Add(IfcKeyword keyword, std::unique_ptr<CIFCObject> object) {
    CKeywordMap& map = Map(keyword);
    const std::uint32_t number = object->GetNumber();
    const CIndexed indexed{number, nextSerial++};
    if (const auto* relation = dynamic_cast<const CIFCRelation*>(object.get())) {
        for (const std::uint32_t key : relation->IndexKeys()) {
            map.relationIndex.push_back(CKeyed{key, indexed});
        }
        map.indexSorted = false;
    }
    map.order.push_back(indexed);
    map.objects.insert_or_assign(number, CEntry{std::move(object), indexed.serial});
}

CIFCObject* CIfcModel::Find(IfcKeyword keyword, std::uint32_t number) const {
    const CKeywordMap& map = Map(keyword);
    const auto found = map.objects.find(number);
    return found != map.objects.end() ? found->second.object.get() : nullptr;
}

void CIfcModel::ResolveOnce(CIFCObject& object) {
    if (!object.IsResolved()) {
        // Marked before resolving, so that a chain of references leading back to this object stops
        // here instead of recursing without end.
        object.MarkResolved();
        object.Resolve(*this);
    }
}

// An entry of an index or of the read order stands for the object only while that filing lasts.
CIFCObject* CIfcModel::Current(const CKeywordMap& map, const CIndexed& indexed) const {
    const auto found = map.objects.find(indexed.number);
    // If number 12 is filed with serial 3 and again with serial 8, the entry with 3 no longer
    // matches. The object is thus returned once, at its later place in the order.
    return found != map.objects.end() && found->second.serial == indexed.serial ? found->second.object.get()
                                                                                : nullptr;
}

std::vector<CIFCObject*> CIfcModel::All(IfcKeyword keyword) const {
    const CKeywordMap& map = Map(keyword);
    std::vector<CIFCObject*> objects;
    for (const CIndexed& indexed : map.order) {
        if (CIFCObject* object = Current(map, indexed)) {
            objects.push_back(object);
        }
    }
    return objects;
}

std::vector<const CIFCRelation*> CIfcModel::Relations(IfcKeyword keyword, std::uint32_t key) const {
    const CKeywordMap& map = Map(keyword);
    const auto byKey = [](const CKeyed& a, const CKeyed& b) { return a.key < b.key; };
    if (!map.indexSorted) {
        // Sorted at the first lookup after an Add, not at each Add. The stable sort keeps
        // relations with the same key in the order they were filed.
        std::stable_sort(map.relationIndex.begin(), map.relationIndex.end(), byKey);
        map.indexSorted = true;
    }
    std::vector<const CIFCRelation*> relations;
    const auto [first, last] = std::equal_range(map.relationIndex.begin(), map.relationIndex.end(),
                                                CKeyed{key, {}}, byKey);
    for (auto keyed = first; keyed != last; ++keyed) {
        if (const auto* relation = dynamic_cast<const CIFCRelation*>(Current(map, keyed->relation))) {
            relations.push_back(relation);
        }
    }
    return relations;
}

std::vector<std::optional<std::uint32_t>> CIfcModel::ConsumeRelated(IfcKeyword keyword, std::uint32_t key) {
    std::vector<std::optional<std::uint32_t>> related;
    for (const CIFCRelation* relation : Relations(keyword, key)) {
        // The numbers are copied before the erase, which destroys the relation that holds them.
        // The index entries stay, but Current no longer finds an object for them, so a second call
        // with the same key gives nothing.
        related.insert(related.end(), relation->GetRelated().begin(), relation->GetRelated().end());
        Map(keyword).objects.erase(relation->GetNumber());
    }
    return related;
}

void CIfcModel::Clear() {
    for (CKeywordMap& map : maps) {
        // Destroys the objects along with their map, so links between them must not be used
        // afterwards.
        map = CKeywordMap{};
    }
    lengthUnit = 1.0f;
    trueNorth = 0.0f;
    // The allowance of clipping work starts afresh with each cleared model.
    clippingWorkLeft = kClippingWork;
}
