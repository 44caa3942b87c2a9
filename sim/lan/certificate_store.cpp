/*
 * Stores a certificate and its private key in one PEM file and reads the pair back. The writer
 * puts the certificate first and the key after it, and the loader depends on that order, since it
 * cuts the text behind the first certificate end marker. Loading parses both halves and returns
 * nothing unless they match, so a damaged file looks the same to the caller as a missing one.
 */
#include "lan/certificate_store.h"

#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace krv::sim {
namespace {

constexpr const char* kCertificateEnd = "-----END CERTIFICATE-----";

// Letters, digits, '-' and '_' only: no separator, no dot, nothing hidden.
std::string safeComponent(const std::string& text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // isalnum is defined for unsigned char values only, hence the cast above. A serial "A.1/b"
        // becomes "A_1_b".
        out += std::isalnum(u) != 0 || c == '-' || c == '_' ? c : '_';
    }
    // An empty serial still needs a file name, so it ends up as "camera.pem".
    return out.empty() ? "camera" : out;
}

}  // namespace

std::string keptCertificatePath(const std::string& folder, const std::string& serial) {
    return (std::filesystem::path(folder) / (safeComponent(serial) + ".pem")).string();
}

std::optional<SimCertificate> loadKeptCertificate(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const size_t end = all.find(kCertificateEnd);
    if (end == std::string::npos)
        return std::nullopt;
    // The newline behind the marker stays with the certificate, so the two halves joined again
    // give the file's exact text.
    size_t split = end + std::strlen(kCertificateEnd);
    if (split < all.size() && all[split] == '\n')
        ++split;
    SimCertificate kept{all.substr(0, split), all.substr(split)};
    // Both must read, and the key must be the certificate's.
    BIO* certBio = BIO_new_mem_buf(kept.certificatePem.data(), int(kept.certificatePem.size()));
    BIO* keyBio = BIO_new_mem_buf(kept.keyPem.data(), int(kept.keyPem.size()));
    X509* certificate = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    // The null tests come first so that the match is tried only on two parsed objects; the free
    // calls below accept null.
    const bool ok =
        certificate != nullptr && key != nullptr && X509_check_private_key(certificate, key) == 1;
    EVP_PKEY_free(key);
    X509_free(certificate);
    BIO_free(keyBio);
    BIO_free(certBio);
    if (!ok)
        return std::nullopt;
    return kept;
}

bool keepCertificate(const std::string& path, const SimCertificate& certificate) {
    static std::atomic<unsigned> counter{0};
    std::error_code error;
    const std::filesystem::path target(path);
    // An error here is not reported separately: the open below then fails and the function returns
    // false.
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), error);
    // The process id and the counter keep simultaneous writers apart, and staying in the target's
    // folder lets rename replace the file in one step.
    const std::string temporary =
        path + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".part";
    // The mode is set at creation, before any key byte is written, and O_EXCL refuses a name that
    // already exists.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    std::string text = certificate.certificatePem;
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    text += certificate.keyPem;
    size_t written = 0;
    while (written < text.size()) {
        // A write may take only part of the text, so the loop continues from where it stopped. An
        // error leaves the count short, which fails the check below.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            break;
        written += size_t(n);
    }
    // The descriptor is closed in every case, but the rename runs only after a complete write, so
    // a failure leaves an earlier file at the path untouched.
    const bool ok = ::close(fd) == 0 && written == text.size() &&
                    ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

}  // namespace krv::sim
