// Live view of a LAN camera: the camera streams JPEG frames as UDP datagrams (DTLS for a secure
// camera) to a port the library names with cam.cgi; a receive thread puts them back together
// and keeps the newest complete frames in a ring of four, from which the frame getter takes one
// at a time.
//
// The reassembler and the ring are pure (no sockets, no clock): the receive thread feeds them.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/transport_hooks.h"
#include "platform/library_thread.h"
#include "ptpip/socket.h"

namespace krv::ptpip {

constexpr uint32_t kLiveViewFrameCapacity = 0x100000;  // frames of 1 MiB or more are not kept
constexpr uint32_t kLiveViewInfoSize = 224;
constexpr uint32_t kLiveViewHeaderSize = 32;
constexpr uint8_t kLiveViewKind = 0x21;

// The 32-byte head of every datagram (little-endian, unaligned).
struct LiveViewDatagramHeader {
    uint16_t length = 0;      // @0: head + extension + payload
    uint32_t infoMarker = 0;  // @4: 0 or 0xFFFFFFFF: the extension is the information block
    uint8_t kind = 0;         // @16
    uint32_t frameId = 0;     // @18
    uint32_t total = 0;       // @22: frame length, 0xFFFFFFFF for a frame in one datagram
    uint32_t offset = 0;      // @26: 0xFFFFFFFF means 0
    uint16_t extension = 0;   // @30: 224 when the information block follows

    // False when fewer than 32 bytes arrived.
    static bool parse(const uint8_t* data, size_t size, LiveViewDatagramHeader* out);
};

// Puts frames back together from their datagrams, from one sender only.
class LiveViewReassembler {
public:
    enum class Verdict {
        Ignored,   // not a live-view datagram of the camera, or it does not fit
        Partial,   // kept; the frame is not complete yet
        Complete,  // frame() and info() hold a whole frame until the next feed
    };

    // The camera's address (network order) and source port (host order).
    LiveViewReassembler(uint32_t cameraAddress, uint16_t sourcePort);

    Verdict feed(const uint8_t* data, size_t size, uint32_t fromAddress, uint16_t fromPort);

    const uint8_t* frame() const { return frame_.data(); }
    uint32_t frameLength() const { return frameLength_; }
    const uint8_t* info() const { return info_.data(); }

private:
    void clear();

    uint32_t address_;
    uint16_t port_;
    std::vector<uint8_t> frame_;
    std::array<uint8_t, kLiveViewInfoSize> info_{};
    uint64_t accumulated_ = 0;
    uint64_t written_ = 0;  // how far frame_ holds bytes (what clear() must wipe)
    uint32_t currentId_ = 0;
    bool newFrame_ = true;
    bool completed_ = false;  // the last feed completed a frame: clear before the next
    uint32_t frameLength_ = 0;
};

// Four slots of complete frames; the newest is taken, and taking it drops the older ones.
class LiveViewFrameRing {
public:
    static constexpr uint8_t kSlots = 4;
    static constexpr uint8_t kNothingWritten = 255;

    // Stores a frame with its information block and the tick it was complete at. False for an
    // empty or missing frame or info, and for a frame of 1 MiB or more.
    bool put(const uint8_t* data, uint32_t length, const uint8_t* info, uint64_t tick);

    struct Taken {
        uint32_t length = 0;
        std::array<uint8_t, kLiveViewInfoSize> info{};
    };
    // Copies the frame at the write index (or the first full one after it in ring order) into
    // `data` (1 MiB) and empties that slot and every slot not newer. False when none is full.
    bool take(uint8_t* data, Taken* taken);

private:
    struct Slot {
        std::vector<uint8_t> data;
        std::array<uint8_t, kLiveViewInfoSize> info{};
        bool full = false;
        uint32_t length = 0;
        uint64_t tick = 0;
    };
    std::mutex mutex_;  // guards everything below
    uint8_t writeIndex_ = kNothingWritten;
    std::array<Slot, kSlots> slots_;
};

// Fills the getter's outputs from a frame's information block: the 76-byte record (bytes 58 to
// 133), the posture (s16 at 146) and roll/pitch (the 4 bytes at 160 as they are), each only
// when the caller's room holds it (76, 2, 4); the sizes become 76, 2 and 4.
void fillLiveViewOutputs(const core::LiveViewOutputs& out, const uint8_t* info);

// One camera's running live view. The receive thread holds it by shared pointer.
struct LiveViewRecord {
    std::string uuid;
    std::atomic<bool> stop{false};
    PtpipSocketParams params;  // the camera's address, datagram, UDP, secure, CA file
    PtpipSocketState socket;   // the local UDP (or DTLS) socket; the thread's once it runs
    uint32_t cameraAddress = 0;  // network order
    uint16_t sourcePort = 0;     // the camera's, host order
    LiveViewFrameRing ring;
    platform::LibraryThread thread;
    std::atomic<bool> greeted{false};  // the "test" datagram went out
};

// The receive thread's body.
void Krv_lib_ptpip_Thread_Liveview_Recv_proc(std::shared_ptr<LiveViewRecord> record);
// Stops and frees the camera's live view: the stop flag, a bounded wait for the receive
// thread, the record dropped. Takes no lock that a caller could hold (it may run under the
// camera's command lock, or from the keep-alive). True.
bool Krv_lib_ptpip_Free_Liveview(const char* device_uuid);
// As the camera's connection closes: the camera is told to stop streaming (its answer is not
// waited for beyond the command time-out), then the live view is freed. No lock is taken.
void stopLiveViewOnClose(const char* device_uuid);
// The camera's live view for tests: null when none runs.
std::shared_ptr<LiveViewRecord> liveViewOf(const char* device_uuid);

// cam.cgi requests of the live view: 0 when the camera answered "ok", else 1 with *refusal
// (when given) saying why: KRV_ERR_BUSY the camera answered "err_busy", KRV_ERR_MALFORMED_REPLY
// it answered something else, KRV_ERR_TIMEOUT it gave no answer.
int Krv_lib_ptpip_Send_Camcmd(const PtpipSocketParams& camera, const std::string& host,
                              const char* value, uint32_t* refusal = nullptr);
int Krv_lib_ptpip_Send_Start_Stream(const PtpipSocketParams& camera, const std::string& host,
                                    uint16_t port, uint32_t* refusal = nullptr);
// Asks for the camera's source port up to 30 times, 100 ms apart; 0 with *port, else 1 with
// *refusal (when given) as above, for the last try. `pause`, when given, makes the wait between
// two tries itself, and ends the asking (1, no refusal) when it returns false.
int Krv_lib_ptpip_Get_Lv_Src_Port(const PtpipSocketParams& camera, const std::string& host,
                                  int32_t* port, uint32_t* refusal = nullptr,
                                  const std::function<bool(uint32_t ms)>& pause = {});

}  // namespace krv::ptpip

// The transport's live-view entry points (core/transport_hooks.h), run under the camera's
// command lock; the start lets it go between its source-port queries, so that commands to the
// camera pass while it answers them busy.
uint32_t Krv_lib_ptpip_Start_Liveview_Req(const char* device_uuid);
uint32_t Krv_lib_ptpip_Stop_Liveview_Req(const char* device_uuid);
uint32_t Krv_lib_ptpip_Get_Liveview_Data(const krv::core::LiveViewOutputs& out,
                                         const char* device_uuid, uint32_t* error);
