/*
 * Builds a camera's replies about autofocus: tagged, length-prefixed items generated from a step
 * counter, so that the picture moves with each step(). Values set by a test or a named preset
 * replace the generated ones until clearInfo() drops them. The pinpoint item is mixed: its
 * geometry may come from a preset, while its modes and magnification are read from the live
 * members. One non-recursive mutex guards the state, so a method holding it must not call another
 * that locks.
 */
#include "model/af_model.h"

#include <algorithm>
#include <array>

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

// The length counts the value alone, without the eight bytes of tag and length: a two-byte value
// makes a ten-byte item.
std::vector<uint8_t> item(uint32_t tag, const std::vector<uint8_t>& value) {
    return ByteWriter().u32(tag).u32(uint32_t(value.size())).raw(value).take();
}

std::vector<uint8_t> u16Value(uint16_t v) {
    return ByteWriter().u16(v).take();
}

// The value of AF-information item `tag` at step `s`.
std::vector<uint8_t> infoValue(uint32_t tag, uint32_t s) {
    // Each value has a fixed size whatever the step. The thirteen values take 4864 bytes and their
    // headers 104, together the 4968 bytes of the whole reply, so an added or widened field
    // changes that total.
    ByteWriter w;
    switch (tag) {
        case 0x01000011:
            w.u32(s == 0 ? 0 : 1);  // focused once the camera has focused
            break;
        case 0x01000012: {
            // Nine frames around a moving centre are shown (state 1), their ring framed (2).
            const uint32_t centre = 20 + (s * 7) % 270;
            // At step 0 the run is frames 20 to 28, with 19 and 29 in state 2. The modulo puts the
            // last run at 289 to 297, so run and ring stay inside the 315 slots and the count is 9
            // at every step; state 2 is not counted.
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
            // All fifteen slots go out whatever the count says, the unused ones as zeros. x runs
            // from 300 to 699, so the second face, 250 further right, stays below the base of
            // 1000.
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
            // Only the first of the three slots is filled; the zeros of the others keep the item
            // at its full length.
            for (uint32_t h = 0; h < 3; ++h) {
                const bool human = h == 0;
                w.u32(human ? 200 + s % 100 : 0).u32(human ? 150 : 0);
                w.u32(human ? 380 + s % 100 : 0).u32(human ? 700 : 0);
                w.u16(human ? 90 : 0).u16(human ? 1 : 0);
            }
            break;
        case 0x0100001B:
            w.u32(4);
            // Four neighbouring frames are set, to match the count of 4 written first: 100 to 103
            // at step 0 and at most 699 to 702, inside the 779 slots.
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
            // Tag 0x01000015 gives 5 or 6 and 0x0100001A gives 10 or 11, as the step is even or
            // odd.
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
        // No entry means the generated value, an entry holding nullopt means left out, and an
        // entry with bytes is sent at its own length, even when that is zero.
        auto o = infoOverrides_.find(t);
        if (o == infoOverrides_.end())
            return item(t, infoValue(t, s));
        if (!o->second)
            return std::nullopt;
        return item(t, *o->second);
    };
    if (tag == kAfInfoTag) {
        std::vector<uint8_t> reply;
        // Items go out in tag order. An omitted one leaves no empty header behind; the reply just
        // gets shorter.
        for (uint32_t t = 0x01000011; t <= 0x0100001D; ++t) {
            if (const auto one = itemNow(t))
                reply.insert(reply.end(), one->begin(), one->end());
        }
        return reply;
    }
    // An omitted member asked for alone gives an empty reply; nullopt is kept for tags outside the
    // range.
    if (tag > kAfInfoTag && tag <= 0x0100001D)
        return itemNow(tag).value_or(std::vector<uint8_t>{});
    return std::nullopt;
}

// The item then stands still while step() goes on, as the generated value is no longer used for
// this tag. It also undoes an earlier omitInfoItem().
void AfModel::setInfoItem(uint32_t tag, std::vector<uint8_t> value) {
    std::lock_guard lock(mutex_);
    infoOverrides_[tag] = std::move(value);
}

void AfModel::omitInfoItem(uint32_t tag) {
    std::lock_guard lock(mutex_);
    infoOverrides_[tag] = std::nullopt;
}

// The step count, magnification, modes, sizes and custom table are kept, so the generated picture
// resumes at the current step and not at the first.
void AfModel::clearInfo() {
    std::lock_guard lock(mutex_);
    infoOverrides_.clear();
    frameOverrides_.clear();
    pinValues_.reset();
    onePoint_.reset();
}

void AfModel::moveOnePoint(uint32_t x, uint32_t y) {
    std::lock_guard lock(mutex_);
    // The limit also keeps the narrowing to 16 bits from wrapping: 65636 would otherwise become
    // 100.
    const uint16_t px = uint16_t(std::min<uint32_t>(x, 1000));
    const uint16_t py = uint16_t(std::min<uint32_t>(y, 1000));
    onePoint_ = std::make_pair(px, py);
    // A preset's frame moves too.
    auto d1 = frameOverrides_.find(0x020001D1);
    // A test may have set a shorter item, and without the size check the patch would write past
    // its end. The low byte goes first: 700 becomes BC 02.
    if (d1 != frameOverrides_.end() && d1->second.size() >= 4) {
        d1->second[0] = uint8_t(px);
        d1->second[1] = uint8_t(px >> 8);
        d1->second[2] = uint8_t(py);
        d1->second[3] = uint8_t(py >> 8);
    }
}

void AfModel::setFrameItem(uint32_t tag, std::vector<uint8_t> value) {
    std::lock_guard lock(mutex_);
    frameOverrides_[tag] = std::move(value);
}

// Stores the values as given, with no range check. magnify() clamps its own result, and
// pinpointFrame() guards its division against small magnifications.
void AfModel::setPinpoint(uint16_t mfAssistMode, uint16_t magnification, uint16_t assistType) {
    std::lock_guard lock(mutex_);
    mfAssistMode_ = mfAssistMode;
    magnification_ = magnification;
    assistType_ = assistType;
}

void AfModel::setAssist(uint16_t mfAssistMode, uint16_t assistType) {
    std::lock_guard lock(mutex_);
    mfAssistMode_ = mfAssistMode;
    assistType_ = assistType;
}

// From 95, up by 10 gives 100 and true; up by 10 again gives false. An amount of 0 is accepted
// even at an end.
bool AfModel::magnify(bool up, uint32_t amount) {
    std::lock_guard lock(mutex_);
    // A step that crosses an end stops there; one taken at the end is refused.
    if (amount != 0 && magnification_ == (up ? kMagnificationMax : kMagnificationMin))
        return false;
    // Signed 64-bit arithmetic lets a large downward amount go below zero before the clamp;
    // unsigned it would wrap to a high value and end at the wrong limit.
    const int64_t next = int64_t(magnification_) + (up ? int64_t(amount) : -int64_t(amount));
    magnification_ = uint16_t(std::clamp<int64_t>(next, kMagnificationMin, kMagnificationMax));
    return true;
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
    // An item a preset or a test put in place, else the generated one.
    auto frameItem = [&](uint32_t t, std::vector<uint8_t> generated) {
        const auto o = frameOverrides_.find(t);
        return item(t, o != frameOverrides_.end() ? o->second : generated);
    };
    // D6 and D8 are built first because they are sent both alone and inside the whole reply, with
    // the same bytes.
    const auto d6 = frameItem(0x020001D6, ByteWriter().u16(100).u16(100).u16(200).u16(150).u16(1).u16(0).u16(0).u16(0).take());
    const auto d8 = item(0x020001D8, u16Value(faceSize_));
    if (tag == 0x020001D6)
        return d6;
    if (tag == 0x020001D8)
        return d8;
    if (tag != kAfFrameTag)
        return std::nullopt;
    ByteWriter w;
    // The PC's move wins over the generated centre, whose x runs from 100 to 899 with the step. An
    // override wins over both, which is why moveOnePoint() patches it as well.
    w.raw(frameItem(0x020001D1, ByteWriter()
                               .u16(onePoint_ ? onePoint_->first : uint16_t(100 + s % 800))
                               .u16(onePoint_ ? onePoint_->second : uint16_t(200))
                               .u16(80)
                               .u16(60)
                               .u16(3)
                               .u16(1)
                               .take()));
    ByteWriter pin;
    const std::array<uint16_t, 17> generated = pinpointFrame();
    for (uint16_t v = 0; v < 17; ++v) {
        uint16_t value = pinValues_ ? (*pinValues_)[v] : generated[v];
        // These three slots come from the live members even under a preset, so that a magnify()
        // after applyPreset() shows in the next read.
        if (v == 4)
            value = mfAssistMode_;
        else if (v == 5)
            value = magnification_;
        else if (v == 16)
            value = assistType_;
        pin.u16(value);
    }
    w.raw(item(0x020001D2, pin.take()));
    // The modulo keeps the index in the 0 to 48 that frameCapability() announces for it.
    w.raw(frameItem(0x020001D3, ByteWriter().u16(uint16_t(s % 49)).u16(multiSize_).take()));
    w.raw(frameItem(0x020001D4, ByteWriter().u16(cmultiIndex_).raw(std::vector<uint8_t>(cmultiTable_.begin(), cmultiTable_.end())).take()));
    w.raw(frameItem(0x020001D5, ByteWriter().u16(uint16_t(320 + s % 100)).u16(240).take()));
    w.raw(d6);
    w.raw(item(0x020001D7, {1, 2, 3, 4, 5, 6}));  // an item the PC does not know
    w.raw(d8);
    return w.take();
}

std::array<uint16_t, 17> AfModel::pinpointFrame() const {
    // A small square frame (on a 3:2 picture) where the AF area is, the picture's centre unless
    // the PC moved it; the magnified area is 1/magnification of the picture, and its centre can
    // go as far as keeps it wholly inside.
    const uint16_t x = onePoint_ ? onePoint_->first : 500;
    const uint16_t y = onePoint_ ? onePoint_->second : 500;
    // At magnification 55 the area is 10000 / 55 = 181, so its centre may lie from 90 to 910 and a
    // point at 1000 is pulled to 910. The floor of 10 prevents a division by zero and holds the
    // area to 1000, which keeps low from exceeding high, as std::clamp demands.
    const uint16_t area = uint16_t(10000 / std::max<uint16_t>(magnification_, 10));
    const uint16_t low = uint16_t(area / 2), high = uint16_t(1000 - area / 2);
    const uint16_t cx = std::clamp(x, low, high), cy = std::clamp(y, low, high);
    // 40 by 60 per mille is square on a 3:2 picture, since 3 * 40 = 2 * 60. The order must keep
    // the mode, magnification and assist type at 4, 5 and 16, where frames() replaces them.
    return {x,  y,   40,  60,   mfAssistMode_, magnification_, x,    y,           low,
            low, high, high, cx, cy,           area,           area, assistType_};
}

// `bytes` is a whole item, header included, whose tag and length must agree with the request and
// the buffer. A refusal stores nothing and leaves *changed false.
uint16_t AfModel::write(uint32_t tag, const std::vector<uint8_t>& bytes, bool* changed) {
    *changed = false;
    if (bytes.size() < 8)
        return kRspInvalid;
    const uint32_t itemTag = getU32(bytes.data());
    const uint32_t length = getU32(bytes.data() + 4);
    // A huge length can wrap the 32-bit sum only to 0 to 7, and the size is at least 8 here, so it
    // cannot match.
    if (itemTag != tag || length + 8 != bytes.size())
        return kRspInvalid;
    std::lock_guard lock(mutex_);
    // 317 is the two-byte index and 315 cells, so the copy from offset 10 fills cmultiTable_
    // exactly. A looser length check would let it run past the array.
    if (tag == 0x020001D4 && length == 317) {
        cmultiIndex_ = getU16(bytes.data() + 8);
        std::copy(bytes.begin() + 10, bytes.end(), cmultiTable_.begin());
    } else if (tag == 0x020001D8 && length == 2) {
        const uint16_t size = getU16(bytes.data() + 8);
        // The same 1 to 10 that frameCapability() announces for D8.
        if (size < 1 || size > 10)
            return kRspInvalid;
        faceSize_ = size;
    } else {
        return kRspInvalid;
    }
    *changed = true;
    return kRspOk;
}

// Entry ids count an item's values from 1, while the code's slots count from 0: the magnification,
// slot 5 of the pinpoint item, is id 6.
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
    uint16_t magnification = 0;
    {
        // The magnification is the one value read from the model, so the lock covers just this
        // copy and not the building of the blob.
        std::lock_guard lock(mutex_);
        magnification = magnification_;
    }
    // The magnification's range is the one magnify() keeps to: 1.0 to 10.0 times, in tenths.
    return CapaBlob{{block(0x020001D1, {range(1, 0, 1000, 100), range(2, 0, 1000, 200),
                                        range(3, 10, 400, 80), range(4, 10, 400, 60)}),
                     block(0x020001D2, {list(5, {0, 1, 2}),
                                        range(6, kMagnificationMin, kMagnificationMax, magnification)}),
                     block(0x020001D3, {range(1, 0, 48, 0), list(2, {1, 2, 4})}),
                     block(0x020001D4, {list(1, patterns), list(2, {0, 1})}),
                     block(0x020001D5, {range(1, 0, 1000, 320), range(2, 0, 1000, 240)}),
                     block(0x020001D8, {range(1, 1, 10, 4)})}}
        .build();
}

