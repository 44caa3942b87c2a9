// The dataset parsers on built replies: whole, cut at every byte, and with lying counts.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "api/datasets.h"
#include "model/byte_writer.h"
#include "model/datasets.h"

using namespace krv::api;
using namespace krv::sim;

namespace {

// Reads up to the first NUL, so it needs a terminated record. The NUL is not part of the result,
// though the record's length may count it.
std::string text(const KRV_STRUCT_PTP_ARRAY_STRING& s) {
    return std::string(s.text);
}

// The fields not set here keep their defaults; the device properties stay empty, which the first
// test uses to check an empty array.
DeviceInfoData sampleDevice() {
    DeviceInfoData d;
    d.operations = {0x1001, 0x1002, 0x9402};
    d.events = {0x4002, 0xC107};
    d.manufacturer = "KARVO";
    d.model = "KV-S1";
    d.deviceVersion = "1.2";
    d.serialNumber = "KV0001";
    return d;
}

// Parses every prefix of `full` from an exact-size heap copy, so that ASan sees any read past
// it; only the whole reply may parse.
void everyPrefixFails(const std::vector<uint8_t>& full,
                      const std::function<bool(const uint8_t*, uint32_t)>& parse) {
    // Stops one byte short of the whole reply. This asks that the parser need the very last byte:
    // if it ignored a tail, a prefix that lacks only part of the tail would parse and be reported.
    for (size_t n = 0; n < full.size(); ++n) {
        std::unique_ptr<uint8_t[]> cut(new uint8_t[n ? n : 1]);
        std::memcpy(cut.get(), full.data(), n);
        EXPECT_FALSE(parse(cut.get(), uint32_t(n))) << "prefix of " << n << " bytes";
    }
    EXPECT_TRUE(parse(full.data(), uint32_t(full.size())));
}

}  // namespace

TEST(DatasetParsers, DeviceInfoFieldsAndStrings) {
    auto bytes = buildDeviceInfo(sampleDevice());
    DeviceInfoDataset d;
    ASSERT_TRUE(parseDeviceInfo(bytes.data(), uint32_t(bytes.size()), &d));
    EXPECT_EQ(d.vendorExtensionId, 0x1Cu);
    EXPECT_EQ(+d.operations.count, 3u);
    EXPECT_EQ(d.operations.elements[2], 0x9402);
    EXPECT_EQ(d.operations.valid, 1);
    // An array without elements is no error; it parses with count 0 and its valid flag stays 0,
    // unlike the filled operations array.
    EXPECT_EQ(d.deviceProperties.count, 0u);
    EXPECT_EQ(d.deviceProperties.valid, 0);
    EXPECT_EQ(text(d.model), "KV-S1");
    // Five characters and the NUL make 6, while text() returns only the five.
    EXPECT_EQ(d.model.length, 6) << "the count includes the NUL the camera sent";
    EXPECT_EQ(d.model.valid, 1);
    EXPECT_EQ(text(d.serialNumber), "KV0001");
}

TEST(DatasetParsers, DeviceInfoEdgeStringsAndArrays) {
    DeviceInfoData d = sampleDevice();
    d.serialNumber = "";
    d.operations.assign(600, 0x1001);
    // The last of the 600 entries differs from the others; it lies beyond the 512 that are kept.
    d.operations.back() = 0x9999;
    auto bytes = buildDeviceInfo(d);
    DeviceInfoDataset out;
    ASSERT_TRUE(parseDeviceInfo(bytes.data(), uint32_t(bytes.size()), &out));
    EXPECT_EQ(+out.operations.count, 512u) << "cut to the record";
    // The model comes after the array in the reply. It reads correctly only if the parser skips
    // all 600 * 2 = 1200 bytes, not just the 1024 it stores.
    EXPECT_EQ(text(out.model), "KV-S1") << "the cursor moved over all 600";
    EXPECT_EQ(out.serialNumber.length, 0);
    EXPECT_EQ(out.serialNumber.valid, 0);

    // A string without NUL keeps exactly its characters; wide characters keep their low byte.
    ByteWriter w;
    // A length byte of 3, then three 16-bit characters and no NUL. 0x0142 keeps its low byte 0x42,
    // which is 'B'.
    w.u8(3).u16('a').u16(0x0142).u16('c');
    KRV_STRUCT_PTP_ARRAY_STRING s;
    ByteReader r(w.bytes().data(), w.size());
    ASSERT_TRUE(readPtpString(r, &s));
    EXPECT_EQ(s.length, 3);
    // The length is given explicitly because the camera sent no NUL to stop at.
    EXPECT_EQ(std::string(s.text, 3), "aBc");

    EXPECT_FALSE(parseDeviceInfo(bytes.data(), 0, &out)) << "0 bytes fail";
}

