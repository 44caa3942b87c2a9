// The network side of each connected LAN camera, keyed by its device_uuid: its found-camera
// record, the command connection, the cam.cgi parameters of the keep-alive and the keep-alive
// thread. The library core's device record names the camera; this is what the transport owns.
//
// Records are shared pointers: a lookup returns one, removal only unlinks it. The registry
// lock guards the list only and is never held while calling out.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "krvptpif.h"
#include "platform/library_thread.h"
#include "ptpip/ptpip_transfer.h"
#include "ptpip/socket.h"

namespace krv::ptpip {

struct LiveViewRecord;  // live_view.h

struct LanDevice {
    std::string uuid;
    PtpipDeviceInfo info{};  // the found camera as it was when connected
    uint32_t address = 0;    // the command connection's peer, IPv4 in network order
    std::string ip;          // the same as dotted text

    // The command connection; used only under the camera's command lock.
    PtpipSocketParams commandParams;
    PtpipSocketState commandState;
    CommandStream command;

    // The keep-alive: cam.cgi on port 80, or 443 over TLS.
    PtpipSocketParams camCgiParams;
    std::atomic<int32_t> keepAliveFailures{0};  // reset by every successful command
    std::atomic<bool> keepAliveStop{false};
    // The camera closed or reset a connection, or the command stream fell out of step: the
    // keep-alive reports the camera lost at once.
    std::atomic<bool> connectionLost{false};
    // The library itself is closing the camera (close, Finish): a connection that ends now was
    // ended by us, not by the camera.
    std::atomic<bool> closing{false};
    std::mutex threadMutex;  // guards `keepAlive`
    platform::LibraryThread keepAlive;
    std::mutex wakeMutex;  // with `wake`: ends the keep-alive's pause early
    std::condition_variable wake;

    // The running live view, null when none; guarded by its own lock, which is held only to
    // read or swap the pointer (never while waiting).
    std::mutex liveViewMutex;
    std::shared_ptr<LiveViewRecord> liveView;
};
using LanDevicePtr = std::shared_ptr<LanDevice>;

// One of the camera's connections was closed or reset by the camera, or cannot be read in step
// any more: its keep-alive is woken and handles it as a loss (callback 4 once, the camera
// removed). Nothing when the library is closing the camera itself.
void connectionLost(LanDevice& device);

// The record of device_uuid, or null.
LanDevicePtr Krv_lib_ptpip_Find_Lan_Device(const char* device_uuid);
// The first record whose command connection goes to `address` (network order), or null.
LanDevicePtr findLanDeviceByAddress(uint32_t address);
std::vector<LanDevicePtr> lanDevicesSnapshot();
void addLanDevice(const LanDevicePtr& device);
// Unlinks exactly this record; false when it was not listed.
bool removeLanDevice(const LanDevicePtr& device);

}  // namespace krv::ptpip