// Moves generated items only; those replaced by a test or a preset ignore the count.
void AfModel::step() {
    std::lock_guard lock(mutex_);
    ++step_;
}

uint32_t AfModel::steps() const {
    std::lock_guard lock(mutex_);
    return step_;
}

namespace {

// The status stands first here but last in the record that applyPreset() writes, after geometry
// and index.
struct PresetFace {
    uint16_t status;
    uint32_t x, y;
    uint16_t w, h;
};

// One picture of the AF information and frames; what a preset leaves alone stays as here.
struct AfPreset {
    uint32_t status = 0;                                    // 0x01000011
    std::vector<std::pair<uint32_t, uint32_t>> display;     // index, state; the count is the size
    bool pdaf = false;                                      // 0x0100001A
    std::vector<std::pair<uint32_t, uint32_t>> pdafDisplay;
    // 0x0F0F is 15 by 15, so a cell's index is row * 15 + column, up to 224.
    uint16_t grid = 0x0F0F;                                 // columns high byte, rows low byte
    uint16_t pdafGrid = 0;                                  // 0: the short item
    std::vector<PresetFace> faces;
    uint16_t human = 0;
    uint32_t trackX = 0, trackY = 0;
    uint16_t trackW = 0, trackH = 0;
    std::array<uint16_t, 6> one{500, 500, 80, 80, 0, 0};    // x, y, w, h, value, minimum
    // x, y, w, h, MF-assist mode, magnification, cursor x, y, bounds (upper left, lower right),
    // centre x, y, area w, h, assist type; MF-assist mode 0xFFFF is off.
    std::array<uint16_t, 17> pin{500, 500, 60, 60, 0xFFFF, 10, 500, 500, 100, 100,
                                 900, 900, 500, 500, 200, 200, 0};
    uint16_t multiIndex = 0xFFFF, multiSize = 1;
    uint16_t cmultiIndex = 0;
    // Indices of the cells set to 1 in D4's table. Repeats do no harm.
    std::vector<uint16_t> cmultiCells;
    uint16_t trackFrameX = 500, trackFrameY = 500;
    std::array<uint16_t, 8> small{};                        // outer x, y, w, h, magnified x, y, w, h
};

// The count sent is the list's length, not the number of slots set: entries beyond the slots and
// repeats are counted too. Of repeats, the last one wins.
std::vector<uint8_t> states(uint32_t slots, const std::vector<std::pair<uint32_t, uint32_t>>& set) {
    std::vector<uint32_t> all(slots, 0);
    for (const auto& [index, state] : set)
        if (index < slots)
            all[index] = state;
    ByteWriter w;
    w.u32(uint32_t(set.size()));
    for (uint32_t v : all)
        w.u32(v);
    return w.take();
}

// The cells of a rectangle of a grid `columns` wide, for the custom table.
std::vector<uint16_t> block(int columns, int c0, int r0, int c1, int r1) {
    // Both corners belong to the rectangle: block(15, 4, 6, 10, 8) gives three rows of seven
    // cells, from 6 * 15 + 4 = 94 to 8 * 15 + 10 = 130.
    std::vector<uint16_t> cells;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            cells.push_back(uint16_t(r * columns + c));
    return cells;
}

// Some presets start as copies of `one`, `area`, `full` or `mfz` as these stand at that point, so
// a change to a base carries over only when made before the copy. Fields a preset does not set
// keep the defaults of AfPreset.
std::map<std::string, AfPreset> presetTable() {
    std::map<std::string, AfPreset> t;
    AfPreset one;
    one.display = {{0, 1}};
    one.one = {300, 400, 90, 120, 0, 0};
    t["1point"] = one;
    t["1point_aux"] = one;
    // Before the camera focuses: no focus result and no display code, so the frame keeps the
    // user's AF-frame colour.
    AfPreset idle;
    idle.status = 0xFFFF;
    idle.display = {{0, 0}};
    idle.one = {450, 500, 120, 120, 0, 0};
    t["1point_idle"] = idle;
    AfPreset face;
    face.display = {{0, 1}};
    face.faces = {{2, 420, 380, 140, 190}, {1, 180, 420, 100, 130}, {1, 760, 430, 90, 120}};
    t["face"] = face;
    AfPreset track;
    track.display = {{0, 1}};
    track.trackX = 620;
    track.trackY = 460;
    track.trackW = 150;
    track.trackH = 200;
    t["tracking"] = track;
    AfPreset pin;
    pin.pin = {500, 500, 60, 60, 1, 50, 540, 470, 150, 150, 850, 850, 500, 500, 300, 300, 1};
    t["pinpoint_inset"] = pin;
    AfPreset area;
    area.display = {{0, 7}};
    // Row 7, column 7 of the 15-wide grid is cell 112, the middle one of 225.
    area.multiIndex = 7 * 15 + 7;
    area.multiSize = 5;
    t["225"] = area;
    AfPreset focus = area;
    // Around the centre cell 112 lie 97 above, 127 below and 113 to the right; 98 is above 113.
    focus.display = {{0, 7}, {97, 1}, {98, 1}, {112, 1}, {113, 1}, {127, 1}};
    t["225_focus"] = focus;
    AfPreset custom;
    custom.display = {{0, 7}};
    custom.cmultiIndex = 7 * 15 + 7;
    custom.multiSize = 1;
    custom.cmultiCells = block(15, 4, 6, 10, 8);
    // The two rectangles cross, and the nine cells they share are listed twice.
    for (uint16_t c : block(15, 6, 3, 8, 11))
        custom.cmultiCells.push_back(c);
    t["custom"] = custom;
    AfPreset zone;
    zone.display = {{0, 7}};
    // 21 columns by 15 rows use all 315 cells. Indices are now row * 21 + column, which makes the
    // middle cell 157.
    zone.grid = 0x150F;
    zone.cmultiIndex = 7 * 21 + 10;
    zone.cmultiCells = block(21, 9, 4, 11, 10);
    t["zone_vert"] = zone;
    AfPreset full;
    full.grid = 0x150F;
    full.pdaf = true;
    // 41 columns by 19 rows fill the 779 PDAF slots. The cells added below run from 7 * 41 + 18 =
    // 305 to 10 * 41 + 23 = 433.
    full.pdafGrid = 0x2913;
    full.pdafDisplay = {{0, 7}};
    for (uint32_t r = 7; r <= 10; ++r)
        for (uint32_t c = 18; c <= 23; ++c)
            full.pdafDisplay.push_back({r * 41 + c, 1});
    t["fullarea_pdaf"] = full;
    AfPreset p35 = full;
    p35.pdafGrid = 0x2313;
    t["pdaf_35x19"] = p35;
    AfPreset p25 = full;
    p25.pdafGrid = 0x190D;
    p25.pdafDisplay = {{0, 7}, {6 * 25 + 12, 1}, {6 * 25 + 13, 1}};
    t["pdaf_25x13"] = p25;
    AfPreset big = full;
    // 43 by 21 is 903 cells, more than the 779 slots, so states() drops index 902 yet counts it.
    // Slot 0 is listed twice and ends as 1: the count is 3 with one slot set.
    big.pdafGrid = 0x2B15;
    big.pdafDisplay = {{0, 7}, {20 * 43 + 42, 1}, {0, 1}};
    t["pdaf_oversize"] = big;
    AfPreset mf;
    mf.pin = {500, 500, 60, 60, 0, 10, 500, 500, 250, 250, 750, 750, 500, 500, 200, 200, 0};
    t["mf_drag"] = mf;
    AfPreset mfz;
    mfz.pin = {520, 480, 60, 60, 1, 50, 520, 480, 150, 150, 850, 850, 520, 480, 250, 250, 0};
    t["mfz"] = mfz;
    AfPreset pscope;
    pscope.display = {{0, 1}};
    pscope.pin = {500, 500, 100, 100, 1, 30, 500, 500, 150, 150, 850, 850, 500, 500, 300, 300, 3};
    pscope.small = {500, 500, 360, 300, 560, 520, 120, 100};
    t["pscope"] = pscope;
    AfPreset lvmag = mfz;
    lvmag.pin[16] = 4;
    t["lvmag"] = lvmag;
    AfPreset busy = one;
    busy.status = 0xFFFE;
    t["status_busy"] = busy;
    return t;
}

}  // namespace