TEST(DatasetParsers, ArrayCountsThatLieAreRefused) {
    // A u16 array claiming 0xFFFFFFFF elements: the cursor would wrap a 32-bit sum.
    ByteWriter w;
    // The fields before the first array are valid, so the parser does reach the false count. In 32
    // bits, 0xFFFFFFFF * 2 becomes 0xFFFFFFFE, which would move the cursor two bytes back.
    w.u16(100).u32(0).u16(100).ptpString("x").u16(0).u32(0xFFFFFFFF).u16(1);
    DeviceInfoDataset d;
    EXPECT_FALSE(parseDeviceInfo(w.bytes().data(), uint32_t(w.size()), &d));

    // A u32 list: more values claimed than arrived fails; more than the record holds is cut.
    auto list = buildU32List({1, 2, 3});
    uint32_t values[8] = {}, kept = 0;
    // The first byte is the low byte of the count, so the list now claims four values. The record
    // has room for eight, so all four would be needed: 16 bytes, where only 12 arrived.
    list[0] = 4;
    EXPECT_FALSE(parseU32List(list.data(), uint32_t(list.size()), values, 8, &kept));
    list[0] = 3;
    // With room for two, only two values have to be present; the third is dropped without an
    // error.
    ASSERT_TRUE(parseU32List(list.data(), uint32_t(list.size()), values, 2, &kept));
    EXPECT_EQ(kept, 2u);
    EXPECT_EQ(values[1], 2u);
    list[0] = 0xFF;
    list[3] = 0xFF;  // 0xFF0000FF values claimed
    EXPECT_TRUE(parseU32List(list.data(), uint32_t(list.size()), values, 2, &kept))
        << "the two kept values arrived; the record takes no more";
}

TEST(DatasetParsers, EveryTruncationFails) {
    DeviceInfoData d = sampleDevice();
    everyPrefixFails(buildDeviceInfo(d), [](const uint8_t* p, uint32_t n) {
        DeviceInfoDataset out;
        return parseDeviceInfo(p, n, &out);
    });
    ObjectInfoData o;
    o.fileName = "P1000001.JPG";
    o.size = 123456;
    everyPrefixFails(buildObjectInfoEx(o), [](const uint8_t* p, uint32_t n) {
        KRV_STRUCT_OBJECT_INFO_EX out{};
        return parseObjectInfoEx(p, n, &out);
    });
    // The standard dataset: its strings after the file name are not read.
    auto standard = buildObjectInfo(o);
    // 52 bytes of fixed fields, one length byte, then the 12 characters of the name and its NUL at
    // two bytes each: 79.
    const size_t nameEnd = 52 + 1 + 13 * 2;
    // Without this cut, prefixes longer than 79 bytes would already parse, and the helper would
    // report them.
    standard.resize(nameEnd);
    everyPrefixFails(standard, [](const uint8_t* p, uint32_t n) {
        KRV_STRUCT_OBJECT_INFO out{};
        return parseObjectInfo(p, n, &out);
    });
    everyPrefixFails(buildStorageInfo(StorageInfoData{}), [](const uint8_t* p, uint32_t n) {
        KRV_STRUCT_STORAGE_INFO out{};
        return parseStorageInfo(p, n, &out);
    });
}

