// The USB command workers: each command runs on a worker thread of its own, watched in 25 ms
// steps against the first time limit (the time-out callback) and the second (failure), with
// the reconnect of a camera removed during the command.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "core/command.h"
#include "platform/usb_pipe.h"

namespace krv::core {

struct DeviceHandler;

// One command in flight, shared by the watcher and its worker. The worker owns every buffer it
// fills here; the watcher reads them only after `done` and copies them to the caller's
// buffers. A worker given up on is cancelled and its late results are never read.
struct UsbCommandState {
    // Set before the worker starts.
    SendCmdRecord command;
    std::vector<uint8_t> dataOut;
    uint32_t inCapacity = 0;
    std::string uuid;
    platform::CancelFlag cancel{false};
    // Set by a close or Finish: the watcher fails the command at once (0x30002).
    std::atomic<bool> shutDown{false};

    std::mutex lock;  // guards `done` and, until it is set, everything below
    std::condition_variable ended;
    bool done = false;
    uint32_t transportStatus = 0;
    uint32_t workerResult = 0;
    uint32_t workerError = 0;  // 0x40000 when the camera had no device object
    bool answered = false;
    uint16_t responseCode = 0;
    bool hasParam1 = false;
    uint32_t responseParam1 = 0;
    std::vector<uint8_t> dataIn;
};

// Ends what the USB camera of `record` runs and refuses what comes: the worker of the command
// in flight is cancelled, and its watcher fails the command at once with 0x30002 instead of
// waiting out its limits. Called by a close and by Finish before they take their locks.
void abortUsbCommands(DeviceHandler& record);

}  // namespace krv::core

// The variants chosen by the retry type: 1 and 3 (second limit, reconnect) and 2 (one limit).
// Arguments as Krv_lib_wpdif_SendCommand's, plus an optional error value.
uint32_t Krv_lib_wpdif_SendCommand_Sub_Type1(const krv::core::SendCmdRecord* command,
                                             uint32_t outLength, const uint8_t* outBuffer,
                                             krv::core::SendCmdResponse* response,
                                             uint32_t inCapacity, uint8_t* inBuffer,
                                             uint32_t* inReceived, const char* device_uuid,
                                             uint32_t* error);
uint32_t Krv_lib_wpdif_SendCommand_Sub_Type2(const krv::core::SendCmdRecord* command,
                                             uint32_t outLength, const uint8_t* outBuffer,
                                             krv::core::SendCmdResponse* response,
                                             uint32_t inCapacity, uint8_t* inBuffer,
                                             uint32_t* inReceived, const char* device_uuid,
                                             uint32_t* error);
uint32_t Krv_lib_wpdif_SendCommand_Sub_Type3(const krv::core::SendCmdRecord* command,
                                             uint32_t outLength, const uint8_t* outBuffer,
                                             krv::core::SendCmdResponse* response,
                                             uint32_t inCapacity, uint8_t* inBuffer,
                                             uint32_t* inReceived, const char* device_uuid,
                                             uint32_t* error);
