// tests/platform/CountingAllocator.cpp: operator new and delete that count what they hold, the peak and
// the number of allocations.
#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};
std::atomic<std::size_t> allocations{0};

void Count(void* block) {
    allocations.fetch_add(1);
    const std::size_t now = held.fetch_add(malloc_usable_size(block)) + malloc_usable_size(block);
    std::size_t high = peak.load();
    while (now > high && !peak.compare_exchange_weak(high, now)) {
    }
}

} // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    Count(block);
    return block;
}

void operator delete(void* block) noexcept {
    if (block != nullptr) {
        held.fetch_sub(malloc_usable_size(block));
        std::free(block);
    }
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

CPeakMemoryScope::CPeakMemoryScope() : start(held.load()) {
    peak.store(start);
}

std::size_t CPeakMemoryScope::Rise() const {
    const std::size_t high = peak.load();
    return high > start ? high - start : 0;
}

CAllocationCount::CAllocationCount() : start(allocations.load()) {}

std::size_t CAllocationCount::Since() const {
    return allocations.load() - start;
}
