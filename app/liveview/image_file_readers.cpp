/*
 * Finds the orientation and the embedded previews of image files without decoding an image.
 * Offsets taken from a file are checked against its size in 64 bits, and numbers are then read in
 * the byte order that the file's own header names. The TIFF and HEIF readers map a file or borrow
 * a caller's bytes, parse the directories on opening, and later hand out pointers into those same
 * bytes, so the bytes must outlive the pointers and close() ends their use. The EXIF path instead
 * reads the whole file into memory and takes a single number from it. A parse that fails on
 * opening closes the TIFF or HEIF reader again.
 */
#include "liveview/image_file_readers.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace karvotether {
namespace {

constexpr uint16_t kTagOrientation = 274;
constexpr uint16_t kTagCompression = 259;
constexpr uint16_t kTagJpegOffset = 513;
constexpr uint16_t kTagJpegLength = 514;
constexpr uint16_t kTagRw2Preview = 0x0127;
constexpr uint16_t kTagRw2PreviewOld = 0x002E;
// As the value of tag 259 in IFD 0, this makes TiffReader look for the preview in IFD 2.
constexpr uint16_t kCompressionWithPreview = 0xC7E8;
// Bytes looked at from the start of the mdat payload. The TIFF header and the three IFDs must lie
// within them; the previews themselves may lie elsewhere in the file.
constexpr uint64_t kHeifWindow = 36864;

// The subtraction keeps the test from wrapping, which offset + length could do. With size 100,
// offset 90 takes length 10 but not 11; length 0 still fits at offset 100.
bool inside(uint64_t offset, uint64_t length, uint64_t size) {
    return offset <= size && length <= size - offset;
}

// Reads in one fixed order, which also suits the byte order marks: 0x4949 and 0x4D4D have two
// equal bytes, so they can be compared before the order is known.
uint16_t be16(const uint8_t* p) {
    return uint16_t(p[0] << 8 | p[1]);
}

}  // namespace

// --- byte readers ------------------------------------------------------------------------------

uint8_t ByteReader::readUInt8(const uint8_t* p, const uint8_t** next) const {
    // Here and in the readers below `next` is optional and no bounds are checked; the caller must
    // know that the bytes exist. As p is a copy, `next` may point at the caller's own pointer.
    if (next != nullptr)
        *next = p + 1;
    return p[0];
}

