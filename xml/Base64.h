// xml/Base64.h: Base64 coders (the RFC 4648 alphabet, '=' as fill) as class templates over an
// input and an output iterator type, and the whole-buffer forms the library stores data with.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The encoder ends a line with CR LF after this many characters.
inline constexpr int kBase64LineLength = 72;

// The 6-bit value of each character; -1 for every character outside the alphabet ('=' too).
inline constexpr std::array<signed char, 256> kBase64Values = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < kBase64Alphabet.size(); ++i) {
        values[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<signed char>(i);
    }
    return values;
}();

// A coder that works in pieces: Process may be called again with more input, since the state
// (a partial group, the length of the current line) lasts from one call to the next; Flush
// ends the coding and resets the state.
template <class In, class Out>
class MimeCoder {
public:
    virtual ~MimeCoder() = default;
    // Codes [begin, end) to `out`; returns the position after what was written.
    virtual Out Process(Out out, In begin, In end) = 0;
    virtual Out Flush(Out out) = 0;
};

// Bytes to Base64 text, a line break (CR LF) after every kBase64LineLength characters.
template <class In, class Out>
class Base64Encoder : public MimeCoder<In, Out> {
public:
    Out Process(Out out, In begin, In end) override {
        for (; begin != end; ++begin) {
            pending[static_cast<std::size_t>(pendingCount++)] = static_cast<unsigned char>(*begin);
            if (pendingCount == 3) {
                out = EncodeGroup(out);
                pendingCount = 0;
                lineLength += 4;
            }
            if (lineLength >= kBase64LineLength) { // also when no input follows
                *out++ = '\r';
                *out++ = '\n';
                lineLength = 0;
            }
        }
        return out;
    }

    // Writes one or two pending bytes with fill characters.
    Out Flush(Out out) override {
        if (pendingCount > 0) {
            out = EncodeGroup(out);
        }
        pendingCount = 0;
        lineLength = 0;
        return out;
    }

    // Four characters for the pending bytes; '=' stands for each byte missing from three.
    Out EncodeGroup(Out out) {
        if (pendingCount < 3) {
            pending[static_cast<std::size_t>(pendingCount)] = 0;
        }
        const unsigned b0 = pending[0];
        const unsigned b1 = pending[1];
        const unsigned b2 = pending[2];
        *out++ = kBase64Alphabet[b0 >> 2];
        *out++ = kBase64Alphabet[((b0 & 3) << 4) | (b1 >> 4)];
        *out++ = pendingCount == 1 ? '=' : kBase64Alphabet[((b1 & 15) << 2) | (b2 >> 6)];
        *out++ = pendingCount == 3 ? kBase64Alphabet[b2 & 63] : '=';
        return out;
    }

private:
    std::int32_t lineLength = 0; // characters written on the current line
    std::array<unsigned char, 3> pending{};
    std::int32_t pendingCount = 0;
};

// Base64 text to bytes. CR and LF are skipped anywhere; other characters outside the alphabet
// are counted and skipped; a final group of fewer than four characters yields nothing.
template <class In, class Out>
class Base64Decoder : public MimeCoder<In, Out> {
public:
    Out Process(Out out, In begin, In end) override {
        errorCount = 0;
        for (; begin != end; ++begin) {
            const char c = static_cast<char>(*begin);
            if (c == '\r' || c == '\n') {
                continue;
            }
            if (c != '=' && kBase64Values[static_cast<unsigned char>(c)] < 0) {
                ++errorCount;
                continue;
            }
            pending[static_cast<std::size_t>(pendingCount++)] = c;
            if (pendingCount == 4) {
                out = DecodeGroup(out);
                pendingCount = 0;
            }
        }
        return out;
    }

    Out Flush(Out out) override {
        pendingCount = 0;
        endSeen = false;
        return out;
    }

    // Three, two, one or no bytes for four characters, by where the fill characters stand.
    Out DecodeGroup(Out out) {
        if (endSeen) { // data after the fill character
            ++errorCount;
            endSeen = false;
        }
        if (pending[0] == '=' || pending[1] == '=') {
            ++errorCount;
            return out;
        }
        const unsigned s1 = Value(0);
        const unsigned s2 = Value(1);
        const unsigned s3 = Value(2);
        const unsigned s4 = Value(3);
        *out++ = static_cast<unsigned char>((s1 << 2) | ((s2 >> 4) & 3));
        if (pending[2] == '=') {
            if (pending[3] == '=') {
                endSeen = true;
            } else {
                ++errorCount;
            }
            return out;
        }
        *out++ = static_cast<unsigned char>((s2 << 4) | ((s3 >> 2) & 15));
        if (pending[3] == '=') {
            endSeen = true;
        } else {
            *out++ = static_cast<unsigned char>((s3 << 6) | s4);
        }
        return out;
    }

    // Characters rejected during the last Process call.
    int GetErrorCount() const { return errorCount; }

private:
    // The fill character counts as 0 where its value is taken along.
    unsigned Value(std::size_t i) const {
        const signed char value = kBase64Values[static_cast<unsigned char>(pending[i])];
        return value < 0 ? 0u : static_cast<unsigned>(value);
    }

    bool endSeen = false; // the fill character has ended the data
    std::array<char, 4> pending{};
    std::int32_t pendingCount = 0;
    std::int32_t errorCount = 0;
};

// The whole-buffer forms: text items keep the encoder's line breaks; attribute values have every
// CR LF written as "__" so that the value stays on one line.
std::string EncodeBase64(std::span<const std::uint8_t> data);
std::vector<std::uint8_t> DecodeBase64(std::string_view text);
std::string EncodeBase64Value(std::span<const std::uint8_t> data);
// Every "__" read as CR LF (left to right), then decoded.
std::vector<std::uint8_t> DecodeBase64Value(std::string_view value);

// The bytes of a text, for the operations that take data in a text argument.
inline std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
