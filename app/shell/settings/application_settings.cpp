/*
 * Keeps the user's settings in one INI file and announces changes to QML. A named setting passes
 * from its generated getter or setter through readAs() or update() to read() or write(), which
 * take its name and default from kKeys, and on to readRaw() or writeRaw(), which hold mutex_
 * around the shared QSettings object. Window states are lists with one number per window. Storage
 * locations take another path: they are collected in pending slots, sent out by
 * setStoreLocationType() and stored per serial number once the camera reports them back. The HLG
 * shooting type is passed through to the camera and not stored.
 */
#include "shell/settings/application_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

#include "shell/camera_link.h"
#include "shell/globals.h"

namespace karvotether {

namespace {

using AS = ApplicationSettings;

// The key table, by Key index. An invalid default means the key is read without one.
const AS::KeyInfo kKeys[AS::kKeyCount] = {
    {"WindowSize", AS::WindowExpanded},
    {"FlashWindowSize", {}},
    {"VersionUpCheck", {}},
    {"ImageViewerUrl", {}},
    {"ImageViewerType", {}},
    {"StoreLocationType", AS::StoLocType_SdCardPc},
    {"StoreFolderUrl", {}},
    {"StoreFolderType", AS::StoFolderType_Default},
    {"StoreFolderDate", AS::StoFolderDate_Off},
    {"StoreFolderCamera", AS::StoFolderCamera_Off},
    {"folderNameType", AS::FolNameType_Default},
    {"folderNamePrefix", QStringLiteral("IMG_")},
    {"StoreFileNameCamera", AS::StoFileNameCamera_Off},
    {"rawTransferType", AS::RawTransType_ON},
    {"hlgTransferType", AS::HlgTransType_ON},
    {"displayReviewType", AS::DisRevType_On},
    {"versionCheckType", AS::VerChkType_On},
    {"winStateX", {}},
    {"winStateY", {}},
    {"winStateWidth", {}},
    {"winStateHeight", {}},
    {"winStateMaximised", {}},
    {"winStateVisible", {}},
    {"fileNumber", 0},
    {"logPermission", AS::LogPer_Unknown},
    {"logFileList", {}},
    {"debugEnable", false},
    {"sdkDbgType", AS::SdkDbgType_File},
    {"transConfirmDlgType", AS::ConfirmDlgType_ON},
    {"lvWbSetMode", false},
    {"lvLevelIndicator", false},
    {"lvGridIndicator", false},
    {"lvGLineIndicator", false},
    {"lvHistogramIndicator", false},
    {"lvRotationMode", false},
    {"lvRotation", 0},
    {"lvRotationAuto", 0},
    {"gridHorizon", true},
    {"gridVertical", true},
    {"gridDiagonal", false},
    {"gridHorNum", 2},
    {"gridVerNum", 2},
    {"gridThickness", 2},
    {"gridColor", QStringLiteral("#808080")},
    {"gridCustom", false},
    {"grid3x3", true},
    {"grid2x2Diagonal", false},
    {"gLineAll", {}},
    {"gLineHor1", true},
    {"gLineHor2", true},
    {"gLineVer1", true},
    {"gLineVer2", true},
    {"gLineHor1Pos", 25},
    {"gLineHor2Pos", 75},
    {"gLineVer1Pos", 25},
    {"gLineVer2Pos", 75},
    {"gLineThickness", 2},
    {"gLineColor", QStringLiteral("#0080ff")},
    {"gLineCustom", {}},
    {"lvImageQuality", 1},  // Utilities::LvImgQ_Std
};

// Serial "0123" gives "StoreLocationType_0123". The prefix comes from the key table, so renaming
// that entry would orphan the locations already saved for each camera.
QString perCameraKey(const QString& serial) {
    return QLatin1String(kKeys[AS::kStoreLocationType].name) + QLatin1Char('_') + serial;
}

// INI stores a one-element list as a plain text; read it back as a list all the same.
QVariantList toList(const QVariant& v) {
    if (!v.isValid())
        return {};
    // Wrapped by hand because toList() would give an empty list for a plain text.
    if (v.typeId() == QMetaType::QString)
        return {v};
    return v.toList();
}

// --- the camera side -----------------------------------------------------------------------
// With no camera link (no camera can be connected) the selected camera has no serial, a file
// target cannot be sent or read back (-1), and the HLG shooting type is off.

QString currentCameraSerial() {
    // The pointer is loaded once into a local, here and in the helpers below: a second load could
    // return null if shut-down cleared it after the test.
    CameraLink* camera = globalCameraLink();
    return camera != nullptr ? camera->currentSerialNo() : QString();
}
void sendFileTargetToCurrentCamera(int storeLocation) {
    if (CameraLink* camera = globalCameraLink())
        camera->setFileTarget(storeLocation);
}
void sendFileTargetToCamera(const QString& serial, int storeLocation) {
    if (CameraLink* camera = globalCameraLink())
        camera->setFileTargetForCamera(serial, storeLocation);
}
int cameraStoreLocation(const QString& serial) {
    CameraLink* camera = globalCameraLink();
    return camera != nullptr ? camera->fileTargetBySerialNo(serial) : -1;
}
int cameraHlgShootingType() {
    CameraLink* camera = globalCameraLink();
    return camera != nullptr ? camera->hlgShootingType() : 0;
}
void sendHlgShootingType(int value) {
    if (CameraLink* camera = globalCameraLink())
        camera->setHlgShootingType(value);
}

}  // namespace

// There is no range check, so the key must be below kKeyCount. The rows of kKeys must stay in the
// order of the Key enum, or a setting would use the name and default of another.
const AS::KeyInfo& ApplicationSettings::keyInfo(Key key) {
    return kKeys[key];
}

// The first text is the organization, which names the folder, and the second the application,
// which names the .ini file in it. Changing either makes the program start with a different, empty
// settings file.
ApplicationSettings::ApplicationSettings(QObject* parent)
    : QObject(parent),
      settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("(KARVOTether x64)"),
                QStringLiteral("KARVOTether")) {}

