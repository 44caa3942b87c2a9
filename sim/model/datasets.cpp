/*
 * Writes plain structs out as byte vectors, with a fresh ByteWriter in each call. The order of the
 * writer calls is the layout: the data carries no field names or offsets, so a moved or resized
 * field shifts all that follow it.
 */
#include "model/datasets.h"

#include "model/byte_writer.h"

namespace krv::sim {
namespace {

void u16Array(ByteWriter& w, const std::vector<uint16_t>& values) {
    // The count goes out even for an empty array, so the reader still finds the next field.
    w.u32(uint32_t(values.size()));
    for (uint16_t v : values)
        w.u16(v);
}

}  // namespace

std::vector<uint8_t> buildDeviceInfo(const DeviceInfoData& d) {
    ByteWriter w;
    w.u16(d.standardVersion).u32(d.vendorExtensionId).u16(d.vendorExtensionVersion);
    w.ptpString(d.vendorExtensionDesc).u16(d.functionalMode);
    // The order of this list is the order of the arrays in the dataset.
    for (const auto* array :
         {&d.operations, &d.events, &d.deviceProperties, &d.captureFormats, &d.imageFormats})
        u16Array(w, *array);
    w.ptpString(d.manufacturer).ptpString(d.model).ptpString(d.deviceVersion);
    w.ptpString(d.serialNumber);
    return w.take();
}

std::vector<uint8_t> buildObjectInfo(const ObjectInfoData& o) {
    ByteWriter w;
    // The size keeps its low 32 bits: 0x140000000 goes out as 0x40000000.
    w.u32(o.storageId).u16(o.format).u16(o.protection).u32(uint32_t(o.size));
    w.u16(o.thumbFormat).u32(o.thumbSize).u32(o.thumbWidth).u32(o.thumbHeight);
    w.u32(o.imageWidth).u32(o.imageHeight).u32(o.imageBitDepth).u32(o.parent);
    w.u16(o.associationType).u32(o.associationDesc).u32(o.sequenceNumber);
    // Both dates are the same constant for every object, so they do not depend on when the
    // simulator runs.
    w.ptpString(o.fileName).ptpString("20240101T120000").ptpString("20240101T120000");
    w.ptpString("");
    return w.take();
}

std::vector<uint8_t> buildObjectInfoEx(const ObjectInfoData& o) {
    ByteWriter w;
    // Differs from buildObjectInfo in the leading word and the uncut size, and it ends at the file
    // name.
    w.u32(o.firstWord).u32(o.storageId).u16(o.format).u16(o.protection).u64(o.size);
    w.u16(o.thumbFormat).u32(o.thumbSize).u32(o.thumbWidth).u32(o.thumbHeight);
    w.u32(o.imageWidth).u32(o.imageHeight).u32(o.imageBitDepth).u32(o.parent);
    w.u16(o.associationType).u32(o.associationDesc).u32(o.sequenceNumber);
    w.ptpString(o.fileName);
    return w.take();
}

std::vector<uint8_t> buildStorageInfo(const StorageInfoData& s) {
    ByteWriter w;
    w.u16(s.storageType).u16(s.filesystemType).u16(s.accessCapability);
    w.u64(s.maxCapacity).u64(s.freeSpaceBytes).u32(s.freeSpaceImages);
    w.ptpString(s.description).ptpString(s.volumeLabel);
    return w.take();
}

std::vector<uint8_t> buildU32List(const std::vector<uint32_t>& values) {
    ByteWriter w;
    w.u32(uint32_t(values.size()));
    for (uint32_t v : values)
        w.u32(v);
    return w.take();
}

}  // namespace krv::sim
