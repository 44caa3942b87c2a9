// The local IPv4 interfaces a search runs on, and whether an address belongs to a wireless
// adapter. The system's list is read once; the rules work on a plain list so that they can be
// tried on any set of interfaces.
#pragma once

#include <string>
#include <vector>

namespace krv::ptpip {

struct InterfaceAddress {
    std::string name;  // e.g. "eth0"
    std::string ip;    // dotted IPv4 text
    bool up = false;   // administratively up and running
};

// Every IPv4 address of the system, in the order getifaddrs gives them.
std::vector<InterfaceAddress> readInterfaceAddresses();

// The addresses a search thread is started for, in order: loopback 127.0.0.1 and virtual
// machine host adapters ("vboxnet*") are left out, each with its log line.
std::vector<std::string> searchAddresses(const std::vector<InterfaceAddress>& interfaces);

// True when `ip` belongs to an interface that is up and is an IEEE 802.11 adapter (it has a
// "wireless" or "phy80211" entry under `sysClassNet`/<name>).
bool isWirelessAddress(const std::string& ip, const std::vector<InterfaceAddress>& interfaces,
                       const std::string& sysClassNet = "/sys/class/net");

}  // namespace krv::ptpip