ApplicationSettings::~ApplicationSettings() = default;

// One QSettings object may not be used from several threads at once, so every access to settings_
// here takes mutex_. The value is returned as a copy and stays valid after the lock is released.
QVariant ApplicationSettings::readRaw(const QString& key, const QVariant& defaultValue) const {
    QMutexLocker lock(&mutex_);
    return settings_.value(key, defaultValue);
}

// Writes unsaved changes to the file and takes in what other processes have written to it.
void ApplicationSettings::sync() {
    QMutexLocker lock(&mutex_);
    settings_.sync();
}

namespace {
// This key is not in kKeys, so it has no Key index, default or change signal and is used directly
// by the three methods below.
const QString kLeftoverPartFilesKey = QStringLiteral("receptionLeftovers");
}

// A single path may come back from the INI file as plain text; toStringList() turns that into a
// list of one. A missing key gives an empty list.
QStringList ApplicationSettings::leftoverPartFiles() const {
    return readRaw(kLeftoverPartFilesKey, QVariant()).toStringList();
}

// Replaces the whole list without looking at what other instances have stored;
// updateLeftoverPartFiles() is the one that merges. An empty list removes the key, so "no
// leftovers" and "never stored" read the same.
void ApplicationSettings::setLeftoverPartFiles(const QStringList& paths) {
    QMutexLocker lock(&mutex_);
    if (paths.isEmpty())
        settings_.remove(kLeftoverPartFilesKey);
    else
        settings_.setValue(kLeftoverPartFilesKey, paths);
}

// Runs a read, change and write of the list as one step. The update function gets the list as it
// now stands in the file, and what it returns replaces it. It runs with mutex_ held, so other
// threads wait for their settings meanwhile; keep it short.
void ApplicationSettings::updateLeftoverPartFiles(
    const std::function<QStringList(const QStringList&)>& update) {
    QMutexLocker lock(&mutex_);
    // Between this read and the write below no other instance writes the list. A lock whose
    // holder died is taken over once it is stale; one that is not free in time is passed over
    // rather than holding up the quit.
    const QString file = settings_.fileName();
    // The lock file lies beside the settings file and cannot be created while the folder is
    // missing, as it may be before the first settings are saved.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Held until the method returns, so the turn also covers the final sync below.
    QLockFile turn(file + QStringLiteral(".leftovers.lock"));
    turn.tryLock(kLeftoverLockMs);
    // Sync reads what other instances wrote since.
    settings_.sync();
    const QStringList next = update(settings_.value(kLeftoverPartFilesKey).toStringList());
    if (next.isEmpty())
        settings_.remove(kLeftoverPartFilesKey);
    else
        settings_.setValue(kLeftoverPartFilesKey, next);
    // Puts the new list on disk before the turn ends. setValue() alone may leave it in memory,
    // where the next instance to take its turn would not see it.
    settings_.sync();
}

