#include "model/object_store.h"

#include "model/live_view_source.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace krv::sim {

uint32_t ObjectStore::addStorage(const StorageInfoData& info) {
    std::lock_guard lock(mutex_);
    const uint32_t id = uint32_t(storages_.size() + 1) << 16 | 1;
    storages_.emplace_back(id, info);
    return id;
}

uint32_t ObjectStore::addObject(CameraObject object, uint32_t kindBits) {
    std::lock_guard lock(mutex_);
    if (object.storageId == 0)
        object.storageId = kFirstStorage;
    object.handle = (nextHandle_++ & 0x00FFFFFF) | (kindBits & 0xF) << 24;
    objects_.push_back(object);
    return object.handle;
}

uint32_t ObjectStore::addPicture(uint64_t size, uint16_t format, const std::string& name) {
    CameraObject o;
    o.format = format;
    o.size = size;
    o.thumbSize = 4096;
    if (name.empty()) {
        char text[16];
        std::lock_guard lock(mutex_);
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

uint32_t ObjectStore::takePictureNumber() {
    std::lock_guard lock(mutex_);
    return nextPicture_++;
}

std::optional<CameraObject> ObjectStore::find(uint32_t handle) const {
    std::lock_guard lock(mutex_);
    for (const CameraObject& o : objects_) {
        if (o.handle == handle)
            return o;
    }
    return std::nullopt;
}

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
        if (format == 0xFFFFFFFF ? (o.format & 0xFF00) != 0x3800
                                 : format != 0 && o.format != format)
            continue;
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
    return uint8_t((x >> 13) ^ (x >> 29) ^ offset);
}

std::vector<uint8_t> ObjectStore::content(const CameraObject& o, uint64_t offset, uint64_t length) {
    if (offset >= o.size)
        return {};
    length = std::min(length, o.size - offset);
    if (o.bytes) {
        const uint64_t end = std::min<uint64_t>(offset + length, o.bytes->size());
        if (offset >= end)
            return {};
        return std::vector<uint8_t>(o.bytes->begin() + std::ptrdiff_t(offset),
                                    o.bytes->begin() + std::ptrdiff_t(end));
    }
    std::vector<uint8_t> out(length);
    for (uint64_t i = 0; i < length; ++i)
        out[i] = contentAt(o.handle, offset + i);
    return out;
}

std::vector<uint8_t> ObjectStore::thumbnail(const CameraObject& o) {
    std::vector<uint8_t> out(o.thumbSize);
    for (uint32_t i = 0; i < o.thumbSize; ++i)
        out[i] = contentAt(~o.handle, i);
    return out;
}

std::vector<uint8_t> exifJpeg(uint32_t id, uint32_t width, uint32_t height, uint16_t orientation) {
    const std::vector<uint8_t> jpeg = LiveViewSource::render(id, width, height, 85).jpeg;
    std::vector<uint8_t> tiff = {'I', 'I', 42, 0, 8, 0, 0, 0,
                                 1, 0,                      // one entry
                                 0x12, 0x01, 3, 0, 1, 0, 0, 0,  // 274, SHORT, count 1
                                 uint8_t(orientation), uint8_t(orientation >> 8), 0, 0,
                                 0, 0, 0, 0};               // no next IFD
    const size_t length = 2 + 6 + tiff.size();
    const uint8_t head[] = {0xFF, 0xD8, 0xFF, 0xE1, uint8_t(length >> 8), uint8_t(length),
                            'E',  'x',  'i',  'f',  0,                    0};
    std::vector<uint8_t> out(sizeof head + tiff.size() + jpeg.size() - 2);
    std::memcpy(out.data(), head, sizeof head);
    std::memcpy(out.data() + sizeof head, tiff.data(), tiff.size());
    // The generator's JPEG after its start marker.
    std::memcpy(out.data() + sizeof head + tiff.size(), jpeg.data() + 2, jpeg.size() - 2);
    return out;
}

}  // namespace krv::sim
