#include "model/setup_files.h"

#include <string>

#include "model/blob_builder.h"
#include "model/byte_writer.h"
#include "model/bytes.h"
#include "model/profile.h"

namespace krv::sim {
namespace {

constexpr uint16_t kOk = 0x2001;
constexpr uint16_t kInvalidParameter = 0x201D;
constexpr uint32_t kMaxData = 16u << 20;
constexpr uint32_t kErrorItem = 0x15C00011;
constexpr uint32_t kDebugItem = 0x15C00012;
constexpr uint32_t kErrorItemLength = 146;
constexpr uint32_t kDebugItemLength = 1024;

uint32_t number(const nlohmann::json& j, const char* what) {
    return profileNumber32(j, what);
}

template <size_t N, typename T>
void numbers(const nlohmann::json& section, const char* key, T (&out)[N]) {
    if (!section.contains(key))
        return;
    const auto& list = section.at(key);
    if (!list.is_array() || list.size() > N)
        throw ProfileError(std::string("'") + key + "' holds at most " + std::to_string(N));
    for (size_t i = 0; i < list.size(); ++i)
        out[i] = T(number(list[i], key));
}

uint32_t word(const std::vector<uint8_t>& b, size_t at) {
    return getU32(b.data() + at);
}

}  // namespace

void SetupFiles::load(const nlohmann::json& document, uint32_t seed) {
    const nlohmann::json file = document.value("settingsFile", nlohmann::json::object());
    const nlohmann::json info = document.value("setupInfo", nlohmann::json::object());
    if (!file.is_object() || !info.is_object())
        throw ProfileError("'settingsFile' and 'setupInfo' must be objects");
    std::lock_guard lock(mutex_);
    const uint32_t size = file.contains("size") ? number(file.at("size"), "size") : 3u << 20;
    if (size > kMaxData)
        throw ProfileError("'settingsFile' size is at most 16 MiB");
    largestBlock_ =
        file.contains("largestBlock") ? number(file.at("largestBlock"), "largestBlock") : kMaxData;
    compatible_ =
        uint16_t(file.contains("compatible") ? number(file.at("compatible"), "compatible") : 1);
    // Deterministic bytes of the camera's own.
    data_.resize(size);
    uint32_t x = seed | 1;
    for (uint32_t i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        data_[i] = uint8_t(x);
    }
    // A plausible history: one error in the camera's past.
    dateTimes_[0] = 0x24013115;
    errorCodes_[0] = 0x0001;
    numbers(info, "dateTimes", dateTimes_);
    numbers(info, "errorCodes", errorCodes_);
    numbers(info, "extra", extra_);
    debugCode_ = info.value("debugCode", std::string("KV-DBG"));
    if (debugCode_.size() > kDebugItemLength)
        throw ProfileError("'debugCode' holds at most 1024 bytes");
}

std::vector<uint8_t> SetupFiles::dataReply() const {
    std::lock_guard lock(mutex_);
    ByteWriter value;
    value.u32(uint32_t(data_.size()) + faults_.declaredExtra).raw(data_);
    return ItemsBuilder().raw(kSettingsFileData, value.take()).bytes();
}

uint16_t SetupFiles::writeData(const std::vector<uint8_t>& block) {
    if (block.size() < 12 || word(block, 0) != kSettingsFileData)
        return kInvalidParameter;
    const uint32_t length = word(block, 4);
    const uint32_t n = word(block, 8);
    std::lock_guard lock(mutex_);
    if (uint64_t(length) + 8 != block.size() || uint64_t(n) + 4 != length || n > largestBlock_)
        return kInvalidParameter;
    data_.assign(block.begin() + 12, block.end());
    return kOk;
}

uint16_t SetupFiles::writeName(const std::vector<uint8_t>& block) {
    if (block.size() < 9 || word(block, 0) != kSettingsFileName)
        return kInvalidParameter;
    const uint32_t length = word(block, 4);
    const uint32_t n = block[8];
    if (uint64_t(length) + 8 != block.size() || length != 2 * n + 3)
        return kInvalidParameter;
    std::u16string name;
    for (uint32_t i = 0; i < n; ++i)
        name.push_back(char16_t(block[9 + 2 * i] | block[10 + 2 * i] << 8));
    if (block[9 + 2 * n] != 0 || block[10 + 2 * n] != 0)
        return kInvalidParameter;
    std::lock_guard lock(mutex_);
    name_ = name;
    return kOk;
}

std::vector<uint8_t> SetupFiles::setupInfoReply() const {
    std::lock_guard lock(mutex_);
    ByteWriter error;
    for (uint32_t v : dateTimes_)
        error.u32(v);
    for (uint32_t v : errorCodes_)
        error.u32(v);
    for (uint16_t v : extra_)
        error.u16(v);
    std::vector<uint8_t> errorValue = error.take();
    errorValue.resize(faults_.errorItemLength.value_or(kErrorItemLength), 0);
    std::vector<uint8_t> debugValue(debugCode_.begin(), debugCode_.end());
    debugValue.resize(faults_.debugItemLength.value_or(kDebugItemLength), 0);
    return ItemsBuilder().raw(kErrorItem, errorValue).raw(kDebugItem, debugValue).bytes();
}

std::vector<uint8_t> SetupFiles::data() const {
    std::lock_guard lock(mutex_);
    return data_;
}

std::u16string SetupFiles::name() const {
    std::lock_guard lock(mutex_);
    return name_;
}

void SetupFiles::setData(std::vector<uint8_t> data) {
    std::lock_guard lock(mutex_);
    data_ = std::move(data);
}

void SetupFiles::setFaults(const SetupFilesFaults& faults) {
    std::lock_guard lock(mutex_);
    faults_ = faults;
}

}  // namespace krv::sim
