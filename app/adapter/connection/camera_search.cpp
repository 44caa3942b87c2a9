// Search and the search list: the USB enumeration with the individual ids, the hand-over of
// found cameras to the GUI thread, the list's order, and the found-device worker that lists the
// LAN cameras the library reports.
//
// The list changes on the GUI thread only: the search thread, the found-device worker and the
// library's callback threads hand SearchEntry records to it (queued); it makes the items,
// inserts them and emits searchListChanged. Old items are released with deleteLater() after the
// signal, so a QML binding that still holds one never sees it go under its feet.
#include <QFile>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "adapter/device_adapter.h"
#include "adapter/state/connection_log.h"
#include "adapter/state/device_adapter_data.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {

// What the found-device worker does after the last record before it ends: 11 polls of 100 ms.
constexpr int kFoundWorkerIdlePolls = 11;
constexpr int kFoundWorkerPollMs = 100;

}  // namespace

// --- the enumeration -------------------------------------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_GetPnPDeviceInfo(bool trylock) {
    int listed = 0;
    return listPnPDevices(trylock, &listed);
}

Ternary DeviceAdapter::listPnPDevices(bool trylock, int* listed, bool keepOtherTransport) {
    *listed = 0;
    // A table of its own: the search thread must not share the connect paths' table.
    auto table = std::make_unique<PnpDeviceTable>();
    std::memset(table.get(), 0, sizeof(PnpDeviceTable));
    uint8_t ok = 0;
    if (trylock) {
        if (!libraryMutex_.tryLock())
            return Ternary_True;
    } else {
        libraryMutex_.lock();
    }
    handOverSearchClear(keepOtherTransport ? (d_->capture.connectionType.newest() == 1
                                                  ? SearchCameraListItemObject::CONNECT_LAN
                                                  : SearchCameraListItemObject::CONNECT_USB)
                                           : -1);
    ok = KRV_func_api_GetPnPDeviceInfo(table.get(), nullptr);
    libraryMutex_.unlock();

    // The library's paths are ours to free; each entry keeps its own copy.
    const int count = int(std::min<uint32_t>(table->count, kDeviceTableSize));
    std::vector<std::u16string> paths(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (table->device_path[i] != nullptr)
            paths[size_t(i)] = table->device_path[i];
        free(table->device_path[i]);
        table->device_path[i] = nullptr;
    }
    if (ok != 1)
        return Ternary_False;

    QList<SearchEntry> entries;
    for (int i = 0; i < count; ++i) {
        SearchEntry entry;
        entry.usb = table->device[i];
        entry.devicePath = paths[size_t(i)];
        if (!readPnpDeviceIndividualId(&entry.usb, entry.devicePath.c_str(), &entry.individualId))
            entry.individualId.clear();
        entries.append(entry);
    }
    *listed = int(entries.size());
    for (SearchEntry& entry : entries)
        entry.round = d_->searchRound.load();
    handOverSearchEntries(entries);
    return Ternary_True;
}

bool DeviceAdapter::readPnpDeviceIndividualId(const UsbDeviceInfo* info, const char16_t* devicePath,
                                              QString* individualId) {
    if (info == nullptr || devicePath == nullptr || individualId == nullptr)
        return false;
    char uuid[37] = {};
    if (KRV_func_api_IsConnectedUSBDevice(devicePath, uuid) == 1) {
        adp_KRV_func_api_Body_SettingInfo_Get_Individual_Id(QString::fromLatin1(uuid),
                                                            individualId);
        return true;
    }
    // Not connected: connected briefly through a table of this one entry.
    auto one = std::make_unique<PnpDeviceTable>();
    std::memset(one.get(), 0, sizeof(PnpDeviceTable));
    one->count = 1;
    one->device_path[0] = const_cast<char16_t*>(devicePath);
    one->device[0] = *info;
    uint8_t selected = 0;
    {
        DeviceLock current = lockDevice(currentUuid());
        QMutexLocker library(&libraryMutex_);
        selected = KRV_func_api_SelectPnPDevice(info->index, one.get(), uuid, nullptr, nullptr, 0,
                                                nullptr);
    }
    one->device_path[0] = nullptr;
    if (selected != 1)
        return false;
    const QString device = QString::fromLatin1(uuid);
    if (adp_KRV_func_api_OpenSession(device) == Ternary_True)
        adp_KRV_func_api_Body_SettingInfo_Get_Individual_Id(device, individualId);
    adp_KRV_func_api_CloseSession(device);
    adp_KRV_func_api_CloseDevice(device);
    return true;
}

int DeviceAdapter::lanSearchTotalMs() {
    int32_t interval = 0;
    int32_t total = 0;
    QMutexLocker locker(&libraryMutex_);
    KRV_func_api_ptpip_Get_SearchDev_TimeOutVal_Config(&interval, &total, nullptr);
    return std::max(0, int(total));
}

