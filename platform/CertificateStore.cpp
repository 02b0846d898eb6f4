// platform/CertificateStore.cpp: the store held in memory.
#include "platform/CertificateStore.h"

void CMemoryCertificateStore::Add(const CCertificate& certificate) {
    if (certificate.HasPrivateKey()) {
        certificates.push_back(certificate);
    }
}
