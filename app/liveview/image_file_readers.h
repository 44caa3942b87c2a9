// Readers that take the EXIF orientation and the embedded JPEG previews out of picture files
// without decoding them: ExifReader (JPEG), TiffReader (RW2, HSP and plain TIFF), CHeifReader
// (HEIF of brand "heix"). Every offset, length and count from a file is computed in 64 bits
// and checked against the file's bytes before anything is read; a malformed file gives a
// failure, never a read outside it. Previews are handed out as pointers into the reader's copy
// or mapping, valid until close(). One reader per picture; not thread-safe.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

namespace karvotether {

class ByteReader {
public:
    virtual ~ByteReader() = default;
    // Each reads at p and, when next is given, sets it past the value. No bounds check: the
    // callers check.
    virtual uint8_t readUInt8(const uint8_t* p, const uint8_t** next = nullptr) const;
    virtual uint16_t readUInt16(const uint8_t* p, const uint8_t** next = nullptr) const = 0;
    virtual uint32_t readUInt32(const uint8_t* p, const uint8_t** next = nullptr) const = 0;
    int16_t readInt16(const uint8_t* p, const uint8_t** next = nullptr) const {
        return int16_t(readUInt16(p, next));
    }
    int32_t readInt32(const uint8_t* p, const uint8_t** next = nullptr) const {
        return int32_t(readUInt32(p, next));
    }
};

class ByteReaderIntel : public ByteReader {
public:
    uint16_t readUInt16(const uint8_t* p, const uint8_t** next = nullptr) const override;
    uint32_t readUInt32(const uint8_t* p, const uint8_t** next = nullptr) const override;
};

class ByteReaderMotorola : public ByteReader {
public:
    uint16_t readUInt16(const uint8_t* p, const uint8_t** next = nullptr) const override;
    uint32_t readUInt32(const uint8_t* p, const uint8_t** next = nullptr) const override;
};

// A bounded cursor: a read with too few bytes left gives 0 and does not advance; skip gives
// null and does not advance.
class ByteCursor {
public:
    void init(const uint8_t* data, uint64_t size, bool bigEndian);
    void clear();
    uint16_t readU16();
    uint32_t readU32();
    uint64_t readU64();
    const uint8_t* skip(uint64_t n);
    uint64_t position() const { return position_; }
    uint64_t remaining() const { return size_ - position_; }

private:
    uint64_t read(int bytes);

    const uint8_t* base_ = nullptr;
    uint64_t size_ = 0;
    const uint8_t* current_ = nullptr;
    uint64_t position_ = 0;
    bool bigEndian_ = false;
};

// Size in bytes of a TIFF type (1..12); 0 for any other.
int tiffTypeSize(uint16_t type);

struct IFDEntry {
    uint32_t ifdIndex = 0;
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    // Inline values (count x size <= 4), decoded in the file's byte order.
    uint16_t shorts[2] = {0, 0};
    uint32_t value = 0;
    // Otherwise the values' bytes in the file (null when they do not lie inside it).
    const uint8_t* pointer = nullptr;
    // The raw 4-byte value field as read.
    uint32_t field = 0;
};

struct IFD {
    uint16_t entryCount = 0;
    std::vector<IFDEntry> entries;
    uint32_t nextOffset = 0;
};

class IFDList {
public:
    // Appends to `out` the first entry with `tag` of each IFD of index `ifdIndex` (every IFD
    // when negative); the number appended, or -3 without an out list.
    int find(int ifdIndex, uint16_t tag, std::vector<IFDEntry>* out) const;
    std::vector<IFD> ifds;
};

class TiffHeadReader {
public:
    // -3 when length < 6, the byte order is neither "II" nor "MM" or the magic neither 42 nor
    // 0x55; else 0 with the IFD chain read (stopping at an offset outside or already read).
    int parse(const uint8_t* bytes, uint64_t length);
    // Reads the IFD at `offset` into `ifd`; false when it does not lie inside the bytes.
    bool readIfd(uint64_t offset, uint32_t index, IFD* ifd) const;

    bool bigEndian = false;
    uint16_t magic = 0;
    IFDList ifdList;

private:
    const ByteReader& reader() const;
    const uint8_t* bytes_ = nullptr;
    uint64_t length_ = 0;
    ByteReaderIntel intel_;
    ByteReaderMotorola motorola_;
};

// -3 when length < 6; -1 when the bytes are not a JPEG whose first segment is an APP1 EXIF
// block with a valid TIFF header; else 0 with the orientation (0 when absent).
int parseExifOrientation(uint16_t* orientation, const uint8_t* bytes, uint64_t length);

class ExifReader {
public:
    // -2 when the file cannot be read; else parseExifOrientation's result. The file is read
    // into private memory.
    int open(const QString& path);
    uint16_t getOrientation() const { return orientation_; }
    void close();

private:
    QByteArray data_;
    uint16_t orientation_ = 0;
};

// A whole file mapped read-only for the readers; closing unmaps and closes it.
class MappedFile {
public:
    ~MappedFile() { close(); }
    // False when the file cannot be opened, is shorter than `minSize` or cannot be mapped.
    bool open(const QString& path, qint64 minSize,
              QFileDevice::MemoryMapFlags flags = QFileDevice::NoOptions);
    void close();
    const uint8_t* bytes() const { return map_; }
    uint64_t size() const { return size_; }

private:
    QFile file_;
    uchar* map_ = nullptr;
    uint64_t size_ = 0;
};

enum TiffPreviewKind { TiffPreview_Undecided = 0, TiffPreview_Rw2 = 1, TiffPreview_Ifd2 = 2 };

class TiffReader {
public:
    ~TiffReader() { close(); }
    // -2 when the file cannot be opened or mapped; else TiffHeadReader::parse's result (the
    // file closed when negative).
    int open(const QString& path);
    // Over bytes the caller keeps (tests, fuzzing).
    int openBytes(const uint8_t* bytes, uint64_t length);
    // 0 with the embedded JPEG and the orientation (1 when absent); -1 when there is none;
    // -3 when an out argument is missing.
    int getPreview(const uint8_t** data, uint32_t* length, uint16_t* orientation);
    void close();

private:
    MappedFile file_;
    TiffHeadReader head_;
    const uint8_t* bytes_ = nullptr;
    uint64_t size_ = 0;
    int kind_ = TiffPreview_Undecided;
};

struct HeifPreview {
    uint32_t offset = 0;
    uint32_t length = 0;
    uint32_t orientation = 0;
};

class CHeifReader {
public:
    ~CHeifReader() { close(); }
    // True when the file is a "heix" HEIF whose two previews were found.
    bool open(const QString& path);
    bool openBytes(const uint8_t* bytes, uint64_t length);
    // The second preview when `second`, else the first; false when none is open or the
    // preview does not lie inside the file.
    bool getPreview(const uint8_t** data, uint32_t* length, uint32_t* orientation, bool second);
    void close();

    // The box walk and the preview parse over whole-file bytes.
    static bool findHeifExif(const uint8_t* bytes, uint64_t size, HeifPreview* first,
                             HeifPreview* second);
    static bool parseExifPreviews(const uint8_t* bytes, uint64_t size, uint64_t payload,
                                  HeifPreview* first, HeifPreview* second);

private:
    MappedFile file_;
    const uint8_t* bytes_ = nullptr;
    uint64_t size_ = 0;
    bool open_ = false;
    HeifPreview previews_[2];
};

}  // namespace karvotether
