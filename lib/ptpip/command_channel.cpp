/*
 * Opens a camera's command connection and runs one operation at a time over it.
 * Krv_lib_ptpip_Init_Command_Request builds a LanDevice, connects, exchanges the init packets and
 * only then adds the device to the LAN list, where the send routines find it by device_uuid. The
 * three senders differ only in the data phase and share runCommand, which holds the camera's
 * command lock from the record check to the copied response. A connection must therefore be opened
 * before anything can be sent, and a broken stream ends it for later commands too.
 */
#include "ptpip/command_channel.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <cstring>
#include <string>

#include "core/debug_log.h"
#include "core/device_records.h"
#include "core/errors.h"
#include "core/library_state.h"
#include "platform/clock.h"
#include "ptpip/camera_description.h"
#include "ptpip/keep_alive.h"
#include "ptpip/ptpip_connection.h"

namespace krv::ptpip {
namespace {

constexpr uint32_t kAfterInitMs = 100;
constexpr uint16_t kCamCgiPort = 80;
constexpr uint16_t kCamCgiSecurePort = 443;

enum class Phase { None, In, Out };

// One operation under the camera's command lock: the record check, the transaction counter,
// the exchange, and the response copied out only when one arrived.
uint8_t runCommand(Phase phase, const OperationRequest& request, OperationResponse& response,
                   uint8_t* inBuffer, uint32_t inCapacity, uint32_t* inReceived,
                   const uint8_t* outBuffer, uint32_t outLength, const char* device_uuid) {
    if (inReceived != nullptr)
        *inReceived = 0;
    // The shared_ptr is declared before the guard, so the mutex outlives the guard's unlock even
    // if the device record is dropped meanwhile.
    const std::shared_ptr<std::mutex> lock = core::networkLockOf(device_uuid);
    if (!lock)
        return 0;
    std::lock_guard guard(*lock);
    // Checked after the lock is taken, because the camera may have been disconnected while this
    // thread waited for an earlier command.
    if (!core::findLastRecord(device_uuid, core::ConnectionType::Lan))
        return 0;
    const LanDevicePtr device = Krv_lib_ptpip_Find_Lan_Device(device_uuid);
    if (!device)
        return 0;

    // The request is const and belongs to the caller, so the operation works on its own copy of
    // the packet.
    uint8_t packet[kOperationRequestSize];
    std::memcpy(packet, &request, sizeof packet);
    uint8_t answer[kResponseMaxSize] = {};
    SocketStateChannel channel(device->commandState);
    CommandStream& stream = device->command;
    stream.drainLimitMs = core::ptpipCommandTimeoutMs();
    bool ok = false;
    switch (phase) {
        case Phase::None:
            ok = runOperationNoData(channel, packet, stream, answer);
            break;
        case Phase::In: {
            // The count goes through a local, so *inReceived keeps the 0 set at entry when the
            // operation fails after part of the data has arrived.
            uint32_t received = 0;
            // A null buffer is passed with capacity 0, whatever the caller gave as its size; the
            // outgoing phase treats its length the same way.
            ok = runOperationDataIn(channel, packet, stream, answer, inBuffer,
                                    inBuffer != nullptr ? inCapacity : 0, received);
            if (ok && inReceived != nullptr)
                *inReceived = received;
            break;
        }
        case Phase::Out:
            ok = runOperationDataOut(channel, packet, stream, answer, outBuffer,
                                     outBuffer != nullptr ? outLength : 0);
            break;
    }
    // Tested whatever ok says, so a response that did arrive is still returned below. Both calls
    // run with the command lock held, so neither may take that lock on this thread.
    if (stream.broken) {
        // Nothing more can be read in step on this connection: it goes, and the camera with it.
        Krv_lib_ptpip_Socket_Shutdown(&device->commandState);
        connectionLost(*device);
    }
    if (!ok) {
        // A command ended by the library's own close or Finish says so.
        if (device->closing)
            core::setError(KRV_ERR_DEVICE_CLOSING);
        return 0;
    }
    static_assert(sizeof(OperationResponse) == kResponseMaxSize);
    // Reached only on success, which leaves the caller's response untouched on each failure path
    // above.
    std::memcpy(&response, answer, sizeof response);
    // A completed operation proves the camera is answering, so the failures counted so far no
    // longer matter.
    device->keepAliveFailures = 0;
    return 1;
}

}  // namespace

// The mutex stays locked after the return. Until the unlock, the same thread must not send a
// command to this camera, since runCommand would wait for the same non-recursive mutex.
bool Krv_lib_ptpip_Lock_Command(const char* device_uuid) {
    const std::shared_ptr<std::mutex> lock = core::networkLockOf(device_uuid);
    if (!lock)
        return false;
    lock->lock();
    return true;
}

// Finds the mutex again by uuid instead of taking a handle; it must be called on the thread that
// locked it.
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
    // The device stays private to this function until addLanDevice, so other threads cannot find a
    // half-opened connection.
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
    // -1 stands for "no status received": in that case the connection is closed and *result keeps
    // whatever value the caller put there. Another non-zero status is copied to *result.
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
    // Only the parameters of the second connection are prepared here; nothing is opened. It
    // follows the command connection's security: port 443 when secure, else 80, with the same CA
    // file.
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
