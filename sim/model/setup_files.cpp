/*
 * Keeps the camera's settings file as one block with a checksum, along with its file name and an
 * error history, and serves them as item replies. load builds the first block with makeBlock;
 * later a host can read it through dataReply and replace it through writeData, which accepts only
 * what blockFits recognizes. All stored state is guarded by one mutex, and getters hand out
 * copies. Call load before writeData, since the model name it stores is what incoming blocks are
 * compared with.
 */
#include "model/setup_files.h"

#include <algorithm>
#include <array>
#include <cstring>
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

// A shorter list replaces only the first elements and the rest keep what they held; a missing key
// changes nothing. N comes from the array itself, so the limit follows its declared size.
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

// Does not check bounds: callers must first make sure that at + 4 bytes exist.
uint32_t word(const std::vector<uint8_t>& b, size_t at) {
    return getU32(b.data() + at);
}

constexpr uint8_t kMagic[4] = {'K', 'V', 'S', 'B'};
constexpr uint16_t kFormatVersion = 1;
constexpr size_t kModelAt = 6;
constexpr size_t kModelSize = 32;
constexpr size_t kCrcAt = 40;

// CRC-32 (IEEE 802.3, reflected) of [begin, end).
uint32_t crc32(const uint8_t* begin, const uint8_t* end) {
    // The table is built once, on the first call; C++ makes that initialization safe between
    // threads.
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (const uint8_t* p = begin; p != end; ++p)
        c = table[(c ^ *p) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

}  // namespace

// Lays out magic, version, model name and checksum in the head, then fills the body from the seed.
// A size below the head is raised to it. A model name over 32 bytes is cut here, and blockFits
// then refuses the block for that model.
std::vector<uint8_t> SetupFiles::makeBlock(const std::string& model, uint32_t size, uint32_t seed) {
    std::vector<uint8_t> block(std::max<uint32_t>(size, kHeadSize), 0);
    std::memcpy(block.data(), kMagic, sizeof kMagic);
    block[4] = uint8_t(kFormatVersion);
    block[5] = uint8_t(kFormatVersion >> 8);
    std::memcpy(block.data() + kModelAt, model.data(), std::min(model.size(), kModelSize));
    // Deterministic settings of the camera's own.
    uint32_t x = seed | 1;
    // This xorshift would stay at zero forever from a zero state, which is why the seed's lowest
    // bit is set. Seeds 4 and 5 therefore give the same body.
    for (size_t i = kHeadSize; i < block.size(); ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        block[i] = uint8_t(x);
    }
    // Has to follow the fill, since it covers everything after the head. The head itself is not
    // covered, so the checksum can be stored in it, lowest byte first.
    const uint32_t crc = crc32(block.data() + kHeadSize, block.data() + block.size());
    for (int i = 0; i < 4; ++i)
        block[kCrcAt + size_t(i)] = uint8_t(crc >> (8 * i));
    return block;
}

bool SetupFiles::blockFits(const std::vector<uint8_t>& data, const std::string& model) {
    // The size test comes first so that the reads of the head below stay inside the data.
    if (data.size() < kHeadSize || std::memcmp(data.data(), kMagic, sizeof kMagic) != 0 ||
        (data[4] | data[5] << 8) != kFormatVersion)
        return false;
    // The extra byte ends the text even when the name fills all 32 bytes.
    char named[kModelSize + 1] = {};
    std::memcpy(named, data.data() + kModelAt, kModelSize);
    if (model.size() > kModelSize || std::string(named) != model)
        return false;
    return word(data, kCrcAt) == crc32(data.data() + kHeadSize, data.data() + data.size());
}

// Missing sections count as empty objects, which gives a block of 3 MiB, a write limit of 16 MiB
// and `compatible` 1.
void SetupFiles::load(const nlohmann::json& document, const std::string& model, uint32_t seed) {
    const nlohmann::json file = document.value("settingsFile", nlohmann::json::object());
    const nlohmann::json info = document.value("setupInfo", nlohmann::json::object());
    if (!file.is_object() || !info.is_object())
        throw ProfileError("'settingsFile' and 'setupInfo' must be objects");
    std::lock_guard lock(mutex_);
    const uint32_t size = file.contains("size") ? number(file.at("size"), "size") : 3u << 20;
    if (size > kMaxData || size < kHeadSize)
        throw ProfileError("'settingsFile' size is from 44 bytes to 16 MiB");
    largestBlock_ =
        file.contains("largestBlock") ? number(file.at("largestBlock"), "largestBlock") : kMaxData;
    compatible_ =
        uint16_t(file.contains("compatible") ? number(file.at("compatible"), "compatible") : 1);
    model_ = model;
    data_ = makeBlock(model, size, seed);
    // A plausible history: one error in the camera's past.
    dateTimes_[0] = 0x24013115;
    errorCodes_[0] = 0x0001;
    // Runs after the defaults are set, so the profile's lists overwrite them from index 0.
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
    // The item's value is a byte count followed by the block. The fault alters only the count,
    // while the bytes sent stay the same.
    value.u32(uint32_t(data_.size()) + faults_.declaredExtra).raw(data_);
    return ItemsBuilder().raw(kSettingsFileData, value.take()).bytes();
}

// Expects tag, item length, byte count and then the data. For 100 bytes of data the count is 100,
// the length 104 and the whole block 112 bytes.
uint16_t SetupFiles::writeData(const std::vector<uint8_t>& block) {
    if (block.size() < 12 || word(block, 0) != kSettingsFileData)
        return kInvalidParameter;
    const uint32_t length = word(block, 4);
    const uint32_t n = word(block, 8);
    std::lock_guard lock(mutex_);
    // The sums are made in 64 bits, because a length close to 0xFFFFFFFF would wrap around in 32
    // bits and could match a small block.
    if (uint64_t(length) + 8 != block.size() || uint64_t(n) + 4 != length || n > largestBlock_)
        return kInvalidParameter;
    std::vector<uint8_t> data(block.begin() + 12, block.end());
    // Another model's block, or a damaged one, leaves the settings as they are.
    if (!blockFits(data, model_))
        return kInvalidParameter;
    data_ = std::move(data);
    return kOk;
}

// The value is a count of characters in one byte, that many little-endian 16-bit units and a zero
// unit, hence 2 * n + 3 bytes. A name of 3 characters has length 9 in a block of 17 bytes; an
// empty name has length 3.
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
    // The length checks above guarantee that these two bytes, the closing zero unit, exist.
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
    // Cuts or zero-fills the item to its fixed length, or to the length a fault asks for.
    errorValue.resize(faults_.errorItemLength.value_or(kErrorItemLength), 0);
    std::vector<uint8_t> debugValue(debugCode_.begin(), debugCode_.end());
    debugValue.resize(faults_.debugItemLength.value_or(kDebugItemLength), 0);
    return ItemsBuilder().raw(kErrorItem, errorValue).raw(kDebugItem, debugValue).bytes();
}

// Index 0 is the newest error and the sixteenth drops out. Both arrays move together, so a date
// and its code keep the same index. The copy runs backward because the ranges overlap; a forward
// one would repeat the first element throughout.
void SetupFiles::recordError(uint32_t dateTime, uint32_t code) {
    std::lock_guard lock(mutex_);
    std::copy_backward(dateTimes_, dateTimes_ + 15, dateTimes_ + 16);
    std::copy_backward(errorCodes_, errorCodes_ + 15, errorCodes_ + 16);
    dateTimes_[0] = dateTime;
    errorCodes_[0] = code;
}

std::vector<uint8_t> SetupFiles::data() const {
    std::lock_guard lock(mutex_);
    return data_;
}

std::u16string SetupFiles::name() const {
    std::lock_guard lock(mutex_);
    return name_;
}

// Stores the data without the blockFits check, so dataReply sends whatever was given here.
void SetupFiles::setData(std::vector<uint8_t> data) {
    std::lock_guard lock(mutex_);
    data_ = std::move(data);
}

// Replaces the whole set, so a fault left unset in the new one is switched off.
void SetupFiles::setFaults(const SetupFilesFaults& faults) {
    std::lock_guard lock(mutex_);
    faults_ = faults;
}

}  // namespace krv::sim
