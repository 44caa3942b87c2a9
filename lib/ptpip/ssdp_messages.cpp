/*
 * Builds the M-SEARCH text, checks and parses the answers, keeps the bounded set of LOCATIONs a
 * search remembers, and divides the search time into cycles. An answer that passes
 * isMediaServerAnswer goes through parseLocation and locationKey to SearchLocations::admit; a key
 * admitted as New is later handed to settle or forget. Parsing is strict, and an answer that fails
 * a check yields no location at all. SearchLocations takes no lock, so one object must not be used
 * from several threads at once.
 */
#include "ptpip/ssdp_messages.h"

#include <arpa/inet.h>

#include <algorithm>

namespace krv::ptpip {

std::string buildMSearch(std::string_view host, uint16_t port) {
    std::string text = "M-SEARCH * HTTP/1.1\r\nHOST: ";
    text += host;
    text += ':';
    text += std::to_string(port);
    text += "\r\nMAN: \"ssdp:discover\"\r\nST: ";
    text += kMediaServerUrn;
    text += "\r\nMX: 2\r\n\r\n";
    return text;
}

bool isMediaServerAnswer(std::string_view answer) {
    return answer.find("HTTP/1.1 200 OK") != std::string_view::npos &&
           answer.find(kMediaServerUrn) != std::string_view::npos;
}

namespace {

std::optional<uint16_t> parsePort(std::string_view text) {
    // Five digits keep the value at or below 99999, so the sum cannot overflow before the range
    // check. Signs and spaces are refused, while leading zeros pass: "00080" gives 80.
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    uint32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    if (value == 0 || value > 65535)
        return std::nullopt;
    return static_cast<uint16_t>(value);
}

}  // namespace

std::optional<SsdpLocation> parseLocation(std::string_view answer) {
    constexpr std::string_view kField = "LOCATION: ";
    const size_t at = answer.find(kField);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string_view value = answer.substr(at + kField.size());
    // Without a carriage return find gives npos, and substr then keeps the whole remainder.
    value = value.substr(0, value.find('\r'));
    if (value.size() > kLocationMaxLength)
        return std::nullopt;

    constexpr std::string_view kScheme = "http://";
    const size_t scheme = value.find(kScheme);
    if (scheme == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = value.substr(scheme + kScheme.size());
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const std::string_view hostPort = rest.substr(0, slash);
    const std::string_view path = rest.substr(slash);
    if (path.size() >= kDescriptionPathMax)
        return std::nullopt;
    // The path goes into a request line as it stands: a space, a line feed or any other control
    // character would end the line or add to it. A camera writes none.
    for (char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F)
            return std::nullopt;
    }

    const size_t colon = hostPort.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    SsdpLocation location;
    location.host = std::string(hostPort.substr(0, colon));
    // Both validates the host and fills the binary address, by which admit counts locations per
    // host.
    if (::inet_pton(AF_INET, location.host.c_str(), &location.address) != 1)
        return std::nullopt;
    const auto port = parsePort(hostPort.substr(colon + 1));
    if (!port)
        return std::nullopt;
    location.port = *port;
    location.path = std::string(path);
    return location;
}

std::string locationKey(const SsdpLocation& location) {
    return location.host + ":" + std::to_string(location.port) + location.path;
}

SearchLocations::Admission SearchLocations::admit(const SsdpLocation& location,
                                                  const std::string& key) {
    // Repeats are answered first, so they never count against a limit. The host limit comes before
    // the eviction below, so a host already at its limit cannot push out another host's entry.
    if (keys_.count(key) != 0)
        return Admission::Repeated;
    const in_addr_t host = location.address.s_addr;
    if (const auto it = perHost_.find(host); it != perHost_.end() && it->second >= kLocationsPerHost)
        return Admission::OverLimit;
    if (keys_.size() >= kLocationsPerSearch) {
        if (settledOrder_.empty())
            return Admission::OverLimit;
        // The key is certain to be found: settle queues only keys held in keys_, and forget takes
        // a key out of both containers. The host count must drop before the erase, which
        // invalidates the iterator.
        const auto oldest = keys_.find(settledOrder_.front());
        settledOrder_.pop_front();
        if (--perHost_[oldest->second.host] == 0)
            perHost_.erase(oldest->second.host);
        keys_.erase(oldest);
    }
    // A missing entry starts at 0, also when the eviction has just removed this host's own. The
    // counts in perHost_ thus keep adding up to keys_.size().
    ++perHost_[host];
    keys_.emplace(key, Held{host});
    return Admission::New;
}

void SearchLocations::settle(const std::string& key) {
    const auto it = keys_.find(key);
    // Settling twice must not queue the key twice, or a later eviction would look up a key that is
    // already gone. The key stays in keys_, so the same answer is still reported as Repeated.
    if (it == keys_.end() || it->second.settled)
        return;
    it->second.settled = true;
    settledOrder_.push_back(key);
}

void SearchLocations::forget(const std::string& key) {
    const auto it = keys_.find(key);
    if (it == keys_.end())
        return;
    // Only settled keys are in the queue; one left behind there would make admit evict an entry
    // that no longer exists. The linear search covers at most kLocationsPerSearch keys.
    if (it->second.settled) {
        const auto at = std::find(settledOrder_.begin(), settledOrder_.end(), key);
        if (at != settledOrder_.end())
            settledOrder_.erase(at);
    }
    if (--perHost_[it->second.host] == 0)
        perHost_.erase(it->second.host);
    keys_.erase(it);
}

SearchPlan planSearch(int64_t intervalMs, int64_t totalMs) {
    SearchPlan plan;
    if (totalMs <= 0)
        return plan;  // one cycle, no listening
    if (intervalMs <= 0) {
        plan.listenMs = static_cast<uint32_t>(std::min<int64_t>(totalMs, UINT32_MAX));
        return plan;
    }
    // The division drops the remainder: a total of 10000 with an interval of 3000 gives 3 cycles
    // of 3000 ms, 9000 in all. A total of 2000 with an interval of 5000 divides to 0, is raised to
    // 1 cycle, and listens for 2000 ms.
    plan.cycles = static_cast<uint32_t>(std::max<int64_t>(1, totalMs / intervalMs));
    plan.listenMs = static_cast<uint32_t>(std::min(totalMs, intervalMs));
    return plan;
}

}  // namespace krv::ptpip
