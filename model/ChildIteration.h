// model/ChildIteration.h: passing an element operation on to the children of an element.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class CInputPage;

using CChildList = std::vector<std::unique_ptr<CInputPage>>;

// Calls `op` on every child in list order. By index, so that a child that leaves the list during
// the call never leaves an iterator dangling.
template <class Op> void ForEachChild(const CChildList& children, Op op) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        op(*children[i]);
    }
}

// Calls `op` on the children in order up to the first that answers 0: 0, else 1.
template <class Op> int UntilFirstZero(const CChildList& children, Op op) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (op(*children[i]) == 0) {
            return 0;
        }
    }
    return 1;
}

// The sum of the children's answers.
template <class Op> int SumOver(const CChildList& children, Op op) {
    int sum = 0;
    ForEachChild(children, [&sum, &op](CInputPage& child) { sum += op(child); });
    return sum;
}

// The children as they are now, so that an operation that adds children (a copy placed below the
// element itself) does not meet them.
inline std::vector<CInputPage*> SnapshotOf(const CChildList& children) {
    std::vector<CInputPage*> list;
    list.reserve(children.size());
    for (const auto& child : children) {
        list.push_back(child.get());
    }
    return list;
}