void ApplicationSettings::writeRaw(const QString& key, const QVariant& value) {
    QMutexLocker lock(&mutex_);
    settings_.setValue(key, value);
}

// The default is only returned, not written to the file. Changing it in kKeys therefore also
// changes the setting for users who never stored a value.
QVariant ApplicationSettings::read(Key key) const {
    return readRaw(QLatin1String(kKeys[key].name), kKeys[key].defaultValue);
}

void ApplicationSettings::write(Key key, const QVariant& value) {
    writeRaw(QLatin1String(kKeys[key].name), value);
}

// Reads a setting as the type its getter returns. Values loaded from an INI file arrive as text,
// so they are converted rather than unpacked: "25" reads as 25 and "true" as true. A key with
// neither a stored value nor a default gives 0, false, an empty text or an empty list.
template <typename T>
T ApplicationSettings::readAs(Key key) const {
    const QVariant v = read(key);
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(v.toInt());
    } else if constexpr (std::is_same_v<T, int>) {
        return v.toInt();
    } else if constexpr (std::is_same_v<T, bool>) {
        return v.toBool();
    } else if constexpr (std::is_same_v<T, QString>) {
        return v.toString();
    } else {
        return toList(v);
    }
}

template <typename... SignalArgs>
void ApplicationSettings::notify(void (ApplicationSettings::*signal)(SignalArgs...),
                                 SignalArgs... args) {
    // Worker threads write some keys (file number, live-view quality); QML bindings must
    // still hear about it on this object's own thread.
    if (QThread::currentThread() == thread()) {
        (this->*signal)(args...);
    } else {
        // Signal and arguments are captured by value because the worker's call has returned by the
        // time the lambda runs. With this object as context, Qt drops the queued call if the
        // object is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, signal, args...] { (this->*signal)(args...); }, Qt::QueuedConnection);
    }
}

// The common setter. The comparison uses the value as read, default included: with nothing stored,
// setting gridThickness to its default 2 neither writes nor signals, while 3 does both.
template <typename T, typename... SignalArgs>
void ApplicationSettings::update(Key key, T value,
                                 void (ApplicationSettings::*signal)(SignalArgs...)) {
    if (readAs<T>(key) == value)
        return;
    // Enums are written as plain numbers, the form that readAs() converts back with toInt().
    if constexpr (std::is_enum_v<T>) {
        write(key, int(value));
    } else {
        write(key, value);
    }
    // Announced after the write, when mutex_ is free again, so that a slot can call the getter and
    // find the new value.
    notify(signal, value);
}

// Generates a getter and a setter. The class must declare both and have a signal called
// name##Changed that takes the value; a setting whose signal has another shape needs handwritten
// methods, as logPermission and logFileList do.
#define KT_VALUE_SETTING(Type, name, Name, key)                        \
    Type ApplicationSettings::name() const {                           \
        return readAs<Type>(key);                                      \
    }                                                                  \
    void ApplicationSettings::set##Name(Type value) {                  \
        update<Type>(key, value, &ApplicationSettings::name##Changed); \
    }
// Unlike the value settings, a list is not compared with the stored one: each call writes and
// signals, even when nothing changed.
#define KT_LIST_SETTING(name, Name, key)                      \
    QVariantList ApplicationSettings::name() const {          \
        return readAs<QVariantList>(key);                     \
    }                                                         \
    void ApplicationSettings::set##Name(QVariantList value) { \
        write(key, value);                                    \
        notify(&ApplicationSettings::name##Changed, value);   \
    }

