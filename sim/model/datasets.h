// The PTP datasets a camera sends about itself, its storages and its objects, built from plain
// values. Used by the camera model to answer and by unit tests to build whole and cut replies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace krv::sim {

struct DeviceInfoData {
    uint16_t standardVersion = 100;
    uint32_t vendorExtensionId = 0x0000001C;
    uint16_t vendorExtensionVersion = 100;
    std::string vendorExtensionDesc = "karvo.co.jp: 1.0";
    uint16_t functionalMode = 0;
    std::vector<uint16_t> operations, events, deviceProperties, captureFormats, imageFormats;
    std::string manufacturer, model, deviceVersion, serialNumber;
};

struct ObjectInfoData {
    uint32_t storageId = 0x00010001;
    uint16_t format = 0x3801;
    uint16_t protection = 0;
    uint64_t size = 0;  // 32 bits in the standard dataset (cut), 64 in the vendor one
    uint16_t thumbFormat = 0x3808;
    uint32_t thumbSize = 0;
    uint32_t thumbWidth = 0, thumbHeight = 0;
    uint32_t imageWidth = 0, imageHeight = 0, imageBitDepth = 24;
    uint32_t parent = 0;
    uint16_t associationType = 0;
    uint32_t associationDesc = 0;
    uint32_t sequenceNumber = 0;
    std::string fileName;
    uint32_t firstWord = 0;  // vendor dataset only
};

struct StorageInfoData {
    uint16_t storageType = 4;     // removable RAM
    uint16_t filesystemType = 3;  // DCF
    uint16_t accessCapability = 0;
    uint64_t maxCapacity = 64ull << 30;
    uint64_t freeSpaceBytes = 32ull << 30;
    uint32_t freeSpaceImages = 1000;
    std::string description = "SD1";
    std::string volumeLabel;
};

std::vector<uint8_t> buildDeviceInfo(const DeviceInfoData& d);
// The standard ObjectInfo, capture and modification dates and keywords included (empty).
std::vector<uint8_t> buildObjectInfo(const ObjectInfoData& o);
// The vendor object information with its 64-bit size.
std::vector<uint8_t> buildObjectInfoEx(const ObjectInfoData& o);
std::vector<uint8_t> buildStorageInfo(const StorageInfoData& s);
// A u32 count and the values.
std::vector<uint8_t> buildU32List(const std::vector<uint32_t>& values);

}  // namespace krv::sim
