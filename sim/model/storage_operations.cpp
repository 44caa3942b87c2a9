/*
 * Answers object and storage requests by looking them up in an ObjectStore and wrapping the result
 * as a Reply. Each handler reads its parameters through one helper, asks the store, and returns
 * either a response code alone or OK with data. Counting and listing share one selection step, so
 * both refuse the same filters and agree on the same handles. Object content travels as a source
 * that is computed while it is sent, unless it is small enough to be turned into bytes at once.
 */
#include "model/storage_operations.h"

namespace krv::sim {
namespace {

constexpr uint16_t kInvalidObjectHandle = 0x2009;
constexpr uint16_t kInvalidStorageId = 0x2008;
constexpr uint16_t kObjectWriteProtected = 0x200D;
constexpr uint16_t kNoThumbnailPresent = 0x2010;
constexpr uint16_t kPartialDeletion = 0x2012;
constexpr uint16_t kInvalidParentObject = 0x201A;
constexpr uint32_t kAllStorages = 0xFFFFFFFF;
constexpr uint32_t kRootOnly = 0xFFFFFFFF;
constexpr uint16_t kAssociation = 0x3001;
// The largest object the camera puts into one whole-object reply (one USB container); larger
// declared sizes exist for the library's limit checks and are only read in parts.
constexpr uint64_t kMaxWholeObject = 0xFFFFFFFFull - 12;
constexpr uint64_t kStreamedFrom = 1u << 20;

// A parameter the host left out reads as 0, so handlers can index without checking how many came.
uint32_t param(const Operation& op, size_t i) {
    return i < op.params.size() ? op.params[i] : 0;
}

Reply answer(uint16_t code, std::vector<uint32_t> params = {}) {
    return Reply{code, std::move(params), {}};
}

Reply data(std::vector<uint8_t> bytes, std::vector<uint32_t> params = {}) {
    return Reply{rsp::kOk, std::move(params), std::move(bytes)};
}

// Object content: computed while it goes out when large, as bytes when small.
Reply streamed(ContentSource source, std::vector<uint32_t> params = {}) {
    Reply r{rsp::kOk, std::move(params), {}};
    r.data.stream = std::move(source);
    // Below 1 MiB the source becomes plain bytes here; content of exactly 1 MiB or more stays a
    // stream.
    if (r.data.stream.size < kStreamedFrom)
        r.materialize();
    return r;
}

// The handles GetNumObjects and GetObjectHandles name by (storage, format, folder), or the
// response that refuses the filter.
struct Selection {
    // Zero means the filter was accepted and handles holds the result, which may be empty.
    uint16_t refusal = 0;
    std::vector<uint32_t> handles;
};

// The storage is checked before the folder, so a request wrong in both gets kInvalidStorageId.
// Parents 0 and 0xFFFFFFFF name no folder and skip the lookup; another parent must exist and be an
// association. The format is handed to the store unchecked.
Selection select(const ObjectStore& store, const Operation& op) {
    const uint32_t storage = param(op, 0);
    const uint32_t parent = param(op, 2);
    if (storage != kAllStorages && !store.storage(storage))
        return {kInvalidStorageId, {}};
    if (parent != 0 && parent != kRootOnly) {
        const auto folder = store.find(parent);
        if (!folder || folder->format != kAssociation)
            return {kInvalidParentObject, {}};
    }
    return {0, store.handles(storage, param(op, 1), parent)};
}

Reply deleteObject(ObjectStore& store, const Operation& op) {
    const uint32_t handle = param(op, 0);
    // This handle asks for a bulk deletion, with the second parameter as a format filter cut to 16
    // bits. Objects the store had to keep turn the answer into kPartialDeletion rather than an
    // error.
    if (handle == 0xFFFFFFFF) {
        uint32_t kept = 0;
        store.removeAll(static_cast<uint16_t>(param(op, 1)), &kept);
        return answer(kept == 0 ? rsp::kOk : kPartialDeletion);
    }
    const auto o = store.find(handle);
    if (!o)
        return answer(kInvalidObjectHandle);
    // Protection is tested here, before the store is asked to remove the object, so a protected
    // one gets its own response code.
    if (o->protection != 0)
        return answer(kObjectWriteProtected);
    store.remove(handle);
    return answer(rsp::kOk);
}

}  // namespace

void registerStorageOperations(Camera& camera, ObjectStore& store) {
    // The registered handlers run after this function has returned, so they hold copies of this
    // pointer and of their body and refer to none of its locals.
    ObjectStore* objects = &store;
    auto add = [&](uint16_t code, DataPhase phase, auto body) {
        camera.registerOperation(
            code, phase,
            [objects, body](Camera&, Session&, const Operation& op) { return body(*objects, op); });
    };
    add(0x1004, DataPhase::In,
        [](ObjectStore& s, const Operation&) { return data(buildU32List(s.storageIds())); });
    add(0x1005, DataPhase::In, [](ObjectStore& s, const Operation& op) {
        const auto info = s.storage(param(op, 0));
        return info ? data(buildStorageInfo(*info)) : answer(kInvalidStorageId);
    });
    add(0x1006, DataPhase::None, [](ObjectStore& s, const Operation& op) {
        const Selection chosen = select(s, op);
        if (chosen.refusal != 0)
            return answer(chosen.refusal);
        return answer(rsp::kOk, {static_cast<uint32_t>(chosen.handles.size())});
    });
    add(0x1007, DataPhase::In, [](ObjectStore& s, const Operation& op) {
        const Selection chosen = select(s, op);
        if (chosen.refusal != 0)
            return answer(chosen.refusal);
        return data(buildU32List(chosen.handles));
    });
    add(0x1008, DataPhase::In, [](ObjectStore& s, const Operation& op) {
        const auto o = s.find(param(op, 0));
        return o ? data(s.objectInfo(*o)) : answer(kInvalidObjectHandle);
    });
    add(0x1009, DataPhase::In, [](ObjectStore& s, const Operation& op) {
        const auto o = s.find(param(op, 0));
        if (!o)
            return answer(kInvalidObjectHandle);
        // The container length is 32 bits and counts its 12 header bytes, so the largest content
        // passed here gives exactly 0xFFFFFFFF.
        if (o->size > kMaxWholeObject)
            return answer(rsp::kGeneralError);
        return streamed(ObjectStore::contentSource(*o, 0, o->size));
    });
    add(0x100A, DataPhase::In, [](ObjectStore& s, const Operation& op) {
        const auto o = s.find(param(op, 0));
        if (!o)
            return answer(kInvalidObjectHandle);
        if (o->thumbSize == 0)
            return answer(kNoThumbnailPresent);
        return streamed(ObjectStore::thumbnailSource(*o));
    });
    add(0x100B, DataPhase::None,
        [](ObjectStore& s, const Operation& op) { return deleteObject(s, op); });
    // Offset and most bytes wanted; the first response parameter tells how many came.
    add(0x101B, DataPhase::In, [](ObjectStore& s, const Operation& op) {
        const auto o = s.find(param(op, 0));
        if (!o)
            return answer(kInvalidObjectHandle);
        ContentSource part = ObjectStore::contentSource(*o, param(op, 1), param(op, 2));
        // The size is read before the source is moved into the reply. It is the size of the part
        // itself, not the count the host asked for.
        const auto sent = static_cast<uint32_t>(part.size);
        return streamed(std::move(part), {sent});
    });
}

}  // namespace krv::sim
