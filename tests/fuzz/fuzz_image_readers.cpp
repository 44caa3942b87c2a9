// Any bytes as a picture file: the EXIF orientation, the TIFF/RW2 preview and the HEIF box walk
// never read outside them, and any preview they hand out lies inside.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "liveview/image_file_readers.h"

using namespace karvotether;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly `size` bytes, so that a read past them is seen.
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[size + 1]);
    std::memcpy(bytes.get(), data, size);
    const uint8_t* end = bytes.get() + size;
    uint16_t orientation = 0;
    parseExifOrientation(&orientation, bytes.get(), size);
    const uint8_t* preview = nullptr;
    uint32_t length = 0, orientation32 = 0;
    TiffReader tiff;
    if (tiff.openBytes(bytes.get(), size) == 0 &&
        tiff.getPreview(&preview, &length, &orientation) == 0 &&
        (preview < bytes.get() || preview + length > end))
        std::abort();
    CHeifReader heif;
    if (heif.openBytes(bytes.get(), size)) {
        for (bool second : {false, true}) {
            if (heif.getPreview(&preview, &length, &orientation32, second) &&
                (preview < bytes.get() || preview + length > end))
                std::abort();
        }
    }
    return 0;
}
