/*
 * Builds X.509 certificates in memory with OpenSSL and returns them as PEM text together with
 * their private keys. Both public functions draw a fresh P-256 key for each certificate, pass it
 * to one builder that fills in, extends and signs the certificate, and then serialise the result.
 * In a chain the CA has to be built first, because the leaf takes its issuer name, its authority
 * key identifier and its signature from the CA. A failed check leaves as std::runtime_error.
 */
#include "lan/certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace krv::sim {
namespace {

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, X509Free>;

constexpr long kDay = 24L * 60 * 60;

// Throwing lets the unique_ptr owners in the callers release their keys and certificates while the
// stack unwinds.
void check(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string("certificate: ") + what);
}

void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The values "hash" and "keyid:always" are computed from the certificates named here, so the
    // subject must already carry its public key when this runs.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    check(extension != nullptr, "extension");
    // X509_add_ext appends (position -1) a copy, so the local extension still has to be freed.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

std::string keyPem(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long length = BIO_get_mem_data(bio, &data);
    // The data pointer refers to the BIO's own buffer and has no terminator, so the text is copied
    // by length before the BIO is freed.
    std::string pem(data, static_cast<size_t>(length));
    BIO_free(bio);
    return pem;
}

std::string certificatePem(X509* certificate) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, certificate);
    char* data = nullptr;
    long length = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<size_t>(length));
    BIO_free(bio);
    return pem;
}

// Issued by `issuer` (itself when null) and signed with `issuerKey` (its own when null).
CertPtr makeCertificate(EVP_PKEY* key, const std::string& commonName, bool ca,
                        CertificateValidity validity, X509* issuer, EVP_PKEY* issuerKey) {
    CertPtr certificate(X509_new());
    check(certificate != nullptr, "new");
    X509* x = certificate.get();
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(x, 2);
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    // Clearing the top bit keeps the number within 63 bits, so its DER form needs no leading zero
    // byte; a first byte of 0xFF becomes 0x7F.
    serial[0] &= 0x7F;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(x));
    BN_free(bn);
    // Both bounds are offsets in seconds from now. A valid certificate runs from yesterday to 3650
    // days ahead, a not yet valid one starts in two days, and an expired one ran from 20 days ago
    // to 2 days ago.
    long from = -kDay;
    long to = 3650 * kDay;
    if (validity == CertificateValidity::NotYetValid)
        from = 2 * kDay;
    if (validity == CertificateValidity::Expired) {
        from = -20 * kDay;
        to = -2 * kDay;
    }
    X509_gmtime_adj(X509_getm_notBefore(x), from);
    X509_gmtime_adj(X509_getm_notAfter(x), to);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("KARVO"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                               0);
    X509* signer = issuer != nullptr ? issuer : x;
    // A self-signed certificate is its own signer, so the subject name must be complete before it
    // is copied as the issuer.
    X509_set_issuer_name(x, X509_get_subject_name(signer));
    // The subject key identifier goes in first: when the certificate signs itself, the authority
    // key identifier on the next line is taken from it.
    addExtension(x, signer, NID_subject_key_identifier, "hash");
    addExtension(x, signer, NID_authority_key_identifier, "keyid:always");
    if (ca) {
        addExtension(x, signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(x, signer, NID_key_usage, "critical,digitalSignature,keyCertSign,cRLSign");
    } else {
        addExtension(x, signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(x, signer, NID_key_usage, "critical,digitalSignature");
    }
    // Signing comes last because the signature covers all the fields set above. X509_sign returns
    // the signature's size, hence the test for more than zero.
    check(X509_sign(x, issuerKey != nullptr ? issuerKey : key, EVP_sha256()) > 0, "sign");
    return certificate;
}

KeyPtr newKey() {
    KeyPtr key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key");
    return key;
}

}  // namespace

SimCertificate makeSelfSignedCertificate(const std::string& commonName,
                                         CertificateValidity validity) {
    KeyPtr key = newKey();
    CertPtr certificate = makeCertificate(key.get(), commonName, true, validity, nullptr, nullptr);
    return {certificatePem(certificate.get()), keyPem(key.get())};
}

SimChain makeCaIssuedChain(const std::string& commonName) {
    KeyPtr caKey = newKey();
    // The suffix keeps the two names apart: a leaf "cam1" is issued by "cam1 CA".
    CertPtr ca = makeCertificate(caKey.get(), commonName + " CA", true, CertificateValidity::Valid,
                                 nullptr, nullptr);
    KeyPtr leafKey = newKey();
    CertPtr leaf = makeCertificate(leafKey.get(), commonName, false, CertificateValidity::Valid,
                                   ca.get(), caKey.get());
    return {{certificatePem(leaf.get()), keyPem(leafKey.get())},
            {certificatePem(ca.get()), keyPem(caKey.get())}};
}

}  // namespace krv::sim
