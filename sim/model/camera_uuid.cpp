/*
 * Turns a camera's identity into sixteen bytes, and those bytes into text. cameraUuid tries the
 * configured text with parseUuid and otherwise has nameBased hash the serial number. Nothing is
 * stored between calls, so the same identity gives the same bytes again.
 */
#include "model/camera_uuid.h"

#include <openssl/evp.h>

#include <cstdio>

#include "model/bytes.h"

namespace krv::sim {
namespace {

// The namespace of the simulated cameras' name-based UUIDs (itself a random UUID).
constexpr Uuid kSerialNamespace = {0x6b, 0x3e, 0x1c, 0x52, 0x90, 0x0d, 0x4f, 0x2a,
                                   0x8c, 0x61, 0x3d, 0x27, 0xe4, 0x58, 0xb0, 0x19};

// Version 5: SHA-1 of the namespace and the name, its version and variant bits set.
Uuid nameBased(const std::string& name) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    EVP_DigestInit_ex(context, EVP_sha1(), nullptr);
    EVP_DigestUpdate(context, kSerialNamespace.data(), kSerialNamespace.size());
    EVP_DigestUpdate(context, name.data(), name.size());
    EVP_DigestFinal_ex(context, digest, &length);
    EVP_MD_CTX_free(context);
    Uuid uuid{};
    // SHA-1 yields 20 bytes; the first 16 are kept and the last 4 dropped.
    for (size_t i = 0; i < uuid.size(); ++i)
        uuid[i] = digest[i];
    // The low four bits of the hash stay, so 0xC7 becomes 0x57.
    uuid[6] = static_cast<uint8_t>((uuid[6] & 0x0F) | 0x50);
    // The low six bits stay and the top two become 10, so 0xFF becomes 0xBF.
    uuid[8] = static_cast<uint8_t>((uuid[8] & 0x3F) | 0x80);
    return uuid;
}

}  // namespace

std::optional<Uuid> parseUuid(const std::string& text) {
    if (text.size() != 36)
        return std::nullopt;
    Uuid uuid{};
    size_t byte = 0;
    for (size_t i = 0; i < text.size();) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-')
                return std::nullopt;
            ++i;
            continue;
        }
        // The length check and the even digit groups (8, 4, 4, 4, 12) keep i + 1 inside the text
        // and byte below 16.
        const int high = hexDigit(text[i]);
        const int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        uuid[byte++] = static_cast<uint8_t>(high << 4 | low);
        i += 2;
    }
    return uuid;
}

std::string uuidText(const Uuid& u) {
    // 36 characters and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", u[0],
                  u[1], u[2], u[3], u[4], u[5], u[6], u[7], u[8], u[9], u[10], u[11], u[12], u[13],
                  u[14], u[15]);
    return text;
}

Uuid cameraUuid(const CameraIdentity& identity) {
    if (auto given = parseUuid(identity.uuid))
        return *given;
    return nameBased(identity.serial);
}

}  // namespace krv::sim
