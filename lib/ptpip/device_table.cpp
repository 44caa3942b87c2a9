/*
 * Keeps the found cameras and their certificate texts in one process-wide state behind a single
 * mutex. Functions ending in Locked rely on the caller holding it, while the others take it
 * themselves and must not be called with it held.
 */
#include "ptpip/device_table.h"

#include <map>
#include <vector>

namespace krv::ptpip {
namespace {

struct TableState {
    std::mutex lock;
    PtpipDeviceTable table;
    // Each text sits in its own heap string, so moving the pointer to `retired` leaves the
    // characters where they are and a c_str() handed out earlier stays valid.
    std::map<uint32_t, std::unique_ptr<std::string>> pems;
    std::vector<std::unique_ptr<std::string>> retired;
};

TableState& state() {
    static TableState* s = new TableState;  // made at load, reachable from any thread at exit
    return *s;
}

}  // namespace

std::mutex& deviceTableMutex() {
    return state().lock;
}

PtpipDeviceTable& deviceTableLocked() {
    return state().table;
}

std::optional<uint32_t> appendFoundCamera(const PtpipDeviceInfo& info) {
    TableState& s = state();
    std::lock_guard lock(s.lock);
    if (s.table.count >= kMaxFoundCameras)
        return std::nullopt;
    uint32_t index = s.table.count++;
    // Copies first and then overwrites the index, since the caller's value says nothing about the
    // slot.
    s.table.entries[index] = info;
    s.table.entries[index].index = index;
    return index;
}

std::optional<PtpipDeviceInfo> foundCamera(uint32_t index) {
    TableState& s = state();
    std::lock_guard lock(s.lock);
    if (index >= s.table.count)
        return std::nullopt;
    return s.table.entries[index];
}

void clearFoundCameras() {
    TableState& s = state();
    std::lock_guard lock(s.lock);
    s.table.count = 0;
    s.table.entries.fill(PtpipDeviceInfo{});
    // Indexes start again at 0, so a certificate left in the map would be taken for the next
    // camera's.
    for (auto& [index, pem] : s.pems)
        s.retired.push_back(std::move(pem));
    s.pems.clear();
}

const char* certificatePemLocked(uint32_t index) {
    auto& pems = state().pems;
    auto it = pems.find(index);
    return it == pems.end() ? nullptr : it->second->c_str();
}

void storeCertificatePemLocked(uint32_t index, const std::string& pem) {
    TableState& s = state();
    auto& slot = s.pems[index];
    if (slot)
        s.retired.push_back(std::move(slot));
    slot = std::make_unique<std::string>(pem);
}

void releaseCameraCertificates() {
    TableState& s = state();
    std::lock_guard lock(s.lock);
    s.pems.clear();
    s.retired.clear();
}

}  // namespace krv::ptpip
