// SHA-1, the key derivation from a SHA-1 hash and AES-256-CBC against published and
// independently computed values.
#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace TERVAK_TEST_UNIT {

namespace {

std::vector<std::uint8_t> Hex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

template <std::size_t N>
std::array<std::uint8_t, N> HexArray(std::string_view hex) {
    std::array<std::uint8_t, N> bytes{};
    const std::vector<std::uint8_t> all = Hex(hex);
    std::copy(all.begin(), all.end(), bytes.begin());
    return bytes;
}

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Crypto, Sha1AndTheKeyDerivedFromItMatchKnownValues) {
    EXPECT_EQ(Sha1(Bytes("abc")), HexArray<20>("a9993e364706816aba3e25717850c26c9cd0d89d"));
    EXPECT_EQ(Sha1({}), HexArray<20>("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
    // Computed with Python's hashlib from the pads of 0x36 and 0x5C.
    const std::optional<CSha1Digest> hash = Sha1(Bytes("hemmelig"));
    ASSERT_TRUE(hash);
    EXPECT_EQ(DeriveAes256KeyFromSha1(*hash),
              HexArray<32>("0dcde1efa9454f16b60635abd837b2532dd5f47ba460d447199eb37a5875c8b0"));
}

TEST(Crypto, Aes256CbcMatchesThePublishedVectorAndPadsToWholeBlocks) {
    // NIST SP 800-38A, F.2.5: the first block; the padding adds a block of 16 × 0x10.
    const auto key = HexArray<32>("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = HexArray<16>("000102030405060708090a0b0c0d0e0f");
    const std::vector<std::uint8_t> plain = Hex("6bc1bee22e409f96e93d7e117393172a");
    const std::optional<std::vector<std::uint8_t>> cipher = EncryptAes256Cbc(key, iv, plain);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);
    EXPECT_EQ(std::vector<std::uint8_t>(cipher->begin(), cipher->begin() + 16), Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(DecryptAes256Cbc(key, iv, *cipher), plain);

    for (const std::size_t size : {0u, 1u, 15u, 16u, 17u, 1000u}) {
        SCOPED_TRACE(size);
        const std::vector<std::uint8_t> data(size, 0xA5);
        const auto encrypted = EncryptAes256Cbc(key, iv, data);
        ASSERT_TRUE(encrypted);
        EXPECT_EQ(encrypted->size(), (size / 16 + 1) * 16);
        EXPECT_EQ(DecryptAes256Cbc(key, iv, *encrypted), data);
    }
}

TEST(Crypto, DecryptionRefusesAWrongKeyAndBrokenBlocks) {
    const CAes256Key key{1};
    CAes256Key other{2};
    const CAesBlock iv{};
    const std::optional<std::vector<std::uint8_t>> cipher = EncryptAes256Cbc(key, iv, Bytes("<sone navn=\"A\"/>\r\n"));
    ASSERT_TRUE(cipher);
    EXPECT_EQ(DecryptAes256Cbc(other, iv, *cipher), std::nullopt);
    EXPECT_EQ(DecryptAes256Cbc(key, iv, std::span(*cipher).first(cipher->size() - 1)), std::nullopt);
    EXPECT_EQ(DecryptAes256Cbc(key, iv, {}), std::nullopt);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
