/*
 * Draws a test pattern, encodes it as JPEG and hands it out as live-view frames paced by the real
 * clock. No thread produces frames: a consumer's call works out from the elapsed time which id is
 * due and makes that frame on the spot, unless it is among the ones kept. Encoded pictures sit in
 * a cache shared by all sources under its own mutex, which is taken while a source's mutex is
 * held, not the other way round. Stopping carries the ids over, so they go on rising through the
 * runs.
 */
#include "model/live_view_source.h"

// jpeglib.h needs the standard types declared first.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>

#include "model/byte_writer.h"

namespace krv::sim {
namespace {

constexpr size_t kKeptFrames = 32;
constexpr uint32_t kMaxSide = 4096;

std::vector<uint8_t> compress(const std::vector<uint8_t>& rgb, uint32_t width, uint32_t height,
                              int quality) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Starting from null and 0 makes libjpeg allocate the buffer and grow it as needed. The
    // pointer and size are final after jpeg_finish_compress, and the buffer is the caller's to
    // free.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that has to be set before, and the quality
    // after, or the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // next_scanline advances with each row written, which ends the loop. The cast is needed
        // because JSAMPROW is not const; the library reads the row without changing it.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + size_t(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&info);
    free(out);
    return bytes;
}

// 3 x 5 digits, a row of three bits each, top row first.
constexpr uint16_t kDigits[10] = {0x7B6F, 0x2492, 0x73E7, 0x73CF, 0x5BC9,
                                  0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};

// Draws `n` in white with black edges at the top left, each digit cell `scale` pixels.
void drawNumber(std::vector<uint8_t>& rgb, uint32_t width, uint32_t height, uint32_t n) {
    const std::string text = std::to_string(n);
    // At height 480 a cell is 20 pixels, so the number starts 40 pixels in and stands 100 high.
    // Digits advance by four cells, three for the digit and one left as background: the second
    // begins at x 120.
    const uint32_t scale = std::max<uint32_t>(height / 24, 2);
    for (size_t d = 0; d < text.size(); ++d) {
        const uint16_t bits = kDigits[text[d] - '0'];
        for (uint32_t row = 0; row < 5; ++row) {
            for (uint32_t col = 0; col < 3; ++col) {
                // Bit 14 is the top left cell and bit 0 the bottom right one (row 4, column 2: 14
                // - 12 - 2 = 0).
                const bool on = (bits >> (14 - row * 3 - col)) & 1;
                const uint32_t x0 = scale * (2 + uint32_t(d) * 4 + col);
                const uint32_t y0 = scale * (2 + row);
                // Both loops stop at the picture's edge, so a long number in a small picture is
                // cut off instead of writing past the buffer.
                for (uint32_t y = y0; y < y0 + scale && y < height; ++y) {
                    for (uint32_t x = x0; x < x0 + scale && x < width; ++x) {
                        uint8_t* p = rgb.data() + (size_t(y) * width + x) * 3;
                        p[0] = p[1] = p[2] = on ? 255 : 0;
                    }
                }
            }
        }
    }
}

struct CachedPicture {
    std::vector<uint8_t> jpeg;
    std::array<uint8_t, 64> bars{};
};

// Encoded pictures by (cycle position, size, quality, tint): twelve cameras at full rate
// encode each picture once.
std::mutex cacheMutex;
std::map<std::tuple<uint32_t, uint32_t, uint32_t, int, uint32_t>, std::shared_ptr<CachedPicture>>
    cache;
// One size and quality takes 60 entries for each tint, so twelve tinted cameras need 720.
constexpr size_t kCacheLimit = 4096;

std::shared_ptr<CachedPicture> picture(uint32_t id, uint32_t width, uint32_t height, int quality,
                                       uint32_t tint);

}  // namespace

