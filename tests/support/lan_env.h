// The namespace lan_netns.sh made for this process. LAN tests send only to these addresses,
// and only after lanNamespace() confirmed the process really is inside it: outside, the same
// addresses could route to a real network.
#pragma once

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace krv::test {

struct LanNamespace {
    std::string libraryAddress;
    std::vector<std::string> cameraAddresses;
    std::string silentAddress;  // on the link, answered by nobody
};

inline std::optional<LanNamespace> lanNamespace() {
    const char* marker = std::getenv("KRV_LAN_NETNS");
    const char* library = std::getenv("KRV_LAN_LIBRARY_ADDR");
    const char* cameras = std::getenv("KRV_LAN_CAMERA_ADDRS");
    const char* silent = std::getenv("KRV_LAN_SILENT_ADDR");
    if (marker == nullptr || library == nullptr || cameras == nullptr || silent == nullptr)
        return std::nullopt;
    // Only the harness's interfaces may exist: then nothing can leave the namespace.
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return std::nullopt;
    std::set<std::string> names;
    for (ifaddrs* a = list; a != nullptr; a = a->ifa_next)
        names.insert(a->ifa_name);
    freeifaddrs(list);
    for (const std::string& name : names) {
        if (name != "lo" && name != "krvlib" && name != "krvcam")
            return std::nullopt;
    }
    LanNamespace ns{library, {}, silent};
    std::istringstream in(cameras);
    for (std::string address; in >> address;)
        ns.cameraAddresses.push_back(address);
    if (ns.cameraAddresses.empty())
        return std::nullopt;
    return ns;
}

}  // namespace krv::test

// First line of a LAN test: binds `ns` or skips a test run outside the harness.
#define KRV_LAN_NAMESPACE(ns)                                                       \
    auto ns##Optional = ::krv::test::lanNamespace();                                \
    if (!ns##Optional)                                                              \
        GTEST_SKIP() << "not inside the LAN test namespace (run it through ctest)"; \
    const ::krv::test::LanNamespace& ns = *ns##Optional
