// Any bytes as the camera data the library parses: a reply of every family description, the
// movie quality list, display flags and Fn lists, the settings-file data into a small, an
// exact and a missing buffer, the AF information with its faces, the USB live-view frame, and
// a run of LAN live-view datagrams. Every parser must stay inside what arrived and inside the
// records it fills (ASan), and never hang.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "api/af_info.h"
#include "api/family.h"
#include "api/family_table.h"
#include "api/live_view.h"
#include "api/setting_parsers.h"
#include "ptpip/live_view.h"

using namespace krv::api;

namespace {

// One item's view of the whole input, as a store sees an item's value.
ItemView asItem(uint32_t tag, const std::vector<uint8_t>& bytes) {
    return ItemView{tag, uint32_t(bytes.size()), bytes.data()};
}

void everyFamily(const std::vector<uint8_t>& bytes) {
    auto walk = [&](const FamilyDesc* family) {
        std::vector<uint8_t> record(family->recordSize, 0);
        walkFamilyReply(*family, bytes.data(), uint32_t(bytes.size()), record.data());
    };
    for (const FamilyDesc* family : families::kAllFamilies)
        walk(family);
    for (const FamilyDesc* family : families::kSharedTagFamilies)
        walk(family);
}

void items(const std::vector<uint8_t>& bytes) {
    auto list = std::make_unique<KRV_STRUCT_MOV_QUALITY_DETAIL_LIST>();
    storeMovQualityList(asItem(0x0600001A, bytes), reinterpret_cast<uint8_t*>(list.get()),
                        sizeof *list);
    KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY display;
    storeMovQualityDisplay(asItem(0x06000019, bytes), reinterpret_cast<uint8_t*>(&display),
                           sizeof display);
    KRV_STRUCT_SETUPCONFIG_FN fn;
    storeFnLists(asItem(0x0800001A, bytes), reinterpret_cast<uint8_t*>(&fn) + 8, sizeof fn - 8);
}

void settingsData(const std::vector<uint8_t>& bytes) {
    SettingsData data;
    if (parseSettingsDataReply(bytes.data(), uint32_t(bytes.size()), &data) != SettingsDataRead::Ok)
        return;
    std::vector<uint8_t> small(16);
    copySettingsData(data, small.data(), uint32_t(small.size()));
    std::vector<uint8_t> exact(data.dataLength);
    copySettingsData(data, exact.data(), uint32_t(exact.size()));
    copySettingsData(data, nullptr, 0);
}

void afInformation(const std::vector<uint8_t>& bytes) {
    auto info = std::make_unique<KRV_STRUCT_AF_INFO>();
    std::memset(info.get(), 0, sizeof *info);
    parseAfInfoReply(bytes.data(), uint32_t(bytes.size()), info.get());
    countDisplayedFrames(info->disp_frame);
    countDetectedFaces(info->face);
    KRV_STRUCT_AF_FACE_INFO face{};
    Krv_lib_ptpif_Parse_AF_FaceInfo(bytes.data(), uint32_t(bytes.size()), &face);
}

void usbLiveView(const std::vector<uint8_t>& bytes) {
    static std::vector<uint8_t> image(0x100000);
    KRV_STRUCT_LIVEVIEW_INFO info{};
    uint32_t infoSize = sizeof info, postureSize = 2, rollPitchSize = 4, imageLength = 0;
    uint16_t posture = 0;
    int rollPitch = 0;
    krv::core::LiveViewOutputs out;
    out.info = &info;
    out.infoSize = &infoSize;
    out.posture = &posture;
    out.postureSize = &postureSize;
    out.rollPitch = &rollPitch;
    out.rollPitchSize = &rollPitchSize;
    out.image = image.data();
    out.imageLength = &imageLength;
    parseLiveViewReply(bytes.data(), uint32_t(bytes.size()), out);
}

// The input as datagrams, each after a two-byte length. One receiver for the whole run, as
// the receive thread keeps one for a whole stream (a fresh one per input costs a MiB).
void lanLiveView(const std::vector<uint8_t>& bytes) {
    static krv::ptpip::LiveViewReassembler reassembler(0x0100007F, 49152);
    static krv::ptpip::LiveViewFrameRing ring;
    static std::vector<uint8_t> taken(krv::ptpip::kLiveViewFrameCapacity);
    size_t at = 0;
    uint64_t tick = 0;
    while (at + 2 <= bytes.size()) {
        const size_t length =
            std::min<size_t>(bytes[at] | bytes[at + 1] << 8, bytes.size() - at - 2);
        at += 2;
        // Each datagram in a buffer of its own size, so that a read past it is caught.
        std::vector<uint8_t> datagram(bytes.begin() + long(at), bytes.begin() + long(at + length));
        at += length;
        const auto verdict = reassembler.feed(datagram.data(), datagram.size(), 0x0100007F, 49152);
        if (verdict == krv::ptpip::LiveViewReassembler::Verdict::Complete) {
            ring.put(reassembler.frame(), reassembler.frameLength(), reassembler.info(), ++tick);
            krv::ptpip::LiveViewFrameRing::Taken t;
            ring.take(taken.data(), &t);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy so that reads past the end are caught.
    const std::vector<uint8_t> bytes(data, data + size);
    everyFamily(bytes);
    items(bytes);
    settingsData(bytes);
    afInformation(bytes);
    usbLiveView(bytes);
    lanLiveView(bytes);
    return 0;
}