// The type given here selects the conversion in readAs() and must match the parameter of the
// setting's signal.
KT_VALUE_SETTING(AS::WindowSize, windowSize, WindowSize, kWindowSize)
KT_VALUE_SETTING(AS::WindowSize, flashWindowSize, FlashWindowSize, kFlashWindowSize)
KT_VALUE_SETTING(bool, versionUpCheck, VersionUpCheck, kVersionUpCheck)
KT_VALUE_SETTING(QString, imageViewerUrl, ImageViewerUrl, kImageViewerUrl)
KT_VALUE_SETTING(AS::ImageViewerType, imageViewerType, ImageViewerType, kImageViewerType)
KT_VALUE_SETTING(QString, storeFolderUrl, StoreFolderUrl, kStoreFolderUrl)
KT_VALUE_SETTING(AS::StoreFolderType, storeFolderType, StoreFolderType, kStoreFolderType)
KT_VALUE_SETTING(AS::StoreFolderDate, storeFolderDate, StoreFolderDate, kStoreFolderDate)
KT_VALUE_SETTING(AS::StoreFolderCamera, storeFolderCamera, StoreFolderCamera, kStoreFolderCamera)
KT_VALUE_SETTING(AS::FolderNameType, folderNameType, FolderNameType, kFolderNameType)
KT_VALUE_SETTING(AS::StoreFileNameCamera, storeFileNameCamera, StoreFileNameCamera,
                 kStoreFileNameCamera)
KT_VALUE_SETTING(QString, folderNamePrefix, FolderNamePrefix, kFolderNamePrefix)
KT_VALUE_SETTING(AS::RawTransferType, rawTransferType, RawTransferType, kRawTransferType)
KT_VALUE_SETTING(AS::HlgTransferType, hlgTransferType, HlgTransferType, kHlgTransferType)
KT_VALUE_SETTING(AS::DisplayReviewType, displayReviewType, DisplayReviewType, kDisplayReviewType)
KT_VALUE_SETTING(AS::VersionCheckType, versionCheckType, VersionCheckType, kVersionCheckType)
KT_LIST_SETTING(winStateX, WinStateX, kWinStateX)
KT_LIST_SETTING(winStateY, WinStateY, kWinStateY)
KT_LIST_SETTING(winStateWidth, WinStateWidth, kWinStateWidth)
KT_LIST_SETTING(winStateHeight, WinStateHeight, kWinStateHeight)
KT_LIST_SETTING(winStateMaximised, WinStateMaximised, kWinStateMaximised)
KT_LIST_SETTING(winStateVisible, WinStateVisible, kWinStateVisible)
KT_VALUE_SETTING(int, fileNumber, FileNumber, kFileNumber)
KT_VALUE_SETTING(bool, debugEnable, DebugEnable, kDebugEnable)
KT_VALUE_SETTING(AS::SdkDebugType, sdkDbgType, SdkDbgType, kSdkDbgType)
KT_VALUE_SETTING(AS::TransConfirmDlgType, transConfirmDlgType, TransConfirmDlgType,
                 kTransConfirmDlgType)
KT_VALUE_SETTING(bool, lvWbSetMode, LvWbSetMode, kLvWbSetMode)
KT_VALUE_SETTING(bool, lvLevelIndicator, LvLevelIndicator, kLvLevelIndicator)
KT_VALUE_SETTING(bool, lvGridIndicator, LvGridIndicator, kLvGridIndicator)
KT_VALUE_SETTING(bool, lvGLineIndicator, LvGLineIndicator, kLvGLineIndicator)
KT_VALUE_SETTING(bool, lvHistogramIndicator, LvHistogramIndicator, kLvHistogramIndicator)
KT_VALUE_SETTING(bool, lvRotationMode, LvRotationMode, kLvRotationMode)
KT_VALUE_SETTING(int, lvRotation, LvRotation, kLvRotation)
KT_VALUE_SETTING(int, lvRotationAuto, LvRotationAuto, kLvRotationAuto)
KT_VALUE_SETTING(int, lvImageQuality, LvImageQuality, kLvImageQuality)
KT_VALUE_SETTING(bool, gridHorizon, GridHorizon, kGridHorizon)
KT_VALUE_SETTING(bool, gridVertical, GridVertical, kGridVertical)
KT_VALUE_SETTING(bool, gridDiagonal, GridDiagonal, kGridDiagonal)
KT_VALUE_SETTING(int, gridHorNum, GridHorNum, kGridHorNum)
KT_VALUE_SETTING(int, gridVerNum, GridVerNum, kGridVerNum)
KT_VALUE_SETTING(int, gridThickness, GridThickness, kGridThickness)
KT_VALUE_SETTING(QString, gridColor, GridColor, kGridColor)
KT_VALUE_SETTING(bool, gridCustom, GridCustom, kGridCustom)
KT_VALUE_SETTING(bool, grid3x3, Grid3x3, kGrid3x3)
KT_VALUE_SETTING(bool, grid2x2Diagonal, Grid2x2Diagonal, kGrid2x2Diagonal)
KT_VALUE_SETTING(bool, gLineHor1, GLineHor1, kGLineHor1)
KT_VALUE_SETTING(bool, gLineHor2, GLineHor2, kGLineHor2)
KT_VALUE_SETTING(bool, gLineVer1, GLineVer1, kGLineVer1)
KT_VALUE_SETTING(bool, gLineVer2, GLineVer2, kGLineVer2)
KT_VALUE_SETTING(int, gLineHor1Pos, GLineHor1Pos, kGLineHor1Pos)
KT_VALUE_SETTING(int, gLineHor2Pos, GLineHor2Pos, kGLineHor2Pos)
KT_VALUE_SETTING(int, gLineVer1Pos, GLineVer1Pos, kGLineVer1Pos)
KT_VALUE_SETTING(int, gLineVer2Pos, GLineVer2Pos, kGLineVer2Pos)
KT_VALUE_SETTING(int, gLineThickness, GLineThickness, kGLineThickness)
KT_VALUE_SETTING(QString, gLineColor, GLineColor, kGLineColor)

