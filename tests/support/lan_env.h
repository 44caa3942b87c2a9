// The namespace lan_netns.sh made for this process. LAN tests send only to these addresses,
// and only after lanNamespace() confirmed the process really is inside it: outside, the same
// addresses could route to a real network.
#pragma once

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdio>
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

// More hosts on the cameras' side of the link than the harness gives: `count` (1 to 250)
// addresses 10.77.1.1 onwards on krvcam, for as long as the object lives, so that later cases of
// the same process see the namespace as the harness made it. Nothing listens on them: a
// connection to one is refused at once. Only inside the harness's namespace (lanNamespace()).
class LanCrowd {
public:
    explicit LanCrowd(size_t count) {
        for (size_t i = 1; i <= count && i <= 250; ++i)
            addresses_.push_back("10.77.1." + std::to_string(i));
        if (!run("add"))
            addresses_.clear();
    }
    ~LanCrowd() { run("del"); }
    LanCrowd(const LanCrowd&) = delete;
    LanCrowd& operator=(const LanCrowd&) = delete;

    // Empty when they could not be added.
    const std::vector<std::string>& addresses() const { return addresses_; }

private:
    bool run(const char* verb) {
        if (addresses_.empty())
            return false;
        FILE* ip = ::popen("ip -batch -", "w");
        if (ip == nullptr)
            return false;
        // Removed last first: the first address of a subnet takes the later ones with it.
        const bool add = std::string(verb) == "add";
        for (size_t i = 0; i < addresses_.size(); ++i) {
            const std::string& address = addresses_[add ? i : addresses_.size() - 1 - i];
            std::fprintf(ip, "addr %s %s/24 dev krvcam\n", verb, address.c_str());
        }
        return ::pclose(ip) == 0;
    }

    std::vector<std::string> addresses_;
};

}  // namespace krv::test

// First line of a LAN test: binds `ns` or skips a test run outside the harness.
#define KRV_LAN_NAMESPACE(ns)                                                       \
    auto ns##Optional = ::krv::test::lanNamespace();                                \
    if (!ns##Optional)                                                              \
        GTEST_SKIP() << "not inside the LAN test namespace (run it through ctest)"; \
    const ::krv::test::LanNamespace& ns = *ns##Optional
