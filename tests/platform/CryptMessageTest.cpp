// Signed and enveloped messages: what they hold (read back with a DER walker of the test's own),
// who can verify and decrypt them, and what fails.
#include "platform/CryptMessage.h"

#include "DerReader.h"
#include "TestCertificates.h"

#include <gtest/gtest.h>

#include <string_view>

namespace TERVAK_TEST_UNIT {

namespace {

constexpr std::string_view kSha1WithRsa = "1.2.840.113549.1.1.5";
constexpr std::string_view kRc4 = "1.2.840.113549.3.4";

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The content of ContentInfo { type, [0] content } after checking its type.
der::Node Content(std::span<const std::uint8_t> message, const std::vector<std::uint8_t>& type) {
    const std::vector<der::Node> top = der::Children(message);
    EXPECT_EQ(top.size(), 1u);
    const std::vector<der::Node> info = der::Children(top.at(0));
    EXPECT_EQ(der::Bytes(info.at(0)), type);
    EXPECT_EQ(info.at(1).tag, der::kContext0);
    return der::Children(info.at(1)).at(0);
}

TEST(CryptMessage, SignsDetachedWithSha1OneCertificateAndNoSignedAttributes) {
    const CCertificate& kari = testcert::Holder(0);
    const auto signature = SignDetachedMessage(kari, kSha1WithRsa, Bytes("<a/>\r\n"));
    ASSERT_TRUE(signature);

    // SignedData: version, digest algorithms, content info, [0] certificates, signer infos.
    const std::vector<der::Node> signedData = der::Children(Content(*signature, der::kSignedData));
    ASSERT_EQ(signedData.size(), 5u);
    const std::vector<der::Node> digests = der::Children(signedData[1]);
    ASSERT_EQ(digests.size(), 1u);
    EXPECT_EQ(der::Bytes(der::Children(digests[0]).at(0)), der::kSha1);
    const std::vector<der::Node> contentInfo = der::Children(signedData[2]);
    ASSERT_EQ(contentInfo.size(), 1u) << "the content is not in the message";
    EXPECT_EQ(der::Bytes(contentInfo[0]), der::kData);
    EXPECT_EQ(signedData[3].tag, der::kContext0);
    EXPECT_EQ(der::Children(signedData[3]).size(), 1u);
    const std::vector<der::Node> signers = der::Children(signedData[4]);
    ASSERT_EQ(signers.size(), 1u);
    for (const der::Node& field : der::Children(signers[0])) {
        EXPECT_NE(field.tag, der::kContext0) << "no signed attributes";
    }
}

TEST(CryptMessage, VerifiesOnlyTheSignedContentAndNamesTheSigner) {
    const auto signature = SignDetachedMessage(testcert::Holder(1), kSha1WithRsa, Bytes("<a b=\"1\"/>\r\n"));
    ASSERT_TRUE(signature);
    std::optional<CCertificate> signer;
    EXPECT_TRUE(VerifyDetachedMessage(*signature, Bytes("<a b=\"1\"/>\r\n"), &signer));
    ASSERT_TRUE(signer);
    EXPECT_TRUE(signer->IsSameCertificate(testcert::Holder(1)));
    EXPECT_FALSE(signer->HasPrivateKey());
    EXPECT_EQ(signer->GetSubject(), "CN=Ola Nordmann");

    EXPECT_FALSE(VerifyDetachedMessage(*signature, Bytes("<a b=\"2\"/>\r\n")));
    std::vector<std::uint8_t> damaged = *signature;
    damaged[damaged.size() - 5] ^= 1; // inside the signature value
    EXPECT_FALSE(VerifyDetachedMessage(damaged, Bytes("<a b=\"1\"/>\r\n")));
    EXPECT_FALSE(VerifyDetachedMessage(Bytes("no message"), Bytes("<a/>")));
    EXPECT_FALSE(VerifyDetachedMessage({}, Bytes("<a/>")));
}

TEST(CryptMessage, SigningNeedsThePrivateKeyAndAKnownAlgorithm) {
    EXPECT_FALSE(SignDetachedMessage(testcert::Public(0), kSha1WithRsa, Bytes("x")));
    EXPECT_FALSE(SignDetachedMessage(testcert::Holder(0), "1.2.3.4", Bytes("x")));
    EXPECT_FALSE(SignDetachedMessage(testcert::Holder(0), "no identifier", Bytes("x")));
}

TEST(CryptMessage, EnvelopesWithRc4ForEachRecipientAndOpensWithAnyOfTheirKeys) {
    const std::array recipients{testcert::Public(0), testcert::Public(1)};
    const auto message = EncryptMessage(recipients, kRc4, Bytes("<sone/>\r\n"));
    ASSERT_TRUE(message);
    // EnvelopedData: version, recipient infos, encrypted content info { type, algorithm, content }.
    const std::vector<der::Node> enveloped = der::Children(Content(*message, der::kEnvelopedData));
    ASSERT_EQ(enveloped.size(), 3u);
    EXPECT_EQ(der::Children(enveloped[1]).size(), 2u);
    const std::vector<der::Node> encrypted = der::Children(enveloped[2]);
    ASSERT_EQ(encrypted.size(), 3u);
    EXPECT_EQ(der::Bytes(der::Children(encrypted[1]).at(0)), der::kRc4);

    for (const std::size_t holder : {0u, 1u}) {
        SCOPED_TRACE(holder);
        CMemoryCertificateStore store;
        store.Add(testcert::Holder(2));
        store.Add(testcert::Holder(holder));
        std::optional<CCertificate> used;
        const auto content = DecryptMessage(store, *message, &used);
        ASSERT_TRUE(content);
        EXPECT_EQ(std::string(content->begin(), content->end()), "<sone/>\r\n");
        ASSERT_TRUE(used);
        EXPECT_TRUE(used->IsSameCertificate(testcert::Holder(holder)));
    }
    CMemoryCertificateStore stranger;
    stranger.Add(testcert::Holder(2));
    stranger.Add(testcert::Public(0)); // no key: not kept
    EXPECT_EQ(stranger.GetCertificates().size(), 1u);
    EXPECT_EQ(DecryptMessage(stranger, *message), std::nullopt);
}

TEST(CryptMessage, RefusesMissingRecipientsUnknownAlgorithmsAndForeignMessages) {
    const std::array one{testcert::Public(0)};
    EXPECT_FALSE(EncryptMessage({}, kRc4, Bytes("x")));
    EXPECT_FALSE(EncryptMessage(one, "1.2.3.4", Bytes("x")));
    CMemoryCertificateStore store;
    store.Add(testcert::Holder(0));
    const auto signature = SignDetachedMessage(testcert::Holder(0), kSha1WithRsa, Bytes("x"));
    ASSERT_TRUE(signature);
    EXPECT_EQ(DecryptMessage(store, *signature), std::nullopt) << "signed, not enveloped";
    EXPECT_EQ(DecryptMessage(store, Bytes("\x30\x03\x06\x01\x00")), std::nullopt);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
