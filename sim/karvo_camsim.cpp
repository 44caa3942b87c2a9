// karvo-camsim: plays one or more KARVO cameras until it is stopped by SIGINT or SIGTERM.
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/profile.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: karvo-camsim [--profile FILE]...\n"
                 "  --profile FILE  a JSON camera profile (default: the built-in one)\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> profilePaths;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--profile") == 0 && i + 1 < argc) {
            profilePaths.push_back(argv[++i]);
        } else if (std::strcmp(argv[i], "--help") == 0) {
            usage();
            return 0;
        } else {
            usage();
            return 2;
        }
    }
    if (profilePaths.empty()) profilePaths.push_back(krv::sim::builtinProfilePath("default"));

    // Block the stop signals before any thread starts, then wait for one of them here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::vector<krv::sim::CameraProfile> cameras;
    try {
        for (const std::string& path : profilePaths) cameras.push_back(krv::sim::loadProfile(path));
    } catch (const krv::sim::ProfileError& e) {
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
    std::printf("karvo-camsim: stopped by signal %d\n", signal);
    return 0;
}
