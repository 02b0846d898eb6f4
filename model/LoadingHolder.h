// model/LoadingHolder.h: the element whose children an archive is reading, for what a child says
// while it is read, before it knows its parent.
#pragma once

#include "platform/AppContext.h"
#include "platform/Archive.h"

#include <utility>

class CInputPage;

// Program-wide state of the archive's context: a child read from an archive gets its parent only
// once the whole list of children is read, but a question about its database items names it
// while it is read.
struct CLoadingHolder {
    const CInputPage* element = nullptr; // not owned
};

// Makes `holder` the element whose children `ar` reads for the life of the scope, also when the
// read ends in an archive error; nothing without a context.
class CLoadingHolderScope {
public:
    CLoadingHolderScope(CArchive& ar, const CInputPage& holder)
        : state(ar.GetContext() != nullptr ? &ar.GetContext()->State<CLoadingHolder>() : nullptr),
          outer(state != nullptr ? std::exchange(state->element, &holder) : nullptr) {}
    ~CLoadingHolderScope() {
        if (state != nullptr) {
            state->element = outer;
        }
    }
    CLoadingHolderScope(const CLoadingHolderScope&) = delete;
    CLoadingHolderScope& operator=(const CLoadingHolderScope&) = delete;

private:
    CLoadingHolder* state;
    const CInputPage* outer;
};
