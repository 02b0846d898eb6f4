// Feeds arbitrary bytes to the database-file reader. A malformed file may only end in an archive
// error; a file that reads must pass the writer's check and store again, and what it stores must
// read back to the same bytes. Every item read must answer the operations that elements and the
// editor call.
#include "platform/Archive.h"
#include "reference/Database.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DatabaseItemLists lists;
    try {
        lists = CDatabase::Parse(std::span<const std::uint8_t>(data, size));
    } catch (const CArchiveException&) {
        return 0;
    }
    // What reads is what the writer's check lets through.
    if (!CDatabase::FindListFault(lists).empty()) {
        std::abort();
    }
    const std::vector<std::uint8_t> stored = CDatabase::Store(lists);
    if (CDatabase::Store(CDatabase::Parse(stored)) != stored) {
        std::abort();
    }
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        for (const auto& item : lists[static_cast<std::size_t>(listIndex)]) {
            if (item->GetListIndex() < 0 || !item->IsKindOf(&GetListClass(listIndex))) {
                std::abort();
            }
            item->IsDifferent(*item->CopyOrClone());
            item->IsDifferent(*lists[static_cast<std::size_t>(listIndex)].front());
        }
    }
    return 0;
}