std::array<uint8_t, 3> LiveViewSource::tintColour(uint32_t tint) {
    static constexpr std::array<std::array<uint8_t, 3>, 12> kColours = {{
        {230, 40, 40},  {40, 200, 40},  {40, 80, 230},  {230, 200, 30},
        {200, 40, 200}, {30, 200, 200}, {240, 130, 20}, {130, 60, 220},
        {120, 200, 30}, {230, 90, 150}, {20, 130, 110}, {150, 110, 60},
    }};
    // Tint 1 takes the first colour, 12 the last and 13 the first again; the max keeps 0 from
    // wrapping below zero and gives it the first colour too.
    return kColours[(std::max<uint32_t>(tint, 1) - 1) % 12];
}

namespace {

std::shared_ptr<CachedPicture> picture(uint32_t id, uint32_t width, uint32_t height, int quality,
                                       uint32_t tint) {
    const auto key = std::make_tuple(id, width, height, quality, tint);
    {
        // The lock is not held while drawing and encoding, so other sources are not held up. Two
        // threads that miss the same key both encode it; emplace keeps the first, and the other
        // returns its own identical picture.
        std::lock_guard lock(cacheMutex);
        if (auto it = cache.find(key); it != cache.end())
            return it->second;
    }
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    std::array<uint32_t, 64> bins{};
    // A diagonal gradient that scrolls, with a square that travels across and a bar whose
    // length counts the frames: every frame differs from the one before.
    const uint32_t box = std::max<uint32_t>(height / 4, 4);
    // The remainder keeps the square wholly inside the picture, and the 1 avoids a division by
    // zero when there is no room to move. At 640 x 480 the square is 120 wide, so position 60 puts
    // it at x 420, y 180.
    const uint32_t boxX = (id * 7) % (width > box ? width - box : 1);
    const uint32_t boxY = (id * 3) % (height > box ? height - box : 1);
    const uint32_t bar = (id * 5) % width;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* p = rgb.data() + (size_t(y) * width + x) * 3;
            // The cast drops everything above 255, which makes the gradient start again from dark:
            // at width 640 and x 639, position 1 gives 255 and position 2 gives 257, stored as 1.
            p[0] = uint8_t((x + id * 4) * 255 / (width + 1));
            p[1] = uint8_t((y + id * 2) * 255 / (height + 1));
            p[2] = uint8_t(((x + y) / 2 + id) & 0xFF);
            if (x >= boxX && x < boxX + box && y >= boxY && y < boxY + box) {
                p[0] = 250;
                p[1] = 250;
                p[2] = 40;
            }
            if (y < 8 && x < bar) {
                p[0] = p[1] = p[2] = 255;
            }
            if (tint != 0) {
                // Mostly the camera's colour, a little of the pattern so that it moves.
                const auto c = LiveViewSource::tintColour(tint);
                for (int k = 0; k < 3; ++k)
                    p[k] = uint8_t((c[size_t(k)] * 3u + p[k]) / 4u);
            }
        }
    }
    // Drawn after the tinting so that the digits stay pure black and white, and before the
    // histogram so that it counts them.
    if (tint != 0)
        drawNumber(rgb, width, height, tint);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        // The weights add up to 256, so the luminance stays within 0 to 255 and a quarter of it
        // within the 64 bins; white lands in bin 63.
        const uint32_t luma = (rgb[i] * 77u + rgb[i + 1] * 150u + rgb[i + 2] * 29u) >> 8;
        ++bins[luma >> 2];
    }
    auto made = std::make_shared<CachedPicture>();
    made->jpeg = compress(rgb, width, height, quality);
    // Bars are relative to the fullest bin, which gets 255; a bin half as full gets 127.
    const uint32_t top = *std::max_element(bins.begin(), bins.end());
    for (size_t i = 0; i < bins.size(); ++i)
        made->bars[i] = uint8_t(top == 0 ? 0 : uint64_t(bins[i]) * 255 / top);
    std::lock_guard lock(cacheMutex);
    // Clearing the whole cache does not disturb a picture in use, since its shared pointer keeps
    // it alive.
    if (cache.size() >= kCacheLimit)
        cache.clear();
    cache.emplace(key, made);
    return made;
}

}  // namespace