uint16_t ByteReaderIntel::readUInt16(const uint8_t* p, const uint8_t** next) const {
    if (next != nullptr)
        *next = p + 2;
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t ByteReaderIntel::readUInt32(const uint8_t* p, const uint8_t** next) const {
    if (next != nullptr)
        *next = p + 4;
    // Each byte is widened to unsigned before its shift, because a byte of 0x80 or more shifted by
    // 24 would not fit a signed int.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t ByteReaderMotorola::readUInt16(const uint8_t* p, const uint8_t** next) const {
    if (next != nullptr)
        *next = p + 2;
    return uint16_t(p[0] << 8 | p[1]);
}

uint32_t ByteReaderMotorola::readUInt32(const uint8_t* p, const uint8_t** next) const {
    if (next != nullptr)
        *next = p + 4;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// A null pointer forces the size to 0, so later reads yield 0 and skip() yields null instead of
// touching memory.
void ByteCursor::init(const uint8_t* data, uint64_t size, bool bigEndian) {
    base_ = data;
    current_ = data;
    size_ = data != nullptr ? size : 0;
    position_ = 0;
    bigEndian_ = bigEndian;
}

void ByteCursor::clear() {
    init(nullptr, 0, false);
}

// Takes the bytes whole or not at all: when too few remain it answers 0 and leaves the cursor
// where it was, which a caller can't tell from a stored 0. The bytes 12 34 (hex) give 0x1234 in
// big-endian order and 0x3412 otherwise. `bytes` must not exceed 8, the width of the result.
uint64_t ByteCursor::read(int bytes) {
    if (remaining() < uint64_t(bytes))
        return 0;
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        const uint64_t b = current_[i];
        v |= bigEndian_ ? b << (8 * (bytes - 1 - i)) : b << (8 * i);
    }
    current_ += bytes;
    position_ += uint64_t(bytes);
    return v;
}

uint16_t ByteCursor::readU16() {
    return uint16_t(read(2));
}
uint32_t ByteCursor::readU32() {
    return uint32_t(read(4));
}
uint64_t ByteCursor::readU64() {
    return read(8);
}

// Returns the position before the move, so the caller can read the skipped bytes. Null means that
// too few remain, which makes this the call to detect a truncated input with.
const uint8_t* ByteCursor::skip(uint64_t n) {
    if (remaining() < n)
        return nullptr;
    const uint8_t* at = current_;
    current_ += n;
    position_ += n;
    return at;
}

// Type 3 gives 2 bytes and type 4 gives 4. Type 0 and types from 13 up give 0, so the total
// computed for such an entry is 0 and its field counts as an inline value.
int tiffTypeSize(uint16_t type) {
    static constexpr int kSizes[13] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    return type < 13 ? kSizes[type] : 0;
}

// --- TIFF structure ----------------------------------------------------------------------------

int IFDList::find(int ifdIndex, uint16_t tag, std::vector<IFDEntry>* out) const {
    // A negative ifdIndex searches all IFDs, and an index past the end finds nothing. Matches are
    // appended without clearing `out`, at most one per IFD, and their number is returned.
    if (out == nullptr)
        return -3;
    int n = 0;
    for (size_t i = 0; i < ifds.size(); ++i) {
        if (ifdIndex >= 0 && size_t(ifdIndex) != i)
            continue;
        for (const IFDEntry& e : ifds[i].entries) {
            if (e.tag == tag) {
                out->push_back(e);
                ++n;
                break;
            }
        }
    }
    return n;
}

// Follows bigEndian at the time of the call, so parse() must set that from the byte order mark
// before it reads anything else.
const ByteReader& TiffHeadReader::reader() const {
    return bigEndian ? static_cast<const ByteReader&>(motorola_)
                     : static_cast<const ByteReader&>(intel_);
}

bool TiffHeadReader::readIfd(uint64_t offset, uint32_t index, IFD* ifd) const {
    if (!inside(offset, 2, length_))
        return false;
    const ByteReader& r = reader();
    const uint16_t count = r.readUInt16(bytes_ + offset);
    // The entries and the next offset must all lie inside.
    if (!inside(offset + 2, uint64_t(count) * 12 + 4, length_))
        return false;
    // At this point the whole table is known to fit: 3 entries, for example, need 3 * 12 + 4 = 40
    // bytes after the count. The loop can therefore read without further checks on the entries
    // themselves.
    ifd->entryCount = count;
    ifd->entries.clear();
    ifd->entries.reserve(count);
    const uint8_t* p = bytes_ + offset + 2;
    for (uint16_t i = 0; i < count; ++i, p += 12) {
        IFDEntry e;
        e.ifdIndex = index;
        e.tag = r.readUInt16(p);
        e.type = r.readUInt16(p + 2);
        e.count = r.readUInt32(p + 4);
        e.field = r.readUInt32(p + 8);
        // Widened to 64 bits before multiplying, since a 32-bit count times 8 could wrap to a
        // small total and pass for an inline value.
        const uint64_t total = uint64_t(e.count) * uint64_t(tiffTypeSize(e.type));
        if (total <= 4) {
            const int size = tiffTypeSize(e.type);
            if (size == 2) {
                // Inline shorts are read from their own bytes, not cut out of the 32-bit field. In
                // Motorola order the bytes 00 06 00 00 make the field 0x00060000, while the short
                // is 6.
                e.shorts[0] = r.readUInt16(p + 8);
                e.shorts[1] = r.readUInt16(p + 10);
                e.value = e.shorts[0];
            } else if (size == 4) {
                e.value = e.field;
                e.shorts[0] = uint16_t(e.value);
            } else {
                e.value = p[8];
                e.shorts[0] = p[8];
            }
        } else if (inside(e.field, total, length_)) {
            e.pointer = bytes_ + e.field;
        }
        // An entry whose data runs past the end is kept too, but its pointer is not set here;
        // whoever uses the data must check the pointer first.
        ifd->entries.push_back(e);
    }
    ifd->nextOffset = r.readUInt32(p);
    return true;
}

int TiffHeadReader::parse(const uint8_t* bytes, uint64_t length) {
    ifdList.ifds.clear();
    if (bytes == nullptr || length < 6)
        return -3;
    const uint16_t order = be16(bytes);
    if (order == 0x4D4D)
        bigEndian = true;
    else if (order == 0x4949)
        bigEndian = false;
    else
        return -3;
    // readIfd() works on these two members, so they are set before the chain is walked. The bytes
    // are not copied.
    bytes_ = bytes;
    length_ = length;
    magic = reader().readUInt16(bytes + 2);
    if (magic != 42 && magic != 0x55)
        return -3;
    // Six or seven bytes hold a valid mark and magic but no first IFD offset; that counts as
    // success with an empty list.
    if (length < 8)
        return 0;
    uint64_t offset = reader().readUInt32(bytes + 4);
    std::set<uint64_t> seen;
    // The offsets already visited are remembered, so a chain that points back to an earlier IFD
    // ends instead of looping forever. A broken IFD also ends the walk, but those read before it
    // stay and the result is still 0.
    while (offset != 0 && seen.insert(offset).second) {
        IFD ifd;
        if (!readIfd(offset, uint32_t(ifdList.ifds.size()), &ifd))
            break;
        offset = ifd.nextOffset;
        ifdList.ifds.push_back(std::move(ifd));
    }
    return 0;
}

// --- EXIF --------------------------------------------------------------------------------------

int parseExifOrientation(uint16_t* orientation, const uint8_t* bytes, uint64_t length) {
    if (bytes == nullptr || length < 6)
        return -3;
    uint16_t found = 0;
    if (be16(bytes) != 0xFFD8 || be16(bytes + 2) != 0xFFE1)
        return -1;
    // The smallest segment accepted is 16: 2 for the length itself, 6 for the Exif mark and 8 for
    // the TIFF header. This guarantees the header reads below; length - 4 can't wrap because
    // length is at least 6.
    const uint64_t segment = be16(bytes + 4);
    if (segment > length - 4 || segment < 2 + 6 + 8)
        return -1;
    // The APP1 block: its length counts itself; the block ends at 4 + segment.
    const uint64_t end = 4 + segment;
    const uint8_t* app1 = bytes + 6;
    if (std::memcmp(app1, "Exif\0\0", 6) != 0)
        return -1;
    // Two bytes each for the start marker, the APP1 marker and the length, then six for the Exif
    // mark. Offsets inside the block count from here.
    const uint64_t tiff = 12;  // offset of the TIFF header in the bytes
    ByteReaderIntel intel;
    ByteReaderMotorola motorola;
    const uint16_t order = be16(bytes + tiff);
    const ByteReader* r = order == 0x4D4D ? static_cast<const ByteReader*>(&motorola)
                          : order == 0x4949 ? static_cast<const ByteReader*>(&intel)
                                            : nullptr;
    if (r == nullptr || r->readUInt16(bytes + tiff + 2) != 42)
        return -1;
    const uint64_t ifd = tiff + uint64_t(r->readUInt32(bytes + tiff + 4));
    if (inside(ifd, 2, end)) {
        const uint16_t count = r->readUInt16(bytes + ifd);
        for (uint32_t i = 0; i < count; ++i) {
            const uint64_t at = ifd + 2 + uint64_t(i) * 12;
            if (!inside(at, 12, end))
                break;
            const uint16_t tag = r->readUInt16(bytes + at);
            const uint16_t type = r->readUInt16(bytes + at + 2);
            const uint64_t n = r->readUInt32(bytes + at + 4);
            // A total of up to 4 bytes sits in the entry itself, at + 8; a larger one is found
            // through the offset stored there. An offset leading out of the block ends the search,
            // even if the orientation would come later.
            const uint64_t total = n * uint64_t(tiffTypeSize(type));
            uint64_t value = at + 8;
            if (total > 4) {
                value = tiff + uint64_t(r->readUInt32(bytes + at + 8));
                if (!inside(value, total, end))
                    break;
            }
            if (tag == kTagOrientation) {
                found = r->readUInt16(bytes + value);
                break;
            }
        }
    }
    // A well-formed block without the tag is no error: the result is 0 and the orientation is 0 as
    // well.
    if (orientation != nullptr)
        *orientation = found;
    return 0;
}

int ExifReader::open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -2;
    data_ = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return -2;
    uint16_t found = 0;
    const int r = parseExifOrientation(
        &found, reinterpret_cast<const uint8_t*>(data_.constData()), uint64_t(data_.size()));
    // On failure orientation_ keeps its former value. A success without the tag stores 0. close()
    // drops the file's bytes but leaves the orientation.
    if (r >= 0)
        orientation_ = found;
    return r;
}

