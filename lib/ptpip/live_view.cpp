#include "ptpip/live_view.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "core/debug_log.h"
#include "core/device_records.h"
#include "core/errors.h"
#include "core/library_state.h"
#include "platform/byte_order.h"
#include "platform/clock.h"
#include "ptpip/http_text.h"
#include "ptpip/lan_devices.h"
#include "ptpip/socket_util.h"

namespace krv::ptpip {
namespace {

using platform::getU16;
using platform::getU32;

constexpr uint32_t kAllOnes = 0xFFFFFFFF;
constexpr int kSourcePortTries = 30;
constexpr uint32_t kSourcePortPauseMs = 100;
constexpr uint32_t kReceiveTimeoutMs = 5;
constexpr uint32_t kStopPollMs = 10;
// How long a stop or a free waits for the receive thread, which ends within one receive
// time-out (or one DTLS handshake step) of its stop flag.
constexpr uint32_t kThreadEndMs = 2000;
// The idle "UDP error" line at most this often.
constexpr auto kIdleLogEvery = std::chrono::seconds(1);
constexpr int kDatagramBuffer = 65535;
constexpr char kGreeting[] = "test";
constexpr uint32_t kNoCamera = 4;
constexpr uint32_t kFailed = 1;

// Information-block places of what the getter hands out.
constexpr size_t kInfoRecordAt = 58;
constexpr size_t kPostureAt = 146;
constexpr size_t kRollPitchAt = 160;

uint64_t nowTick() {
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

// The shared pointer that owns a camera's live view; the device record keeps it.
std::shared_ptr<LiveViewRecord> takeRecord(LanDevice& device) {
    std::lock_guard lock(device.liveViewMutex);
    return std::move(device.liveView);
}

std::shared_ptr<LiveViewRecord> recordOf(LanDevice& device) {
    std::lock_guard lock(device.liveViewMutex);
    return device.liveView;
}

// Why a cam.cgi request of the live view failed, from what came back: "err_busy", another
// answer, or none at all (nothing within the exchange's limits, or the connection refused or
// closed without a word).
uint32_t refusalOf(const std::string& reply) {
    if (reply.empty())
        return KRV_ERR_TIMEOUT;
    return Krv_lib_ptpip_Compare_NoCase(Krv_lib_ptpip_Result_Text(reply), "err_busy") == 0
               ? KRV_ERR_BUSY
               : KRV_ERR_MALFORMED_REPLY;
}

// A cam.cgi exchange of the live view: 0 sent and answered "ok" (with `examine` false: sent
// and answered at all), 1 otherwise.
int camCgi(const PtpipSocketParams& camera, const std::string& query, const std::string& host,
           uint32_t ms, std::string* reply = nullptr, bool examine = true) {
    const std::string text = "GET /cam.cgi?" + query + " HTTP/1.1\r\nHOST: " + host +
                             "\r\nCONNECTION: Keep-Alive\r\nUSER-AGENT: Apache-HttpClient\r\n\r\n";
    char request[kLiveViewControlBufferSize] = {};
    char answer[kLiveViewControlBufferSize] = {};
    std::snprintf(request, sizeof request, "%s", text.c_str());
    Krv_lib_dbg_Printf("[DEBUG]:send message: %s\n", request);
    HttpExchangeBuffers buffers{request, answer, sizeof answer};
    const int exchanged = Krv_lib_ptpip_Send_Quick(&camera, &buffers, ms);
    if (reply != nullptr)
        *reply = answer;
    if (exchanged != 0)
        return kFailed;
    return !examine || Krv_lib_ptpip_Check_Result_Ok(answer) ? 0 : kFailed;
}

void logIdle(std::chrono::steady_clock::time_point& last, int error) {
    const auto now = std::chrono::steady_clock::now();
    if (now - last < kIdleLogEvery)
        return;
    last = now;
    Krv_lib_dbg_Printf("[ERROR]: [%d] UDP error: %d\n", 0, error);
}

}  // namespace

bool LiveViewDatagramHeader::parse(const uint8_t* data, size_t size, LiveViewDatagramHeader* out) {
    if (data == nullptr || size < kLiveViewHeaderSize)
        return false;
    out->length = getU16(data);
    out->infoMarker = getU32(data + 4);
    out->kind = data[16];
    out->frameId = getU32(data + 18);
    out->total = getU32(data + 22);
    out->offset = getU32(data + 26);
    out->extension = getU16(data + 30);
    return true;
}

LiveViewReassembler::LiveViewReassembler(uint32_t cameraAddress, uint16_t sourcePort)
    : address_(cameraAddress), port_(sourcePort), frame_(kLiveViewFrameCapacity, 0) {}

void LiveViewReassembler::clear() {
    std::fill_n(frame_.begin(), written_, 0);
    info_.fill(0);
    accumulated_ = 0;
    written_ = 0;
    frameLength_ = 0;
}

LiveViewReassembler::Verdict LiveViewReassembler::feed(const uint8_t* data, size_t size,
                                                       uint32_t fromAddress, uint16_t fromPort) {
    if (completed_) {
        clear();
        completed_ = false;
        newFrame_ = true;
    }
    // Only the camera may put frames in front of the user.
    if (fromAddress != address_ || fromPort != port_)
        return Verdict::Ignored;
    LiveViewDatagramHeader head;
    if (!LiveViewDatagramHeader::parse(data, size, &head) || head.kind != kLiveViewKind)
        return Verdict::Ignored;
    if (head.length < kLiveViewHeaderSize + head.extension || head.length > size)
        return Verdict::Ignored;
    const uint64_t payload = head.length - kLiveViewHeaderSize - head.extension;
    const uint64_t offset = head.offset == kAllOnes ? 0 : head.offset;
    if (offset + payload > kLiveViewFrameCapacity)
        return Verdict::Ignored;

    if (newFrame_) {
        currentId_ = head.frameId;
        newFrame_ = false;
    } else if (head.frameId != currentId_) {
        // The frame before lost a datagram: it is dropped.
        clear();
        currentId_ = head.frameId;
    }
    if ((head.infoMarker == 0 || head.infoMarker == kAllOnes) &&
        head.extension == kLiveViewInfoSize) {
        std::memcpy(info_.data(), data + kLiveViewHeaderSize, kLiveViewInfoSize);
    }
    std::memcpy(frame_.data() + offset, data + kLiveViewHeaderSize + head.extension,
                size_t(payload));
    written_ = std::max(written_, offset + payload);
    accumulated_ += payload;
    if (head.total == kAllOnes) {
        frameLength_ = uint32_t(payload);
    } else if (accumulated_ == head.total) {
        frameLength_ = head.total;
    } else {
        return Verdict::Partial;
    }
    completed_ = true;
    return Verdict::Complete;
}

bool LiveViewFrameRing::put(const uint8_t* data, uint32_t length, const uint8_t* info,
                            uint64_t tick) {
    if (data == nullptr || info == nullptr || length == 0 || length >= kLiveViewFrameCapacity)
        return false;
    std::lock_guard lock(mutex_);
    writeIndex_ = writeIndex_ == kNothingWritten ? 0 : uint8_t((writeIndex_ + 1) % kSlots);
    Slot& slot = slots_[writeIndex_];
    slot.data.assign(data, data + length);
    std::memcpy(slot.info.data(), info, kLiveViewInfoSize);
    slot.full = true;
    slot.length = length;
    slot.tick = tick;
    return true;
}

bool LiveViewFrameRing::take(uint8_t* data, Taken* taken) {
    std::lock_guard lock(mutex_);
    const uint8_t start = writeIndex_ == kNothingWritten ? 0 : writeIndex_;
    for (uint8_t i = 0; i < kSlots; ++i) {
        Slot& slot = slots_[(start + i) % kSlots];
        if (!slot.full)
            continue;
        std::memcpy(data, slot.data.data(), slot.length);
        taken->length = slot.length;
        taken->info = slot.info;
        const uint64_t tick = slot.tick;
        for (Slot& other : slots_) {
            if (other.full && other.tick <= tick)
                other.full = false;
        }
        return true;
    }
    return false;
}

void fillLiveViewOutputs(const core::LiveViewOutputs& out, const uint8_t* info) {
    if (*out.infoSize >= sizeof(KRV_STRUCT_LIVEVIEW_INFO)) {
        std::memcpy(out.info, info + kInfoRecordAt, sizeof(KRV_STRUCT_LIVEVIEW_INFO));
        *out.infoSize = sizeof(KRV_STRUCT_LIVEVIEW_INFO);
    }
    if (*out.postureSize >= 2) {
        *out.posture = getU16(info + kPostureAt);
        *out.postureSize = 2;
    }
    if (*out.rollPitchSize >= 4) {
        std::memcpy(out.rollPitch, info + kRollPitchAt, 4);  // roll in the low half
        *out.rollPitchSize = 4;
    }
}

void Krv_lib_ptpip_Thread_Liveview_Recv_proc(std::shared_ptr<LiveViewRecord> record) {
    LiveViewRecord& r = *record;
    const bool secure = r.params.secure != 0;
    if (r.stop || (!secure && r.socket.socket < 0) || (secure && !r.socket.dtls)) {
        Krv_lib_ptpip_Socket_Close(&r.socket);
        return;
    }
    Krv_lib_dbg_Printf("[DEBUG]:[LV thread] camera port: %d\n", int(r.sourcePort));
    sockaddr_in camera{};
    camera.sin_family = AF_INET;
    camera.sin_addr.s_addr = r.cameraAddress;
    camera.sin_port = htons(r.sourcePort);
    const std::string ip(r.params.ip, strnlen(r.params.ip, sizeof r.params.ip));

    bool ready = false;
    if (secure) {
        ready = r.socket.dtls->Connect(ip, r.sourcePort, "", &r.stop);
    } else {
        ready = setReceiveTimeout(r.socket.socket, kReceiveTimeoutMs);
    }
    if (ready) {
        int sent = 0;
        int error = 0;
        if (secure) {
            sent = r.socket.dtls->Send(kGreeting, 4);
        } else {
            sent = int(::sendto(r.socket.socket, kGreeting, 4, MSG_NOSIGNAL,
                                reinterpret_cast<const sockaddr*>(&camera), sizeof camera));
            error = sent < 0 ? errno : 0;
        }
        if (sent != 4) {
            Krv_lib_dbg_Printf("[ERROR]:UDP send punching error: %d\n", error);
        } else {
            r.greeted = true;
            Krv_lib_dbg_Printf("[ERROR]:UDP send punching OK: %d\n", error);
        }
        Krv_lib_dbg_Printf("[DEBUG]:[LV thread] sender port: %d\n", int(r.sourcePort));

        std::vector<uint8_t> datagram(kDatagramBuffer);
        LiveViewReassembler reassembler(r.cameraAddress, r.sourcePort);
        auto lastIdleLog = std::chrono::steady_clock::now() - kIdleLogEvery;
        while (!r.stop) {
            int n = 0;
            uint32_t fromAddress = r.cameraAddress;
            uint16_t fromPort = r.sourcePort;
            if (secure) {
                n = r.socket.dtls->Receive(datagram.data());  // connected: only the camera
            } else {
                sockaddr_in from{};
                socklen_t length = sizeof from;
                n = int(::recvfrom(r.socket.socket, datagram.data(), datagram.size(), 0,
                                   reinterpret_cast<sockaddr*>(&from), &length));
                fromAddress = from.sin_addr.s_addr;
                fromPort = ntohs(from.sin_port);
            }
            if (n <= 0) {
                logIdle(lastIdleLog, n < 0 ? errno : 0);
                continue;
            }
            if (reassembler.feed(datagram.data(), size_t(n), fromAddress, fromPort) ==
                LiveViewReassembler::Verdict::Complete) {
                r.ring.put(reassembler.frame(), reassembler.frameLength(), reassembler.info(),
                           nowTick());
            }
        }
    }
    Krv_lib_ptpip_Socket_Close(&r.socket);
}

bool Krv_lib_ptpip_Free_Liveview(const char* device_uuid) {
    const LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(device_uuid);
    if (!device)
        return true;
    const std::shared_ptr<LiveViewRecord> record = takeRecord(*device);
    if (!record)
        return true;
    record->stop = true;
    if (!record->thread.waitFor(kThreadEndMs)) {
        // It owns the record by its own pointer and ends after its current receive.
        Krv_lib_dbg_Printf("live view of %s still ending\r\n", device->uuid.c_str());
    }
    return true;
}

void stopLiveViewOnClose(const char* device_uuid) {
    const LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(device_uuid);
    if (!device || !recordOf(*device))
        return;
    if (const std::shared_ptr<LiveViewRecord> record = recordOf(*device))
        record->stop = true;
    camCgi(device->camCgiParams, "mode=stopstream", device->ip,
           krv::core::ptpipCommandTimeoutMs());
    Krv_lib_ptpip_Free_Liveview(device_uuid);
}

std::shared_ptr<LiveViewRecord> liveViewOf(const char* device_uuid) {
    const LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(device_uuid);
    return device ? recordOf(*device) : nullptr;
}

namespace {

// A request that is answered "ok" or not; `refusal` as in the header.
int requestOk(const PtpipSocketParams& camera, const std::string& query, const std::string& host,
              uint32_t* refusal) {
    std::string reply;
    if (camCgi(camera, query, host, 0, &reply) == 0)
        return 0;
    if (refusal != nullptr)
        *refusal = refusalOf(reply);
    return kFailed;
}

}  // namespace

int Krv_lib_ptpip_Send_Camcmd(const PtpipSocketParams& camera, const std::string& host,
                              const char* value, uint32_t* refusal) {
    return requestOk(camera, std::string("mode=camcmd&value=") + value, host, refusal);
}

int Krv_lib_ptpip_Send_Start_Stream(const PtpipSocketParams& camera, const std::string& host,
                                    uint16_t port, uint32_t* refusal) {
    return requestOk(camera, "mode=startstream&value=" + std::to_string(port), host, refusal);
}

int Krv_lib_ptpip_Get_Lv_Src_Port(const PtpipSocketParams& camera, const std::string& host,
                                  int32_t* port, uint32_t* refusal,
                                  const std::function<bool(uint32_t ms)>& pause) {
    *port = 0;
    std::string reply;
    for (int attempt = 0; attempt < kSourcePortTries; ++attempt) {
        reply.clear();
        camCgi(camera, "mode=getlvsrcport", host, 0, &reply);
        int32_t value = 0;
        if (Krv_lib_ptpip_Parse_Lv_Src_Port(reply, &value) && value != 0) {
            *port = value;
            return 0;
        }
        // "err_busy" comes as port 0.
        if (!pause) {
            platform::sleepMs(kSourcePortPauseMs);
        } else if (!pause(kSourcePortPauseMs)) {
            return kFailed;
        }
    }
    if (refusal != nullptr)
        *refusal = refusalOf(reply);
    return kFailed;
}

}  // namespace krv::ptpip

using namespace krv::ptpip;

namespace {

// Runs `body` under the camera's command lock; kNoCamera when it has none.
template <typename Body>
uint32_t underCommandLock(const char* device_uuid, Body&& body) {
    const std::shared_ptr<std::mutex> lock = krv::core::networkLockOf(device_uuid);
    if (!lock)
        return kNoCamera;
    std::lock_guard guard(*lock);
    return body();
}

// The start after the checks, its record already the camera's: a stop, a close, a loss or
// Finish that comes while it starts finds the record and ends the start. It holds the camera's
// command lock (`guard`, of `lock`) around each of its exchanges but not across the pauses
// between its source-port queries: a camera that answers them busy keeps the start asking for
// three seconds, longer over a slow link, and the camera's commands pass in between. What it
// made goes when it fails, and a camera told to start streaming is told to stop, unless the
// start was ended by whoever took the record (a stop already told it, a lost camera hears
// nothing).
uint32_t startLiveView(LanDevice& device, const std::shared_ptr<LiveViewRecord>& record,
                       const std::shared_ptr<std::mutex>& lock,
                       std::unique_lock<std::mutex>& guard) {
    std::snprintf(record->params.ip, sizeof record->params.ip, "%s", device.ip.c_str());
    record->params.port = 0;
    record->params.socketType = kSocketDatagram;
    record->params.protocol = IPPROTO_UDP;
    record->params.secure = device.commandParams.secure;
    record->params.caFile = device.commandParams.caFile;
    record->cameraAddress = device.address;

    // Under the lock: the record is still this start's, and the camera still connected.
    auto ended = [&] {
        return record->stop || device.closing ||
               krv::core::networkLockOf(device.uuid.c_str()) != lock;
    };
    const PtpipSocketParams& cgi = device.camCgiParams;
    // The export's error says why the camera did not start: whoever asks again tells a camera
    // that answered busy from one that did not answer at all.
    uint32_t refusal = 0;
    auto fail = [&](const char* line, bool streaming) {
        Krv_lib_dbg_Printf("%s", line);
        const bool mine = !ended();
        if (refusal != 0 && mine)
            krv::core::setError(refusal);
        if (streaming && mine)
            camCgi(cgi, "mode=stopstream", device.ip, krv::core::ptpipCommandTimeoutMs());
        {
            std::lock_guard records(device.liveViewMutex);
            if (device.liveView == record)
                device.liveView.reset();
        }
        Krv_lib_ptpip_Socket_Close(&record->socket);
        return kFailed;
    };

    if (Krv_lib_ptpip_Socket_Open_Local(&device.info, &record->params, &record->socket) != 0)
        return fail("[ERROR]:create socket error\n", false);
    const bool secure = record->params.secure != 0;
    const uint16_t localPort =
        secure ? (record->socket.dtls && record->socket.dtls->socket() >= 0
                      ? ntohs(record->socket.dtls->localAddress().sin_port)
                      : 0)
               : ntohs(record->socket.address.sin_port);
    Krv_lib_dbg_Printf("[DEBUG]:create socket: %d\n",
                       secure ? record->socket.dtls->socket() : record->socket.socket);
    Krv_lib_dbg_Printf("[DEBUG]:socket address: %s\n",
                       addressText(secure ? record->socket.dtls->localAddress()
                                          : record->socket.address)
                           .c_str());
    Krv_lib_dbg_Printf("[DEBUG]:socket port: %d\n", int(localPort));

    Krv_lib_dbg_Printf("[TIMER]:Start cammode: %d\n", int(krv::platform::tickCount()));
    if (Krv_lib_ptpip_Send_Camcmd(cgi, device.ip, "recmode", &refusal) != 0)
        return fail("[ERROR]:rec mode error\n", false);
    Krv_lib_dbg_Printf("[TIMER]:Start startstream: %d\n", int(krv::platform::tickCount()));
    if (Krv_lib_ptpip_Send_Start_Stream(cgi, device.ip, localPort, &refusal) != 0)
        return fail("[ERROR]:start stream error\n", true);
    Krv_lib_dbg_Printf("[TIMER]:Start getlvsrcport: %d\n", int(krv::platform::tickCount()));
    int32_t sourcePort = 0;
    auto giveWay = [&](uint32_t ms) {
        guard.unlock();
        krv::platform::sleepMs(ms);
        guard.lock();
        return !ended();
    };
    if (Krv_lib_ptpip_Get_Lv_Src_Port(cgi, device.ip, &sourcePort, &refusal, giveWay) != 0)
        return fail("[ERROR]:Get src port error\n", true);
    Krv_lib_dbg_Printf("[DEBUG]:camera port: %d\n", int(sourcePort));
    record->sourcePort = uint16_t(sourcePort);

    bool taken = false;
    {
        // Started while the record is the camera's: a free that takes it later waits for the
        // thread, one that took it before leaves nothing to start.
        std::lock_guard records(device.liveViewMutex);
        taken = device.liveView != record || record->stop;
        if (!taken &&
            record->thread.start([record] { Krv_lib_ptpip_Thread_Liveview_Recv_proc(record); }))
            return 0;
    }
    return taken ? fail("[ERROR]:live view start ended\n", false)
                 : fail("[ERROR]:live view thread error\n", true);
}

}  // namespace

uint32_t Krv_lib_ptpip_Start_Liveview_Req(const char* device_uuid) {
    Krv_lib_dbg_Printf("pSelectedDevInfo uuid:%s Krv_lib_ptpip_Start_Liveview_Req\n",
                       device_uuid != nullptr ? device_uuid : "(null)");
    const std::shared_ptr<std::mutex> lock = krv::core::networkLockOf(device_uuid);
    if (!lock)
        return kNoCamera;
    std::unique_lock guard(*lock);
    const LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(device_uuid);
    if (!device)
        return kFailed;
    auto record = std::make_shared<LiveViewRecord>();
    record->uuid = device->uuid;
    {
        // A second start meets this one's record and does nothing.
        std::lock_guard records(device->liveViewMutex);
        if (device->liveView)
            return kFailed;
        device->liveView = record;
    }
    return startLiveView(*device, record, lock, guard);
}

uint32_t Krv_lib_ptpip_Stop_Liveview_Req(const char* device_uuid) {
    Krv_lib_dbg_Printf("pSelectedDevInfo uuid:%s Krv_lib_ptpip_Stop_Liveview_Req\n",
                       device_uuid != nullptr ? device_uuid : "(null)");
    const uint32_t result = underCommandLock(device_uuid, [&]() -> uint32_t {
        const LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(device_uuid);
        if (!device)
            return kFailed;
        const std::shared_ptr<LiveViewRecord> record = recordOf(*device);
        if (!record)
            return 0;
        record->stop = true;
        uint32_t stopped = 0;
        // Only the exchange counts: a camera busy with the answer has stopped all the same.
        if (camCgi(device->camCgiParams, "mode=stopstream", device->ip,
                   krv::core::ptpipCommandTimeoutMs(), nullptr, false) != 0) {
            stopped = kFailed;  // reported, but the record goes all the same
        } else {
            krv::platform::sleepMs(kStopPollMs);
        }
        Krv_lib_ptpip_Free_Liveview(device_uuid);
        return stopped;
    });
    if (result == kNoCamera)
        Krv_lib_ptpip_Free_Liveview(device_uuid);
    return result;
}

uint32_t Krv_lib_ptpip_Get_Liveview_Data(const krv::core::LiveViewOutputs& out,
                                         const char* device_uuid, uint32_t* error) {
    return underCommandLock(device_uuid, [&]() -> uint32_t {
        const LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(device_uuid);
        const std::shared_ptr<LiveViewRecord> record = device ? recordOf(*device) : nullptr;
        LiveViewFrameRing::Taken taken;
        if (record && !record->stop && out.image != nullptr && out.imageLength != nullptr &&
            record->ring.take(out.image, &taken)) {
            *out.imageLength = taken.length;
            fillLiveViewOutputs(out, taken.info.data());
            return 1;
        }
        *error = KRV_ERR_BUSY;
        return 0;
    });
}
