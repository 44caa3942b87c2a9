// A camera's key and certificate kept in a state folder, one file per serial, so that the
// camera presents the same certificate after a restart of the program, as a real camera does
// until its pairing is reset: a client that pinned it at first pairing connects again.
#pragma once

#include <optional>
#include <string>

#include "lan/certificate.h"

namespace krv::sim {

// "<folder>/<serial>.pem", the serial reduced to one safe file-name component.
std::string keptCertificatePath(const std::string& folder, const std::string& serial);

// The certificate and key of the file, when both are there and belong together.
std::optional<SimCertificate> loadKeptCertificate(const std::string& path);

// Writes the pair (readable by the owner only) under a temporary name and renames it into
// place; the folder is made when missing. False when it could not be written.
bool keepCertificate(const std::string& path, const SimCertificate& certificate);

}  // namespace krv::sim