TEST(DatasetParsers, ObjectInfoBothForms) {
    ObjectInfoData o;
    o.format = 0x300D;
    // Needs more than 32 bits on purpose. The extended form returns it whole; the standard one
    // keeps the low half, 0x23456789.
    o.size = 0x123456789ull;
    o.thumbSize = 4096;
    o.associationType = 0x8001;
    o.associationDesc = 0x1234;
    o.sequenceNumber = 9;
    o.fileName = "P1000002.MP4";
    o.firstWord = 0xCAFE;
    auto ex = buildObjectInfoEx(o);
    KRV_STRUCT_OBJECT_INFO_EX e{};
    // The handle is not read from the reply. The caller sets it, and the parser must fill the
    // other fields without clearing it.
    e.handle = 0x0A000001;
    ASSERT_TRUE(parseObjectInfoEx(ex.data(), uint32_t(ex.size()), &e));
    EXPECT_EQ(e.handle, 0x0A000001u) << "kept";
    EXPECT_EQ(e.first_word, 0xCAFEu);
    EXPECT_EQ(e.size, 0x123456789ull);
    EXPECT_EQ(+e.thumb_size, 4096u);
    EXPECT_EQ(e.association_type, 0x8001);
    EXPECT_EQ(e.sequence_number, 9u);
    EXPECT_EQ(text(e.file_name), "P1000002.MP4");

    auto st = buildObjectInfo(o);
    KRV_STRUCT_OBJECT_INFO s{};
    s.handle = 7;
    ASSERT_TRUE(parseObjectInfo(st.data(), uint32_t(st.size()), &s));
    EXPECT_EQ(s.handle, 7u);
    EXPECT_EQ(+s.size, 0x23456789ull) << "the standard dataset carries 32 bits";
    EXPECT_EQ(s.format, 0x300D);
    EXPECT_EQ(text(s.file_name), "P1000002.MP4");
}

TEST(DatasetParsers, StorageInfo) {
    StorageInfoData si;
    // This is 0x300000000. Its low 32 bits are zero, so a reader that took only four bytes would
    // return 0.
    si.maxCapacity = 0x1'0000'0000ull * 3;
    si.description = "SD card 1";
    si.volumeLabel = "KARVO";
    auto bytes = buildStorageInfo(si);
    KRV_STRUCT_STORAGE_INFO out{};
    ASSERT_TRUE(parseStorageInfo(bytes.data(), uint32_t(bytes.size()), &out));
    EXPECT_EQ(+out.max_capacity, si.maxCapacity);
    // The test does not set this value; 1000 is the default of StorageInfoData.
    EXPECT_EQ(+out.free_space_images, 1000u);
    EXPECT_EQ(text(out.description), "SD card 1");
    EXPECT_EQ(out.volume_label.valid, 1);
}

// For most formats the format code decides alone. 0x300D also needs the handle: a top byte of 0x03
// gives MOV, 0x0A gives MP4 and 0x01 gives Other. 0xF3 gives MOV just like 0x03, so the upper four
// bits make no difference there.
TEST(DatasetParsers, ObjectFormatTypeTable) {
    struct Case {
        uint16_t format;
        uint32_t handle;
        ObjectFormatType type;
    } cases[] = {
        {0x3801, 1, ObjectFormatType_JPEG},
        {0x3808, 1, ObjectFormatType_JPEG},
        {0x3800, 1, ObjectFormatType_RAW},
        {0x3001, 1, ObjectFormatType_Folder},
        {0x300D, 0x03000001, ObjectFormatType_MOV},
        {0x300D, 0x0A000001, ObjectFormatType_MP4},
        {0x300D, 0x01000001, ObjectFormatType_Other},
        {0x300D, 0xF3000001, ObjectFormatType_MOV},
        {0xB003, 1, ObjectFormatType_HSP},
        {0x3812, 1, ObjectFormatType_HEIF},
        {0x3000, 1, ObjectFormatType_Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(objectFormatType(c.format, c.handle), c.type)
            << std::hex << c.format << " " << c.handle;
}
