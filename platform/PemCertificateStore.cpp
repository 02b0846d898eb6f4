// platform/PemCertificateStore.cpp: reading the personal certificates from PEM files.
#include "platform/PemCertificateStore.h"

#include "platform/DataPaths.h"
#include "platform/FileIO.h"

#include <algorithm>
#include <string_view>

namespace {

// Reads a folder of PEM files into a list of certificates that have their private key.
// GetCertificates lists the folder through SortedFiles, reads each file up to the size limit and
// passes its text to CCertificate::FromPem. Directory iteration has no set order, so the paths are
// sorted to keep the result stable.
std::vector<std::filesystem::path> SortedFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error_code overloads a missing folder gives an empty list instead of an exception.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

CPemCertificateStore CPemCertificateStore::InDataFolder(const CDataPaths& paths) {
    return CPemCertificateStore(paths.GetDataFolder() / "certificates");
}

std::vector<CCertificate> CPemCertificateStore::GetCertificates() const {
    std::vector<CCertificate> certificates;
    for (const std::filesystem::path& file : SortedFiles(folder)) {
        std::string error;
        const auto bytes = ReadFileBytes(file, kMaxFileBytes, error);
        // One unreadable file must not hide the others, so its error text is dropped.
        if (!bytes) {
            continue;
        }
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        std::optional<CCertificate> certificate = CCertificate::FromPem(text);
        if (certificate && certificate->HasPrivateKey()) {
            certificates.push_back(std::move(*certificate));
        }
    }
    return certificates;
}