void ExifReader::close() {
    data_.clear();
}

// --- Mapped file -------------------------------------------------------------------------------

bool MappedFile::open(const QString& path, qint64 minSize, QFileDevice::MemoryMapFlags flags) {
    close();
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file_.size();
    // An empty file is refused even with minSize 0, as there is nothing to map.
    map_ = size >= std::max<qint64>(minSize, 1) ? file_.map(0, size, flags) : nullptr;
    if (map_ == nullptr) {
        file_.close();
        return false;
    }
    size_ = uint64_t(size);
    return true;
}

// Unmaps before closing the file and resets the members, so it can be called repeatedly, as open()
// does at its start. Pointers taken from the mapping end here.
void MappedFile::close() {
    if (map_ != nullptr)
        file_.unmap(map_);
    map_ = nullptr;
    size_ = 0;
    if (file_.isOpen())
        file_.close();
}

// --- TIFF, RW2, HSP ----------------------------------------------------------------------------

int TiffReader::open(const QString& path) {
    close();
    if (!file_.open(path, 1))
        return -2;
    bytes_ = file_.bytes();
    size_ = file_.size();
    const int r = head_.parse(bytes_, size_);
    if (r < 0)
        close();
    return r;
}

// The bytes are borrowed: the caller keeps them alive until close() or the next open, and for as
// long as it uses a preview.
int TiffReader::openBytes(const uint8_t* bytes, uint64_t length) {
    close();
    bytes_ = bytes;
    size_ = length;
    const int r = head_.parse(bytes_, size_);
    if (r < 0)
        close();
    return r;
}

