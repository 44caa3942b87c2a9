/*
 * Turns the camera's extended id reply into feature switches, nibble by nibble.
 */
#include "adapter/state/camera_record.h"

namespace karvotether {

namespace {
// Low byte first, whatever the alignment or host byte order.
uint32_t u32At(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
}  // namespace

DeviceExtInfo decodeDeviceExtInfo(const uint8_t* reply, size_t size) {
    DeviceExtInfo info;
    if (reply == nullptr || size < 40)
        return info;
    const uint32_t words = u32At(reply + 8) / 4;
    auto word = [&](int i) { return u32At(reply + 12 + 4 * i); };
    if (words > 4) {
        const uint32_t w = word(4);
        info.afPointScope = (w & 0xF) == 1;
        info.afAnimalRecognition = ((w >> 4) & 0xF) == 1;
        info.changeSystemFreq = ((w >> 8) & 0xF) != 0;
        // Nibble 3 gives 3; nibble 4 is out of range and gives 0.
        const int frames = int((w >> 12) & 0xF);
        info.afFramesMax = frames >= 1 && frames <= 3 ? frames : 0;
        info.recCtrlMenu = quint8((w >> 16) & 0xF);
        info.setupFilesCfgSet = quint8((w >> 20) & 0xF);
        info.firmUp = quint8((w >> 24) & 0xF);
        // Holds when the top nibble is 1.
        info.lvMag = w >= 0x10000000u && w <= 0x1FFFFFFFu;
    }
    // Word 6 fills bytes 36 to 39, the last the size check covers.
    if (words > 6)
        info.afPDAF = (word(6) & 0xF) == 1;
    return info;
}

}  // namespace karvotether
