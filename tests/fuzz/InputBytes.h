// The bytes of a fuzz input, read one at a time by whatever the input drives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace fuzzing {

// Each byte is read once; zero past the end.
class CInputBytes {
public:
    explicit CInputBytes(std::span<const std::uint8_t> bytes) : bytes(bytes) {}
    bool Empty() const { return next >= bytes.size(); }
    std::uint8_t Next() { return next < bytes.size() ? bytes[next++] : 0; }
    // A number below `count`, which must not be 0.
    std::size_t Below(std::size_t count) { return Next() % count; }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t next = 0;
};

} // namespace fuzzing
