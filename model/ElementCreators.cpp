// model/ElementCreators.cpp: registering and calling the element creators.
#include "model/ElementCreators.h"

#include "model/InputPage.h"

#include <utility>

void CElementCreators::Register(int type, CElementCreator creator) {
    creators.insert_or_assign(type, std::move(creator));
}

CInputPage* CElementCreators::Create(int type, IElementDocument* document, CInputPage& parent,
                                     int afterId) const {
    const auto found = creators.find(type);
    // A creator answers with a reference, so null means only that `type` has no creator; the
    // lookup adds no entry for such a type.
    return found == creators.end() ? nullptr : &found->second(document, parent, afterId);
}
