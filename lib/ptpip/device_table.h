// The found-camera table and the certificates fetched from its secure cameras.
//
// The table mutex guards the table and the certificate map. It is never held across network
// I/O: a caller copies what it needs, releases it, talks to the camera, then takes it again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "krvptpif.h"

namespace krv::ptpip {

constexpr uint32_t kMaxFoundCameras = 512;

struct PtpipDeviceTable {
    uint32_t count = 0;
    std::array<PtpipDeviceInfo, kMaxFoundCameras> entries{};
};

std::mutex& deviceTableMutex();
// Use only while holding deviceTableMutex().
PtpipDeviceTable& deviceTableLocked();

// Appends a copy with its index set; nullopt when the table is full. Takes the mutex.
std::optional<uint32_t> appendFoundCamera(const PtpipDeviceInfo& info);
// A copy of an entry below the count, taken under the mutex.
std::optional<PtpipDeviceInfo> foundCamera(uint32_t index);
// Empties the table and the certificate map. Texts handed out by certificatePem() stay
// readable until releaseCameraCertificates().
void clearFoundCameras();

// CameraCertPemMap. Use only while holding deviceTableMutex().
// The stored text of index, or null.
const char* certificatePemLocked(uint32_t index);
// Adds or replaces the text of index. A replaced text is kept alive (the application may
// still hold the pointer GetCertPEM gave it) until releaseCameraCertificates().
void storeCertificatePemLocked(uint32_t index, const std::string& pem);

// Frees every certificate text, current and replaced; for Finish.
void releaseCameraCertificates();

}  // namespace krv::ptpip
