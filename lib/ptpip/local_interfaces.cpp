/*
 * Takes a snapshot of the system's IPv4 interfaces and answers two questions from it: which
 * addresses to search on, and whether an address sits on a wireless adapter. The later functions
 * work on the list passed to them and keep no state, so apart from the sysfs lookup their answers
 * are as old as that snapshot.
 */
#include "ptpip/local_interfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <filesystem>
#include <system_error>

#include "core/debug_log.h"

namespace krv::ptpip {

std::vector<InterfaceAddress> readInterfaceAddresses() {
    std::vector<InterfaceAddress> list;
    ifaddrs* all = nullptr;
    if (::getifaddrs(&all) != 0)
        return list;
    for (const ifaddrs* it = all; it != nullptr; it = it->ifa_next) {
        // An interface without an address has a null ifa_addr, so that test must come before the
        // family is read.
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
        if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) == nullptr)
            continue;
        const bool up = (it->ifa_flags & IFF_UP) != 0 && (it->ifa_flags & IFF_RUNNING) != 0;
        list.push_back({it->ifa_name != nullptr ? it->ifa_name : "", text, up});
    }
    ::freeifaddrs(all);
    return list;
}

std::vector<std::string> searchAddresses(const std::vector<InterfaceAddress>& interfaces) {
    std::vector<std::string> addresses;
    for (const InterfaceAddress& entry : interfaces) {
        // rfind with position 0 matches at the start of the name only: "vboxnet0" is left out,
        // "myvboxnet0" is kept.
        if (entry.name.rfind("vboxnet", 0) == 0) {
            Krv_lib_dbg_Printf("%s\n", entry.name.c_str());
            Krv_lib_dbg_Printf("VirtualBox is found, ignored!! \n");
            continue;
        }
        if (entry.ip == "127.0.0.1") {
            Krv_lib_dbg_Printf("127.0.0.1 is found, ignored!! \n");
            continue;
        }
        addresses.push_back(entry.ip);
        Krv_lib_dbg_Printf("IP Address added!! \n");
    }
    return addresses;
}

bool isWirelessAddress(const std::string& ip, const std::vector<InterfaceAddress>& interfaces,
                       const std::string& sysClassNet) {
    for (const InterfaceAddress& entry : interfaces) {
        if (!entry.up || entry.ip != ip || entry.name.empty())
            continue;
        // The name becomes one path component below, so a name that could lead outside sysClassNet
        // is answered as not wireless.
        if (entry.name.find('/') != std::string::npos || entry.name == "..")
            return false;
        const std::filesystem::path base = std::filesystem::path(sysClassNet) / entry.name;
        // With an error_code, exists returns false instead of throwing, so an entry that cannot be
        // examined counts as absent.
        std::error_code ignored;
        return std::filesystem::exists(base / "wireless", ignored) ||
               std::filesystem::exists(base / "phy80211", ignored);
    }
    return false;
}

}  // namespace krv::ptpip
