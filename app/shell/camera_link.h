// What the shell asks of the camera side. The shell owns this interface so that it includes
// nothing of the floors above it; the camera side publishes its implementation with
// setGlobalCameraLink (shell/globals.h). Called on the GUI thread.
#pragma once

#include <QString>

namespace karvotether {

class CameraLink {
public:
    virtual ~CameraLink() = default;

    // A modal box of the shell is on screen (true) or gone (false).
    virtual void setMessageShown(bool shown) = 0;
    // The camera's settings file saved to or restored from `path`; false when it failed.
    virtual bool saveSettingsFile(const QString& uuid, const QString& path) = 0;
    virtual bool restoreSettingsFile(const QString& uuid, const QString& path) = 0;

    // The selected camera's serial number; empty with none.
    virtual QString currentSerialNo() const = 0;
    // Where the camera stores its pictures: sent to the selected camera or to the camera of
    // `serial`, and read back from the camera of `serial` (-1 when unknown).
    virtual void setFileTarget(int storeLocation) = 0;
    virtual void setFileTargetForCamera(const QString& serial, int storeLocation) = 0;
    virtual int fileTargetBySerialNo(const QString& serial) const = 0;

    virtual int hlgShootingType() const = 0;
    virtual void setHlgShootingType(int value) = 0;
};

}  // namespace karvotether
