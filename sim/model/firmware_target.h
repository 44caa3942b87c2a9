// The camera's side of a firmware update: prepare (setup control 0x09000013), the ready event
// 0xC201, the ready information (0x9605 with 0x41000013), the data information (0x9606) and
// the data (0x9607, concatenated here), the start (0x09000014) with its progress events 0xC203
// and the result event 0xC204, and the reset (power control 0x0A000012).
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "model/delayed_events.h"

namespace krv::sim {

struct FirmwareBehaviour {
    enum class ReadyForm {
        Address32,  // {0x41000013, 12: status, address, size}
        Address64,  // {0x41000013, 16: status, u64 address, size}
        ValueItem,  // {0x41000014, 4: status}
        ShortItem,  // {0x41000013, 4: status} (shorter than either form)
        UnknownId,  // {0x41000099, 12: ...}
        Nothing,    // no item at all
    };
    ReadyForm readyForm = ReadyForm::Address32;
    uint32_t readyStatus = 0;
    uint64_t readyAddress = 0x10000000;
    bool refusePrepare = false;
    bool sendReadyEvent = true;
    bool refuseStart = false;
    bool sendResultEvent = true;
    bool doneEventOnly = false;  // the update ends with the "done" event 0xC201, no result
    uint32_t resultValue = 0;
    std::vector<uint32_t> progress = {0, 25, 50, 75, 100};
    uint32_t eventDelayMs = 200;  // camera milliseconds before each event
};

// What the camera saw of an update.
struct FirmwareRecord {
    std::optional<uint32_t> preparedDataType;
    std::vector<uint8_t> dataInfo;  // the last 0x9606 block
    std::vector<uint32_t> pieceSizes;
    std::vector<uint8_t> image;  // the 0x9607 pieces, concatenated
    bool started = false;
    uint32_t resets = 0;
};

class FirmwareTarget {
public:
    static constexpr uint16_t kEventReady = 0xC201;
    static constexpr uint16_t kEventProgress = 0xC203;
    static constexpr uint16_t kEventResult = 0xC204;
    static inline const std::vector<uint16_t> kEvents = {kEventReady, kEventProgress, kEventResult};

    FirmwareBehaviour& behaviour() { return behaviour_; }
    // The camera milliseconds before each event of an update, set while the camera serves.
    void setEventDelay(uint32_t ms);
    FirmwareRecord record() const;

    // Each returns the response code; events go to `sink` later.
    uint16_t setupControl(uint32_t code, uint32_t param, const EventSink& sink);
    std::vector<uint8_t> readyInfo() const;
    uint16_t dataInfo(const std::vector<uint8_t>& block);
    uint16_t data(const std::vector<uint8_t>& piece);
    void reset();
    // After a successful update's result event the camera restarts: `restart` runs on the
    // model's event thread (it takes the camera off the bus or the network and brings it back).
    // Null: the camera stays.
    void setRestart(std::function<void()> restart);

    void stop() { events_.stop(); }

private:
    mutable std::mutex mutex_;  // guards behaviour_ and record_
    FirmwareBehaviour behaviour_;
    FirmwareRecord record_;
    std::function<void()> restart_;
    DelayedEvents events_;
};

}  // namespace krv::sim