#undef KT_VALUE_SETTING
#undef KT_LIST_SETTING

ApplicationSettings::LogPermission ApplicationSettings::logPermission() const {
    return readAs<LogPermission>(kLogPermission);
}

void ApplicationSettings::setLogPermission(LogPermission value) {
    if (logPermission() == value)
        return;
    write(kLogPermission, int(value));
    // The signal has two overloads and both are emitted, first with the value and then without.
    // The casts choose between them, since the bare name would be ambiguous.
    notify(static_cast<void (AS::*)(LogPermission)>(&AS::logPermissionChanged), value);
    notify(static_cast<void (AS::*)()>(&AS::logPermissionChanged));
}

QVariantList ApplicationSettings::logFileList() const {
    return readAs<QVariantList>(kLogFileList);
}

// Written and announced on each call without a comparison. The signal carries no list, so
// receivers have to call logFileList() for it.
void ApplicationSettings::setLogFileList(QVariantList value) {
    write(kLogFileList, value);
    notify(&AS::logFileListChanged);
}

int ApplicationSettings::hlgShootingType() const {
    return cameraHlgShootingType();
}

// Asks the camera for its present value and sends only a different one. Nothing is written to the
// settings file and no signal is emitted here. Without a camera link the request is dropped.
void ApplicationSettings::setHlgShootingType(int value) {
    if (cameraHlgShootingType() != value)
        sendHlgShootingType(value);
}

// --- window states -------------------------------------------------------------------------

QList<double> ApplicationSettings::windowList(Key key) const {
    // Elements loaded from the INI file can be texts, so each is converted; one that is not a
    // number becomes 0.
    QList<double> numbers;
    for (const QVariant& v : readAs<QVariantList>(key))
        numbers.append(v.toDouble());
    return numbers;
}

double ApplicationSettings::windowValue(Key key, WindowList winType) const {
    if (winType < 0 || winType >= kWindowCount)
        return 0;
    const QList<double> numbers = windowList(key);
    // A window beyond the end of a short list reads as 0, just like one that was never stored.
    // With {10, 20} stored, window 2 gives 0.
    return winType < numbers.size() ? numbers[winType] : 0;
}

// Changes one window's entry by reading the whole list, replacing the element and writing the list
// back. An index out of range is ignored, with no write and no signal.
void ApplicationSettings::setWindowValue(Key key, WindowList winType, double value,
                                         void (ApplicationSettings::*signal)(QVariantList)) {
    if (winType < 0 || winType >= kWindowCount)
        return;
    QList<double> numbers = windowList(key);
    // A list too short for this window is padded with zeros to a full list; the other
    // windows' values stay.
    if (numbers.size() <= winType) {
        // With {100} stored and window 1 set to 40, the list is first filled with zeros up to
        // kWindowCount entries and then starts {100, 40}. A list that already reaches this window
        // keeps its length.
        while (numbers.size() < kWindowCount)
            numbers.append(0);
    }
    numbers[winType] = value;
    QVariantList stored;
    for (double n : numbers)
        stored.append(n);
    write(key, stored);
    // The signal carries the complete list, and is sent even when the value is the same as before.
    notify(signal, stored);
}

