/*
 * Holds the storages and objects of a simulated camera and makes up file contents on demand.
 * Lookups hand out copies, and the content and thumbnail functions take such a copy instead of a
 * handle, so they need no lock on the store. Where an object has no real bytes, each byte is
 * computed from handle and offset alone, so a range can be produced without the bytes before it,
 * in pieces of any size. The vector routines are faster forms of that scalar formula and must give
 * exactly the same bytes.
 */
#include "model/object_store.h"

#include "model/live_view_source.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#ifdef __x86_64__
#include <immintrin.h>
#endif
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace krv::sim {
namespace {

// The picture of the generator that a pattern object's thumbnail shows.
constexpr uint32_t kPatternPicture = 1;

}  // namespace

uint32_t ObjectStore::addStorage(const StorageInfoData& info) {
    std::lock_guard lock(mutex_);
    // The high half counts storages from 1 and the low half is 1: the first id is 0x00010001, the
    // second 0x00020001.
    const uint32_t id = uint32_t(storages_.size() + 1) << 16 | 1;
    storages_.emplace_back(id, info);
    return id;
}

uint32_t ObjectStore::addObject(CameraObject object, uint32_t kindBits) {
    std::lock_guard lock(mutex_);
    if (object.storageId == 0)
        object.storageId = kFirstStorage;
    // The low 24 bits come from the counter and bits 24 to 27 from kindBits: counter 5 with kind 2
    // gives 0x02000005. A handle already in the passed object is overwritten.
    object.handle = (nextHandle_++ & 0x00FFFFFF) | (kindBits & 0xF) << 24;
    objects_.push_back(object);
    return object.handle;
}

uint32_t ObjectStore::addPicture(uint64_t size, uint16_t format, const std::string& name) {
    CameraObject o;
    o.format = format;
    o.size = size;
    // Zero width and height select the default thumbnail of 160 by 120.
    withThumbnail(o, kPatternPicture, 0, 0);
    if (name.empty()) {
        char text[16];
        // The lock covers only this block, because addObject() below takes mutex_ itself.
        std::lock_guard lock(mutex_);
        // Adding 1000000 gives seven digits: picture number 1 as a JPEG becomes P1000001.JPG, 12
        // characters and the terminator in the 16-byte buffer.
        std::snprintf(text, sizeof text, "P%07u.%s", 1000000 + nextPicture_++,
                      format == 0x3800   ? "RW2"
                      : format == 0x3812 ? "HIF"
                                         : "JPG");
        o.fileName = text;
    } else {
        o.fileName = name;
    }
    return addObject(o);
}

// Draws from the same counter as the names made in addPicture(), so the two do not hand out the
// same number.
uint32_t ObjectStore::takePictureNumber() {
    std::lock_guard lock(mutex_);
    return nextPicture_++;
}

// Returns a copy, which stays valid if the object is removed later; changing it does not change
// the store.
std::optional<CameraObject> ObjectStore::find(uint32_t handle) const {
    std::lock_guard lock(mutex_);
    for (const CameraObject& o : objects_) {
        if (o.handle == handle)
            return o;
    }
    return std::nullopt;
}

// Does not look at protection, unlike removeAll(); false means the handle is unknown.
bool ObjectStore::remove(uint32_t handle) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const CameraObject& o) { return o.handle == handle; });
    if (it == objects_.end())
        return false;
    objects_.erase(it);
    return true;
}

uint32_t ObjectStore::removeAll(uint16_t format, uint32_t* kept) {
    std::lock_guard lock(mutex_);
    const size_t before = objects_.size();
    uint32_t protectedOnes = 0;
    std::erase_if(objects_, [&](const CameraObject& o) {
        // The format test comes first, so kept counts only protected objects of the wanted format.
        // Format 0 matches every object.
        if (format != 0 && o.format != format)
            return false;
        if (o.protection != 0) {
            ++protectedOnes;
            return false;
        }
        return true;
    });
    if (kept != nullptr)
        *kept = protectedOnes;
    return uint32_t(before - objects_.size());
}

bool ObjectStore::setProtection(uint32_t handle, uint16_t protection) {
    std::lock_guard lock(mutex_);
    for (CameraObject& o : objects_) {
        if (o.handle == handle) {
            o.protection = protection;
            return true;
        }
    }
    return false;
}

