// karvo-camsim: plays one or more KARVO cameras until it is stopped by SIGINT or SIGTERM.
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "lan/lan_camera.h"
#include "model/profile.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: karvo-camsim [--profile FILE [--lan ADDR [--secure]]]...\n"
                 "  --profile FILE  a JSON camera profile (default: the built-in one)\n"
                 "  --lan ADDR      serve the camera's HTTP (80) and HTTPS (443) at ADDR\n"
                 "  --secure        announce the camera as secure (TLS everywhere)\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> profilePaths;
    // A LAN camera plays the profile given last before its --lan (the default one when none).
    struct LanCamera {
        size_t profile;
        krv::sim::LanCameraOptions options;
    };
    std::vector<LanCamera> lanCameras;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--profile") == 0 && i + 1 < argc) {
            profilePaths.push_back(argv[++i]);
        } else if (std::strcmp(argv[i], "--lan") == 0 && i + 1 < argc) {
            if (profilePaths.empty())
                profilePaths.push_back(krv::sim::builtinProfilePath("default"));
            LanCamera camera{profilePaths.size() - 1, {}};
            camera.options.address = argv[++i];
            lanCameras.push_back(camera);
        } else if (std::strcmp(argv[i], "--secure") == 0 && !lanCameras.empty()) {
            lanCameras.back().options.secure = true;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            usage();
            return 0;
        } else {
            usage();
            return 2;
        }
    }
    if (profilePaths.empty())
        profilePaths.push_back(krv::sim::builtinProfilePath("default"));

    // Block the stop signals before any thread starts, then wait for one of them here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::vector<krv::sim::CameraProfile> cameras;
    try {
        for (const std::string& path : profilePaths)
            cameras.push_back(krv::sim::loadProfile(path));
    } catch (const krv::sim::ProfileError& e) {
        std::fprintf(stderr, "karvo-camsim: %s\n", e.what());
        return 1;
    }
    std::vector<std::unique_ptr<krv::sim::LanCameraServer>> lanServers;
    try {
        for (const LanCamera& lan : lanCameras) {
            auto server =
                std::make_unique<krv::sim::LanCameraServer>(cameras[lan.profile], lan.options);
            server->start();
            std::printf("karvo-camsim: LAN camera at %s (HTTP 80, HTTPS 443%s)\n",
                        lan.options.address.c_str(), lan.options.secure ? ", secure" : "");
            lanServers.push_back(std::move(server));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "karvo-camsim: %s\n", e.what());
        return 1;
    }
    for (const auto& camera : cameras) {
        std::printf("karvo-camsim: camera %s %s (serial %s) ready\n",
                    camera.identity.manufacturer.c_str(), camera.identity.model.c_str(),
                    camera.identity.serial.c_str());
    }
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    for (auto& server : lanServers)
        server->stop();
    std::printf("karvo-camsim: stopped by signal %d\n", signal);
    return 0;
}
