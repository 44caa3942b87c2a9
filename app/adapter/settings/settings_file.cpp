// The camera-settings file: the camera's own settings block saved byte for byte and restored to
// one camera or several. The file carries no header of ours, so what the application judges is
// the file itself (a regular file, readable completely, not empty, at most 15 MiB, within each
// camera's limit); what lies inside the block only the camera judges. A save is written under a
// temporary name and renamed into place only when every byte is written and flushed.
//
// Both run on a helper thread while the calling thread, when it is the GUI thread, waits in a
// local event loop: a 15 MiB transfer to a LAN camera takes seconds.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <cstring>
#include <functional>
#include <vector>

#include "adapter/device_adapter.h"
#include "adapter/settings/settings_file_error.h"
#include "adapter/state/device_adapter_data.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {

constexpr quint32 kBufferSize = 0xF00000;  // 15 MiB, both directions
constexpr int kSettingsDataTag = 0x080000A2;

// Runs `work` off the GUI thread while the GUI thread keeps its events going; elsewhere runs it
// in place.
Ternary runAside(const std::function<Ternary()>& work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread())
        return work();
    Ternary result = DeviceAdapter::Ternary_False;
    QThread* helper = QThread::create([&] { result = work(); });
    QEventLoop loop;
    QObject::connect(helper, &QThread::finished, &loop, &QEventLoop::quit);
    helper->start();
    if (!helper->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    helper->wait();
    delete helper;
    return result;
}

struct Target {
    QString uuid;
    QString serial;
    QString individualId;
};

}  // namespace

Ternary DeviceAdapter::setup_file_config_setting_save_setting(const QString& device_uuid,
                                                              const QString& file_path) {
    trace("setup_file_config_setting_save_setting");
    if (d_->settingsFileBusy.exchange(true)) {
        d_->settingsFileError = SettingsFile_Busy;
        return Ternary_False;
    }
    const Ternary result = runAside([&]() -> Ternary {
        std::vector<uint8_t> buffer(kBufferSize);
        KRV_STRUCT_SETUPFILES_SETTING_DATA record;
        std::memset(&record, 0, sizeof record);
        record.data = buffer.data();
        record.buffer_size = kBufferSize;
        const uint8_t ok = callCamera(cameraOrCurrent(device_uuid), [&](const char* uuid8) {
            return KRV_func_api_SetupFilesConfigSetting_Get_Data(&record, uuid8, nullptr);
        });
        if (ok != 1 || record.data_length > kBufferSize) {
            d_->settingsFileError = SettingsFile_NotAccepted;
            return Ternary_False;
        }
        QSaveFile file(file_path);
        if (!file.open(QIODevice::WriteOnly)) {
            d_->settingsFileError = SettingsFile_CannotWrite;
            return Ternary_False;
        }
        const qint64 length = qint64(record.data_length);
        if (file.write(reinterpret_cast<const char*>(buffer.data()), length) != length ||
            !file.commit()) {
            file.cancelWriting();
            d_->settingsFileError = SettingsFile_CannotWrite;
            return Ternary_False;
        }
        d_->settingsFileError = SettingsFile_None;
        return Ternary_True;
    });
    d_->settingsFileBusy = false;
    return result;
}