std::vector<uint32_t> ObjectStore::storageIds() const {
    std::lock_guard lock(mutex_);
    std::vector<uint32_t> ids;
    for (const auto& [id, info] : storages_)
        ids.push_back(id);
    return ids;
}

std::optional<StorageInfoData> ObjectStore::storage(uint32_t id) const {
    std::lock_guard lock(mutex_);
    for (const auto& [sid, info] : storages_) {
        if (sid == id)
            return info;
    }
    return std::nullopt;
}

std::vector<uint32_t> ObjectStore::handles(uint32_t storageId, uint32_t format,
                                           uint32_t parent) const {
    std::lock_guard lock(mutex_);
    std::vector<uint32_t> out;
    for (const CameraObject& o : objects_) {
        if (storageId != 0xFFFFFFFF && o.storageId != storageId)
            continue;
        // 0xFFFFFFFF asks for images, which here means formats 0x3800 to 0x38FF, so 0x3801 and
        // 0x3812 stay in; 0 means no format filter.
        if (format == 0xFFFFFFFF ? (o.format & 0xFF00) != 0x3800
                                 : format != 0 && o.format != format)
            continue;
        // Parent 0 means no filter, while 0xFFFFFFFF asks for the root, whose objects carry parent
        // 0.
        if (parent != 0 && o.parent != (parent == 0xFFFFFFFF ? 0 : parent))
            continue;
        out.push_back(o.handle);
    }
    return out;
}

namespace {

ObjectInfoData infoData(const CameraObject& o) {
    ObjectInfoData d;
    d.storageId = o.storageId;
    d.format = o.format;
    d.size = o.size;
    d.thumbSize = o.thumbSize;
    d.thumbWidth = o.thumbWidth;
    d.thumbHeight = o.thumbHeight;
    d.imageWidth = o.imageWidth;
    d.imageHeight = o.imageHeight;
    d.parent = o.parent;
    d.associationType = o.associationType;
    d.associationDesc = o.associationDesc;
    d.fileName = o.fileName;
    d.protection = o.protection;
    return d;
}

}  // namespace

std::vector<uint8_t> ObjectStore::objectInfo(const CameraObject& o) const {
    return buildObjectInfo(infoData(o));
}

std::vector<uint8_t> ObjectStore::objectInfoEx(const CameraObject& o) const {
    return buildObjectInfoEx(infoData(o));
}

uint8_t ObjectStore::contentAt(uint32_t handle, uint64_t offset) {
    // Not periodic over any piece size the library uses, and different per object.
    const uint64_t x = offset * 0x9E3779B1u + handle * 0x85EBCA77u;
    // The cast keeps the low byte: bits 13-20 of x, XORed with bits 29-36 and the low byte of the
    // offset. The handle product wraps at 32 bits before it is added to the 64-bit offset product.
    return uint8_t((x >> 13) ^ (x >> 29) ^ offset);
}

namespace {

// The offset multiplier of contentAt(): x grows by this for each byte. The two must stay equal, or
// vector and scalar bytes would differ.
constexpr uint64_t kStep = 0x9E3779B1u;

}  // namespace

