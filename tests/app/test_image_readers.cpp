// The image file readers over fixtures built here: the orientation of a JPEG's EXIF block, the
// embedded previews of RW2, HSP-style TIFF and HEIF files, and every prefix and random byte
// flip of each fixture (run under the sanitizers, no read may leave the bytes).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <random>
#include <vector>

#include "liveview/image_file_readers.h"

using namespace karvotether;
using Bytes = std::vector<uint8_t>;

namespace {

// Appends integers in the byte order chosen by `big`. The wider writers are built from the
// narrower ones, so halves and bytes swap together: 0x01020304 becomes 01 02 03 04 when big, 04 03
// 02 01 otherwise.
struct Writer {
    Bytes b;
    bool big = false;
    void u8(uint8_t v) { b.push_back(v); }
    void u16(uint16_t v) {
        if (big) {
            u8(uint8_t(v >> 8));
            u8(uint8_t(v));
        } else {
            u8(uint8_t(v));
            u8(uint8_t(v >> 8));
        }
    }
    void u32(uint32_t v) {
        if (big) {
            u16(uint16_t(v >> 16));
            u16(uint16_t(v));
        } else {
            u16(uint16_t(v));
            u16(uint16_t(v >> 16));
        }
    }
    void text(const char* t, size_t n) { b.insert(b.end(), t, t + n); }
    // Overwrites four bytes in place through a scratch Writer of the same byte order. It never
    // grows the buffer, so `at + 4` must not exceed its size.
    void put32(size_t at, uint32_t v) {
        Writer w;
        w.big = big;
        w.u32(v);
        std::memcpy(b.data() + at, w.b.data(), 4);
    }
};

// One twelve-byte directory entry. `value` is either the value itself or an offset to it; the
// builder writes it as given and checks nothing.
struct Entry {
    uint16_t tag, type;
    uint32_t count, value;
};

// A TIFF header and a chain of IFDs (each entry's value field as given), then `tail`.
Bytes tiff(bool big, uint16_t magic, const std::vector<std::vector<Entry>>& ifds, Bytes tail = {},
           uint32_t tailAt = 0) {
    Writer w;
    w.big = big;
    w.text(big ? "MM" : "II", 2);
    w.u16(magic);
    // The first IFD starts right behind the header: 2 bytes of order, 2 of magic and 4 of offset
    // make 8.
    w.u32(8);
    for (size_t i = 0; i < ifds.size(); ++i) {
        w.u16(uint16_t(ifds[i].size()));
        for (const Entry& e : ifds[i]) {
            w.u16(e.tag);
            w.u16(e.type);
            w.u32(e.count);
            // Short values sit at the front of the four-byte field. In big-endian order a 6 must
            // be written 00 06 00 00; written as one 32-bit number it would be 00 00 00 06 and
            // read back as 0.
            if (e.type == 3 && e.count <= 2) {
                w.u16(uint16_t(e.value));
                w.u16(0);
            } else {
                w.u32(e.value);
            }
        }
        // The buffer ends where the link field goes, so the next IFD begins four bytes on. With
        // one entry in the first IFD: 8 + 2 + 12 = 22, next = 26. The last IFD gets 0, which ends
        // the chain.
        const size_t next = w.b.size() + 4;
        w.u32(i + 1 < ifds.size() ? uint32_t(next) : 0);
    }
    // Zeros fill the gap up to `tailAt`. If the directories already reach past it, the tail simply
    // follows them, so an entry pointing at `tailAt` needs an offset beyond the directories: they
    // end at 50 in rw2() and at 86 in hsp().
    if (tailAt > w.b.size())
        w.b.resize(tailAt);
    w.b.insert(w.b.end(), tail.begin(), tail.end());
    return w.b;
}

Bytes jpegWithExif(bool big, uint16_t orientation) {
    const Bytes t = tiff(big, 42, {{{274, 3, 1, orientation}, {282, 5, 1, 26}}}, Bytes(8, 1), 32);
    Bytes b = {0xFF, 0xD8, 0xFF, 0xE1};
    // The segment length counts its own two bytes and the six of the Exif identifier, but not the
    // marker. It is written high byte first whatever the order of the TIFF block inside.
    const uint16_t length = uint16_t(2 + 6 + t.size());
    b.push_back(uint8_t(length >> 8));
    b.push_back(uint8_t(length));
    b.insert(b.end(), {'E', 'x', 'i', 'f', 0, 0});
    b.insert(b.end(), t.begin(), t.end());
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

// Twelve bytes, too many for an entry's four-byte value field, so entries must refer to them by
// offset. The TIFF and HEIF fixtures put them last, so reading one byte too many leaves the file.
const Bytes kPreview = {0xFF, 0xD8, 0xFF, 0xDB, 1, 2, 3, 4, 5, 6, 0xFF, 0xD9};

// Both preview entries point at the same bytes; `count0127` decides whether the 0x0127 one is
// usable.
Bytes rw2(uint32_t count0127, uint16_t orientation) {
    // Preview bytes at offset 200.
    return tiff(false, 0x55,
                {{{0x002E, 7, uint32_t(kPreview.size()), 200},
                  {0x0127, 7, count0127, 200},
                  {274, 3, 1, orientation}}},
                kPreview, 200);
}

// The compression stands in the first IFD and the preview's offset and length in the third, so a
// reader has to follow the whole chain and combine the two.
Bytes hsp(uint16_t compression) {
    return tiff(true, 42,
                {{{259, 3, 1, compression}}, {{256, 4, 1, 10}},
                 {{513, 4, 1, 300}, {514, 4, 1, uint32_t(kPreview.size())}, {274, 3, 1, 8}}},
                kPreview, 300);
}

// "heix" HEIF: ftyp, a free box, mdat whose payload starts with an Exif block: IFD0, IFD1 and
// (when wanted) IFD2 with the two previews, placed after the window.
Bytes heif(const char* brand = "heix", bool withIfd2 = true, bool wideMdat = false,
           uint64_t payloadSize = 40000, uint32_t headerSkip = 6) {
    Bytes b;
    auto be32 = [&](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8)
            b.push_back(uint8_t(v >> s));
    };
    be32(16);
    b.insert(b.end(), {'f', 't', 'y', 'p'});
    b.insert(b.end(), brand, brand + 4);
    be32(0);
    be32(12);
    b.insert(b.end(), {'f', 'r', 'e', 'e'});
    be32(0);
    const size_t mdat = b.size();
    // A size of 1 announces a 64-bit size after the box type, making the header 16 bytes instead
    // of 8. The payload then starts at 44 rather than 36.
    be32(wideMdat ? 1 : uint32_t(8 + payloadSize));
    b.insert(b.end(), {'m', 'd', 'a', 't'});
    if (wideMdat) {
        be32(0);
        be32(uint32_t(16 + payloadSize));
    }
    const size_t payload = b.size();
    // Counted from the start of the file, not from the TIFF header inside the Exif block: 36 +
    // 40000 = 40036 by default.
    const uint32_t previewAt = uint32_t(payload + payloadSize);
    std::vector<std::vector<Entry>> ifds = {
        {{256, 4, 1, 1}},
        {{513, 4, 1, previewAt}, {514, 4, 1, uint32_t(kPreview.size())}, {274, 3, 1, 6}}};
    // IFD1 and IFD2 share the preview bytes and differ in orientation, 6 against 3, which is how a
    // test tells which one was read.
    if (withIfd2)
        ifds.push_back({{513, 4, 1, previewAt}, {514, 4, 1, uint32_t(kPreview.size())},
                        {274, 3, 1, 3}});
    Bytes exif;
    // A big-endian count of the bytes between this field and the TIFF header; 6 steps over the
    // Exif identifier.
    exif.insert(exif.end(), {0, 0, 0, uint8_t(headerSkip)});
    exif.insert(exif.end(), {'E', 'x', 'i', 'f', 0, 0});
    const Bytes t = tiff(true, 42, ifds);
    exif.insert(exif.end(), t.begin(), t.end());
    (void)mdat;
    b.insert(b.end(), exif.begin(), exif.end());
    // Pads the payload with zeros to its declared size. The Exif block takes 120 bytes with all
    // three IFDs, so a smaller `payloadSize` would cut it off.
    b.resize(payload + payloadSize);
    b.insert(b.end(), kPreview.begin(), kPreview.end());
    return b;
}

TEST(ExifOrientation, Cases) {
    // A value no case expects, so an output left unwritten cannot pass for a result.
    uint16_t o = 99;
    EXPECT_EQ(parseExifOrientation(&o, jpegWithExif(true, 6).data(), jpegWithExif(true, 6).size()),
              0);
    EXPECT_EQ(o, 6);
    const Bytes intel = jpegWithExif(false, 6);
    EXPECT_EQ(parseExifOrientation(&o, intel.data(), intel.size()), 0);
    EXPECT_EQ(o, 6);
    // A complete APP0 segment (2 + 2 + 16 = 20 bytes) and no Exif block: the result is -1, while
    // the five-byte input below gives -3.
    Bytes app0 = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    EXPECT_EQ(parseExifOrientation(&o, app0.data(), app0.size()), -1);
    EXPECT_EQ(parseExifOrientation(&o, intel.data(), 5), -3);
    // No orientation tag: 0.
    Bytes none = jpegWithExif(false, 6);
    // The TIFF block starts at 12 and its first entry 10 bytes later, after header and entry
    // count. The low byte 0x12 becomes 0x13, turning tag 274 into 275.
    none[12 + 10] = 0x13;  // the first entry's tag is no longer 274
    EXPECT_EQ(parseExifOrientation(&o, none.data(), none.size()), 0);
    EXPECT_EQ(o, 0);
}

TEST(ExifOrientation, ReaderReadsAFileIntoPrivateMemory) {
    QTemporaryDir dir;
    const Bytes jpeg = jpegWithExif(true, 8);
    QFile f(dir.filePath("a.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(jpeg.data()), qint64(jpeg.size()));
    f.close();
    ExifReader r;
    EXPECT_EQ(r.open(dir.filePath("a.jpg")), 0);
    EXPECT_EQ(r.getOrientation(), 8);
    r.close();
    EXPECT_EQ(r.open(dir.filePath("missing.jpg")), -2);
}

TEST(TiffPreview, Cases) {
    const uint8_t* data = nullptr;
    uint32_t length = 0;
    uint16_t orientation = 0;
    TiffReader r;
    // RW2: 0x0127 with count 0 falls back to 0x002E.
    const Bytes fallback = rw2(0, 3);
    // The preview pointer leads into the bytes given here, so each fixture is a named variable
    // that outlives the calls.
    ASSERT_EQ(r.openBytes(fallback.data(), fallback.size()), 0);
    ASSERT_EQ(r.getPreview(&data, &length, &orientation), 0);
    EXPECT_EQ(Bytes(data, data + length), kPreview);
    EXPECT_EQ(orientation, 3);
    EXPECT_EQ(r.getPreview(nullptr, &length, &orientation), -3);
    // An inline value (count <= 4) is no preview.
    Bytes inlineOnly = tiff(false, 0x55, {{{0x0127, 7, 4, 0x01020304}}});
    ASSERT_EQ(r.openBytes(inlineOnly.data(), inlineOnly.size()), 0);
    EXPECT_EQ(r.getPreview(&data, &length, &orientation), -1);
    // A preview outside the file.
    Bytes outside = tiff(false, 0x55, {{{0x0127, 7, 1000, 10}}});
    // The offset 10 lies inside the 26-byte file, but 10 + 1000 does not: the end has to be
    // checked as well as the start.
    ASSERT_EQ(r.openBytes(outside.data(), outside.size()), 0);
    EXPECT_EQ(r.getPreview(&data, &length, &orientation), -1);
    // TIFF with its preview in IFD2; another compression has none.
    const Bytes withPreview = hsp(0xC7E8);
    ASSERT_EQ(r.openBytes(withPreview.data(), withPreview.size()), 0);
    ASSERT_EQ(r.getPreview(&data, &length, &orientation), 0);
    EXPECT_EQ(Bytes(data, data + length), kPreview);
    EXPECT_EQ(orientation, 8);
    // Differs from the file above only in its compression value; the preview entries are still
    // there.
    const Bytes plain = hsp(1);
    ASSERT_EQ(r.openBytes(plain.data(), plain.size()), 0);
    EXPECT_EQ(r.getPreview(&data, &length, &orientation), -1);
    // Five bytes, a bad order, a bad magic.
    EXPECT_EQ(r.openBytes(plain.data(), 5), -3);
    const Bytes bad = {'I', 'M', 42, 0, 8, 0, 0, 0};
    EXPECT_EQ(r.openBytes(bad.data(), bad.size()), -3);
    const Bytes magic = {'I', 'I', 43, 0, 8, 0, 0, 0};
    EXPECT_EQ(r.openBytes(magic.data(), magic.size()), -3);
}

TEST(TiffPreview, AnIfdChainThatLoopsStops) {
    Bytes loop = tiff(false, 42, {{{256, 4, 1, 1}}, {{257, 4, 1, 1}}});
    // The second IFD points back to the first.
    const size_t secondNext = 8 + 2 + 12 + 4 + 2 + 12;
    Writer w;
    w.b = loop;
    // 8 + 18 + 14 = 40 is the second IFD's link field. The Writer is little-endian by default, as
    // the fixture is.
    w.put32(secondNext, 8);
    TiffHeadReader head;
    ASSERT_EQ(head.parse(w.b.data(), w.b.size()), 0);
    EXPECT_EQ(head.ifdList.ifds.size(), 2u);
    std::vector<IFDEntry> out;
    EXPECT_EQ(head.ifdList.find(-1, 256, nullptr), -3);
    EXPECT_EQ(head.ifdList.find(-1, 256, &out), 1);
}

TEST(HeifPreview, Cases) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool ok;
    } cases[] = {
        {"heix", heif(), true},
        {"another brand", heif("mif1"), false},
        {"64-bit mdat", heif("heix", true, true), true},
        {"no IFD2", heif("heix", false), false},
        {"payload under the window", heif("heix", true, false, 36000), false},
        {"no header offset", heif("heix", true, false, 40000, 0), false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new reader for each case, because an open one refuses another file, unlike the
        // TiffReader reused above.
        CHeifReader r;
        EXPECT_EQ(r.openBytes(c.bytes.data(), c.bytes.size()), c.ok);
        if (!c.ok)
            continue;
        const uint8_t* data = nullptr;
        uint32_t length = 0, orientation = 0;
        ASSERT_TRUE(r.getPreview(&data, &length, &orientation, false));
        EXPECT_EQ(Bytes(data, data + length), kPreview);
        EXPECT_EQ(orientation, 6u);
        ASSERT_TRUE(r.getPreview(&data, &length, &orientation, true));
        EXPECT_EQ(orientation, 3u);
        EXPECT_FALSE(r.openBytes(c.bytes.data(), c.bytes.size())) << "one file at a time";
    }
    // A box of size 0 before mdat ends the walk.
    Bytes zero = heif();
    // The free box follows the 16-byte ftyp box; its size is 00 00 00 0C, so clearing the last
    // byte makes it 0.
    zero[16 + 3] = 0;
    CHeifReader r;
    EXPECT_FALSE(r.openBytes(zero.data(), zero.size()));
}

// Every prefix and random byte flips of each fixture: no crash, no read outside (sanitizers).
TEST(ImageReaders, TruncatedAndFlippedFixturesStayInside) {
    const std::vector<Bytes> fixtures = {jpegWithExif(true, 6), jpegWithExif(false, 3), rw2(12, 1),
                                         hsp(0xC7E8), heif(), heif("heix", true, true)};
    auto exercise = [](const Bytes& bytes) {
        // A heap copy of exactly the bytes, so that the sanitizer sees any read past them.
        std::unique_ptr<uint8_t[]> copy(new uint8_t[std::max<size_t>(bytes.size(), 1)]);
        std::memcpy(copy.get(), bytes.data(), bytes.size());
        uint16_t o16 = 0;
        parseExifOrientation(&o16, copy.get(), bytes.size());
        TiffReader t;
        const uint8_t* data = nullptr;
        uint32_t length = 0, o32 = 0;
        // TiffReader reports success as 0, CHeifReader as true. A damaged file may be refused or
        // accepted; only an accepted preview must lie inside the copy.
        if (t.openBytes(copy.get(), bytes.size()) == 0 && t.getPreview(&data, &length, &o16) == 0) {
            ASSERT_GE(data, copy.get());
            ASSERT_LE(data + length, copy.get() + bytes.size());
        }
        CHeifReader h;
        if (h.openBytes(copy.get(), bytes.size())) {
            for (bool second : {false, true}) {
                if (h.getPreview(&data, &length, &o32, second)) {
                    ASSERT_GE(data, copy.get());
                    ASSERT_LE(data + length, copy.get() + bytes.size());
                }
            }
        }
    };
    // The fixed seed gives the same flips on every run, so a failure can be repeated.
    std::mt19937 random(25);
    for (const Bytes& f : fixtures) {
        // Small fixtures are cut at each length, the empty one included. Those over 1000 bytes go
        // in steps of 97: 413 prefixes for the 40048-byte HEIF file.
        for (size_t n = 0; n <= f.size(); n += f.size() > 1000 ? 97 : 1)
            exercise(Bytes(f.begin(), f.begin() + n));
        for (int round = 0; round < 300; ++round) {
            Bytes flipped = f;
            for (int k = 0; k < 4; ++k) {
                // Most flips where the structures are.
                const size_t span = std::min<size_t>(flipped.size(), 200);
                // Even rounds stay in the first 200 bytes, which hold the directories of each
                // fixture; odd rounds range over the whole file, where a flip in a HEIF file
                // mostly lands in padding.
                const size_t at = round % 2 ? random() % flipped.size() : random() % span;
                flipped[at] = uint8_t(random());
            }
            exercise(flipped);
        }
    }
}

}  // namespace
