// Stores into a buffer kept from the last store: a project's or a location's bytes hold a climate
// year of some 350 kB, and the sanitizer maps every block that large afresh, which took most of an
// input's time when each store made a new one.
#pragma once

#include "platform/Archive.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace fuzzing {

// What `write` stores to a storing archive with `context`, in `buffer`'s memory; the result is
// `buffer`, valid until it is stored into again.
template <class Write>
const std::vector<std::uint8_t>& StoreInto(std::vector<std::uint8_t>& buffer, CAppContext* context,
                                           Write write) {
    CArchive ar(std::move(buffer));
    ar.SetContext(context);
    write(ar);
    buffer = ar.TakeBytes();
    return buffer;
}

} // namespace fuzzing
