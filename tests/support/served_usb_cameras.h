// Simulated USB cameras of the default profile served in-process on unix sockets, camera i
// tinted i + 1, the library pointed at them, each connected and its session opened. For the
// programs that want live view from several cameras without a test fixture (the benchmark, the
// screenshots). Construct before the library's Init, call connectAll after it.
#pragma once

#include <stdlib.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "krvptpif.h"
#include "model/api_operations.h"
#include "model/camera.h"
#include "model/camera_in_use.h"
#include "model/live_view_source.h"
#include "model/profile.h"
#include "usb/usb_carrier.h"

namespace krv::test {

class ServedUsbCameras {
public:
    ServedUsbCameras(int count, const std::string& folder) {
        std::string list;
        for (int i = 0; i < count; ++i) {
            sim::CameraProfile profile = sim::loadProfile(sim::builtinProfilePath("default"));
            profile.identity.serial = "LV" + std::to_string(i);
            profile.document["identity"]["serial"] = profile.identity.serial;
            Served s;
            s.camera = sim::makeCamera(profile);
            s.camera->api().inUse().liveView().setTint(uint32_t(i + 1));
            const std::string path = folder + "/cam" + std::to_string(i) + ".sock";
            s.carrier = std::make_unique<sim::UsbCarrier>(s.camera, path);
            s.carrier->start();
            list += (list.empty() ? "" : ":") + path;
            served_.push_back(std::move(s));
        }
        setenv("KRVPTPIF_SIMULATED_USB", list.c_str(), 1);
    }
    ~ServedUsbCameras() {
        for (auto& s : served_)
            s.carrier->stop();
    }

    // Connects every camera and opens its session; their device_uuids ("" for a failure).
    std::vector<std::string> connectAll() {
        std::vector<std::string> uuids;
        for (size_t i = 0; i < served_.size(); ++i) {
            auto table = std::make_unique<PnpDeviceTable>();
            std::memset(table.get(), 0, sizeof(PnpDeviceTable));
            int err = 0;
            KRV_func_api_GetPnPDeviceInfo(table.get(), &err);
            char uuid[37] = {};
            const uint8_t ok = KRV_func_api_SelectPnPDevice(uint32_t(i), table.get(), uuid,
                                                            nullptr, nullptr, 0, &err);
            for (uint32_t j = 0; j < table->count; ++j)
                free(table->device_path[j]);
            uint32_t value = 0;
            if (ok == 1)
                KRV_func_api_OpenSession(0, &value, uuid, nullptr);
            uuids.push_back(ok == 1 ? std::string(uuid) : std::string());
        }
        return uuids;
    }

    sim::Camera& camera(size_t i) { return *served_.at(i).camera; }
    size_t size() const { return served_.size(); }

private:
    struct Served {
        std::shared_ptr<sim::Camera> camera;
        std::unique_ptr<sim::UsbCarrier> carrier;
    };
    std::vector<Served> served_;
};

}  // namespace krv::test
