// Real picture files of the kinds a release makes, each carrying a picture of the live-view
// generator where the PC looks for one: a RAW (TIFF magic 0x55) with its preview in tag 0x002E,
// an HSP (big-endian TIFF, compression 0xC7E8) with its preview in IFD2, and a "heix" HEIF whose
// mdat payload starts with an EXIF block naming two previews. The sensor data is a short filler.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace krv::sim {

// The picture in every file is LiveViewSource::render(id, width, height).
std::vector<uint8_t> rawFile(uint32_t id, uint32_t width, uint32_t height, uint16_t orientation);
std::vector<uint8_t> hspFile(uint32_t id, uint32_t width, uint32_t height, uint16_t orientation);
// The second (large) preview is width x height; the first a quarter of each side.
std::vector<uint8_t> heifFile(uint32_t id, uint32_t width, uint32_t height, uint16_t orientation);

// The picture of the generator that every still shows.
constexpr uint32_t kStillPicture = 1;

// The file of a still of `format` (0x3801 JPEG, 0x3800 RAW, 0x3812 HEIF, 0xB003 HSP) at
// width x height with `orientation`: the same picture in every kind, made once for each size
// and kept, so that a release costs no encoding after the first of its size.
std::shared_ptr<const std::vector<uint8_t>> stillFile(uint16_t format, uint32_t width,
                                                      uint32_t height, uint16_t orientation);

}  // namespace krv::sim