LiveViewFrame LiveViewSource::render(uint32_t id, uint32_t width, uint32_t height, int quality,
                                     uint32_t tint) {
    // The lower bound also keeps the remainders in picture() from dividing by zero. The frame
    // reports the limited size, not the one asked for.
    width = std::clamp<uint32_t>(width, 16, kMaxSide);
    height = std::clamp<uint32_t>(height, 16, kMaxSide);
    // Ids 1 to 60 map to themselves and 61 to 1 again.
    const std::shared_ptr<CachedPicture> pic =
        picture((id - 1) % kCycle + 1, width, height, quality, tint);
    LiveViewFrame frame;
    frame.id = id;
    frame.width = width;
    frame.height = height;
    frame.jpeg = pic->jpeg;
    frame.tint = tint;
    // The colour flag changes every 45 frames; a bar count above 64 (which the PC must cut
    // to 64) for a third of every 90 frames.
    const uint32_t flag = (id / 45) % 2 == 0 ? 1 : 0;
    const uint32_t bars = id % 90 >= 60 ? 100 : 64;
    ByteWriter info;
    // Three words and 64 bars make 76 bytes, exactly the size of frame.info; the 64 bars are
    // written even when the count says 100.
    info.u32(flag).u32(0).u32(bars);
    for (uint8_t b : pic->bars)
        info.u8(b);
    std::copy(info.bytes().begin(), info.bytes().end(), frame.info.begin());
    frame.posture = int16_t((id / 30) % 4);
    // The conversion to signed comes before the subtraction, which would wrap otherwise. Roll runs
    // from -100 to 99 and pitch from 50 down to -49: id 10 gives -70 and 40.
    frame.roll = int16_t(int32_t(id * 3 % 200) - 100);
    frame.pitch = int16_t(50 - int32_t(id % 100));
    return frame;
}

void LiveViewSource::configure(Settings settings) {
    std::lock_guard lock(mutex_);
    settings_ = settings;
}

LiveViewSource::Settings LiveViewSource::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void LiveViewSource::setSize(uint32_t width, uint32_t height) {
    std::lock_guard lock(mutex_);
    settings_.width = width;
    settings_.height = height;
}

void LiveViewSource::setTint(uint32_t tint) {
    std::lock_guard lock(mutex_);
    settings_.tint = tint;
}

void LiveViewSource::setTilt(int16_t roll, int16_t pitch) {
    std::lock_guard lock(mutex_);
    settings_.tilt = std::pair{roll, pitch};
}

void LiveViewSource::start() {
    std::lock_guard lock(mutex_);
    // A second start must not move started_, or the ids of the current run would begin again.
    if (running_)
        return;
    running_ = true;
    started_ = std::chrono::steady_clock::now();
}

void LiveViewSource::stop() {
    std::lock_guard lock(mutex_);
    // The ids go on after a restart: a consumer that kept its place from the last run takes
    // the next run's frames at once instead of waiting until the new ids pass its old place.
    if (running_)
        idBase_ = dueId();
    running_ = false;
}

bool LiveViewSource::running() const {
    std::lock_guard lock(mutex_);
    return running_;
}

// Frames come at the profile's rate in real time, whatever the time scale: a scaled rate would
// only make the camera spend its time encoding frames nobody can take.
uint32_t LiveViewSource::dueId() const {
    // Callers hold mutex_, which cannot be locked twice. At 30 frames a second the period is 33333
    // microseconds, so 100 ms into the first run id 4 is due. A rate of 0 counts as 1, and the
    // second max guards the division when a huge rate rounds the period to 0.
    const auto period = std::chrono::microseconds(1000000) / std::max<uint32_t>(settings_.fps, 1);
    const auto since = std::chrono::steady_clock::now() - started_;
    return idBase_ + uint32_t(since / std::max(period, std::chrono::microseconds(1))) + 1;
}

