#include "model/api_operations.h"

#include <algorithm>

#include "model/byte_writer.h"

namespace krv::sim {
namespace {

constexpr uint16_t kOk = 0x2001;
constexpr uint16_t kGeneralError = 0x2002;
constexpr uint16_t kInvalidObjectHandle = 0x2009;
constexpr uint16_t kInvalidStorageId = 0x2008;
constexpr uint16_t kBusy = 0x2019;
constexpr uint16_t kEventChanged = 0xC107;
// The largest object the camera puts into one whole-object reply; larger declared sizes exist
// for the library's limit checks and are only read in parts.
constexpr uint64_t kMaxWholeObject = 256ull << 20;

struct PhaseRow {
    uint16_t code;
    Phase phase;
};

// The operations this part of the camera answers, with the phase the camera expects.
constexpr PhaseRow kPhases[] = {
    {0x1001, Phase::In},   {0x1006, Phase::None}, {0x1007, Phase::In},   {0x1008, Phase::In},
    {0x1009, Phase::In},   {0x100A, Phase::In},   {0x100B, Phase::None}, {0x101B, Phase::In},
    {0x9107, Phase::In},   {0x9108, Phase::In},   {0x9110, Phase::In},   {0x9112, Phase::In},
    {0x9113, Phase::None}, {0x9114, Phase::In},   {0x9115, Phase::In},   {0x9116, Phase::Out},
    {0x9117, Phase::None}, {0x9118, Phase::None}, {0x9401, Phase::In},   {0x9402, Phase::In},
    {0x9403, Phase::Out},  {0x9404, Phase::None}, {0x9405, Phase::None}, {0x9406, Phase::None},
    {0x9408, Phase::In},   {0x9409, Phase::Out},  {0x940A, Phase::In},   {0x940B, Phase::Out},
    {0x940C, Phase::None}, {0x940D, Phase::None}, {0x940E, Phase::None}, {0x940F, Phase::Out},
    {0x9410, Phase::None}, {0x9412, Phase::None}, {0x9414, Phase::In},   {0x9415, Phase::Out},
    {0x9416, Phase::Out},  {0x9417, Phase::In},   {0x9603, Phase::None}, {0x9605, Phase::In},
    {0x9606, Phase::Out},  {0x9607, Phase::Out},  {0x9704, Phase::Out},  {0x9705, Phase::None},
    {0x9706, Phase::In},   {0x9707, Phase::In},
};

bool isRead(uint16_t code) {
    return code == 0x9401 || code == 0x9402 || code == 0x9408 || code == 0x940A || code == 0x9414 ||
           code == 0x9417;
}

bool isWrite(uint16_t code) {
    return code == 0x9403 || code == 0x9409 || code == 0x940B || code == 0x9415;
}

ApiReply data(std::vector<uint8_t> bytes) {
    ApiReply r;
    r.dataIn = std::move(bytes);
    return r;
}

ApiReply code(uint16_t response) {
    ApiReply r;
    r.code = response;
    return r;
}

}  // namespace

ApiOperations::ApiOperations() = default;

void ApiOperations::load(const nlohmann::json& document) {
    if (document.contains("settings"))
        settings_.load(document.at("settings"));
    const nlohmann::json storages = document.value("storages", nlohmann::json::array());
    if (!storages.is_array())
        throw ProfileError("'storages' must be an array");
    for (const auto& s : storages) {
        if (!s.is_object())
            throw ProfileError("a storage must be an object");
        StorageInfoData info;
        info.description = s.value("description", info.description);
        info.volumeLabel = s.value("volumeLabel", info.volumeLabel);
        objects_.addStorage(info);
    }
    if (objects_.storageIds().empty())
        objects_.addStorage();
    const nlohmann::json objects = document.value("objects", nlohmann::json::array());
    if (!objects.is_array())
        throw ProfileError("'objects' must be an array");
    for (const auto& o : objects) {
        if (!o.is_object() || !o.contains("size") || !o.at("size").is_number_unsigned())
            throw ProfileError("an object needs a size");
        objects_.addPicture(o.at("size").get<uint64_t>(), o.value("format", uint16_t(0x3801)),
                            o.value("name", std::string()));
    }
}

std::optional<Phase> ApiOperations::phaseOf(uint16_t opCode) {
    for (const PhaseRow& row : kPhases) {
        if (row.code == opCode)
            return row.phase;
    }
    return std::nullopt;
}

bool ApiOperations::handles(uint16_t opCode) {
    return phaseOf(opCode).has_value();
}

std::vector<ApiOperation> ApiOperations::log() const {
    std::lock_guard lock(logMutex_);
    return log_;
}

void ApiOperations::clearLog() {
    std::lock_guard lock(logMutex_);
    log_.clear();
}

ApiReply ApiOperations::handle(const ApiOperation& op, const CameraIdentity& identity,
                               const EventSink& sink) {
    {
        std::lock_guard lock(logMutex_);
        log_.push_back(op);
    }
    const std::optional<Phase> phase = phaseOf(op.code);
    if (!phase)
        return code(0x2005);  // operation not supported
    if (*phase != op.phase) {
        ApiReply r = code(kGeneralError);
        r.phaseMismatch = true;
        return r;
    }
    {
        std::lock_guard lock(faultsMutex_);
        if (auto it = faults_.busy.find(op.code); it != faults_.busy.end() && it->second > 0) {
            --it->second;
            return code(kBusy);
        }
        if (auto it = faults_.response.find(op.code); it != faults_.response.end())
            return code(it->second);
        if (auto it = faults_.reply.find(op.code); it != faults_.reply.end())
            return data(it->second);
    }
    return answer(op, identity, sink);
}

ApiReply ApiOperations::answer(const ApiOperation& op, const CameraIdentity& identity,
                               const EventSink& sink) {
    ApiFaults f;
    {
        std::lock_guard lock(faultsMutex_);
        f = faults_;
    }
    auto object = [&]() { return objects_.find(op.param(0)); };
    auto withExtra = [&](std::vector<uint8_t> bytes) {
        bytes.insert(bytes.end(), f.overSend, 0xEE);
        return data(std::move(bytes));
    };

    switch (op.code) {
        case 0x1001: {
            DeviceInfoData d;
            d.manufacturer = identity.manufacturer;
            d.model = f.model.value_or(identity.model);
            d.deviceVersion = identity.firmware;
            d.serialNumber = f.serial.value_or(identity.serial);
            for (const PhaseRow& row : kPhases)
                d.operations.push_back(row.code);
            d.events = {0x4002, 0x4004, 0xC107, 0xC108, 0xC201, 0xC203, 0xC204};
            d.captureFormats = {0x3801, 0x3800, 0x3812};
            d.imageFormats = {0x3801, 0x3800, 0x3812, 0x300D, 0x3001};
            return data(buildDeviceInfo(d));
        }
        case 0x1006: {
            ApiReply r;
            r.params = {uint32_t(objects_.handles(op.param(0), op.param(1)).size())};
            return r;
        }
        case 0x1007:
            return data(buildU32List(objects_.handles(op.param(0), op.param(1))));
        case 0x1008:
        case 0x9110: {
            auto o = object();
            if (!o)
                return code(kInvalidObjectHandle);
            return data(op.code == 0x1008 ? objects_.objectInfo(*o) : objects_.objectInfoEx(*o));
        }
        case 0x1009:
        case 0x100A: {
            auto o = object();
            if (!o)
                return code(kInvalidObjectHandle);
            if (op.code == 0x1009 && o->size > kMaxWholeObject)
                return code(kGeneralError);
            std::vector<uint8_t> bytes = op.code == 0x1009 ? ObjectStore::content(*o, 0, o->size)
                                                           : ObjectStore::thumbnail(*o);
            bytes.resize(bytes.size() - std::min<size_t>(bytes.size(), f.shortSend));
            return withExtra(std::move(bytes));
        }
        case 0x100B: {
            if (op.param(0) == 0xFFFFFFFF) {
                objects_.removeAll(uint16_t(op.param(1)));
                return code(kOk);
            }
            return code(objects_.remove(op.param(0)) ? kOk : kInvalidObjectHandle);
        }
        case 0x101B:
        case 0x9112: {
            auto o = object();
            if (!o)
                return code(kInvalidObjectHandle);
            {
                std::lock_guard lock(faultsMutex_);
                if (f.failPartialCall && ++partialCalls_ == *f.failPartialCall)
                    return code(kGeneralError);
            }
            const uint64_t offset =
                op.code == 0x9112 ? (uint64_t(op.param(2)) << 32 | op.param(1)) : op.param(1);
            const uint32_t size = op.code == 0x9112 ? op.param(3) : op.param(2);
            return withExtra(ObjectStore::content(*o, offset, size));
        }
        case 0x9113:
            return code(object() ? kOk : kInvalidObjectHandle);
        case 0x9114:
            return data(buildU32List(objects_.storageIds()));
        case 0x9115: {
            auto s = objects_.storage(op.param(0));
            if (!s)
                return code(kInvalidStorageId);
            return data(buildStorageInfo(*s));
        }
        case 0x9107: {
            std::vector<uint8_t> blob = settings_.capabilityBlob(op.param(0));
            blob.resize(28);
            return data(std::move(blob));
        }
        case 0x9108:
            return data(settings_.capabilityBlob(op.param(0)));
        case 0x9406:
            return code(firmware_.setupControl(op.param(0), op.param(1), sink));
        case 0x9605:
            if (op.param(0) == 0x41000013)
                return data(firmware_.readyInfo());
            return code(kOk);
        case 0x9606:
            return code(firmware_.dataInfo(op.dataOut));
        case 0x9607:
            return code(firmware_.data(op.dataOut));
        case 0x940D:
            if (op.param(0) == 0x0A000012)
                firmware_.reset();
            return code(kOk);
        default:
            break;
    }
    if (isRead(op.code)) {
        auto items = settings_.readItems(op.param(0));
        if (!items)
            return code(kRspInvalidParameter);
        return data(std::move(*items));
    }
    if (isWrite(op.code)) {
        // The information-style writers name no tag: the item does.
        uint32_t tag = op.param(0);
        if (tag == 0 && op.dataOut.size() >= 4) {
            tag = uint32_t(op.dataOut[0]) | uint32_t(op.dataOut[1]) << 8 |
                  uint32_t(op.dataOut[2]) << 16 | uint32_t(op.dataOut[3]) << 24;
        }
        SettingsStore::WriteResult w = settings_.write(tag, op.dataOut);
        if (w.changed)
            events_.schedule(std::chrono::milliseconds(1), {kEventChanged, {tag}}, sink);
        return code(w.response);
    }
    // Control commands and the rest: accepted.
    return code(kOk);
}

}  // namespace krv::sim
