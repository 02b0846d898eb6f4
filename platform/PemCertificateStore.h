// platform/PemCertificateStore.h: the personal certificate store on disk: PEM files in a folder.
#pragma once

#include "platform/CertificateStore.h"

#include <filesystem>

class CDataPaths;

// Each regular file of the folder that holds a certificate with its private key (PEM, the key
// unencrypted) is one entry, in the order of the file names; other files are passed over. The
// folder is read at every request, so files added or removed count at once. Nothing in the
// programs writes the folder.
class CPemCertificateStore : public ICertificateStore {
public:
    // Files larger than this are passed over.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

    explicit CPemCertificateStore(std::filesystem::path folder) : folder(std::move(folder)) {}
    // The user's store: the folder "certificates" in the data folder.
    static CPemCertificateStore InDataFolder(const CDataPaths& paths);

    std::vector<CCertificate> GetCertificates() const override;
    const std::filesystem::path& GetFolder() const { return folder; }

private:
    std::filesystem::path folder;
};