int TiffReader::getPreview(const uint8_t** data, uint32_t* length, uint16_t* orientation) {
    if (data == nullptr || length == nullptr || orientation == nullptr)
        return -3;
    if (bytes_ == nullptr)
        return -1;
    // Decided once per opened file and kept until close(). A file that matches neither layout
    // stays undecided, and the call ends in -1.
    if (kind_ == TiffPreview_Undecided) {
        std::vector<IFDEntry> compression;
        if (head_.magic == 0x55)
            kind_ = TiffPreview_Rw2;
        else if (head_.magic == 42 && head_.ifdList.find(0, kTagCompression, &compression) > 0 &&
                 compression[0].shorts[0] == kCompressionWithPreview)
            kind_ = TiffPreview_Ifd2;
    }
    auto entry = [&](int ifd, uint16_t tag, IFDEntry* out) {
        std::vector<IFDEntry> found;
        if (head_.ifdList.find(ifd, tag, &found) <= 0)
            return false;
        *out = found[0];
        return true;
    };
    IFDEntry e;
    if (kind_ == TiffPreview_Rw2) {
        // Only bytes that lie in the file count: an inline value (count <= 4) is no preview.
        auto usable = [&](uint16_t tag) {
            // Type 7 has one byte per element, so e.count is also the preview's length in bytes.
            // The lambda fills e, which holds the accepted entry once either tag passes.
            return entry(0, tag, &e) && e.type == 7 && e.count > 4 && e.pointer != nullptr;
        };
        if (!usable(kTagRw2Preview) && !usable(kTagRw2PreviewOld))
            return -1;
        *data = e.pointer;
        *length = e.count;
        IFDEntry o;
        *orientation = entry(0, kTagOrientation, &o) ? o.shorts[0] : 1;
        return 0;
    }
    if (kind_ == TiffPreview_Ifd2) {
        IFDEntry offset, size;
        if (!entry(2, kTagJpegOffset, &offset) || offset.type != 4 ||
            !entry(2, kTagJpegLength, &size) || size.type != 4)
            return -1;
        if (!inside(offset.value, size.value, size_))
            return -1;
        *data = bytes_ + offset.value;
        *length = size.value;
        IFDEntry o;
        *orientation = entry(2, kTagOrientation, &o) ? o.shorts[0] : 1;
        return 0;
    }
    return -1;
}

