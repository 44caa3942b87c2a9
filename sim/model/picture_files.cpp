#include "model/picture_files.h"

#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include "model/live_view_source.h"
#include "model/object_store.h"

namespace krv::sim {

namespace {

constexpr size_t kSensorFiller = 16 * 1024;

// TIFF bytes in either byte order; values are written at positions the caller chose.
class TiffBytes {
public:
    explicit TiffBytes(bool big) : big_(big) {}
    void u16(uint16_t v) {
        if (big_) {
            b_.push_back(uint8_t(v >> 8));
            b_.push_back(uint8_t(v));
        } else {
            b_.push_back(uint8_t(v));
            b_.push_back(uint8_t(v >> 8));
        }
    }
    void u32(uint32_t v) {
        if (big_) {
            u16(uint16_t(v >> 16));
            u16(uint16_t(v));
        } else {
            u16(uint16_t(v));
            u16(uint16_t(v >> 16));
        }
    }
    // One 12-byte entry; a SHORT value sits in the first half of the value field.
    void entry(uint16_t tag, uint16_t type, uint32_t count, uint32_t value) {
        u16(tag);
        u16(type);
        u32(count);
        if (type == 3 && count == 1) {
            u16(uint16_t(value));
            u16(0);
        } else {
            u32(value);
        }
    }
    void header(uint16_t magic) {
        b_.push_back(big_ ? 'M' : 'I');
        b_.push_back(big_ ? 'M' : 'I');
        u16(magic);
        u32(8);
    }
    void append(const std::vector<uint8_t>& more) { b_.insert(b_.end(), more.begin(), more.end()); }
    void padTo(size_t n) {
        if (b_.size() < n)
            b_.resize(n);
    }
    size_t size() const { return b_.size(); }
    std::vector<uint8_t> take() { return std::move(b_); }

private:
    bool big_;
    std::vector<uint8_t> b_;
};

std::vector<uint8_t> filler(uint32_t id) {
    std::vector<uint8_t> out(kSensorFiller);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = uint8_t(i * 31 + id);
    return out;
}

}  // namespace

std::vector<uint8_t> rawFile(uint32_t id, uint32_t width, uint32_t height, uint16_t orientation) {
    const std::vector<uint8_t> jpeg = LiveViewSource::render(id, width, height, 85).jpeg;
    // Header 8, IFD0: count 2 + 3 entries x 12 + next 4 = 42; the preview at 64.
    constexpr uint32_t kPreviewAt = 64;
    TiffBytes t(false);
    t.header(0x55);
    t.u16(3);
    t.entry(0x002E, 7, uint32_t(jpeg.size()), kPreviewAt);
    t.entry(0x0112, 3, 1, orientation);
    t.entry(0x0118, 4, 1, uint32_t(kPreviewAt + jpeg.size()));  // where the sensor data starts
    t.u32(0);
    t.padTo(kPreviewAt);
    t.append(jpeg);
    t.append(filler(id));
    return t.take();
}

std::vector<uint8_t> hspFile(uint32_t id, uint32_t width, uint32_t height, uint16_t orientation) {
    const std::vector<uint8_t> jpeg = LiveViewSource::render(id, width, height, 85).jpeg;
    // IFD0 at 8 (1 entry: 18 bytes), IFD1 at 26 (1 entry), IFD2 at 44 (3 entries: 42 bytes).
    constexpr uint32_t kPreviewAt = 128;
    TiffBytes t(true);
    t.header(42);
    t.u16(1);
    t.entry(259, 3, 1, 0xC7E8);
    t.u32(26);
    t.u16(1);
    t.entry(256, 4, 1, width);
    t.u32(44);
    t.u16(3);
    t.entry(513, 4, 1, kPreviewAt);
    t.entry(514, 4, 1, uint32_t(jpeg.size()));
    t.entry(274, 3, 1, orientation);
    t.u32(0);
    t.padTo(kPreviewAt);
    t.append(jpeg);
    t.append(filler(id));
    return t.take();
}

std::vector<uint8_t> heifFile(uint32_t id, uint32_t width, uint32_t height, uint16_t orientation) {
    const std::vector<uint8_t> small = LiveViewSource::render(id, width / 4, height / 4, 80).jpeg;
    const std::vector<uint8_t> large = LiveViewSource::render(id, width, height, 85).jpeg;
    // The reader looks at the first 36,864 bytes of the mdat payload; the previews follow them.
    constexpr size_t kWindow = 0x9000;
    constexpr uint32_t kFtyp = 24, kMdatHeader = 8;
    const uint32_t payloadAt = kFtyp + kMdatHeader;
    const uint32_t smallAt = uint32_t(payloadAt + kWindow);
    const uint32_t largeAt = uint32_t(smallAt + small.size());

    TiffBytes exif(true);  // the TIFF block of the payload
    exif.header(42);
    exif.u16(1);  // IFD0 at 8
    exif.entry(256, 4, 1, width);
    exif.u32(26);
    exif.u16(3);  // IFD1 at 26: the small preview
    exif.entry(513, 4, 1, smallAt);
    exif.entry(514, 4, 1, uint32_t(small.size()));
    exif.entry(274, 3, 1, orientation);
    exif.u32(68);
    exif.u16(3);  // IFD2 at 68: the large one
    exif.entry(513, 4, 1, largeAt);
    exif.entry(514, 4, 1, uint32_t(large.size()));
    exif.entry(274, 3, 1, orientation);
    exif.u32(0);
    const std::vector<uint8_t> tiff = exif.take();

    std::vector<uint8_t> out;
    auto be32 = [&](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8)
            out.push_back(uint8_t(v >> s));
    };
    auto text = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    be32(kFtyp);
    text("ftyp");
    text("heix");
    be32(0);
    text("mif1");
    text("heic");
    const size_t total = kMdatHeader + kWindow + small.size() + large.size();
    be32(uint32_t(total));
    text("mdat");
    // The EXIF item: a u32 offset to the TIFF header (past "Exif\0\0"), then the block.
    be32(6);
    text("Exif");
    out.push_back(0);
    out.push_back(0);
    out.insert(out.end(), tiff.begin(), tiff.end());
    out.resize(payloadAt + kWindow);
    out.insert(out.end(), small.begin(), small.end());
    out.insert(out.end(), large.begin(), large.end());
    return out;
}

std::shared_ptr<const std::vector<uint8_t>> stillFile(uint16_t format, uint32_t width,
                                                      uint32_t height, uint16_t orientation) {
    using Key = std::tuple<uint16_t, uint32_t, uint32_t, uint16_t>;
    static std::mutex mutex;  // held while a file is made: the same size is made only once
    static std::map<Key, std::shared_ptr<const std::vector<uint8_t>>> made;
    std::lock_guard lock(mutex);
    auto& file = made[Key{format, width, height, orientation}];
    if (!file) {
        file = std::make_shared<const std::vector<uint8_t>>(
            format == 0x3800   ? rawFile(kStillPicture, width, height, orientation)
            : format == 0x3812 ? heifFile(kStillPicture, width, height, orientation)
            : format == 0xB003 ? hspFile(kStillPicture, width, height, orientation)
                               : exifJpeg(kStillPicture, width, height, orientation));
    }
    return file;
}

}  // namespace krv::sim
