// Test helper: walks DER (tag, definite length, content) so that tests can check the shape of a
// message without the library that made it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace der {

struct Node {
    std::uint8_t tag = 0;
    std::span<const std::uint8_t> content;
};

// The nodes that follow each other in the bytes; stops at anything malformed.
inline std::vector<Node> Children(std::span<const std::uint8_t> bytes) {
    std::vector<Node> nodes;
    std::size_t pos = 0;
    while (pos + 2 <= bytes.size()) {
        const std::uint8_t tag = bytes[pos];
        std::size_t length = bytes[pos + 1];
        pos += 2;
        if (length & 0x80) {
            const std::size_t count = length & 0x7F;
            if (count == 0 || count > 4 || pos + count > bytes.size()) {
                break;
            }
            length = 0;
            for (std::size_t i = 0; i < count; ++i) {
                length = (length << 8) | bytes[pos++];
            }
        }
        if (pos + length > bytes.size()) {
            break;
        }
        nodes.push_back({tag, bytes.subspan(pos, length)});
        pos += length;
    }
    return nodes;
}

inline std::vector<Node> Children(const Node& node) { return Children(node.content); }

inline std::vector<std::uint8_t> Bytes(const Node& node) { return {node.content.begin(), node.content.end()}; }

// Tags and object identifiers (content bytes) the tests look for.
constexpr std::uint8_t kSequence = 0x30;
constexpr std::uint8_t kSet = 0x31;
constexpr std::uint8_t kObjectId = 0x06;
constexpr std::uint8_t kContext0 = 0xA0;
inline const std::vector<std::uint8_t> kSignedData{0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x07, 0x02};
inline const std::vector<std::uint8_t> kEnvelopedData{0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x07, 0x03};
inline const std::vector<std::uint8_t> kData{0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x07, 0x01};
inline const std::vector<std::uint8_t> kSha1{0x2B, 0x0E, 0x03, 0x02, 0x1A};
inline const std::vector<std::uint8_t> kRc4{0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x03, 0x04};

} // namespace der
