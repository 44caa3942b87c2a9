#include "ptpip/command_channel.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <cstring>
#include <string>

#include "core/debug_log.h"
#include "core/device_records.h"
#include "core/library_state.h"
#include "platform/clock.h"
#include "ptpip/camera_description.h"
#include "ptpip/event_channel.h"
#include "ptpip/keep_alive.h"

namespace krv::ptpip {
namespace {

constexpr uint32_t kPlainConnectMs = 5000;
constexpr uint32_t kAfterInitMs = 100;
constexpr uint16_t kCamCgiPort = 80;
constexpr uint16_t kCamCgiSecurePort = 443;
// How long a close waits for the camera's keep-alive to end: one getstate exchange at most.
constexpr uint32_t kKeepAliveEndMs = 10000;

void setTimeouts(int fd, uint32_t ms, bool send) {
    const auto wait = platform::realDuration(ms);
    timeval tv{static_cast<time_t>(wait.count() / 1000000),
               static_cast<suseconds_t>(wait.count() % 1000000)};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    if (send)
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

enum class Phase { None, In, Out };

// One operation under the camera's command lock: the record check, the transaction counter,
// the exchange, and the response copied out only when one arrived.
uint8_t runCommand(Phase phase, const OperationRequest& request, OperationResponse& response,
                   uint8_t* inBuffer, uint32_t inCapacity, uint32_t* inReceived,
                   const uint8_t* outBuffer, uint32_t outLength, const char* device_uuid) {
    if (inReceived != nullptr)
        *inReceived = 0;
    const std::shared_ptr<std::mutex> lock = core::networkLockOf(device_uuid);
    if (!lock)
        return 0;
    std::lock_guard guard(*lock);
    if (!core::findLastRecord(device_uuid, core::ConnectionType::Lan))
        return 0;
    const LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(device_uuid);
    if (!device)
        return 0;

    uint8_t packet[kOperationRequestSize];
    std::memcpy(packet, &request, sizeof packet);
    uint8_t answer[kResponseMaxSize] = {};
    SocketStateChannel channel(device->commandState);
    int32_t& counter = device->commandState.transactionCounter;
    bool ok = false;
    switch (phase) {
        case Phase::None:
            ok = runOperationNoData(channel, packet, counter, answer);
            break;
        case Phase::In: {
            uint32_t received = 0;
            ok = runOperationDataIn(channel, packet, counter, answer, inBuffer,
                                    inBuffer != nullptr ? inCapacity : 0, received);
            if (ok && inReceived != nullptr)
                *inReceived = received;
            break;
        }
        case Phase::Out:
            ok = runOperationDataOut(channel, packet, counter, answer, outBuffer,
                                     outBuffer != nullptr ? outLength : 0);
            break;
    }
    if (!ok)
        return 0;
    static_assert(sizeof(OperationResponse) == kResponseMaxSize);
    std::memcpy(&response, answer, sizeof response);
    device->keepAliveFailures = 0;
    return 1;
}

}  // namespace

std::string dottedAddress(uint32_t address) {
    char text[INET_ADDRSTRLEN] = {};
    in_addr a{address};
    ::inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}

size_t SocketStateChannel::receiveExact(uint8_t* buffer, size_t count, uint8_t& code) {
    const int got = Receive_nBytes(&state_, buffer, static_cast<int32_t>(count), &code);
    return got > 0 ? static_cast<size_t>(got) : 0;
}

bool SocketStateChannel::sendAll(const uint8_t* data, size_t length) {
    return Krv_lib_ptpip_Send_Packet(&state_, data, static_cast<int32_t>(length)) == 0;
}

bool SocketStateChannel::secure() const {
    return state_.tls && state_.tls->active();
}

bool openPtpipConnection(const PtpipDeviceInfo& camera, PtpipSocketParams& params,
                         PtpipSocketState& state, uint32_t connectMs) {
    const uint32_t timeout = core::ptpipCommandTimeoutMs();
    const std::string ip = dottedAddress(camera.cameraAddress.addr);
    std::snprintf(params.ip, sizeof params.ip, "%s", ip.c_str());
    params.port = ntohs(camera.cameraAddress.port);
    params.socketType = kSocketStream;
    params.secure = camera.secure != 0 ? 1 : 0;
    params.caFile = std::string(camera.caFile, strnlen(camera.caFile, sizeof camera.caFile));
    if (Krv_lib_ptpip_Socket_Open(&params, &state) != 0)
        return false;
    if (state.tls) {
        if (!state.tls->Connect(ip, params.port, "", connectMs, nullptr))
            return false;
        if (timeout > 0)
            setTimeouts(state.tls->socket(), timeout, true);
        return true;
    }
    if (timeout != 0)
        setTimeouts(state.socket, timeout, false);
    Krv_lib_dbg_Printf("[connect]:%s\r\n", ip.c_str());
    const bool connected =
        Krv_lib_ptpip_Connect_TimeOut(state.socket, reinterpret_cast<sockaddr*>(&state.address),
                                      kPlainConnectMs) == 0;
    Krv_lib_dbg_Printf("[connect end ]:%s\r\n", ip.c_str());
    return connected;
}

bool Krv_lib_ptpip_Lock_Command(const char* device_uuid) {
    const std::shared_ptr<std::mutex> lock = core::networkLockOf(device_uuid);
    if (!lock)
        return false;
    lock->lock();
    return true;
}

bool Krv_lib_ptpip_Unlock_Command(const char* device_uuid) {
    const std::shared_ptr<std::mutex> lock = core::networkLockOf(device_uuid);
    if (!lock)
        return false;
    lock->unlock();
    return true;
}

}  // namespace krv::ptpip

using namespace krv::ptpip;

void Krv_lib_ptpip_Init_Command_Request(int* result, PtpipDeviceInfo* info, const char* device_uuid,
                                        int* connectionNumber) {
    if (connectionNumber != nullptr)
        *connectionNumber = 0;
    if (info == nullptr || device_uuid == nullptr)
        return;
    auto device = std::make_shared<LanDevice>();
    device->uuid = device_uuid;
    device->info = foundCameraSnapshot(*info);
    device->address = device->info.cameraAddress.addr;
    device->ip = dottedAddress(device->address);
    const uint32_t timeout = krv::core::ptpipCommandTimeoutMs();
    if (!openPtpipConnection(device->info, device->commandParams, device->commandState, timeout)) {
        Krv_lib_ptpip_Socket_Close(&device->commandState);
        return;
    }
    int32_t status = -1;
    uint32_t number = 0;
    const std::string pcName = krv::core::pcName().name;
    SocketStateChannel channel(device->commandState);
    exchangeInitCommand(channel, pcName, status, number);
    krv::platform::sleepMs(kAfterInitMs);
    if (connectionNumber != nullptr)
        *connectionNumber = static_cast<int>(number);
    if (status != 0) {
        Krv_lib_ptpip_Socket_Close(&device->commandState);
        if (status != -1 && result != nullptr)
            *result = status;
        return;
    }
    PtpipSocketParams& cgi = device->camCgiParams;
    std::snprintf(cgi.ip, sizeof cgi.ip, "%s", device->ip.c_str());
    cgi.socketType = kSocketStream;
    cgi.secure = device->commandParams.secure;
    cgi.port = cgi.secure ? kCamCgiSecurePort : kCamCgiPort;
    cgi.caFile = device->commandParams.caFile;
    // A uuid given again (a reconnect) replaces what was left of the old connection.
    if (LanDevicePtr old = Krv_lib_ptpip_Find_Lan_Device(device_uuid))
        removeLanDevice(old);
    addLanDevice(device);
    if (result != nullptr)
        *result = 0;
}

uint8_t Krv_lib_ptpip_Send_Command_Sub_NoData(const OperationRequest& request,
                                              OperationResponse& response,
                                              const char* device_uuid) {
    return runCommand(Phase::None, request, response, nullptr, 0, nullptr, nullptr, 0, device_uuid);
}

uint8_t Krv_lib_ptpip_Send_Command_Sub_DataIn(const OperationRequest& request,
                                              OperationResponse& response, uint32_t inCapacity,
                                              uint8_t* inBuffer, uint32_t* inReceived,
                                              const char* device_uuid) {
    return runCommand(Phase::In, request, response, inBuffer, inCapacity, inReceived, nullptr, 0,
                      device_uuid);
}

uint8_t Krv_lib_ptpip_Send_Command_Sub_DataOut(const OperationRequest& request,
                                               OperationResponse& response, uint32_t outLength,
                                               const uint8_t* outBuffer, const char* device_uuid) {
    return runCommand(Phase::Out, request, response, nullptr, 0, nullptr, outBuffer, outLength,
                      device_uuid);
}

uint8_t Krv_lib_ptpip_CommandSocket_Get_If(const char* device_uuid) {
    const LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(device_uuid);
    if (krv::core::connectionType() == krv::core::ConnectionType::Lan && device) {
        Krv_lib_dbg_Printf("%s size [%d] -> Found [%s]\r\n", "Krv_lib_ptpip_CommandSocket_Get_If",
                           static_cast<int>(krv::core::recordCount()), device_uuid);
        // A command may be running on this connection: close it only between commands.
        const std::shared_ptr<std::mutex> lock = krv::core::networkLockOf(device_uuid);
        std::unique_lock<std::mutex> guard;
        if (lock)
            guard = std::unique_lock(*lock);
        Krv_lib_ptpip_Socket_Close(&device->commandState);
    }
    if (!device)
        return 1;
    stopKeepAlive(*device);
    Krv_lib_ptpip_Stop_Event_Thread(device_uuid);
    {
        const std::shared_ptr<std::mutex> lock = krv::core::networkLockOf(device_uuid);
        std::unique_lock<std::mutex> guard;
        if (lock)
            guard = std::unique_lock(*lock);
        device->commandState.transactionCounter = 0;
    }
    waitForKeepAlive(*device, kKeepAliveEndMs);
    removeLanDevice(device);
    return 1;
}