#ifdef __x86_64__
namespace {

// The same lanes as below, 32 of them in AVX2 registers.
__attribute__((target("avx2"))) size_t fillContentAvx2(uint32_t handle, uint64_t offset,
                                                       uint8_t* out, size_t n) {
    alignas(32) uint32_t lo[32], z[32], o[32];
    for (uint32_t k = 0; k < 32; ++k) {
        // The cast keeps the handle product at 32 bits, as in contentAt().
        const uint64_t x = (offset + k) * kStep + uint32_t(handle * 0x85EBCA77u);
        lo[k] = uint32_t(x & 0x1FFF);
        z[k] = uint32_t(x >> 13);
        o[k] = uint32_t(offset + k);
    }
    // Each lane jumps 32 bytes per round, so x grows by 32 * kStep. That is split at bit 13 like x
    // itself, into 0x1620 for the low part and 0x9E3779 for the high part.
    const uint64_t step = 32 * kStep;
    const __m256i addLo = _mm256_set1_epi32(int(step & 0x1FFF));
    const __m256i addHi = _mm256_set1_epi32(int(uint32_t(step >> 13)));
    const __m256i mask13 = _mm256_set1_epi32(0x1FFF);
    const __m256i mask8 = _mm256_set1_epi32(0xFF);
    const __m256i thirtyTwo = _mm256_set1_epi32(32);
    // packs work within 128-bit halves: this puts the 32 bytes back in order.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    __m256i L[4], Z[4], O[4];
    for (int v = 0; v < 4; ++v) {
        L[v] = _mm256_load_si256(reinterpret_cast<const __m256i*>(lo + 8 * v));
        Z[v] = _mm256_load_si256(reinterpret_cast<const __m256i*>(z + 8 * v));
        O[v] = _mm256_load_si256(reinterpret_cast<const __m256i*>(o + 8 * v));
    }
    size_t i = 0;
    // Writes whole blocks of 32 only and returns how many bytes it made; the caller fills the
    // remaining 0 to 31.
    for (; i + 32 <= n; i += 32) {
        __m256i b[4];
        for (int v = 0; v < 4; ++v) {
            // Bit 0 of Z is bit 13 of x, so Z and Z >> 16 bring bits 13-20 and 29-36 into the low
            // byte. The mask drops the rest.
            b[v] = _mm256_and_si256(
                _mm256_xor_si256(_mm256_xor_si256(Z[v], _mm256_srli_epi32(Z[v], 16)), O[v]),
                mask8);
            // The low parts add up to at most 0x1FFF + 0x1620, so l >> 13 is a carry of 0 or 1.
            // Without it in Z, the bytes would drift from contentAt() after a few rounds.
            const __m256i l = _mm256_add_epi32(L[v], addLo);
            Z[v] = _mm256_add_epi32(_mm256_add_epi32(Z[v], addHi), _mm256_srli_epi32(l, 13));
            L[v] = _mm256_and_si256(l, mask13);
            O[v] = _mm256_add_epi32(O[v], thirtyTwo);
        }
        // Both packs saturate, but the lanes were masked to 0-255, so no value changes on the way
        // down to bytes.
        const __m256i packed = _mm256_packus_epi16(_mm256_packs_epi32(b[0], b[1]),
                                                   _mm256_packs_epi32(b[2], b[3]));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_permutevar8x32_epi32(packed, order));
    }
    return i;
}

// The target attribute compiles fillContentAvx2() even when the build as a whole does not assume
// AVX2, so this run-time answer must guard the call: a CPU without it would fault on the
// instructions.
const bool kHaveAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();

}  // namespace
#endif

// Fills n bytes as n calls of contentAt() would, by the widest path available. Pieces under 64
// bytes skip the vector set-up and go byte by byte.
void ObjectStore::fillContent(uint32_t handle, uint64_t offset, uint8_t* out, size_t n) {
    size_t i = 0;
#ifdef __x86_64__
    if (kHaveAvx2 && n >= 64) {
        i = fillContentAvx2(handle, offset, out, n);
        // Finishes what does not fill a block: for n = 100 the vector loop makes 96 bytes and this
        // one the last 4.
        for (; i < n; ++i)
            out[i] = contentAt(handle, offset + i);
        return;
    }
#endif
#ifdef __SSE2__
    // Lane k makes bytes i + k of each 16. It keeps x = offset * kStep + handle * 0x85EBCA77
    // split at bit 13 (lo: bits 0-12, z: bits 13-44), so that 32-bit lanes carry the bits 13-20
    // and 29-36 that contentAt() takes.
    if (n >= 64) {
        alignas(16) uint32_t lo[16], z[16], o[16];
        for (uint32_t k = 0; k < 16; ++k) {
            const uint64_t x = (offset + k) * kStep + uint32_t(handle * 0x85EBCA77u);
            lo[k] = uint32_t(x & 0x1FFF);
            z[k] = uint32_t(x >> 13);
            o[k] = uint32_t(offset + k);
        }
        // The same split as in the AVX2 version, but for 16 bytes per round.
        const uint64_t step = 16 * kStep;
        const __m128i addLo = _mm_set1_epi32(int(step & 0x1FFF));
        const __m128i addHi = _mm_set1_epi32(int(uint32_t(step >> 13)));
        const __m128i mask13 = _mm_set1_epi32(0x1FFF);
        const __m128i mask8 = _mm_set1_epi32(0xFF);
        const __m128i sixteen = _mm_set1_epi32(16);
        __m128i L[4], Z[4], O[4];
        for (int v = 0; v < 4; ++v) {
            L[v] = _mm_load_si128(reinterpret_cast<const __m128i*>(lo + 4 * v));
            Z[v] = _mm_load_si128(reinterpret_cast<const __m128i*>(z + 4 * v));
            O[v] = _mm_load_si128(reinterpret_cast<const __m128i*>(o + 4 * v));
        }
        for (; i + 16 <= n; i += 16) {
            __m128i b[4];
            for (int v = 0; v < 4; ++v) {
                b[v] = _mm_and_si128(
                    _mm_xor_si128(_mm_xor_si128(Z[v], _mm_srli_epi32(Z[v], 16)), O[v]), mask8);
                const __m128i l = _mm_add_epi32(L[v], addLo);
                // Adds the carry out of the low 13 bits, which l still holds; the next line then
                // masks it off.
                Z[v] = _mm_add_epi32(_mm_add_epi32(Z[v], addHi), _mm_srli_epi32(l, 13));
                L[v] = _mm_and_si128(l, mask13);
                O[v] = _mm_add_epi32(O[v], sixteen);
            }
            // These registers are a single 128-bit half, so the packed bytes are already in order
            // and need no permutation.
            const __m128i packed =
                _mm_packus_epi16(_mm_packs_epi32(b[0], b[1]), _mm_packs_epi32(b[2], b[3]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), packed);
        }
    }
#endif
    // Makes the tail after the SSE2 blocks, or the whole range for short pieces and builds without
    // SSE2.
    for (; i < n; ++i)
        out[i] = contentAt(handle, offset + i);
}

