// The camera on USB, as the library's socket pipe sees it: a unix stream socket carrying
// frames {u32 payload length, u8 channel, payload}. On connect the camera sends its hello
// (channel 0: u16 vendor id, u16 product id, u8 flags — 1 manufacturer unreadable, 2 friendly
// name unreadable —, then serial, manufacturer and friendly name as u16-length UTF-8 texts).
// Channel 1 carries PTP USB containers both ways, channel 2 event containers (or the bytes that
// end an interrupt transfer), channel 4 whole interrupt packets of a transfer that goes on,
// channel 3 control requests {u8 request, u32 value}: 1 open (the host claims the interface and gets
// events), 2 cancel (drop the transaction; answered by 3 with the same value once everything
// sent before is out), 4 stall (the host's next bulk read fails).
//
// Unplugging closes every connection and removes the socket; re-plugging makes it again.
#pragma once

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "model/camera.h"

namespace krv::sim {

class UsbCarrier {
public:
    UsbCarrier(std::shared_ptr<Camera> camera, std::string socketPath);
    ~UsbCarrier();
    UsbCarrier(const UsbCarrier&) = delete;
    UsbCarrier& operator=(const UsbCarrier&) = delete;

    // Starts listening; false when the socket cannot be made.
    bool start();
    void stop();

    // Leaves the bus; comes back after `replugAfterMs` camera milliseconds (0: stays away).
    void unplug(uint32_t replugAfterMs);
    void replug();
    bool plugged() const { return listening_.load(); }

    // The string descriptors cannot be read (the search's name read fails).
    void setNamesReadable(bool manufacturer, bool friendlyName);
    // Another program holds the camera's interface: the host's claim is refused.
    void setHeldElsewhere(bool held);
    // Events go out as interrupt packets of this many bytes (0: each event one transfer), as
    // on a bus: an event of whole packets leaves its transfer open, and the next event's
    // packets go on in it.
    void setEventPacketSize(size_t bytes);

    // Object content stops after `bytes` of each data phase until resumeData(): a camera that
    // stalls in the middle of a transfer.
    void pauseDataAfter(uint64_t bytes);
    void resumeData();

    const std::string& socketPath() const { return path_; }
    Camera& camera() { return *camera_; }
    // Connections that claimed the interface and are still alive.
    size_t openConnections() const;

private:
    struct Connection;
    bool listen();
    void closeListener();
    void acceptLoop();
    void plugLoop();
    void serve(const std::shared_ptr<Connection>& connection);
    bool sendDataIn(Connection& connection, const Operation& op, const Reply& reply,
                    const std::vector<uint8_t>& response);
    void reap(bool all);
    void broadcast(const CameraEvent& event);

    std::shared_ptr<Camera> camera_;
    const std::string path_;
    int eventSink_ = 0;
    int plugListener_ = 0;

    std::atomic<bool> running_{false};
    std::atomic<bool> listening_{false};
    std::atomic<uint8_t> helloFlags_{0};
    std::atomic<size_t> eventPacket_{0};
    std::thread acceptThread_;
    std::thread plugThread_;

    // Waits before the piece at `at` while the data is paused there; false when the host
    // cancelled or left meanwhile.
    bool passPause(Connection& connection, uint64_t at);

    std::mutex pauseLock_;  // guards pauseAfter_
    std::condition_variable pauseChanged_;
    std::optional<uint64_t> pauseAfter_;

    mutable std::mutex lock_;  // guards everything below
    std::condition_variable changed_;
    int listenFd_ = -1;
    bool replugPending_ = false;
    std::chrono::steady_clock::time_point replugAt_;
    std::list<std::shared_ptr<Connection>> connections_;
};

}  // namespace krv::sim
