/*
 * Parses one text command and applies it to the camera at the given position. Firmware commands
 * act on the Camera itself, while password and certificate commands go through its LanCarrier. An
 * empty result means the line belongs to someone else; otherwise it is "ok" or an error text.
 */
#include "lan/camera_commands.h"

#include <sstream>

#include "lan/camera_password.h"
#include "model/api_operations.h"

namespace krv::sim {

void restartAfterFirmwareUpdate(Camera& camera, uint32_t replugAfterMs) {
    if (replugAfterMs == 0) {
        camera.api().firmware().setRestart(nullptr);
        return;
    }
    // The callback keeps a reference to the camera, so it must not run after the camera is
    // destroyed.
    camera.api().firmware().setRestart([&camera, replugAfterMs] { camera.unplug(replugAfterMs); });
}

void setCameraPassword(LanCarrier& camera, std::optional<std::string> password) {
    std::shared_ptr<CameraPassword> checks = camera.cgi().password();
    // The key is fixed at construction, so the object is built once from the MAC and reused.
    // Passing no password still installs it, which switches access requests from the preset answer
    // to "err_no_data".
    if (!checks) {
        checks =
            std::make_shared<CameraPassword>(passwordKeyFromMac(camera.camera().identity().mac));
        camera.cgi().setPassword(checks);
    }
    checks->set(std::move(password));
}

std::string runCameraCommand(const std::vector<std::shared_ptr<Camera>>& cameras,
                             const std::vector<LanCarrier*>& lanByCamera, const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    size_t n = 0;
    in >> verb;
    if (verb != "password" && verb != "cert" && verb != "firmware")
        return {};
    // "-1" wraps to a huge unsigned number, which the range test rejects.
    if (!(in >> n) || n >= cameras.size())
        return "error: no such camera";
    std::string what;
    in >> what;
    // Handled before the LAN lookup, so it also works for a camera without a LanCarrier.
    if (verb == "firmware") {
        if (what == "stay") {
            restartAfterFirmwareUpdate(*cameras[n], 0);
            return "ok";
        }
        unsigned long ms = 0;
        if (what == "pace") {
            if (!(in >> ms) || ms > 600000)
                return "error: firmware N pace MS";
            cameras[n]->api().firmware().setEventDelay(static_cast<uint32_t>(ms));
            return "ok";
        }
        // Zero is refused because restartAfterFirmwareUpdate reads it as "stay"; pace accepts it.
        // The upper limit keeps the cast to 32 bits lossless.
        if (what != "restart" || !(in >> ms) || ms == 0 || ms > 600000)
            return "error: firmware N restart MS|stay|pace MS";
        restartAfterFirmwareUpdate(*cameras[n], static_cast<uint32_t>(ms));
        return "ok";
    }
    if (n >= lanByCamera.size() || lanByCamera[n] == nullptr)
        return "error: no LAN camera with that number";
    LanCarrier& lan = *lanByCamera[n];
    if (verb == "password") {
        if (what.empty())
            return "error: password N TEXT|none";
        // The password is a single word without spaces, and "none" is reserved for clearing it.
        setCameraPassword(lan, what == "none" ? std::nullopt : std::optional<std::string>(what));
        return "ok";
    }
    if (what == "valid") {
        lan.web().restoreCertificate();
    } else if (what == "notyet") {
        lan.web().setCertificate(CertificateValidity::NotYetValid);
    } else if (what == "expired") {
        lan.web().setCertificate(CertificateValidity::Expired);
    } else if (what == "replace") {
        lan.web().replaceCertificate();
    } else {
        return "error: cert N valid|notyet|expired|replace";
    }
    return "ok";
}

}  // namespace krv::sim
