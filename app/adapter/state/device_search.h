// DeviceSearch: camera search, owned by DeviceAdapter and published as deviceAdapter.deviceSearch.
// It lives on the GUI thread and runs two threads of its own:
// - the search thread (searchLoop): switches the library between USB and LAN, lists the USB
//   cameras or starts the LAN discovery, and reports its state through devSearchStatus;
// - the connect-data thread (connectInitDataLoop): after a connection reads the new camera's
//   capabilities and state and drives camConnectStatus to success or error.
// Found cameras reach the search list through DeviceAdapter (GUI thread only).
//
// Locks: searchMutex_ guards stopRequested_ and serves the search thread's waits; initMutex_
// guards initStopRequested_. Both are leaves. The flags the library's threads and the
// found-device worker write are atomics. The threads are joined on the GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace karvotether {

class DeviceAdapter;

class DeviceSearch : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeviceSearch)
    QML_UNCREATABLE("Uncreatable")
    Q_PROPERTY(
        DeviceSearchStatus devSearchStatus READ devSearchStatus NOTIFY devSearchStatusChanged)
    Q_PROPERTY(bool backgroundSearch READ backgroundSearch NOTIFY backgroundSearchChanged)
    Q_PROPERTY(bool addSearchMode READ addSearchMode NOTIFY addSearchModeChanged)

public:
    enum DeviceSearchStatus {
        DEVSEARCH_STATUS_Unknown = -1,
        DEVSEARCH_STATUS_Stop = 0,
        DEVSEARCH_STATUS_Searching,
        DEVSEARCH_STATUS_SearchingBackground,
        DEVSEARCH_STATUS_Max
    };
    Q_ENUM(DeviceSearchStatus)
    enum DeviceSearchMode {
        DEVSEARCH_MODE_AUTO = 0,
        DEVSEARCH_MODE_USB,
        DEVSEARCH_MODE_LAN,
        DEVSEARCH_MODE_Max
    };
    Q_ENUM(DeviceSearchMode)

    // `adapter` is borrowed: the adapter owns this object.
    explicit DeviceSearch(DeviceAdapter* adapter = nullptr);
    ~DeviceSearch() override;

    DeviceSearchStatus devSearchStatus() const { return status_.load(); }
    bool backgroundSearch() const { return background_.load(); }
    bool addSearchMode() const { return addSearchMode_.load(); }

    // Starts a search after stopping the previous one; false (nothing changed) while a LAN
    // discovery runs that no stopSearch has asked to end.
    Q_INVOKABLE bool startSearch(bool background = false, bool addSearchMode = false,
                                 DeviceSearchMode searchMode = DEVSEARCH_MODE_AUTO);
    // Stops the search thread and asks a running LAN discovery to stop, without waiting for it:
    // a search started meanwhile begins when the discovery reports its end (or, should it never,
    // after the discovery's own total time plus its wind-down, 20 s).
    Q_INVOKABLE void stopSearch();
    Q_INVOKABLE void startGetConnectInitData();
    Q_INVOKABLE void stopGetConnectInitData();
    bool isInitStopRequested() const;

    // The library's search reports: 1 a camera was listed, 2 time-out, 3 stopped.
    void onPtpipSearchEvent(int type);
    bool lanSearchRunning() const { return lanSearchRunning_.load(); }

    // Stops and joins both threads without calling the library (the adapter's shut-down).
    void joinThreads();

Q_SIGNALS:
    void devSearchStatusChanged();
    void backgroundSearchChanged();
    void addSearchModeChanged();

private:
    void searchLoop();
    void connectInitDataLoop();
    bool readCameraCapabilities();
    bool readCameraState();
    // Waits up to `ms` for a stop request; true when one came.
    bool waitForStop(int ms);
    void setStatus(DeviceSearchStatus status);
    void stopSearchThread();
    void launchSearchThread();
    // GUI thread: the LAN discovery has ended; a search that waited for it starts.
    void discoveryEnded();

    DeviceAdapter* adapter_;
    std::atomic<DeviceSearchStatus> status_{DEVSEARCH_STATUS_Unknown};
    std::atomic<bool> background_{false};
    std::atomic<bool> addSearchMode_{false};
    std::atomic<DeviceSearchMode> searchMode_{DEVSEARCH_MODE_AUTO};
    std::atomic<bool> lanSearchRunning_{false};
    std::atomic<bool> lanCameraFound_{false};
    // GUI thread only: stopSearch asked the running discovery to end; a search started
    // meanwhile waits for that end.
    bool discoveryStopping_ = false;
    bool startPending_ = false;
    QTimer* stopLimit_ = nullptr;  // child; the end of a discovery that never reports it

    std::thread searchThread_;
    std::mutex searchMutex_;  // leaf; guards stopRequested_
    std::condition_variable searchCondition_;
    bool stopRequested_ = false;

    std::thread initThread_;
    mutable std::mutex initMutex_;  // leaf; guards initStopRequested_
    std::condition_variable initCondition_;
    bool initStopRequested_ = false;
};

}  // namespace karvotether
