// Certificates and keys in PEM, and the personal certificate stores in memory and on disk.
#include "platform/Certificate.h"
#include "platform/DataPaths.h"
#include "platform/PemCertificateStore.h"
#include "platform/TemporaryFolder.h"

#include "TestCertificates.h"

#include <gtest/gtest.h>

#include <fstream>

namespace TERVAK_TEST_UNIT {

namespace {

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

TEST(Certificate, PemKeepsCertificateAndKeyInEitherOrder) {
    const CCertificate& kari = testcert::Holder(0);
    EXPECT_TRUE(kari.HasPrivateKey());
    EXPECT_EQ(kari.GetSubject(), "CN=Kari Nordmann");

    const std::string pem = kari.ToPem(true);
    const std::size_t keyStart = pem.find("-----BEGIN PRIVATE KEY-----");
    ASSERT_NE(keyStart, std::string::npos);
    for (const std::string& text : {pem, pem.substr(keyStart) + pem.substr(0, keyStart)}) {
        const std::optional<CCertificate> read = CCertificate::FromPem(text);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->IsSameCertificate(kari));
        EXPECT_TRUE(read->HasPrivateKey());
    }
    const std::optional<CCertificate> onlyCertificate = CCertificate::FromPem(kari.ToPem(false));
    ASSERT_TRUE(onlyCertificate);
    EXPECT_FALSE(onlyCertificate->HasPrivateKey());
    EXPECT_FALSE(onlyCertificate->IsSameCertificate(testcert::Holder(1)));
}

TEST(Certificate, RefusesTextsWithoutCertificateOrWithAnotherHoldersKey) {
    const std::string ola = testcert::Holder(1).ToPem(true);
    const std::string olaKey = ola.substr(ola.find("-----BEGIN PRIVATE KEY-----"));
    const std::string cases[] = {"", "no PEM at all", olaKey, testcert::Holder(0).ToPem(false) + olaKey,
                                 "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_FALSE(CCertificate::FromPem(text));
    }
}

TEST(PemCertificateStore, TakesTheFilesThatHoldACertificateWithItsKeyInNameOrder) {
    CTemporaryFolder data;
    const CDataPaths paths(CEnvironment({{"HOME", "/nowhere"}, {"XDG_DATA_HOME", data.GetPath().string()}}));
    const CPemCertificateStore store = CPemCertificateStore::InDataFolder(paths);
    EXPECT_EQ(store.GetFolder(), data.GetPath() / "TERVAK" / "certificates");
    EXPECT_TRUE(store.GetCertificates().empty()) << "no folder yet";

    std::filesystem::create_directories(store.GetFolder());
    WriteFile(store.GetFolder() / "b-ola.pem", testcert::Holder(1).ToPem(true));
    WriteFile(store.GetFolder() / "a-kari.pem", testcert::Holder(0).ToPem(true));
    WriteFile(store.GetFolder() / "c-per.crt", testcert::Holder(2).ToPem(false));
    WriteFile(store.GetFolder() / "d-notes.txt", "not a certificate");
    WriteFile(store.GetFolder() / "e-large.pem",
              std::string(CPemCertificateStore::kMaxFileBytes, '\n') + testcert::Holder(2).ToPem(true));
    std::filesystem::create_directory(store.GetFolder() / "f-folder.pem");

    const std::vector<CCertificate> certificates = store.GetCertificates();
    ASSERT_EQ(certificates.size(), 2u);
    EXPECT_TRUE(certificates[0].IsSameCertificate(testcert::Holder(0)));
    EXPECT_TRUE(certificates[1].IsSameCertificate(testcert::Holder(1)));
    EXPECT_TRUE(certificates[1].HasPrivateKey());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
