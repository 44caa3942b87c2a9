// The camera's AF information (0x01000010, operation 0x9401) and AF frames (0x020001D0,
// operations 0x9402 and 0x9403), with the AF frames' capability. Faces, tracking and the
// display frames move one step each time the camera focuses; the frames' geometry changes when
// the PC writes it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/camera.h"

namespace krv::sim {

constexpr uint32_t kAfInfoTag = 0x01000010;
constexpr uint32_t kAfFrameTag = 0x020001D0;

class AfModel {
public:
    // The items of `tag`: 0x01000010 all thirteen (4968 bytes), a member tag that item alone.
    // Nothing for another tag.
    std::optional<std::vector<uint8_t>> info(uint32_t tag) const;
    // 0x020001D0: D1 to D6, a D7 item and D8; D6 or D8 alone for their own tag; nothing else.
    std::optional<std::vector<uint8_t>> frames(uint32_t tag) const;
    // A write of D4 (325 bytes) or D8 (10 bytes) with 0x9403; the response, and whether it
    // changed what the camera shows.
    uint16_t write(uint32_t tag, const std::vector<uint8_t>& item, bool* changed);
    std::vector<uint8_t> frameCapability() const;

    // The camera focused again: faces, tracking and frames move on.
    void step();
    uint32_t steps() const;

    // What a test makes the camera report: the value bytes of an AF-information item (any
    // length: a short or long PDAF grid, a zero grid, faces), or the item left out of the
    // reply. clearInfo() goes back to the moving picture.
    void setInfoItem(uint32_t tag, std::vector<uint8_t> value);
    void omitInfoItem(uint32_t tag);
    void clearInfo();
    // The value bytes of an AF-frame item (0x020001D1, 0x020001D3 to 0x020001D6) in place of
    // the generated one; clearInfo() drops them too.
    void setFrameItem(uint32_t tag, std::vector<uint8_t> value);

    // The AF area moved by the PC (0x030000A1, 0x030000A2): the one-point frame's centre, in
    // per-mille.
    void moveOnePoint(uint32_t x, uint32_t y);

    // A named picture of the AF information and frames, as tests and karvo-camsim select it:
    // "1point", "1point_aux", "1point_idle", "face", "tracking", "pinpoint_inset", "225",
    // "225_focus", "custom", "zone_vert", "fullarea_pdaf", "pdaf_35x19", "pdaf_25x13",
    // "pdaf_oversize", "mf_drag", "mfz", "pscope", "lvmag", "status_busy", "moving" (the
    // generated picture).
    // False for an unknown name; nothing changes then.
    bool applyPreset(const std::string& name);
    static std::vector<std::string> presetNames();

    // The pinpoint item (0x020001D2): its MF-assist display mode, magnification (tenths) and
    // assist type. A magnify command moves the magnification by its amount (tenths), up or
    // down; the next AF-frame read reports it. A step past either end (1.0 and 10.0 times)
    // stops at it; one taken at the end is refused: false, and the magnification stays.
    // The range the frame capability reports for it is the same.
    static constexpr uint16_t kMagnificationMin = 10, kMagnificationMax = 100;
    void setPinpoint(uint16_t mfAssistMode, uint16_t magnification, uint16_t assistType);
    // A magnifier starts or ends (MF assist, pinpoint, point scope, live-view magnification):
    // the pinpoint item reports its display mode (0 move, 1 zoom, 2 picture in picture, 0xFFFF
    // off) and assist type (0 MF assist, 1 pinpoint, 3 point scope, 4 live-view magnification).
    // The magnification stays.
    void setAssist(uint16_t mfAssistMode, uint16_t assistType);
    bool magnify(bool up, uint32_t amount);
    uint16_t magnification() const;
    // The size code of the multi AF frame (0x020001D3).
    void setMultiSize(uint16_t size);

private:
    // The pinpoint item's 17 values as the camera makes them (mutex_ held).
    std::array<uint16_t, 17> pinpointFrame() const;

    mutable std::mutex mutex_;  // guards everything below
    std::map<uint32_t, std::optional<std::vector<uint8_t>>> infoOverrides_;  // nullopt: left out
    std::map<uint32_t, std::vector<uint8_t>> frameOverrides_;
    std::optional<std::array<uint16_t, 17>> pinValues_;  // the pinpoint item of a preset
    std::optional<std::pair<uint16_t, uint16_t>> onePoint_;  // where the PC moved the AF area
    uint16_t mfAssistMode_ = 45;
    uint16_t magnification_ = 55;
    uint16_t assistType_ = 165;
    uint16_t multiSize_ = 2;
    uint32_t step_ = 0;
    uint16_t cmultiIndex_ = 1;
    std::array<uint8_t, 315> cmultiTable_{};
    uint16_t faceSize_ = 4;
};

}  // namespace krv::sim
