// karvo-camsim: plays one or more KARVO cameras until it is stopped by SIGINT or SIGTERM. Each
// --usb-socket serves one camera on a unix socket, the i-th socket the i-th profile (the last
// profile again, with a numbered serial, when there are more sockets). Fault commands are read from
// standard input, one per line (see model/fault_commands.h). Each --lan serves the camera of the
// profile given last before it over HTTP (80) and HTTPS (443) at an address.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "lan/lan_camera.h"
#include "model/camera.h"
#include "model/fault_commands.h"
#include "model/profile.h"
#include "usb/usb_carrier.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: karvo-camsim [--profile FILE [--lan ADDR [--secure]]]... "
                 "[--usb-socket PATH]...\n"
                 "  --profile FILE     a JSON camera profile (default: the built-in one)\n"
                 "  --usb-socket PATH  serve a camera on this unix socket (repeatable)\n"
                 "  --lan ADDR         serve the camera's HTTP (80) and HTTPS (443) at ADDR\n"
                 "  --secure           announce that LAN camera as secure (TLS everywhere)\n"
                 "  commands on standard input: fault, clear, event, unplug, replug, list\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> profilePaths;
    std::vector<std::string> sockets;
    struct LanCamera {
        size_t profile;
        krv::sim::LanCameraOptions options;
    };
    std::vector<LanCamera> lanCameras;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--profile") == 0 && i + 1 < argc) {
            profilePaths.push_back(argv[++i]);
        } else if (std::strcmp(argv[i], "--usb-socket") == 0 && i + 1 < argc) {
            sockets.push_back(argv[++i]);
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

    std::vector<krv::sim::CameraProfile> profiles;
    try {
        for (const std::string& path : profilePaths)
            profiles.push_back(krv::sim::loadProfile(path));
    } catch (const krv::sim::ProfileError& e) {
        std::fprintf(stderr, "karvo-camsim: %s\n", e.what());
        return 1;
    }
    const size_t count = sockets.size() > profiles.size() ? sockets.size() : profiles.size();
    std::vector<std::shared_ptr<krv::sim::Camera>> cameras;
    std::vector<std::unique_ptr<krv::sim::UsbCarrier>> carriers;
    for (size_t i = 0; i < count; ++i) {
        krv::sim::CameraProfile profile = profiles[i < profiles.size() ? i : profiles.size() - 1];
        if (i >= profiles.size())
            profile.identity.serial += "-" + std::to_string(i);
        try {
            cameras.push_back(krv::sim::makeCamera(profile));
        } catch (const krv::sim::ProfileError& e) {
            std::fprintf(stderr, "karvo-camsim: %s\n", e.what());
            return 1;
        }
        if (i < sockets.size()) {
            auto carrier = std::make_unique<krv::sim::UsbCarrier>(cameras.back(), sockets[i]);
            if (!carrier->start()) {
                std::fprintf(stderr, "karvo-camsim: cannot serve %s\n", sockets[i].c_str());
                return 1;
            }
            carriers.push_back(std::move(carrier));
        }
        const krv::sim::CameraIdentity& id = cameras.back()->identity();
        std::printf("karvo-camsim: camera %s %s (serial %s)%s%s ready\n", id.manufacturer.c_str(),
                    id.model.c_str(), id.serial.c_str(), i < sockets.size() ? " on " : "",
                    i < sockets.size() ? sockets[i].c_str() : "");
    }
    std::vector<std::unique_ptr<krv::sim::LanCameraServer>> lanServers;
    try {
        for (const LanCamera& lan : lanCameras) {
            auto server =
                std::make_unique<krv::sim::LanCameraServer>(profiles[lan.profile], lan.options);
            server->start();
            std::printf("karvo-camsim: LAN camera at %s (HTTP 80, HTTPS 443%s)\n",
                        lan.options.address.c_str(), lan.options.secure ? ", secure" : "");
            lanServers.push_back(std::move(server));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "karvo-camsim: %s\n", e.what());
        return 1;
    }
    std::fflush(stdout);

    // Commands from standard input until it ends; a signal stops the program at any time.
    int signal = 0;
    bool inputOpen = true;
    for (;;) {
        timespec now{0, 0};
        if (int got = sigtimedwait(&stopSignals, nullptr, &now); got > 0) {
            signal = got;
            break;
        }
        if (!inputOpen) {
            timespec slice{0, 100 * 1000 * 1000};
            int got = sigtimedwait(&stopSignals, nullptr, &slice);
            if (got > 0) {
                signal = got;
                break;
            }
            continue;
        }
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        std::string line;
        if (!std::getline(std::cin, line)) {
            inputOpen = false;  // no more commands; keep serving until a signal
            continue;
        }
        std::printf("%s\n", krv::sim::runFaultCommand(cameras, line).c_str());
        std::fflush(stdout);
    }
    for (auto& server : lanServers)
        server->stop();
    for (auto& carrier : carriers)
        carrier->stop();
    std::printf("karvo-camsim: stopped by signal %d\n", signal);
    return 0;
}
