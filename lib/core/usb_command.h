// The USB commands: run on the caller's own thread (data-out on the camera's worker thread),
// watched in 25 ms steps against the first time limit (the time-out callback) and the second
// (failure), with the reconnect of a camera removed during the command.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/command.h"
#include "platform/usb_pipe.h"

namespace krv::core {

struct DeviceHandler;

// One command in flight. Commands without data-out run on the caller's own thread, which reads
// its reply from the pipe and keeps the time limits between the pipe's wait slices (the watch
// of `cancel`): data-in goes straight into the caller's buffer. A command with data-out is
// shared by the watcher and the camera's worker, since a write can block beyond any slice. The
// worker reads data-in through a bounce buffer of its own and copies each piece into the
// caller's buffer under `lock`, only while `abandoned` is false; the watcher sets it under the
// same lock when it stops waiting, so that no byte reaches the caller's buffer after the
// command returned. A worker given up on is cancelled and its late results are never read.
struct UsbCommandState {
    // Set before the worker starts.
    SendCmdRecord command;
    std::vector<uint8_t> dataOut;
    uint32_t inCapacity = 0;
    uint8_t* inTarget = nullptr;  // the caller's buffer; written only under `lock`
    std::string uuid;
    bool callerRuns = false;  // on the caller's thread, no worker
    std::thread::id runner;   // the caller's thread
    platform::CancelFlag cancel{false};
    // Set by a close or Finish: the watcher fails the command at once (0x30002).
    std::atomic<bool> shutDown{false};

    std::mutex lock;  // guards `done`, `abandoned`, the writes into `inTarget` and, until
                      // `done` is set, everything below
    std::condition_variable ended;
    bool done = false;
    bool abandoned = false;  // the caller stopped waiting: nothing more goes into `inTarget`
    uint32_t delivered = 0;  // bytes copied into `inTarget`
    uint32_t transportStatus = 0;
    uint32_t workerResult = 0;
    uint32_t workerError = 0;  // 0x40000 when the camera had no device object
    bool answered = false;
    uint16_t responseCode = 0;
    bool hasParam1 = false;
    uint32_t responseParam1 = 0;
};

// The thread that runs a camera's commands one at a time. A worker whose command was given up
// on is retired with it: it finishes that command on its own and ends, and the next command
// gets a fresh worker. An idle worker also ends after a while, and when the camera is closed.
struct UsbCommandWorker {
    std::mutex lock;  // guards everything below
    std::condition_variable wake;
    std::shared_ptr<UsbCommandState> job;
    std::shared_ptr<DeviceHandler> record;  // the camera of `job`
    bool retired = false;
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
