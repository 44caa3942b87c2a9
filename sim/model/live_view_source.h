// The camera's live view: JPEG frames of a moving test pattern, made with libjpeg-turbo at the
// transfer size and the profile's rate. Frame N is the same bytes whichever carrier sends it,
// with its information record (a 64-bar luminance histogram and the colour flag), a posture and
// a roll/pitch that vary from frame to frame. The last frames handed out are kept so that
// tests can compare what arrived.
//
// Thread-safe: the USB fetch and the LAN streamer run on their own threads.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace krv::sim {

struct LiveViewFrame {
    uint32_t id = 0;
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> jpeg;
    std::array<uint8_t, 76> info{};  // flag, word, bar count, 64 histogram bytes
    int16_t posture = 0;
    int16_t roll = 0;
    int16_t pitch = 0;
    uint32_t tint = 0;
};

class LiveViewSource {
public:
    struct Settings {
        uint32_t width = 640;
        uint32_t height = 480;
        uint32_t fps = 30;
        int quality = 80;
        // 0: the plain pattern; n: the pattern tinted with camera n's colour and n drawn in,
        // so that the cells of several cameras are told apart by eye and by pixel.
        uint32_t tint = 0;
        // A camera held still, upright (posture 0), at this roll and pitch (tenths of a
        // degree) instead of the varying ones.
        std::optional<std::pair<int16_t, int16_t>> tilt;
    };
    // Camera n's tint colour (n from 1; the colours repeat after 12).
    static std::array<uint8_t, 3> tintColour(uint32_t tint);
    // The pattern repeats after this many frames; each distinct picture is encoded once.
    static constexpr uint32_t kCycle = 60;

    LiveViewSource() = default;
    explicit LiveViewSource(Settings settings) : settings_(settings) {}

    // Frame `id` at `width` x `height`: always the same bytes for the same arguments. The
    // picture repeats every kCycle frames; the information record's colour flag and bar count
    // (above 64 at times), the posture, roll and pitch follow the id.
    static LiveViewFrame render(uint32_t id, uint32_t width, uint32_t height, int quality = 80,
                                uint32_t tint = 0);

    void configure(Settings settings);
    Settings settings() const;
    // The transfer image: frames made from now on have this size.
    void setSize(uint32_t width, uint32_t height);
    void setTint(uint32_t tint);
    // Posture, roll and pitch fixed from now on (a tilted camera for the level gauge).
    void setTilt(int16_t roll, int16_t pitch);

    // Live view on and off. Frames are due at the rate from the start on (real time).
    void start();
    void stop();
    bool running() const;

    // The frame due now when it is newer than the last one this consumer took; nothing while
    // live view is off or no new frame is due. `consumer` keeps its own place (USB, LAN).
    std::optional<LiveViewFrame> next(uint32_t& lastTaken);
    // Waits (real time, bounded by `limit`) for the next due frame after `lastTaken`.
    std::optional<LiveViewFrame> waitNext(uint32_t& lastTaken, std::chrono::milliseconds limit);

    // How many distinct frames were handed out since the construction.
    uint64_t framesMade() const;
    // The frames handed out lately, oldest first (at most 32).
    std::vector<LiveViewFrame> handedOut() const;
    std::optional<LiveViewFrame> handedOut(uint32_t id) const;

    // The 0x9706 reply of a frame: the items {marker, offset, size, info, posture, roll/pitch}
    // and the image field (a 12-byte head and the JPEG), the offset naming the JPEG.
    static std::vector<uint8_t> usbReply(const LiveViewFrame& frame);

private:
    uint32_t dueId() const;  // the last run's next id (1 at first) for the first frame of a run
    LiveViewFrame make(uint32_t id);

    mutable std::mutex mutex_;  // guards everything below
    Settings settings_;
    bool running_ = false;
    std::chrono::steady_clock::time_point started_;
    uint32_t idBase_ = 0;  // ids handed out in the runs before this one
    std::deque<LiveViewFrame> handedOut_;
    uint64_t made_ = 0;
};

}  // namespace krv::sim
