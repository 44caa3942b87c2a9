/*
 * Plays the camera's part in a firmware update: each call answers at once with a response code,
 * while the events that follow are scheduled for later. Prepare opens a fresh record, the data
 * calls fill it, the ready information reports how much image has arrived, and start schedules the
 * progress, the ending and the restart. All calls share one behaviour and one record under the
 * same mutex.
 */
#include "model/firmware_target.h"

#include "model/blob_builder.h"
#include "model/byte_writer.h"

namespace krv::sim {

namespace {
constexpr uint16_t kOk = 0x2001;
constexpr uint16_t kGeneralError = 0x2002;
}  // namespace

FirmwareRecord FirmwareTarget::record() const {
    std::lock_guard lock(mutex_);
    return record_;
}

void FirmwareTarget::setEventDelay(uint32_t ms) {
    std::lock_guard lock(mutex_);
    behaviour_.eventDelayMs = ms;
}

uint16_t FirmwareTarget::setupControl(uint32_t code, uint32_t param, const EventSink& sink) {
    std::lock_guard lock(mutex_);
    const FirmwareBehaviour& b = behaviour_;
    if (code == 0x09000013) {
        if (b.refusePrepare)
            return kGeneralError;
        // The whole record is replaced, so the image, the piece sizes and even the reset count of
        // an earlier update go; a refused prepare leaves them in place.
        record_ = FirmwareRecord{};
        record_.preparedDataType = param;
        if (b.sendReadyEvent)
            events_.schedule(b.eventDelayMs, {kEventReady, {0}}, sink);
        return kOk;
    }
    if (code == 0x09000014) {
        if (b.refuseStart)
            return kGeneralError;
        record_.started = true;
        // One event per step, each its delay after the one before, as a camera writing its
        // flash reports its progress: a host polling the progress sees the steps.
        uint32_t at = 0;
        // With the default 200 ms and five steps, progress falls at 200 to 1000, the result at
        // 1200 and the restart at 1400.
        for (uint32_t p : b.progress)
            events_.schedule(at += b.eventDelayMs, {kEventProgress, {p}}, sink);
        // doneEventOnly wins over sendResultEvent, so the two endings are not sent together.
        if (b.doneEventOnly)
            events_.schedule(at += b.eventDelayMs, {kEventReady, {0}}, sink);
        else if (b.sendResultEvent)
            events_.schedule(at += b.eventDelayMs, {kEventResult, {b.resultValue}}, sink);
        if (!b.doneEventOnly && b.sendResultEvent && b.resultValue == 0 && restart_) {
            // The lambda holds its own copy of restart_, so a later setRestart does not change a
            // restart already scheduled.
            events_.schedule(at += b.eventDelayMs, {},
                             [restart = restart_](const CameraEvent&) { restart(); });
        }
        return kOk;
    }
    return kOk;
}

std::vector<uint8_t> FirmwareTarget::readyInfo() const {
    std::lock_guard lock(mutex_);
    const FirmwareBehaviour& b = behaviour_;
    const uint32_t size = uint32_t(record_.image.size());
    ByteWriter value;
    ItemsBuilder items;
    using Form = FirmwareBehaviour::ReadyForm;
    switch (b.readyForm) {
        // The address is cut to its low 32 bits in this form.
        case Form::Address32:
            items.raw(0x41000013,
                      value.u32(b.readyStatus).u32(uint32_t(b.readyAddress)).u32(size).take());
            break;
        case Form::Address64:
            items.raw(0x41000013, value.u32(b.readyStatus).u64(b.readyAddress).u32(size).take());
            break;
        case Form::ValueItem:
            items.u32(0x41000014, b.readyStatus);
            break;
        case Form::ShortItem:
            items.u32(0x41000013, b.readyStatus);
            break;
        case Form::UnknownId:
            items.raw(0x41000099, value.u32(b.readyStatus).u32(0).u32(0).take());
            break;
        case Form::Nothing:
            break;
    }
    return items.bytes();
}

uint16_t FirmwareTarget::dataInfo(const std::vector<uint8_t>& block) {
    std::lock_guard lock(mutex_);
    if (block.size() != 12 && block.size() != 16)
        return kGeneralError;
    record_.dataInfo = block;
    return kOk;
}

uint16_t FirmwareTarget::data(const std::vector<uint8_t>& piece) {
    std::lock_guard lock(mutex_);
    // The sizes add up to the image's length, since both grow here and prepare clears them
    // together.
    record_.pieceSizes.push_back(uint32_t(piece.size()));
    record_.image.insert(record_.image.end(), piece.begin(), piece.end());
    return kOk;
}

void FirmwareTarget::setRestart(std::function<void()> restart) {
    std::lock_guard lock(mutex_);
    restart_ = std::move(restart);
}

void FirmwareTarget::reset() {
    std::lock_guard lock(mutex_);
    ++record_.resets;
}

}  // namespace krv::sim
