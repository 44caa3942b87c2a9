// Simulated USB cameras served in-process (usb_sim.h) with the application's camera adapter on
// top: cameras made from the simulator's profiles, connected through the library, their
// sessions opened and their records built by the adapter as the connect paths will.
//
// Link with karvotether_backend and krvsim only (not the library's internal archive): the
// adapter reaches the library through its shared object.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "adapter/adapter_globals.h"
#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "liveview/liveview_globals.h"
#include "liveview/object_copy.h"
#include "model/api_operations.h"
#include "model/profile.h"
#include "support/pump_until.h"
#include "support/usb_sim.h"

namespace krv::test {

// A firmware file the simulated cameras take: "UPD" and then filler, `size` bytes in all (an
// empty file for 0). Its path.
inline QString firmwareFile(const QString& path, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    if (size > 0) {
        QByteArray content(size, '\x5A');
        content.replace(0, 3, "UPD");
        file.write(content);
    }
    return file.fileName();
}

// The firmware progress values the adapter showed, each change once, until `done` or `ms`;
// empty when it did not end in time.
inline std::vector<int> firmwareProgressUntil(karvotether::DeviceAdapter& adapter,
                                              const std::function<bool()>& done, int ms) {
    std::vector<int> progress;
    if (!pumpUntil(
            [&] {
                const int p = adapter.firmware_update_get_data_frame();
                if (progress.empty() || progress.back() != p)
                    progress.push_back(p);
                return done();
            },
            ms)) {
        return {};
    }
    return progress;
}

// The adapter's members called from now on, in order and without their "adp_KRV_func_api_"
// prefix; the adapter's threads add to it.
class MemberLog {
public:
    explicit MemberLog(karvotether::DeviceAdapter& adapter) : adapter_(adapter) {
        adapter_.setMemberTrace([this](const char* member) {
            QMutexLocker locker(&mutex_);
            names_.append(QString::fromLatin1(member).remove(QStringLiteral("adp_KRV_func_api_")));
        });
    }
    ~MemberLog() { adapter_.setMemberTrace({}); }
    MemberLog(const MemberLog&) = delete;
    MemberLog& operator=(const MemberLog&) = delete;

    QStringList names() const {
        QMutexLocker locker(&mutex_);
        return names_;
    }
    void clear() {
        QMutexLocker locker(&mutex_);
        names_.clear();
    }

private:
    karvotether::DeviceAdapter& adapter_;
    mutable QMutex mutex_;
    QStringList names_;
};

// A built-in profile ("power_saving", "no_power_saving", "default") with its own serial number
// and `edit` applied to its "inUse" settings.
inline sim::CameraProfile profileWithSerial(const std::string& profileName,
                                            const std::string& serial,
                                            const std::function<void(nlohmann::json&)>& edit = {}) {
    sim::CameraProfile profile = sim::loadProfile(sim::builtinProfilePath(profileName));
    profile.identity.serial = serial;
    profile.document["identity"]["serial"] = serial;
    if (edit)
        edit(profile.document["inUse"]);
    return profile;
}

// The camera the library connected as entry `index` (`uuid8`, "" when it failed): its session
// opened and registered with `adapter` as a connected camera, as the connect paths do; its
// device_uuid ("" on failure).
inline QString openConnected(karvotether::DeviceAdapter& adapter, uint32_t index,
                             const std::string& uuid8, bool makeCurrent) {
    if (uuid8.empty())
        return QString();
    const QString uuid = QString::fromStdString(uuid8);
    adapter.deviceMutexFor(uuid);
    if (adapter.adp_KRV_func_api_OpenSession(uuid) != karvotether::DeviceAdapter::Ternary_True)
        return QString();
    karvotether::CameraRecord record;
    adapter.collectDeviceInfo(int(index), QStringLiteral("usb:%1").arg(index), uuid, false,
                              &record);
    adapter.insertConnectedCamera(uuid, record);
    if (makeCurrent) {
        std::lock_guard<QRecursiveMutex> map(adapter.data().cameraMapMutex);
        adapter.setCurrentCamera(uuid);
    }
    return uuid;
}

// The adapter's event worker, started as the start-up chain starts it.
inline void startEventWorker(karvotether::DeviceAdapter& adapter) {
    ASSERT_EQ(adapter.adp_KRV_func_api_Reg_NotifyCallback(),
              karvotether::DeviceAdapter::Ternary_True);
    ASSERT_TRUE(pumpUntil([&] {
        auto* worker = adapter.callbackWorker();
        return worker != nullptr && worker->isWorking();
    }));
}

class AdapterSim : public UsbSim {
protected:
    void SetUp() override {
        UsbSim::SetUp();
        adapter = std::make_unique<karvotether::DeviceAdapter>();
        flash = std::make_unique<karvotether::FlashAdapter>();
        objectCopy = std::make_unique<karvotether::ObjectCopy>();
        karvotether::setGlobalDeviceAdapter(adapter.get());
        karvotether::setGlobalFlashAdapter(flash.get());
        karvotether::setGlobalObjectCopy(objectCopy.get());
    }

    void TearDown() override {
        if (adapter)
            adapter->shutdownWorkers();
        karvotether::setGlobalObjectCopy(nullptr);
        karvotether::setGlobalFlashAdapter(nullptr);
        karvotether::setGlobalDeviceAdapter(nullptr);
        adapter.reset();
        flash.reset();
        objectCopy.reset();
        UsbSim::TearDown();
    }

    // A camera of a built-in profile ("power_saving", "no_power_saving", "default"), with its
    // own serial number and `edit` applied to its "inUse" settings; published to the library
    // at once.
    sim::Camera& addProfileCamera(const std::string& profileName, const std::string& serial,
                                  const std::function<void(nlohmann::json&)>& edit = {}) {
        return serveCamera(profileWithSerial(profileName, serial, edit));
    }

    // Connects entry `index` of the USB device table, opens its session and registers it with
    // the adapter as a connected camera; its device_uuid ("" on failure).
    QString connectCamera(uint32_t index, bool makeCurrent = false) {
        return openConnected(*adapter, index, connect(index), makeCurrent);
    }

    // The worker started and the first two cameras connected, the first current: the second's
    // device_uuid ("" on failure).
    QString connectCurrentAndAnother() {
        startWorker();
        if (HasFatalFailure() || connectCamera(0, true).isEmpty())
            return QString();
        return connectCamera(1);
    }

    // The adapter's worker, started as the start-up chain starts it.
    void startWorker() { startEventWorker(*adapter); }

    std::unique_ptr<karvotether::DeviceAdapter> adapter;
    std::unique_ptr<karvotether::FlashAdapter> flash;
    std::unique_ptr<karvotether::ObjectCopy> objectCopy;
};

}  // namespace krv::test