std::vector<std::string> AfModel::presetNames() {
    std::vector<std::string> names;
    for (const auto& [name, preset] : presetTable())
        names.push_back(name);
    // Added by hand because it has no table entry: applyPreset() serves it by clearing the
    // overrides.
    names.push_back("moving");
    return names;
}

bool AfModel::applyPreset(const std::string& name) {
    // clearInfo() takes the mutex itself, so it has to run before the lock further down; under it
    // the call would deadlock.
    if (name == "moving") {
        clearInfo();
        return true;
    }
    const auto table = presetTable();
    const auto found = table.find(name);
    if (found == table.end())
        return false;
    const AfPreset& p = found->second;
    // Gets a value for each of the thirteen tags, so that neither a generated item nor an earlier
    // omission shows through the preset.
    std::map<uint32_t, std::vector<uint8_t>> info;
    info[0x01000011] = ByteWriter().u32(p.status).take();
    info[0x01000012] = states(kDisplayFrames, p.display);
    ByteWriter faces;
    faces.u16(1000).u16(1000).u16(2).u16(0).u16(0).u16(0).u16(0).u16(0).u32(uint32_t(p.faces.size()));
    // Empty slots still carry their index and number, with status 0, where the generated item has
    // zeros.
    for (uint32_t f = 0; f < kFaces; ++f) {
        const PresetFace face = f < p.faces.size() ? p.faces[f] : PresetFace{0, 0, 0, 0, 0};
        faces.u32(face.x).u32(face.y).u16(face.w).u16(face.h).u16(0).u16(uint16_t(f + 1));
        faces.u32(f).u16(face.status);
    }
    info[0x01000013] = faces.take();
    info[0x01000014] = ByteWriter().u32(p.trackX).u32(p.trackY).u16(p.trackW).u16(p.trackH).u16(1000).u16(1000).take();
    info[0x01000015] = u16Value(0);
    info[0x01000016] = u16Value(0);
    ByteWriter humans;
    humans.u16(1000).u16(1000);
    for (uint32_t h = 0; h < 3; ++h)
        humans.u32(0).u32(0).u32(0).u32(0).u16(0).u16(h == 0 ? p.human : 0);
    info[0x01000017] = humans.take();
    info[0x01000018] = u16Value(0);
    info[0x01000019] = u16Value(0);
    info[0x0100001A] = u16Value(p.pdaf ? 1 : 0);
    info[0x0100001B] = states(kPdafFrames, p.pdafDisplay);
    info[0x0100001C] = u16Value(p.grid);
    ByteWriter pdafGrid;
    pdafGrid.u16(p.pdafGrid);
    // Grid 0 leaves an item of two bytes; any other gives 2 + 4 * 8 = 34, as in the generated one.
    if (p.pdafGrid != 0)
        pdafGrid.u64(0x0000012C000000C8).u64(0x0000019000000258).u64(0x20).u64(0x18);
    info[0x0100001D] = pdafGrid.take();

    std::map<uint32_t, std::vector<uint8_t>> frames;
    ByteWriter d1;
    for (uint16_t v : p.one)
        d1.u16(v);
    frames[0x020001D1] = d1.take();
    frames[0x020001D3] = ByteWriter().u16(p.multiIndex).u16(p.multiSize).take();
    // D4 has 315 cells whatever the grid, and an index beyond them is skipped, not written.
    std::vector<uint8_t> table315(315, 0);
    for (uint16_t c : p.cmultiCells)
        if (c < table315.size())
            table315[c] = 1;
    frames[0x020001D4] = ByteWriter().u16(p.cmultiIndex).raw(table315).take();
    frames[0x020001D5] = ByteWriter().u16(p.trackFrameX).u16(p.trackFrameY).take();
    ByteWriter d6;
    for (uint16_t v : p.small)
        d6.u16(v);
    frames[0x020001D6] = d6.take();

    // All is built before the lock and put in place under it in one go, so a reader gets the old
    // picture or the new one and no mix.
    std::lock_guard lock(mutex_);
    for (auto& [tag, value] : info)
        infoOverrides_[tag] = std::move(value);
    // Replaces the whole map, so earlier setFrameItem() values are gone. The face size of D8 is
    // not part of a preset and stays.
    frameOverrides_ = std::move(frames);
    pinValues_ = p.pin;
    // The pinpoint item's magnification and modes are the model's own too (magnify commands).
    mfAssistMode_ = p.pin[4];
    magnification_ = p.pin[5];
    assistType_ = p.pin[16];
    return true;
}

}  // namespace krv::sim