void TiffReader::close() {
    file_.close();
    bytes_ = nullptr;
    size_ = 0;
    kind_ = TiffPreview_Undecided;
    head_.ifdList.ifds.clear();
}

// --- HEIF --------------------------------------------------------------------------------------

bool CHeifReader::findHeifExif(const uint8_t* bytes, uint64_t size, HeifPreview* first,
                               HeifPreview* second) {
    uint64_t p = 0;
    while (p < size) {
        if (size - p < 8)
            return false;
        // Box sizes are big-endian whatever byte order the EXIF data inside uses.
        const uint64_t box = uint64_t(be16(bytes + p)) << 16 | be16(bytes + p + 2);
        const uint8_t* type = bytes + p + 4;
        if (std::memcmp(type, "ftyp", 4) == 0) {
            if (box < 12 || !inside(p, box, size) || std::memcmp(bytes + p + 8, "heix", 4) != 0)
                return false;
        } else if (std::memcmp(type, "mdat", 4) == 0) {
            uint64_t payload = p + 8;
            // Size 1 means that a 64-bit size follows the type, which moves the payload from p + 8
            // to p + 16. The size itself isn't needed, as the search ends at this box.
            if (box == 1) {
                if (size - p < 16)
                    return false;
                payload = p + 16;
            }
            return parseExifPreviews(bytes, size, payload, first, second);
        }
        // A size below 8 can't even cover the box header, and 0 would keep the loop in place
        // forever.
        if (box < 8)
            return false;
        p += box;
    }
    return false;
}

