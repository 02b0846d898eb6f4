// Feeds arbitrary bytes to the user-defined database file reader. A malformed file may only end in
// an archive error; a file that reads must store again, and what it stores must read back to the
// same bytes. Every item read must be one of the two value classes and answer the list
// operations the editor calls.
#include "platform/Archive.h"
#include "reference/UserDefDatabase.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    UserDefLists lists;
    try {
        lists = CUserDefDatabase::Parse(std::span<const std::uint8_t>(data, size));
    } catch (const CArchiveException&) {
        return 0;
    }
    const std::vector<std::uint8_t> stored = CUserDefDatabase::Store(lists);
    if (CUserDefDatabase::Store(CUserDefDatabase::Parse(stored)) != stored) {
        std::abort();
    }
    for (UserDefList& list : lists) {
        UserDefList copy;
        CopyUserDefList(copy, list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]->IsKindOf(&CUvalue::runtimeClass) &&
                !list[i]->IsKindOf(&CThermalCap::runtimeClass)) {
                std::abort();
            }
            list[i]->IsDifferent(*copy[i]);
            if (list[i]->CopyOrClone(copy[i].get()) != copy[i].get()) {
                std::abort();
            }
        }
        ReplaceUserDefList(list, copy);
    }
    return 0;
}
