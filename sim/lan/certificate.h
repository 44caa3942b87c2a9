// Certificates the simulated camera presents on HTTPS, PTP/IP over TLS and DTLS live view.
#pragma once

#include <string>

namespace krv::sim {

struct SimCertificate {
    std::string certificatePem;
    std::string keyPem;
};

enum class CertificateValidity { Valid, NotYetValid, Expired };

// A new EC P-256 key and a self-signed certificate (CA:TRUE, keyCertSign) with `commonName`.
SimCertificate makeSelfSignedCertificate(const std::string& commonName,
                                         CertificateValidity validity = CertificateValidity::Valid);

// A leaf issued by a fresh CA: the leaf is not self-issued.
struct SimChain {
    SimCertificate leaf;
    SimCertificate ca;
};
SimChain makeCaIssuedChain(const std::string& commonName);

}  // namespace krv::sim