bool CHeifReader::parseExifPreviews(const uint8_t* bytes, uint64_t size, uint64_t a,
                                    HeifPreview* first, HeifPreview* second) {
    if (a > size || size - a < kHeifWindow)
        return false;
    const uint8_t* window = bytes + a;
    const uint64_t windowSize = kHeifWindow;
    uint64_t tiff = 0;
    if (std::memcmp(window + 4, "Exif", 4) == 0) {
        // The first four bytes give the distance from their own end to the TIFF header. A value of
        // 6, which covers the Exif mark and two more bytes, puts the header at 6 + 4 = 10.
        const uint64_t skip = uint64_t(be16(window)) << 16 | be16(window + 2);
        if (skip > 0)
            tiff = skip + 4;
    }
    if (tiff + 8 > windowSize)
        return false;
    const uint8_t b0 = window[tiff], b1 = window[tiff + 1];
    if ((b0 != 'I' && b0 != 'M') || b1 != b0)
        return false;
    const bool big = b0 == 'M';
    ByteCursor c;
    c.init(window + tiff, windowSize - tiff, big);
    c.skip(2);
    if (c.readU16() != 42)
        return false;
    const uint32_t ifd0 = c.readU32();
    // An IFD can't start within the 8-byte TIFF header.
    if (ifd0 < 8)
        return false;
    // One IFD at `offset` from the TIFF header: its 513, 514 and 274 into `preview`.
    auto readIfd = [&](uint64_t offset, HeifPreview* preview, uint32_t* next) {
        ByteCursor r;
        r.init(window + tiff, windowSize - tiff, big);
        if (r.skip(offset) == nullptr)
            return false;
        const uint16_t count = r.readU16();
        for (uint32_t i = 0; i < count; ++i) {
            const uint16_t tag = r.readU16();
            r.readU16();  // type
            r.readU32();  // count
            // The one truncation check each entry needs: if an earlier read fell short, fewer than
            // 4 bytes remain, so this skip fails as well.
            const uint8_t* field = r.skip(4);
            if (field == nullptr)
                return false;
            ByteCursor v;
            v.init(field, 4, big);
            if (preview != nullptr) {
                if (tag == kTagJpegOffset)
                    preview->offset = v.readU32();
                else if (tag == kTagJpegLength)
                    preview->length = v.readU32();
                else if (tag == kTagOrientation)
                    preview->orientation = v.readU16();
            }
        }
        *next = r.readU32();
        return true;
    };
    uint32_t next = 0;
    HeifPreview one, two;
    // IFD 0 serves only for its link to the next one; the previews come from the second and third
    // IFD. The first two links must not be 0, while the third is ignored.
    if (!readIfd(ifd0, nullptr, &next) || next == 0)
        return false;
    if (!readIfd(next, &one, &next) || next == 0)
        return false;
    if (!readIfd(next, &two, &next))
        return false;
    *first = one;
    *second = two;
    return true;
}

bool CHeifReader::open(const QString& path) {
    // An open reader refuses a second open and keeps its state, unlike TiffReader, which closes
    // itself first.
    if (open_ || file_.bytes() != nullptr)
        return false;
    if (!file_.open(path, 32, QFileDevice::MapPrivateOption))
        return false;
    bytes_ = file_.bytes();
    size_ = file_.size();
    if (!findHeifExif(bytes_, size_, &previews_[0], &previews_[1])) {
        close();
        return false;
    }
    open_ = true;
    return true;
}

bool CHeifReader::openBytes(const uint8_t* bytes, uint64_t length) {
    if (open_ || bytes == nullptr || length < 32)
        return false;
    bytes_ = bytes;
    size_ = length;
    if (!findHeifExif(bytes_, size_, &previews_[0], &previews_[1])) {
        close();
        return false;
    }
    open_ = true;
    return true;
}

bool CHeifReader::getPreview(const uint8_t** data, uint32_t* length, uint32_t* orientation,
                             bool second) {
    if (!open_ || data == nullptr || length == nullptr || orientation == nullptr)
        return false;
    // The stored offset counts from the start of the whole file, not from the TIFF header as the
    // IFD offsets do. It comes from the file unchecked, so range and length are tested here on
    // each call.
    const HeifPreview& p = previews_[second ? 1 : 0];
    if (p.length == 0 || !inside(p.offset, p.length, size_))
        return false;
    *data = bytes_ + p.offset;
    *length = p.length;
    *orientation = p.orientation;
    return true;
}

// Forgets the previews along with the bytes, so the next open starts from empty ones. Borrowed
// bytes are not freed.
void CHeifReader::close() {
    file_.close();
    bytes_ = nullptr;
    size_ = 0;
    open_ = false;
    previews_[0] = previews_[1] = HeifPreview();
}

}  // namespace karvotether