// Generates access to a single window's entry under the same key and signal as the list setting of
// that name, so a change made either way is seen by both. Flags travel as numbers: true is stored
// as 1, and any number but 0 reads as true.
#define KT_WINDOW_STATE(Name, Type)                                                          \
    Type ApplicationSettings::winState##Name##ForWindow(WindowList winType) {                \
        return Type(windowValue(kWinState##Name, winType));                                  \
    }                                                                                        \
    void ApplicationSettings::setWinState##Name##ForWindow(WindowList winType, Type value) { \
        setWindowValue(kWinState##Name, winType, double(value),                              \
                       &ApplicationSettings::winState##Name##Changed);                       \
    }
KT_WINDOW_STATE(X, double)
KT_WINDOW_STATE(Y, double)
KT_WINDOW_STATE(Width, double)
KT_WINDOW_STATE(Height, double)
KT_WINDOW_STATE(Maximised, bool)
KT_WINDOW_STATE(Visible, bool)
#undef KT_WINDOW_STATE

// --- per-camera storage locations ----------------------------------------------------------

QString ApplicationSettings::getTargetCameraListByID(int index) {
    if (index < 0 || index >= kPendingSlots)
        return QString();
    return pending_[index].serial;
}

// First step of changing storage locations: fill the slots, set how many are used with
// setTargetCameraListLength(), then call setStoreLocationType() to apply them. An index outside
// the slots is ignored.
void ApplicationSettings::setTargetCameraListByID(const QString& cameraSerialNo, int value,
                                                  int index) {
    if (index < 0 || index >= kPendingSlots)
        return;
    // Overwrites whatever the slot held and marks it as waiting. The used length is not touched,
    // so a slot at or past pendingUsed_ has no effect until the length covers it.
    pending_[index] = {cameraSerialNo, true, value};
}

int ApplicationSettings::getTargetCameraListLength() {
    return pendingUsed_;
}

void ApplicationSettings::setTargetCameraListLength(int length) {
    // The limits keep the loops over pending_ inside the array: a negative length becomes 0 and
    // one that is too large becomes kPendingSlots.
    pendingUsed_ = qBound(0, length, kPendingSlots);
}

// Gives the last location the camera confirmed, or the general default StoLocType_SdCardPc for a
// serial with nothing stored.
ApplicationSettings::StoreLocationType ApplicationSettings::getStoreLocationTypeFromFile(
    const QString& cameraSerialNo) {
    return static_cast<StoreLocationType>(
        readRaw(perCameraKey(cameraSerialNo), kKeys[kStoreLocationType].defaultValue).toInt());
}

// Looks through the used slots only and returns the first match, so the lower index wins if a
// serial was entered twice. A slot is still found after it was applied, because applying clears
// just its pending flag.
int ApplicationSettings::getStoreLocationTypeFromList(const QString& cameraSerialNo) {
    for (int i = 0; i < pendingUsed_; ++i) {
        if (pending_[i].serial == cameraSerialNo)
            return pending_[i].value;
    }
    return -1;
}

// Sends each waiting slot to its camera and saves the locations that were taken. Slots are
// independent: one that is skipped or refused does not stop the rest.
void ApplicationSettings::setStoreLocationType() {
    for (int i = 0; i < pendingUsed_; ++i) {
        const PendingSlot& slot = pending_[i];
        // Passes over slots already applied and values outside the range of storage locations, so
        // neither reaches a camera.
        if (!slot.pending || slot.value < StoLocType_SdCard || slot.value > StoLocType_Pc) {
            continue;
        }
        // The selected camera is addressed without a serial, any other one by its serial.
        if (slot.serial == currentCameraSerial()) {
            sendFileTargetToCurrentCamera(slot.value);
        } else {
            sendFileTargetToCamera(slot.serial, slot.value);
        }
        // Only what the camera really took is stored (store-location coding).
        if (cameraStoreLocation(slot.serial) == slot.value) {
            // If the camera reports another location, the earlier entry stays, and
            // getStoreLocationTypeFromFile() goes on returning it.
            writeRaw(perCameraKey(slot.serial), slot.value);
        }
    }
    // Clears the flag of skipped and refused slots too, so a second call does not send them again;
    // setTargetCameraListByID() must mark them anew.
    for (int i = 0; i < pendingUsed_; ++i)
        pending_[i].pending = false;
}

}  // namespace karvotether