// --- the hand-over to the GUI thread -----------------------------------------------------------

int DeviceAdapter::searchEntriesHandedOver() const {
    return d_->searchHandedOver.load();
}

void DeviceAdapter::beginSearchRound(bool held) {
    unsigned round = d_->searchRound.load();
    while (!d_->searchRound.compare_exchange_weak(round, (round & ~1u) + 2u + (held ? 1u : 0u))) {
    }
}

bool DeviceAdapter::isListableRound(unsigned round) const {
    return (round & 1u) == 0 && round == d_->searchRound.load();
}

void DeviceAdapter::handOverSearchClear(int onlyConnectMode) {
    d_->searchHandedOver = 0;
    onGui([this, onlyConnectMode] { clearSearchListOf(onlyConnectMode); });
}

void DeviceAdapter::handOverSearchEntries(const QList<SearchEntry>& entries) {
    if (entries.isEmpty())
        return;
    d_->searchHandedOver.fetch_add(
        int(std::count_if(entries.cbegin(), entries.cend(),
                          [this](const SearchEntry& e) { return isListableRound(e.round); })));
    onGui([this, entries] {
        for (const SearchEntry& entry : entries) {
            if (!isListableRound(entry.round))
                continue;
            if (entry.lan) {
                // The library reports a camera again for each answer it hears: the item of the
                // same library entry is refreshed in place, keeping the user's check. Another
                // entry is another host, whatever serial it claims: it gets an item of its own.
                const PtpipDeviceInfo info = ptpipInfoFromCopy(entry.ptpip);
                if (entry.connectedOnly && !isLanEntryConnected(info)) {
                    qCInfo(lcConnection) << "a camera the library still holds is not listed: it "
                                            "is no longer connected";
                    continue;
                }
                if (SearchCameraListItemObject* listed = listedLanEntry(int(info.index))) {
                    listed->refreshFromPtpipDeviceInfo(&info);
                    if (!entry.caFilePath.isEmpty())
                        listed->setCaFilePath(entry.caFilePath);
                    listed->setAuthorize(entry.authorize);
                    // A find that stops proving itself loses its check; the user's own tick of
                    // an unproven find stays.
                    if (listed->verified() && !entry.verified)
                        listed->setEnable(false);
                    listed->setVerified(entry.verified);
                    continue;
                }
            }
            auto* item = new SearchCameraListItemObject;
            if (entry.lan) {
                const PtpipDeviceInfo info = ptpipInfoFromCopy(entry.ptpip);
                item->setFromPtpipDeviceInfo(&info);
                if (!entry.caFilePath.isEmpty())
                    item->setCaFilePath(entry.caFilePath);
                item->setVerified(entry.verified);
            } else {
                item->setFromUsbDeviceInfo(&entry.usb, entry.devicePath.c_str(),
                                           entry.individualId);
            }
            item->setEnable(entry.enable);
            item->setAuthorize(entry.authorize);
            insertSearchListItemSorted(item);
        }
        Q_EMIT searchListChanged();
    });
}

// --- the list (GUI thread) ----------------------------------------------------------------------

SearchCameraListItemObject* DeviceAdapter::listedLanEntry(int foundIndex) const {
    QMutexLocker locker(&d_->searchListMutex);
    for (QObject* o : std::as_const(d_->searchList)) {
        auto* item = qobject_cast<SearchCameraListItemObject*>(o);
        if (item != nullptr && item->connectMode() == SearchCameraListItemObject::CONNECT_LAN &&
            item->devIndex() == foundIndex) {
            return item;
        }
    }
    return nullptr;
}

bool DeviceAdapter::isLanEntryConnected(const PtpipDeviceInfo& info) {
    const QString serial = ptpipSerial(info);
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it) {
        // A LAN camera's connection path is its device_uuid.
        if (it->connectionPath == it.key() && it->lanFoundIndex == int(info.index) &&
            it->serialNo == serial) {
            return true;
        }
    }
    return false;
}

int DeviceAdapter::cameraListIndexOfSerial(const QString& serialNo) {
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    for (int i = 0; i < d_->cameraListCount; ++i) {
        if (d_->cameraList[size_t(i)].serialNo == serialNo)
            return i;
    }
    return -1;
}

void DeviceAdapter::insertSearchListItemSorted(SearchCameraListItemObject* item) {
    if (item == nullptr)
        return;
    const QList<QObject*> current = searchList();
    const int own = cameraListIndexOfSerial(item->devSerialNo());
    int at = int(current.size());
    if (own != -1) {
        for (int i = 0; i < int(current.size()); ++i) {
            auto* other = qobject_cast<SearchCameraListItemObject*>(current[i]);
            const int index = other != nullptr ? cameraListIndexOfSerial(other->devSerialNo()) : -1;
            if (index == -1 || index > own) {
                at = i;
                break;
            }
        }
    }
    QMutexLocker locker(&d_->searchListMutex);
    d_->searchList.insert(qMin<qsizetype>(at, d_->searchList.size()), item);
}

