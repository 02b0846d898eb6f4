// The bytes of a fuzz input, read one at a time by whatever the input drives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace fuzzing {

// Each byte is read once; zero past the end.
class CInputBytes {
public:
    explicit CInputBytes(std::span<const std::uint8_t> bytes) : bytes(bytes) {}
    bool Empty() const { return next >= bytes.size(); }
    std::uint8_t Next() { return next < bytes.size() ? bytes[next++] : 0; }
    // A number below `count`, which must not be 0.
    std::size_t Below(std::size_t count) { return Next() % count; }

    // One of `count` entries (count > 0), each named by `nameOf(index)`. The byte kByName, then a
    // name and a zero byte, picks the first entry of that name, and none when no entry bears it:
    // a seed stays aimed at its item however many entries come before it. Any other byte picks
    // by position, as Below does.
    template <class NameOf> std::optional<std::size_t> Pick(std::size_t count, NameOf nameOf) {
        const std::uint8_t byte = Next();
        if (byte != kByName) {
            return byte % count;
        }
        const std::string name = NextName();
        for (std::size_t i = 0; i < count; ++i) {
            if (nameOf(i) == name) {
                return i;
            }
        }
        return std::nullopt;
    }

    // One of `texts`, by position; or, after the byte kByName, the text up to a zero byte.
    std::string PickText(std::span<const char* const> texts) {
        const std::uint8_t byte = Next();
        return byte == kByName ? NextName() : std::string(texts[byte % texts.size()]);
    }

    static constexpr std::uint8_t kByName = 0xFF;

private:
    // The bytes up to the next zero byte or the end.
    std::string NextName() {
        std::string name;
        while (!Empty() && bytes[next] != 0) {
            name.push_back(static_cast<char>(bytes[next++]));
        }
        Next();
        return name;
    }

    std::span<const std::uint8_t> bytes;
    std::size_t next = 0;
};

} // namespace fuzzing