LiveViewFrame LiveViewSource::make(uint32_t id) {
    // Runs with mutex_ held by next(), so the settings cannot change between the rendering and the
    // keeping.
    LiveViewFrame frame = render(id, settings_.width, settings_.height, settings_.quality, settings_.tint);
    if (settings_.tilt) {
        frame.posture = 0;
        frame.roll = settings_.tilt->first;
        frame.pitch = settings_.tilt->second;
    }
    handedOut_.push_back(frame);
    ++made_;
    while (handedOut_.size() > kKeptFrames)
        handedOut_.pop_front();
    return frame;
}

std::optional<LiveViewFrame> LiveViewSource::next(uint32_t& lastTaken) {
    std::unique_lock lock(mutex_);
    if (!running_)
        return std::nullopt;
    const uint32_t id = dueId();
    // A slow consumer gets the frame due now and skips the ids it missed; a fast one gets nothing
    // until the id moves on.
    if (id <= lastTaken)
        return std::nullopt;
    lastTaken = id;
    // The same frame for a second consumer is the one already made.
    for (const LiveViewFrame& kept : handedOut_) {
        // Size and tint are compared as well, because either may have been changed since the frame
        // with this id was made.
        if (kept.id == id && kept.width == settings_.width && kept.height == settings_.height &&
            settings_.tint == kept.tint)
            return kept;
    }
    return make(id);
}

std::optional<LiveViewFrame> LiveViewSource::waitNext(uint32_t& lastTaken,
                                                      std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Tried before the time is checked, so even a limit of 0 returns a frame that is due. The
        // mutex is free during the sleep, which lets stop() end the wait early.
        if (auto frame = next(lastTaken))
            return frame;
        if (!running() || std::chrono::steady_clock::now() >= until)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

uint64_t LiveViewSource::framesMade() const {
    std::lock_guard lock(mutex_);
    return made_;
}

std::vector<LiveViewFrame> LiveViewSource::handedOut() const {
    std::lock_guard lock(mutex_);
    return {handedOut_.begin(), handedOut_.end()};
}

std::optional<LiveViewFrame> LiveViewSource::handedOut(uint32_t id) const {
    std::lock_guard lock(mutex_);
    for (const LiveViewFrame& frame : handedOut_) {
        if (frame.id == id)
            return frame;
    }
    return std::nullopt;
}

std::vector<uint8_t> LiveViewSource::usbReply(const LiveViewFrame& frame) {
    // Each term is an item's marker, its length word and its payload, 162 bytes together. The JPEG
    // follows the image field's 12-byte head, at offset 174; an item added or resized below must
    // change this sum too.
    constexpr uint32_t kItemsSize = 12 + 16 + 16 + 88 + 14 + 16;
    const uint32_t jpegAt = kItemsSize + 12;
    ByteWriter w;
    w.u32(0x17000000).u32(4).u32(frame.id);
    w.u32(0x17000001).u32(8).u32(0).u32(jpegAt);
    // For a JPEG of 1000 bytes this item says 1012, and the image field's own length word 1004.
    w.u32(0x17000002).u32(8).u32(0).u32(uint32_t(frame.jpeg.size()) + 12);
    // 80 is the leading word and the 76 bytes of frame.info.
    w.u32(0x17000003).u32(80).u32(0);
    for (uint8_t b : frame.info)
        w.u8(b);
    w.u32(0x17000004).u32(6).u32(0).u16(uint16_t(frame.posture));
    // The casts keep the sign bits: a roll of -70 goes out as 0xFFBA.
    w.u32(0x17000005).u32(8).u32(0).u16(uint16_t(frame.roll)).u16(uint16_t(frame.pitch));
    w.u32(0x17000010).u32(4 + uint32_t(frame.jpeg.size())).u32(0);
    w.raw(frame.jpeg);
    return w.take();
}

}  // namespace krv::sim
