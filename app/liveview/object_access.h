// The camera as file reception sees it: the object calls, the few settings that decide where a
// file goes, and the camera list's per-camera reception state. Reception owns this interface so
// that it includes nothing of the adapter above it: the application's access is the adapter's
// (adapter/objects/adapter_object_access.cpp, each call under the camera's mutex); tests give a
// camera of their own.
//
// Every call may run on any thread. An empty device_uuid means the current camera. A call that
// fails returns false and leaves its out-parameters as they were.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace karvotether {

struct ReceptionCamera {
    QString uuid;
    QString serial;
    QString individualId;
    QString modelName;
};

class ObjectAccess {
public:
    virtual ~ObjectAccess() = default;

    // The values of the codings below that reception tests; they are DeviceAdapter's
    // (StatusOfCards, PcCopyMode), which the adapter's access checks.
    static constexpr int kCardsNormal = 0;
    static constexpr int kCopyJpeg = 1;
    static constexpr int kCopyRaw = 2;
    static constexpr int kCopyHlg = 4;
    static constexpr int kCopyHeif = 8;

    virtual bool formatType(quint32 handle, quint32* kind, const QString& uuid) = 0;
    virtual bool associatType(quint32 handle, quint32* type, const QString& uuid) = 0;
    virtual bool associatDesc(quint32 handle, quint32* desc, const QString& uuid) = 0;
    virtual bool dataSize(quint32 handle, quint64* size, const QString& uuid) = 0;
    // The camera's file name of the object; false when it cannot be read.
    virtual bool fileName(quint32 handle, QString* name, const QString& uuid) = 0;
    // The whole object (exactly `size` bytes, or false).
    virtual bool getObject(quint32 handle, uint8_t* buffer, quint32 size, const QString& uuid) = 0;
    // Exactly `size` bytes from `offset` (32-bit offset request), or false.
    virtual bool getPartial(quint32 handle, uint8_t* buffer, quint32 offset, quint32 size,
                            const QString& uuid) = 0;
    // The same with a 64-bit offset.
    virtual bool getPartialEx(quint32 handle, uint8_t* buffer, quint64 offset, quint32 size,
                              const QString& uuid) = 0;
    virtual bool skipTransfer(quint32 handle, const QString& uuid) = 0;

    // StatusOfCards value of the card rule.
    virtual bool cardStatus(int* status, const QString& uuid) = 0;
    // The camera's file target in the FileTarget coding (0 camera, 1 PC and camera, 2 PC).
    virtual bool setupFilesTarget(int* target, const QString& uuid) = 0;
    // ImgInfoQuality index.
    virtual bool imageQuality(int* quality, const QString& uuid) = 0;
    // The HLG photo setting as the camera reports it; always true (out unchanged on failure).
    virtual bool hlgConfig(int* type, const QString& uuid) = 0;
    // DriveMode index.
    virtual bool driveMode(int* mode, const QString& uuid) = 0;
    // PcCopyMode bits of the kinds that go to the PC.
    virtual int pcCopyMask(const QString& uuid) = 0;
    // The current camera's cached file target (FileTarget coding).
    virtual int currentFileTarget() = 0;

    virtual ReceptionCamera camera(const QString& uuid) = 0;
    virtual int objAssociatDesc(const QString& uuid) = 0;
    virtual void setObjAssociatDesc(const QString& uuid, int desc) = 0;
    virtual int objCopyFileNumber(const QString& uuid) = 0;
    virtual void setObjCopyFileNumber(const QString& uuid, int number) = 0;
    // A file is complete under its final name: offer it to the preview.
    virtual void setPcSavedFilePath(const QString& path) = 0;

    // 4K/6K cutting on the current camera.
    virtual bool recCtrl4K6K(quint32 code) = 0;
    virtual bool eventTag(quint32* value, quint32 tag) = 0;
    // One frame into `buffer` (`*size` bytes of room in, the frame's size out).
    virtual bool streamFrame(uint8_t* buffer, quint32* size) = 0;
};

// The application's access, through the process-wide DeviceAdapter (every call fails while
// there is none). Defined by the adapter, beside its implementation.
std::shared_ptr<ObjectAccess> makeAdapterObjectAccess();

}  // namespace karvotether
