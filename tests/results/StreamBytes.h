// Expected stream bytes written by hand, independent of the archive that writes them.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

// Little-endian numbers, short strings with a one-byte length, and class tags.
class CStreamBytes {
public:
    CStreamBytes& U8(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    CStreamBytes& U16(std::uint16_t v) { return LE(v, 2); }
    CStreamBytes& I32(std::int32_t v) { return LE(static_cast<std::uint32_t>(v), 4); }
    CStreamBytes& U32(std::uint32_t v) { return LE(v, 4); }
    CStreamBytes& F32(float v) { return LE(std::bit_cast<std::uint32_t>(v), 4); }
    // A string below 255 bytes, already in its stored encoding.
    CStreamBytes& Str(std::string_view s) {
        U8(static_cast<std::uint8_t>(s.size()));
        return Raw(s);
    }
    CStreamBytes& Raw(std::string_view s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // The tag of a class written for the first time: 0xFFFF, schema 1, name length, name.
    CStreamBytes& NewClass(std::string_view name) {
        U16(0xFFFF).U16(1).U16(static_cast<std::uint16_t>(name.size()));
        return Raw(name);
    }
    const std::vector<std::uint8_t>& Get() const { return bytes; }

private:
    CStreamBytes& LE(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
        return *this;
    }
    std::vector<std::uint8_t> bytes;
};
