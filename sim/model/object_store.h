// The camera's storages and the objects (pictures, movies, folders) it made. Object content
// is a pattern computed from the handle and the offset, so objects of any declared size (over
// 4 GiB included) cost no memory; tests compare received bytes with contentAt().
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "model/content_source.h"
#include "model/datasets.h"

namespace krv::sim {

struct CameraObject {
    uint32_t handle = 0;
    uint32_t storageId = 0;
    uint16_t format = 0x3801;
    uint64_t size = 0;
    std::string fileName;
    uint32_t parent = 0;
    uint16_t associationType = 0;
    uint32_t associationDesc = 0;
    uint32_t thumbSize = 0;
    uint16_t protection = 0;  // 0 none, 1 read-only: DeleteObject refuses it
    // A real file's bytes (a picture of the simulator's writers); null: the computed pattern.
    // An object larger than its bytes goes on with the pattern (a RAW's sensor data).
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    // The size of the picture the bytes carry, as the object information tells it; 0 for an
    // object that carries none (the pattern, a movie).
    uint32_t imageWidth = 0, imageHeight = 0;
    // The thumbnail, a small JPEG (see withThumbnail); null: thumbSize bytes of the pattern.
    std::shared_ptr<const std::vector<uint8_t>> thumb;
    uint32_t thumbWidth = 0, thumbHeight = 0;
};

// A small JPEG of the live-view generator's picture `id`, 160 pixels wide and as high as the
// picture's `width` x `height` has it (120 when they are 0), made once for each size.
std::shared_ptr<const std::vector<uint8_t>> thumbnailJpeg(uint32_t id, uint32_t width,
                                                          uint32_t height);
// `o` with the thumbnail of picture `id` (its size, width and height set too).
void withThumbnail(CameraObject& o, uint32_t id, uint32_t width, uint32_t height);

// A JPEG of the live-view generator (width x height) with an APP1 EXIF block right after its
// start marker whose IFD0 carries the picture's width, height and `orientation` (little-endian
// TIFF).
std::vector<uint8_t> exifJpeg(uint32_t id, uint32_t width, uint32_t height, uint16_t orientation);

class ObjectStore {
public:
    static constexpr uint32_t kFirstStorage = 0x00010001;

    // Adds a storage; returns its id (0x00010001, 0x00020001 ...).
    uint32_t addStorage(const StorageInfoData& info = {});
    // Adds an object to a storage (the first one when 0). `kindBits` go to bits 24-27 of the
    // handle (3 MOV, 0xA MP4, as the camera marks its movies). Returns the handle.
    uint32_t addObject(CameraObject object, uint32_t kindBits = 0);
    // A picture of `size` bytes named like the camera names them (P1000001.JPG ...).
    uint32_t addPicture(uint64_t size, uint16_t format = 0x3801, const std::string& name = "");

    // The number of the next picture name (P1000001 ...), taken: the objects of one shot share it.
    uint32_t takePictureNumber();

    std::optional<CameraObject> find(uint32_t handle) const;
    bool remove(uint32_t handle);
    // Deletes every object of `format` (0: all) that is not protected. Returns how many went;
    // `kept` (when given) counts the protected ones that stayed.
    uint32_t removeAll(uint16_t format, uint32_t* kept = nullptr);
    // Marks an object read-only (1) or not (0); false for an unknown handle.
    bool setProtection(uint32_t handle, uint16_t protection);
    std::vector<uint32_t> storageIds() const;
    std::optional<StorageInfoData> storage(uint32_t id) const;
    // Handles of a storage (0xFFFFFFFF: all) and format (0: all; 0xFFFFFFFF: the image formats
    // 0x38xx), in creation order; `parent` 0 takes every level, 0xFFFFFFFF the storage's root
    // only, any other handle the objects in that folder.
    std::vector<uint32_t> handles(uint32_t storageId, uint32_t format, uint32_t parent = 0) const;

    std::vector<uint8_t> objectInfo(const CameraObject& o) const;
    std::vector<uint8_t> objectInfoEx(const CameraObject& o) const;

    static uint8_t contentAt(uint32_t handle, uint64_t offset);
    // contentAt(handle, offset + i) for i < n, at memory speed.
    static void fillContent(uint32_t handle, uint64_t offset, uint8_t* out, size_t n);
    // `length` bytes of an object's content from `offset` (cut at its end).
    static std::vector<uint8_t> content(const CameraObject& o, uint64_t offset, uint64_t length);
    // The same bytes, computed while they are sent.
    static ContentSource contentSource(const CameraObject& o, uint64_t offset, uint64_t length);
    // The thumbnail's bytes: its JPEG, else a pattern of thumbSize bytes.
    static std::vector<uint8_t> thumbnail(const CameraObject& o);
    static ContentSource thumbnailSource(const CameraObject& o);

private:
    mutable std::mutex mutex_;  // guards everything below
    std::vector<std::pair<uint32_t, StorageInfoData>> storages_;
    std::vector<CameraObject> objects_;
    uint32_t nextHandle_ = 1;
    uint32_t nextPicture_ = 1;
};

}  // namespace krv::sim