std::vector<uint8_t> ObjectStore::content(const CameraObject& o, uint64_t offset, uint64_t length) {
    // Besides giving an empty result past the end, this keeps the unsigned subtraction below from
    // wrapping. With size 100, offset 90 and length 50, 10 bytes come back.
    if (offset >= o.size)
        return {};
    length = std::min(length, o.size - offset);
    std::vector<uint8_t> out(length);
    // The source already starts at offset, so filling begins at 0, not at offset again.
    contentSource(o, offset, length).fill(0, out.data(), out.size());
    return out;
}

// Lets a caller produce the range piece by piece. The position given to fill counts from offset,
// and fill does not check it against source.size. The lambdas capture what they need by value and
// do not refer to o, so the source can outlive it.
ContentSource ObjectStore::contentSource(const CameraObject& o, uint64_t offset, uint64_t length) {
    ContentSource source;
    source.size = offset >= o.size ? 0 : std::min(length, o.size - offset);
    if (o.bytes) {
        // A real file: its own bytes, then the pattern up to the object's size.
        source.fill = [bytes = o.bytes, handle = o.handle, offset](uint64_t at, uint8_t* out,
                                                                   size_t n) {
            const uint64_t from = offset + at;
            // With 10 real bytes, from = 6 and n = 8, own is 4 and the pattern supplies the other
            // 4 from offset 10. The test for from past the end keeps the subtraction from
            // wrapping.
            const size_t own = from >= bytes->size() ? 0 : size_t(std::min<uint64_t>(n, bytes->size() - from));
            if (own != 0)
                std::memcpy(out, bytes->data() + from, own);
            if (own < n)
                fillContent(handle, from + own, out + own, n - own);
        };
        return source;
    }
    source.fill = [handle = o.handle, offset](uint64_t at, uint8_t* out, size_t n) {
        fillContent(handle, offset + at, out, n);
    };
    return source;
}

std::vector<uint8_t> ObjectStore::thumbnail(const CameraObject& o) {
    if (o.thumb)
        return *o.thumb;
    std::vector<uint8_t> out(o.thumbSize);
    // The inverted handle gives the thumbnail a different pattern from the object's own content.
    fillContent(~o.handle, 0, out.data(), out.size());
    return out;
}

