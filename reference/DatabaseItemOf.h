// reference/DatabaseItemOf.h: what every item class shares: cloning, comparing and storing its values.
#pragma once

#include "platform/Archive.h"
#include "reference/DatabaseItem.h"
#include "reference/EmbeddedRecords.h"

#include <array>
#include <cstddef>
#include <memory>

// The base of the item classes. `Derived` gives `ComparedValues() const`: a tuple of the values
// that tell two items of the class apart (std::tie of members), compared exactly.
template <class Derived> class CDatabaseItemOf : public CDatabaseItem {
public:
    std::unique_ptr<CDatabaseItem> Clone() const override { return std::make_unique<Derived>(Self()); }

    bool IsDifferent(const CDatabaseItem& other) const override {
        // The base compares the classes first, so `other` is a Derived past it.
        return CDatabaseItem::IsDifferent(other) ||
               Self().ComparedValues() != static_cast<const Derived&>(other).ComparedValues();
    }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

// Stores or loads values one after the other; an array element by element.
template <class T> void SerializeValue(CArchive& ar, T& value) {
    SerializeField(ar, value);
}
template <class T, std::size_t N> void SerializeValue(CArchive& ar, std::array<T, N>& values) {
    for (T& value : values) {
        SerializeField(ar, value);
    }
}
template <class... Values> void SerializeValues(CArchive& ar, Values&... values) {
    (SerializeValue(ar, values), ...);
}

// Loading: throws when the item just read has no list (a construction or layer type that the
// database does not know), since elements and the database index lists with it.
inline void RequireListOnLoad(const CArchive& ar, const CDatabaseItem& item) {
    if (ar.IsLoading() && item.GetListIndex() < 0) {
        throw CArchiveException(CArchiveException::Cause::Malformed,
                                "database item " + item.GetName() + " of a type without a list");
    }
}