Ternary DeviceAdapter::setup_file_config_setting_restore_setting(const QString& device_uuid,
                                                                 const QString& file_path) {
    trace("setup_file_config_setting_restore_setting");
    if (d_->settingsFileBusy.exchange(true)) {
        d_->settingsFileError = SettingsFile_Busy;
        return Ternary_False;
    }
    const Ternary result = runAside([&]() -> Ternary {
        // The file first: nothing reaches a camera from a file that cannot be trusted whole.
        const QFileInfo info(file_path);
        if (!info.exists() || !info.isFile()) {
            d_->settingsFileError = SettingsFile_CannotOpen;
            return Ternary_False;
        }
        if (info.size() == 0) {
            d_->settingsFileError = SettingsFile_Empty;
            return Ternary_False;
        }
        if (info.size() > qint64(kBufferSize)) {
            d_->settingsFileError = SettingsFile_TooLarge;
            return Ternary_False;
        }
        std::vector<uint8_t> buffer(kBufferSize);
        QFile file(file_path);
        if (!file.open(QIODevice::ReadOnly)) {
            d_->settingsFileError = SettingsFile_CannotOpen;
            return Ternary_False;
        }
        // One byte more than the buffer tells a file that grew meanwhile.
        std::vector<char> probe(1);
        const qint64 size = file.read(reinterpret_cast<char*>(buffer.data()), kBufferSize);
        if (size < 0 || size != info.size() || file.read(probe.data(), 1) != 0) {
            d_->settingsFileError = size > 0 ? SettingsFile_TooLarge : SettingsFile_CannotOpen;
            return Ternary_False;
        }
        if (size == 0) {
            d_->settingsFileError = SettingsFile_Empty;
            return Ternary_False;
        }
        file.close();

        // The cameras, copied under the map's lock; each is then served under its own lock.
        std::vector<Target> targets;
        {
            std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
            const int listed = qBound(0, d_->cameraListCount, kCameraListSize);
            for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend();
                 ++it) {
                const Target t{it.key(), it->serialNo, it->individualId};
                if (device_uuid == QLatin1String("ALL")) {
                    if (!it->powerMode)
                        continue;
                    // A serial listed twice is served twice.
                    for (int i = 0; i < listed; ++i) {
                        if (d_->cameraList[size_t(i)].serialNo == it->serialNo)
                            targets.push_back(t);
                    }
                } else if (device_uuid == QLatin1String("SELECTED")) {
                    if (it->powerMode && it->sendCmdEnable)
                        targets.push_back(t);
                }
            }
            if (device_uuid != QLatin1String("ALL") && device_uuid != QLatin1String("SELECTED"))
                targets.push_back({device_uuid, QString(), QString()});
        }

        int lastFailure = SettingsFile_None;
        bool anySent = false;
        for (const Target& target : targets) {
            const uint8_t ok = callCamera(target.uuid, [&](const char* uuid8) -> uint8_t {
                KRV_STRUCT_SETUPFILES_SETTING_INFO current;
                std::memset(&current, 0, sizeof current);
                if (KRV_func_api_SetupFilesConfigSetting_Get_Info(&current, kSettingsDataTag,
                                                                  uuid8, nullptr) != 1) {
                    lastFailure = SettingsFile_NotAccepted;
                    return 0;
                }
                KRV_STRUCT_TAG_VALUE_U16 compatible;
                std::memset(&compatible, 0, sizeof compatible);
                const bool isCompatible = KRV_func_api_SetupFilesConfigSetting_Get_Compatible(
                                              &compatible, uuid8, nullptr) == 1 &&
                                          compatible.value == 1;
                quint32 limit = current.data_length;
                KRV_STRUCT_TAG_VALUE largest;
                std::memset(&largest, 0, sizeof largest);
                if (KRV_func_api_SetupFilesConfigSetting_Get_MaxRecvBuff(&largest, uuid8,
                                                                         nullptr) == 1 &&
                    isCompatible)
                    limit = largest.value;
                if (quint64(size) > limit) {
                    lastFailure = SettingsFile_AboveCameraLimit;
                    return 0;
                }
                KRV_STRUCT_SETUPFILES_SETTING_DATA record;
                std::memset(&record, 0, sizeof record);
                record.data_length = quint32(size);
                record.data = buffer.data();
                record.buffer_size = kBufferSize;
                const uint8_t sent =
                    KRV_func_api_SetupFilesConfigSetting_Set_Data(&record, uuid8, nullptr);
                if (sent != 1)
                    lastFailure = SettingsFile_NotAccepted;
                return sent;
            });
            anySent = anySent || ok == 1;
        }
        // A failure always carries its reason: none qualified, or a camera that failed without one.
        if (targets.empty())
            lastFailure = SettingsFile_NoCamera;
        else if (lastFailure == SettingsFile_None)
            lastFailure = SettingsFile_NotAccepted;
        d_->settingsFileError = anySent ? SettingsFile_None : lastFailure;
        return anySent ? Ternary_True : Ternary_False;
    });
    d_->settingsFileBusy = false;
    return result;
}

int DeviceAdapter::setup_file_config_setting_last_error() const {
    return d_->settingsFileError.load();
}

QStringList DeviceAdapter::checkRestoreCompatible(const QString& uuid) {
    std::vector<Target> targets;
    {
        std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
        const int listed = qBound(0, d_->cameraListCount, kCameraListSize);
        for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
            if (uuid == QLatin1String("ALL")) {
                bool inList = false;
                for (int i = 0; i < listed && !inList; ++i)
                    inList = d_->cameraList[size_t(i)].serialNo == it->serialNo;
                if (inList && it->powerMode)
                    targets.push_back({it.key(), it->serialNo, it->individualId});
            } else if (it.key() == uuid) {
                targets.push_back({it.key(), it->serialNo, it->individualId});
            }
        }
    }
    QStringList ids;
    for (const Target& target : targets) {
        KRV_STRUCT_TAG_VALUE_U16 compatible;
        std::memset(&compatible, 0, sizeof compatible);
        const uint8_t ok = callCamera(target.uuid, [&](const char* uuid8) {
            return KRV_func_api_SetupFilesConfigSetting_Get_Compatible(&compatible, uuid8,
                                                                       nullptr);
        });
        if (ok == 1 && compatible.value == 1)
            ids.append(target.individualId);
    }
    return ids;
}

}  // namespace karvotether