std::shared_ptr<const std::vector<uint8_t>> thumbnailJpeg(uint32_t id, uint32_t width,
                                                          uint32_t height) {
    constexpr uint32_t kThumbWidth = 160;
    // Keeps the picture's proportions at width 160: 6000 by 4000 gives 106 after integer division.
    // Very wide pictures stop at 16 rows, and an unknown size gives 120.
    const uint32_t thumbHeight =
        width == 0 || height == 0 ? 120 : std::max<uint32_t>(16, kThumbWidth * height / width);
    static std::mutex mutex;
    static std::map<std::tuple<uint32_t, uint32_t>, std::shared_ptr<const std::vector<uint8_t>>>
        made;
    // Held while rendering too, so two callers wanting the same thumbnail do not both render it.
    std::lock_guard lock(mutex);
    // The width is not part of the key because it is fixed; pictures that come to the same
    // thumbnail height share one JPEG. A new key starts as a null pointer, which triggers the
    // rendering.
    auto& jpeg = made[{id, thumbHeight}];
    if (!jpeg) {
        jpeg = std::make_shared<const std::vector<uint8_t>>(
            LiveViewSource::render(id, kThumbWidth, thumbHeight, 75).jpeg);
    }
    return jpeg;
}

void withThumbnail(CameraObject& o, uint32_t id, uint32_t width, uint32_t height) {
    o.thumb = thumbnailJpeg(id, width, height);
    // Must be the real byte count, since thumbnailSource() announces thumbSize but copies from the
    // JPEG itself.
    o.thumbSize = uint32_t(o.thumb->size());
    o.thumbWidth = 160;
    // Repeats the height formula of thumbnailJpeg(); the two must agree, or the object would
    // announce a height its JPEG does not have.
    o.thumbHeight = width == 0 || height == 0 ? 120 : std::max<uint32_t>(16, 160 * height / width);
}

std::vector<uint8_t> exifJpeg(uint32_t id, uint32_t width, uint32_t height, uint16_t orientation) {
    const std::vector<uint8_t> jpeg = LiveViewSource::render(id, width, height, 85).jpeg;
    auto le32 = [](uint32_t v) {
        return std::array<uint8_t, 4>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    };
    const auto w = le32(width), h = le32(height);
    // A little-endian TIFF block whose directory starts at byte 8. It takes 8 + 2 + 3 * 12 + 4 =
    // 50 bytes.
    std::vector<uint8_t> tiff = {'I', 'I', 42, 0, 8, 0, 0, 0,
                                 3, 0,                          // three entries
                                 0x00, 0x01, 4, 0, 1, 0, 0, 0,  // 256 ImageWidth, LONG
                                 w[0], w[1], w[2], w[3],
                                 0x01, 0x01, 4, 0, 1, 0, 0, 0,  // 257 ImageLength, LONG
                                 h[0], h[1], h[2], h[3],
                                 0x12, 0x01, 3, 0, 1, 0, 0, 0,  // 274 Orientation, SHORT
                                 uint8_t(orientation), uint8_t(orientation >> 8), 0, 0,
                                 0, 0, 0, 0};                   // no next IFD
    // The segment length counts its own 2 bytes and the 6 of the Exif marker, but not FF E1: 58
    // here. It is written high byte first, although the TIFF inside is little-endian.
    const size_t length = 2 + 6 + tiff.size();
    const uint8_t head[] = {0xFF, 0xD8, 0xFF, 0xE1, uint8_t(length >> 8), uint8_t(length),
                            'E',  'x',  'i',  'f',  0,                    0};
    // Two bytes fewer than the sum of the parts, because head already has the start marker that is
    // skipped in the generated JPEG.
    std::vector<uint8_t> out(sizeof head + tiff.size() + jpeg.size() - 2);
    std::memcpy(out.data(), head, sizeof head);
    std::memcpy(out.data() + sizeof head, tiff.data(), tiff.size());
    // The generator's JPEG after its start marker.
    std::memcpy(out.data() + sizeof head + tiff.size(), jpeg.data() + 2, jpeg.size() - 2);
    return out;
}

// The piecewise form of thumbnail(), with the same choice between stored JPEG and pattern. The
// caller must keep at + n within source.size, as the copy is not clamped.
ContentSource ObjectStore::thumbnailSource(const CameraObject& o) {
    ContentSource source;
    source.size = o.thumbSize;
    if (o.thumb) {
        source.fill = [thumb = o.thumb](uint64_t at, uint8_t* out, size_t n) {
            std::memcpy(out, thumb->data() + at, n);
        };
        return source;
    }
    source.fill = [handle = ~o.handle](uint64_t at, uint8_t* out, size_t n) {
        fillContent(handle, at, out, n);
    };
    return source;
}

}  // namespace krv::sim
