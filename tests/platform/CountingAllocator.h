// tests/platform/CountingAllocator.h: the memory that a test program's allocations hold, for tests that
// bound what a read may take.
#pragma once

#include <cstddef>

// The program's operator new and delete count the bytes they hold (CountingAllocator.cpp, linked into
// the test programs that use this). A peak scope measures the most that was held at once during
// its life, above what was held when it began.
class CPeakMemoryScope {
public:
    CPeakMemoryScope();
    // The highest rise so far [bytes].
    std::size_t Rise() const;

private:
    std::size_t start;
};

// Counts the program's allocations from its construction on, so that a test can tell that a piece
// of work allocated nothing.
class CAllocationCount {
public:
    CAllocationCount();
    // Allocations made since construction.
    std::size_t Since() const;

private:
    std::size_t start;
};
