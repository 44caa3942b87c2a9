// Fetching live-view frames through the library's export as the application does, for the
// live-view tests over USB and over the LAN.
#pragma once

#include <cstddef>

#include <chrono>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "krvptpif.h"
#include "support/decoded_jpeg.h"
#include "model/live_view_source.h"

namespace krv::test {

struct FetchedFrame {
    uint8_t result = 0;
    int err = 0;
    KRV_STRUCT_LIVEVIEW_INFO info{};
    uint32_t infoSize = 76, postureSize = 2, pairSize = 4;
    uint16_t posture = 0;
    int pair = 0;
    std::vector<uint8_t> image;  // the delivered bytes only
    uint32_t imageLength = 0;
};

// One call of KRV_func_api_Get_LiveView_data with the application's rooms (76, 2, 4, 1 MiB).
inline FetchedFrame fetchFrame(const char* uuid) {
    FetchedFrame f;
    std::vector<uint8_t> buffer(0x100000, 0xEE);
    f.imageLength = 0x100000;
    f.result = KRV_func_api_Get_LiveView_data(&f.info, &f.infoSize, &f.posture, &f.postureSize,
                                              &f.pair, &f.pairSize, buffer.data(), &f.imageLength,
                                              uuid, &f.err);
    if (f.imageLength <= buffer.size())
        f.image.assign(buffer.begin(), buffer.begin() + f.imageLength);
    return f;
}

// Fetches until a frame arrives (busy answers in between) or `limit` passes.
inline std::optional<FetchedFrame> waitFrame(const char* uuid,
                                             std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    do {
        FetchedFrame f = fetchFrame(uuid);
        if (f.result == 1)
            return f;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < until);
    return std::nullopt;
}

// The frame the camera handed out whose JPEG is the fetched frame's. The picture repeats every
// LiveViewSource::kCycle frames: when a slow consumer takes only every few due frames, the
// frames kept span more than a cycle and an older frame with the same picture is kept too, and
// a slow receiver (a sanitizer's build on a loaded machine) may hand out that older one. Of
// those the newest whose roll and pitch (which repeat every 200 frames) are the fetched ones;
// else the newest, so that a frame carrying another frame's information still fails its check.
inline std::optional<sim::LiveViewFrame> sentFrame(const sim::LiveViewSource& source,
                                                   const FetchedFrame& fetched) {
    const std::vector<sim::LiveViewFrame> kept = source.handedOut();
    std::optional<sim::LiveViewFrame> newest;
    for (auto frame = kept.rbegin(); frame != kept.rend(); ++frame) {
        if (frame->jpeg != fetched.image)
            continue;
        if (int16_t(fetched.pair & 0xFFFF) == frame->roll &&
            int16_t(uint32_t(fetched.pair) >> 16) == frame->pitch)
            return *frame;
        if (!newest)
            newest = *frame;
    }
    return newest;
}

}  // namespace krv::test
