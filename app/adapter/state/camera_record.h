// One camera as the application knows it: an entry of the known-camera list and the value of
// ConnectedCameraMap. Plain data; whoever holds a record copy owns it, and the shared ones live
// under DeviceAdapterData::cameraMapMutex.
#pragma once

#include <QString>

#include <cstdint>

namespace karvotether {

// The camera's feature switches from its extended device id (decodeDeviceExtInfo).
struct DeviceExtInfo {
    bool afPointScope = false;
    bool afAnimalRecognition = false;
    bool changeSystemFreq = true;
    int afFramesMax = 0;
    quint8 recCtrlMenu = 15;
    quint8 setupFilesCfgSet = 15;
    quint8 firmUp = 15;
    bool lvMag = false;
    bool afPDAF = false;

    bool operator==(const DeviceExtInfo&) const = default;
};

// The 40-byte reply of the extended device id (query type 0): the u32 at byte 8 is the number of
// data bytes, data word i sits at byte 12 + 4i. Word 4 counts only when the byte count / 4 is
// above 4, word 6 only above 6; a field without its word keeps its no-value default. A reply
// shorter than 40 bytes gives the defaults.
DeviceExtInfo decodeDeviceExtInfo(const uint8_t* reply, size_t size);

// The four texts of the camera's device information, in the library's order.
struct DeviceInfo {
    QString vendorName;
    QString modelName;
    QString versionInfo;
    QString serialNo;
};

// Bits of CameraRecord::tetherModeStatus (Utilities::TetherModeDisableStatus).
constexpr quint32 kTetherBusy = 1;           // camera status 1 or 8 to 11
constexpr quint32 kTetherCopying = 2;        // a copy to the PC runs
constexpr quint32 kTetherNoPowerSaving = 4;  // the camera has no power saving

// Camera status 1 (4K movie) or 8 to 11 (remote recordings): the camera is busy.
constexpr bool isBusyCameraStatus(int status) {
    return status == 1 || (status >= 8 && status <= 11);
}

struct CameraRecord {
    qint32 devIndex = -1;
    // A LAN camera's index in the library's table of finds, which the library's LAN calls take;
    // devIndex counts on from the USB slots beside USB cameras. -1 for a USB camera.
    qint32 lanFoundIndex = -1;
    QString connectionPath;  // USB device path, or the device_uuid of a LAN camera
    QString serialNo;
    QString individualId;
    QString modelName;
    QString vendorName;
    QString versionInfo;
    bool powerMode = false;  // takes commands: tether connect mode on, or no power saving
    quint32 tetherModeStatus = 0;
    bool isWlan = false;
    bool streamingFunction = false;
    bool supportsPowerSaving = false;
    bool afPointScope = false;
    bool afAnimalRecognition = false;
    bool changeSystemFreq = true;
    qint32 afFramesMax = 0;
    quint8 recCtrlMenu = 15;
    quint8 setupFilesCfgSet = 15;
    quint8 firmUp = 15;
    bool lvMag = false;
    bool afPDAF = false;
    bool supportHLG = false;
    bool enableHLG = false;
    bool hlgTypes[4] = {false, false, false, false};  // off, 8K, full, 4K offered
    bool sendCmdEnable = false;
    bool liveViewEnable = false;
    qint16 cameraStatus = 0;
    qint32 objAssociatDesc = 0;
    qint32 objCopyFileNumber = -1;

    void setExtInfo(const DeviceExtInfo& ext) {
        afPointScope = ext.afPointScope;
        afAnimalRecognition = ext.afAnimalRecognition;
        changeSystemFreq = ext.changeSystemFreq;
        afFramesMax = ext.afFramesMax;
        recCtrlMenu = ext.recCtrlMenu;
        setupFilesCfgSet = ext.setupFilesCfgSet;
        firmUp = ext.firmUp;
        lvMag = ext.lvMag;
        afPDAF = ext.afPDAF;
    }
};

// The derived permissions of a record's extension nibbles: 0 no, 1 yes (firmware also 2),
// anything else only with power-saving support.
constexpr bool setupFilesPermitted(quint8 setupFilesCfgSet, bool supportsPowerSaving) {
    return setupFilesCfgSet != 0 && (setupFilesCfgSet == 1 || supportsPowerSaving);
}
constexpr bool firmwareUpdatePermitted(quint8 firmUp, bool supportsPowerSaving) {
    return firmUp == 0 ? false : (firmUp == 1 || firmUp == 2) ? true : supportsPowerSaving;
}

}  // namespace karvotether
