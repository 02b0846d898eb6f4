// import/IfcModel.h: the objects of one IFC file, one map per keyword, and what resolving them
// found out about the model as a whole.
#pragma once

#include "import/IFCObject.h"
#include "import/IfcKeywords.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

// Program-wide state of the IFC reader, reached through CAppContext::State<CIfcModel>(). The
// maps own the objects and key them by their full entity numbers; a later object with a number
// already filed replaces the earlier one. Relations are also indexed by the number they are
// looked up by (one sorted array per keyword, a few words per entry), so that an object finds
// its relations without a walk through every map.
class CIFCRelation;

class CIfcModel {
public:
    // Files `object` in the map of `keyword`.
    void Add(IfcKeyword keyword, std::unique_ptr<CIFCObject> object);
    CIFCObject* Find(IfcKeyword keyword, std::uint32_t number) const;
    CIFCObject* Find(IfcKeyword keyword, const std::optional<std::uint32_t>& number) const {
        return number ? Find(keyword, *number) : nullptr;
    }
    template <class T> T* FindAs(IfcKeyword keyword, const std::optional<std::uint32_t>& number) const {
        return dynamic_cast<T*>(Find(keyword, number));
    }
    // The object of the first of `keywords` filed under `number`: one kind written with several.
    template <class T>
    T* FindAs(std::span<const IfcKeyword> keywords, const std::optional<std::uint32_t>& number) const {
        for (const IfcKeyword keyword : keywords) {
            if (T* found = FindAs<T>(keyword, number)) {
                return found;
            }
        }
        return nullptr;
    }
    // The object found (of the first of `keywords` that files one under `number`), resolved once: a
    // second call links the object already resolved.
    template <class T> T* Resolved(IfcKeyword keyword, const std::optional<std::uint32_t>& number) {
        return Resolved<T>(std::span<const IfcKeyword>(&keyword, 1), number);
    }
    template <class T>
    T* Resolved(std::span<const IfcKeyword> keywords, const std::optional<std::uint32_t>& number) {
        T* object = FindAs<T>(keywords, number);
        if (object != nullptr) {
            ResolveOnce(*object);
        }
        return object;
    }
    void ResolveOnce(CIFCObject& object);

    // The objects of `keyword` in the order they were read.
    std::vector<CIFCObject*> All(IfcKeyword keyword) const;
    std::size_t Count(IfcKeyword keyword) const { return Map(keyword).objects.size(); }

    // The relations of `keyword` indexed under `key`, in the order they were read.
    std::vector<const CIFCRelation*> Relations(IfcKeyword keyword, std::uint32_t key) const;
    // The related numbers of every relation of `keyword` indexed under `key`, in order. The
    // relations are taken out of their map and deleted, so that they attach their children once.
    std::vector<std::optional<std::uint32_t>> ConsumeRelated(IfcKeyword keyword, std::uint32_t key);

    // Deletes every object.
    void Clear();

    float lengthUnit = 1.0f; // metres per model length unit
    float trueNorth = 0.0f;  // bearing of the model's true north [°]
    // What the clippings of one model may cost to compute, in corners cut by a half-space: past
    // it a clipping is not computed, so that no file, however its clippings share their parts,
    // takes more than about a second.
    static constexpr std::uint64_t kClippingWork = 200'000'000;
    std::uint64_t clippingWorkLeft = kClippingWork;

private:
    struct CEntry {
        std::unique_ptr<CIFCObject> object;
        std::uint64_t serial = 0; // which filing under this number the indexes mean
    };
    struct CIndexed {
        std::uint32_t number;
        std::uint64_t serial;
    };
    struct CKeyed {
        std::uint32_t key;
        CIndexed relation;
    };
    struct CKeywordMap {
        std::unordered_map<std::uint32_t, CEntry> objects;
        std::vector<CIndexed> order;
        // Sorted by key, in read order within a key, before it is searched.
        mutable std::vector<CKeyed> relationIndex;
        mutable bool indexSorted = true;
    };
    CKeywordMap& Map(IfcKeyword keyword) { return maps[static_cast<std::size_t>(keyword)]; }
    const CKeywordMap& Map(IfcKeyword keyword) const { return maps[static_cast<std::size_t>(keyword)]; }
    CIFCObject* Current(const CKeywordMap& map, const CIndexed& indexed) const;

    std::array<CKeywordMap, kIfcKeywordCount> maps;
    std::uint64_t nextSerial = 1;
};