void DeviceAdapter::clearSearchList() {
    clearSearchListOf(-1);
}

void DeviceAdapter::clearSearchListOf(int connectMode) {
    if (QThread::currentThread() != thread()) {
        onGui([this, connectMode] { clearSearchListOf(connectMode); });
        return;
    }
    QList<QObject*> old;
    {
        QMutexLocker locker(&d_->searchListMutex);
        QList<QObject*> kept;
        for (QObject* o : std::as_const(d_->searchList)) {
            auto* item = qobject_cast<SearchCameraListItemObject*>(o);
            if (connectMode == -1 || item == nullptr || item->connectMode() == connectMode)
                old.append(o);
            else
                kept.append(o);
        }
        if (old.isEmpty())
            return;
        d_->searchList.swap(kept);
    }
    Q_EMIT searchListChanged();
    for (QObject* item : old)
        item->deleteLater();
}

// --- the found-device worker -------------------------------------------------------------------

void DeviceAdapter::foundDeviceWorker() {
    DeviceAdapterData::FoundDeviceQueue& queue = d_->foundDevices;
    int idle = 0;
    for (;;) {
        if (queue.stop.load())
            break;
        std::optional<DeviceAdapterData::FoundDeviceQueue::Find> find;
        {
            std::lock_guard<QRecursiveMutex> lock(queue.mutex);
            if (!queue.devices.empty()) {
                find = queue.devices.front();
                queue.devices.pop_front();
            } else if (idle >= kFoundWorkerIdlePolls) {
                // Decided under the queue's lock: a find queued now sees the worker finished
                // and starts a new one.
                queue.finished = true;
                return;
            }
        }
        if (!find) {
            QThread::msleep(kFoundWorkerPollMs);
            ++idle;
            continue;
        }
        idle = 0;
        if (!isListableRound(find->round)) {
            // Heard for a search that has ended, or for a discovery that a new search waits
            // out: the log says why a camera that answered is not in the list.
            const PtpipDeviceInfo heard = ptpipInfoFromCopy(find->info);
            qCInfo(lcConnection).noquote() << "a find of an earlier search is not listed:"
                                           << nameWithHost(heard, ptpipFriendlyName(heard));
            continue;
        }
        const PtpipInfoCopy* record = &find->info;
        {
            std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
            if (d_->connectedCameras.size() >= kMaxConnectedCameras)
                continue;
        }
        const PtpipDeviceInfo info = ptpipInfoFromCopy(*record);
        const QString serial = ptpipSerial(info);
        // A camera paired over TLS proves itself against its pin: a find that claims its
        // serial plainly, or with another certificate, is listed apart as unauthorised and is
        // never given its saved password.
        const bool paired = isCertificatePinned(serial);
        SearchEntry entry;
        entry.lan = true;
        entry.ptpip = *record;
        entry.round = find->round;
        entry.authorize = true;
        if (info.secure != 0) {
            QString path;
            if (paired) {
                // The pin stays as it is: the library verifies this find against it.
                path = certificateFolder() + QLatin1Char('/') + certificateFileName(info);
                QFile pin(path);
                const QString fetched = adp_KRV_func_api_ptpip_GetCertPEM(int(info.index));
                entry.authorize = pin.open(QIODevice::ReadOnly) &&
                                  QString::fromLatin1(pin.readAll()) == fetched &&
                                  !fetched.isEmpty();
                entry.verified = entry.authorize;
            } else {
                // Never paired: what this host shows is kept for its own library entry. The
                // pin is written only when the user connects a camera, so another host
                // claiming the same serial cannot rewrite it by answering.
                if (!saveFoundCertificate(info, &path))
                    continue;
                const QString stored = storedCertificateName(serial);
                entry.authorize = !stored.isEmpty() && stored == certificateFileName(info);
            }
            {
                QMutexLocker paths(&d_->certificatePathMutex);
                if (!d_->pairingNow.contains(serial))
                    adp_KRV_func_api_ptpip_SetCerFilePath(int(info.index), path);
            }
            entry.caFilePath = path;
        } else if (paired) {
            entry.authorize = false;
            entry.verified = false;
        }
        // Only a proven find is checked: connecting an unproven one is the user's choice.
        entry.enable = entry.verified;
        setFindVerified(int(info.index), entry.verified);
        handOverSearchEntries({entry});
        deviceSearch_.onPtpipSearchEvent(1);
    }
    std::lock_guard<QRecursiveMutex> lock(queue.mutex);
    queue.finished = true;
}

}  // namespace karvotether
