#include "model/af_model.h"

#include <algorithm>

#include "model/blob_builder.h"
#include "model/byte_writer.h"
#include "model/bytes.h"
#include "model/settings_store.h"

namespace krv::sim {
namespace {

constexpr uint32_t kDisplayFrames = 315;
constexpr uint32_t kPdafFrames = 779;
constexpr uint32_t kFaces = 15;
constexpr uint16_t kRspInvalid = 0x201D;

std::vector<uint8_t> item(uint32_t tag, const std::vector<uint8_t>& value) {
    return ByteWriter().u32(tag).u32(uint32_t(value.size())).raw(value).take();
}

std::vector<uint8_t> u16Value(uint16_t v) {
    return ByteWriter().u16(v).take();
}

// The value of AF-information item `tag` at step `s`.
std::vector<uint8_t> infoValue(uint32_t tag, uint32_t s) {
    ByteWriter w;
    switch (tag) {
        case 0x01000011:
            w.u32(s == 0 ? 0 : 1);  // focused once the camera has focused
            break;
        case 0x01000012: {
            // Nine frames around a moving centre are shown (state 1), their ring framed (2).
            const uint32_t centre = 20 + (s * 7) % 270;
            uint32_t shown = 0;
            for (uint32_t i = 0; i < kDisplayFrames; ++i)
                shown += (i >= centre && i < centre + 9) ? 1 : 0;
            w.u32(shown);
            for (uint32_t i = 0; i < kDisplayFrames; ++i)
                w.u32(i >= centre && i < centre + 9 ? 1 : (i + 1 == centre || i == centre + 9 ? 2 : 0));
            break;
        }
        case 0x01000013: {
            // Wire order: base X, base Y, aspect, left eye, right eye, direction, count, faces.
            const uint32_t x = 300 + (s * 11) % 400;
            w.u16(1000).u16(1000).u16(2).u16(uint16_t(x + 20)).u16(410).u16(uint16_t(x + 60)).u16(410);
            w.u16(uint16_t(s % 4)).u32(2);
            for (uint32_t f = 0; f < kFaces; ++f) {
                const bool face = f < 2;
                w.u32(face ? x + f * 250 : 0).u32(face ? 400 : 0);
                w.u16(face ? 120 : 0).u16(face ? 150 : 0).u16(0).u16(uint16_t(face ? f + 1 : 0));
                w.u32(face ? f : 0).u16(uint16_t(face ? f + 1 : 0));  // states 1 and 2
            }
            break;
        }
        case 0x01000014:
            w.u32(320 + (s * 13) % 300).u32(240 + (s * 5) % 200).u16(64).u16(64).u16(1000).u16(
                1000);
            break;
        case 0x01000017:
            w.u16(1000).u16(1000);
            for (uint32_t h = 0; h < 3; ++h) {
                const bool human = h == 0;
                w.u32(human ? 200 + s % 100 : 0).u32(human ? 150 : 0);
                w.u32(human ? 380 + s % 100 : 0).u32(human ? 700 : 0);
                w.u16(human ? 90 : 0).u16(human ? 1 : 0);
            }
            break;
        case 0x0100001B:
            w.u32(4);
            for (uint32_t i = 0; i < kPdafFrames; ++i)
                w.u32(i >= 100 + s % 600 && i < 104 + s % 600 ? 1 : 0);
            break;
        case 0x0100001C:
            w.u16(0x110F);  // 17 columns, 15 rows
            break;
        case 0x0100001D:
            w.u16(0x0C09).u64(0x0000012C000000C8).u64(0x0000019000000258).u64(0x20).u64(0x18);
            break;
        default:  // 0x15, 0x16, 0x18, 0x19, 0x1A: small words
            w.u16(uint16_t((tag & 0xF) + s % 2));
            break;
    }
    return w.take();
}

}  // namespace

std::optional<std::vector<uint8_t>> AfModel::info(uint32_t tag) const {
    std::lock_guard lock(mutex_);
    const uint32_t s = step_;
    // The item as the camera sends it now, or nothing when a test left it out.
    auto itemNow = [&](uint32_t t) -> std::optional<std::vector<uint8_t>> {
        auto o = infoOverrides_.find(t);
        if (o == infoOverrides_.end())
            return item(t, infoValue(t, s));
        if (!o->second)
            return std::nullopt;
        return item(t, *o->second);
    };
    if (tag == kAfInfoTag) {
        std::vector<uint8_t> reply;
        for (uint32_t t = 0x01000011; t <= 0x0100001D; ++t) {
            if (const auto one = itemNow(t))
                reply.insert(reply.end(), one->begin(), one->end());
        }
        return reply;
    }
    if (tag > kAfInfoTag && tag <= 0x0100001D)
        return itemNow(tag).value_or(std::vector<uint8_t>{});
    return std::nullopt;
}

void AfModel::setInfoItem(uint32_t tag, std::vector<uint8_t> value) {
    std::lock_guard lock(mutex_);
    infoOverrides_[tag] = std::move(value);
}

void AfModel::omitInfoItem(uint32_t tag) {
    std::lock_guard lock(mutex_);
    infoOverrides_[tag] = std::nullopt;
}

void AfModel::clearInfo() {
    std::lock_guard lock(mutex_);
    infoOverrides_.clear();
}

void AfModel::setPinpoint(uint16_t mfAssistMode, uint16_t magnification, uint16_t assistType) {
    std::lock_guard lock(mutex_);
    mfAssistMode_ = mfAssistMode;
    magnification_ = magnification;
    assistType_ = assistType;
}

void AfModel::magnify(bool up, uint32_t amount) {
    std::lock_guard lock(mutex_);
    // The camera magnifies from 1.0 up to 10.0 times.
    const int64_t next = int64_t(magnification_) + (up ? int64_t(amount) : -int64_t(amount));
    magnification_ = uint16_t(std::clamp<int64_t>(next, 10, 100));
}

void AfModel::setMultiSize(uint16_t size) {
    std::lock_guard lock(mutex_);
    multiSize_ = size;
}

uint16_t AfModel::magnification() const {
    std::lock_guard lock(mutex_);
    return magnification_;
}

std::optional<std::vector<uint8_t>> AfModel::frames(uint32_t tag) const {
    std::lock_guard lock(mutex_);
    const uint32_t s = step_;
    const auto d6 = item(0x020001D6, ByteWriter().u16(100).u16(100).u16(200).u16(150).u16(1).u16(0).u16(0).u16(0).take());
    const auto d8 = item(0x020001D8, u16Value(faceSize_));
    if (tag == 0x020001D6)
        return d6;
    if (tag == 0x020001D8)
        return d8;
    if (tag != kAfFrameTag)
        return std::nullopt;
    ByteWriter w;
    w.raw(item(0x020001D1, ByteWriter()
                               .u16(uint16_t(100 + s % 800))
                               .u16(200)
                               .u16(80)
                               .u16(60)
                               .u16(3)
                               .u16(1)
                               .take()));
    ByteWriter pin;
    for (uint16_t v = 0; v < 17; ++v) {
        uint16_t value = uint16_t(10 * v + 5);
        if (v == 4)
            value = mfAssistMode_;
        else if (v == 5)
            value = magnification_;
        else if (v == 16)
            value = assistType_;
        pin.u16(value);
    }
    w.raw(item(0x020001D2, pin.take()));
    w.raw(item(0x020001D3, ByteWriter().u16(uint16_t(s % 49)).u16(multiSize_).take()));
    w.raw(item(0x020001D4, ByteWriter().u16(cmultiIndex_).raw(std::vector<uint8_t>(cmultiTable_.begin(), cmultiTable_.end())).take()));
    w.raw(item(0x020001D5, ByteWriter().u16(uint16_t(320 + s % 100)).u16(240).take()));
    w.raw(d6);
    w.raw(item(0x020001D7, {1, 2, 3, 4, 5, 6}));  // an item the PC does not know
    w.raw(d8);
    return w.take();
}

uint16_t AfModel::write(uint32_t tag, const std::vector<uint8_t>& bytes, bool* changed) {
    *changed = false;
    if (bytes.size() < 8)
        return kRspInvalid;
    const uint32_t itemTag = getU32(bytes.data());
    const uint32_t length = getU32(bytes.data() + 4);
    if (itemTag != tag || length + 8 != bytes.size())
        return kRspInvalid;
    std::lock_guard lock(mutex_);
    if (tag == 0x020001D4 && length == 317) {
        cmultiIndex_ = getU16(bytes.data() + 8);
        std::copy(bytes.begin() + 10, bytes.end(), cmultiTable_.begin());
    } else if (tag == 0x020001D8 && length == 2) {
        const uint16_t size = getU16(bytes.data() + 8);
        if (size < 1 || size > 10)
            return kRspInvalid;
        faceSize_ = size;
    } else {
        return kRspInvalid;
    }
    *changed = true;
    return kRspOk;
}

std::vector<uint8_t> AfModel::frameCapability() const {
    auto range = [](uint32_t id, uint32_t min, uint32_t max, uint32_t current) {
        CapaEntry e;
        e.id = id;
        e.form = 1;
        e.min = min;
        e.max = max;
        e.step = 1;
        e.current = current;
        return e;
    };
    auto list = [](uint32_t id, std::vector<uint32_t> values) {
        CapaEntry e;
        e.id = id;
        e.values = std::move(values);
        return e;
    };
    auto block = [](uint32_t subTag, std::vector<CapaEntry> entries) {
        CapaBlock b;
        b.subTag = subTag;
        b.entries = std::move(entries);
        return b;
    };
    std::vector<uint32_t> patterns;
    for (uint32_t i = 0; i < 8; ++i)
        patterns.push_back(i + 1);
    return CapaBlob{{block(0x020001D1, {range(1, 0, 1000, 100), range(2, 0, 1000, 200),
                                        range(3, 10, 400, 80), range(4, 10, 400, 60)}),
                     block(0x020001D2, {list(5, {0, 1, 2}), range(6, 30, 200, 50)}),
                     block(0x020001D3, {range(1, 0, 48, 0), list(2, {1, 2, 4})}),
                     block(0x020001D4, {list(1, patterns), list(2, {0, 1})}),
                     block(0x020001D5, {range(1, 0, 1000, 320), range(2, 0, 1000, 240)}),
                     block(0x020001D8, {range(1, 1, 10, 4)})}}
        .build();
}

void AfModel::step() {
    std::lock_guard lock(mutex_);
    ++step_;
}

uint32_t AfModel::steps() const {
    std::lock_guard lock(mutex_);
    return step_;
}

}  // namespace krv::sim
