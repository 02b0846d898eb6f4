// xml/Base64.cpp: whole buffers through the Base64 coders, and the one-line attribute form.
#include "xml/Base64.h"

#include <iterator>

namespace {

// Replaces every `from` by `to`, left to right.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0;;) {
        const std::size_t found = text.find(from, pos);
        // When nothing more is found, the length is far too large and substr cuts it to the rest
        // of the text.
        out += text.substr(pos, found - pos);
        if (found == std::string_view::npos) {
            return out;
        }
        out += to;
        // Moves past the whole match, so "___" with "__" replaced by CR LF gives CR LF and one
        // "_". An empty `from` would never move on.
        pos = found + from.size();
    }
}

} // namespace

std::string EncodeBase64(std::span<const std::uint8_t> data) {
    std::string text;
    // Four characters for each three bytes, two for the line break after every 54 bytes (72
    // characters), and room for a last partial group.
    text.reserve(data.size() / 3 * 4 + data.size() / 27 + 8);
    Base64Encoder<const std::uint8_t*, std::back_insert_iterator<std::string>> encoder;
    // Process runs first and returns the position at which Flush adds the last one or two bytes.
    encoder.Flush(encoder.Process(std::back_inserter(text), data.data(), data.data() + data.size()));
    return text;
}

std::vector<std::uint8_t> DecodeBase64(std::string_view text) {
    std::vector<std::uint8_t> data;
    data.reserve(text.size() / 4 * 3 + 3);
    Base64Decoder<const char*, std::back_insert_iterator<std::vector<std::uint8_t>>> decoder;
    decoder.Flush(decoder.Process(std::back_inserter(data), text.data(), text.data() + text.size()));
    return data;
}

// '_' is not in the Base64 alphabet, so "__" can't be confused with data.
std::string EncodeBase64Value(std::span<const std::uint8_t> data) { return ReplaceAll(EncodeBase64(data), "\r\n", "__"); }

std::vector<std::uint8_t> DecodeBase64Value(std::string_view value) { return DecodeBase64(ReplaceAll(value, "__", "\r\n")); }
