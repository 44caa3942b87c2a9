// Live view from simulated cameras through the real library: per camera the frames the camera
// handed out, fetched, drawn and displayed per second, and the decode-and-scale time per frame;
// canvases and sink frames per second; a row per live-view quality the camera recommends. One
// and twelve cameras served in-process, over USB and over the LAN with plain UDP and with DTLS
// live view. Beside them the CPU time: the application's (its fetch threads outside the library
// call, and the GUI thread that hands the picture to the sink) per displayed frame, and the
// library's fetch cost (the time inside its live-view call) per fetched frame. The LAN rows run in the namespace harness: the program runs itself again inside it
// (lan_netns.sh with twelve camera addresses); where the namespace cannot be made those rows say
// "skipped".
//
//   bench_liveview [seconds]      (default 4 per row)
//   bench_liveview --lan-rows FILE [seconds]   (inside the harness: the LAN rows into FILE)
//   bench_liveview --usb N [seconds]   (the USB rows of N cameras only)
// Writes bench_liveview.json into the working folder (the build folder under make bench).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <QVideoSink>

#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "krvptpif.h"
#include "lan/lan_carrier.h"
#include "liveview/live_view_backend.h"
#include "liveview/live_view_manager.h"
#include "liveview/video_adapter.h"
#include "model/api_operations.h"
#include "model/camera.h"
#include "model/camera_in_use.h"
#include "model/profile.h"
#include "support/lan_env.h"
#include "support/served_usb_cameras.h"

using namespace karvotether;

namespace {

double cpuSeconds(clockid_t clock) {
    timespec t{};
    if (clock_gettime(clock, &t) != 0)
        return 0;
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The library's exports, with the CPU time each calling thread spends inside the frame call and
// the CPU clock of every thread that calls it (the manager's fetch threads).
class TimedBackend : public LibraryLiveViewBackend {
public:
    int getFrame(const QByteArray& uuid, KRV_STRUCT_LIVEVIEW_INFO* info, uint32_t* infoSize,
                 uint16_t* posture, uint32_t* postureSize, int* rollPitch,
                 uint32_t* rollPitchSize, uint8_t* image, uint32_t* imageLength,
                 int* err) override {
        thread_local bool known = false;
        if (!known) {
            known = true;
            clockid_t clock{};
            if (pthread_getcpuclockid(pthread_self(), &clock) == 0) {
                std::lock_guard lock(mutex_);
                threads_.push_back(clock);
            }
        }
        const double before = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const int result = LibraryLiveViewBackend::getFrame(uuid, info, infoSize, posture,
                                                            postureSize, rollPitch, rollPitchSize,
                                                            image, imageLength, err);
        const double spent = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before;
        std::lock_guard lock(mutex_);
        inLibrary_ += spent;
        return result;
    }
    // CPU seconds of the calling threads altogether, and of them inside the library.
    double threadsSeconds() const {
        std::lock_guard lock(mutex_);
        double sum = 0;
        for (clockid_t c : threads_)
            sum += cpuSeconds(c);
        return sum;
    }
    double inLibrarySeconds() const {
        std::lock_guard lock(mutex_);
        return inLibrary_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<clockid_t> threads_;
    double inLibrary_ = 0;
};

// Streams the connected cameras `uuids` through the manager for `seconds` and measures them;
// `framesMade(i)` is what camera i has handed out so far.
QJsonObject measure(const char* transport, const std::vector<std::string>& uuids, double seconds,
                    const std::function<uint64_t(size_t)>& framesMade) {
    const int cameras = int(uuids.size());
    QList<LiveViewTile> tiles;
    for (int i = 0; i < cameras; ++i) {
        LiveViewTile t;
        t.deviceUuid = QByteArray::fromStdString(uuids[size_t(i)]);
        t.devIndex = i;
        t.mutex = std::make_shared<QMutex>();
        tiles.append(t);
    }
    QJsonObject row;
    row["transport"] = transport;
    row["cameras"] = cameras;
    VideoAdapter video;
    QVideoSink sink;
    video.setVideoSink(&sink);
    video.setVideoOutVisibleStatus(true);
    TimedBackend backend;
    LiveViewManager manager(nullptr, &backend);
    manager.setVideoAdapter(&video);
    manager.setCameraTiles(tiles, 6);
    manager.setSelectedCamera(tiles[0]);
    manager.requestStart();
    // Warm up: the cameras start and the first frames arrive.
    QElapsedTimer warm;
    warm.start();
    while (warm.elapsed() < 1500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    manager.resetStats();
    video.resetStats();
    std::vector<uint64_t> madeBefore;
    for (int i = 0; i < cameras; ++i)
        madeBefore.push_back(framesMade(size_t(i)));
    const double threadsBefore = backend.threadsSeconds();
    const double libraryBefore = backend.inLibrarySeconds();
    const double guiBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < qint64(seconds * 1000)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    const double t = clock.elapsed() / 1000.0;
    // Read while the fetch threads still run: a finished thread's clock is gone.
    const double library = backend.inLibrarySeconds() - libraryBefore;
    const double application = backend.threadsSeconds() - threadsBefore - library +
                               cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - guiBefore;
    double displayed = 0, fetched = 0;
    QJsonArray per;
    for (int i = 0; i < cameras; ++i) {
        const auto st = manager.cameraStats(tiles[i].deviceUuid);
        QJsonObject c;
        c["camera"] = i + 1;
        c["sent_per_s"] = double(framesMade(size_t(i)) - madeBefore[size_t(i)]) / t;
        c["fetched_per_s"] = double(st.fetched) / t;
        c["busy_per_s"] = double(st.busy) / t;
        c["errors_per_s"] = double(st.errors) / t;
        c["drawn_per_s"] = double(st.drawn) / t;
        c["displayed_per_s"] = double(video.displayedFrames(tiles[i].deviceUuid)) / t;
        c["decode_mean_us"] = st.decodeMeanUs;
        c["decode_p95_us"] = st.decodeP95Us;
        per.append(c);
        displayed += double(video.displayedFrames(tiles[i].deviceUuid));
        fetched += double(st.fetched);
    }
    row["app_cpu_cores"] = application / t;
    row["app_cpu_ms_per_displayed"] = displayed > 0 ? application * 1000 / displayed : 0.0;
    row["displayed_per_s"] = displayed / t;
    row["library_cpu_cores"] = library / t;
    row["library_cpu_ms_per_fetched"] = fetched > 0 ? library * 1000 / fetched : 0.0;
    row["per_camera"] = per;
    row["canvases_per_s"] = double(manager.canvasesHandedOver()) / t;
    row["sink_frames_per_s"] = double(video.sinkFrames()) / t;
    manager.stopAll();
    video.stop();
    return row;
}

// The live-view qualities the camera recommends (none when it recommends none).
std::vector<KRV_STRUCT_LIVEVIEW_TRANS_IMG> recommendedQualities(const std::string& uuid) {
    auto list = std::make_unique<KRV_STRUCT_LIVEVIEW_RECOM_IMG>();
    if (KRV_func_api_LiveView_Str_Get_Recom_Img(list.get(), uuid.c_str(), nullptr) != 1)
        return {};
    return {list->entries, list->entries + std::min<uint16_t>(list->count, 1024)};
}

// The row of quality `q`: the transfer image set on every camera first. The first row reads
// the list from the first camera; with none recommended the cameras keep their own size.
// Each row has cameras fresh from the start: a simulated camera numbers its frames from 1 again
// at each start of live view while its USB side keeps its place in the last run's numbers, so
// a second run on the same cameras stalls.
QJsonObject measureAt(const char* transport, const std::vector<std::string>& uuids, double seconds,
                      const std::function<uint64_t(size_t)>& framesMade, size_t q,
                      std::vector<KRV_STRUCT_LIVEVIEW_TRANS_IMG>& qualities) {
    if (q == 0 && !uuids.empty())
        qualities = recommendedQualities(uuids[0]);
    QString text = QStringLiteral("camera's own");
    if (q < qualities.size()) {
        for (const std::string& uuid : uuids)
            KRV_func_api_LiveView_Str_Set_Trans_Img(qualities[q], uuid.c_str(), nullptr);
        const uint32_t r = qualities[q].resolution;
        text = QStringLiteral("%1x%2").arg(r >> 16).arg(r & 0xFFFF);
    }
    QJsonObject row = measure(transport, uuids, seconds, framesMade);
    row["quality"] = text;
    return row;
}

QJsonArray runUsb(int cameras, double seconds, const std::string& folder) {
    QJsonArray rows;
    std::vector<KRV_STRUCT_LIVEVIEW_TRANS_IMG> qualities;
    for (size_t q = 0; q == 0 || q < qualities.size(); ++q) {
        // A folder of its own per row: no socket of an earlier row is met again.
        const std::string rowFolder = folder + "/" + std::to_string(cameras) + "-" + std::to_string(q);
        std::filesystem::create_directories(rowFolder);
        krv::test::ServedUsbCameras served(cameras, rowFolder);
        KRV_func_api_Init();
        const std::vector<std::string> uuids = served.connectAll();
        rows.append(measureAt("usb", uuids, seconds, [&](size_t i) {
            return uint64_t(served.camera(i).api().inUse().liveView().framesMade());
        }, q, qualities));
        KRV_func_api_Finish();
    }
    return rows;
}

// The cameras the library's LAN search reports, by their index.
struct LanFound {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<uint32_t, std::string> addresses;  // index -> the camera's dotted address

    static void callback(uint32_t id, void* p1, void*, void* user) {
        if (id != KRV_DEF_LIB_PTPIP_TAG_CBID_DEVICE_FOUND || p1 == nullptr)
            return;
        auto* self = static_cast<LanFound*>(user);
        PtpipDeviceInfo info;
        std::memcpy(&info, p1, sizeof info);
        std::lock_guard lock(self->mutex);
        info.ipText[sizeof info.ipText - 1] = 0;
        self->addresses[info.index] = info.ipText;
        self->changed.notify_all();
    }
};

// `cameras` LAN cameras on the harness's addresses, found, paired (DTLS) and connected; the
// row of quality `q` (see measureAt).
QJsonObject runLanRow(const krv::test::LanNamespace& ns, int cameras, bool dtls, double seconds,
                      const std::string& folder, size_t q,
                      std::vector<KRV_STRUCT_LIVEVIEW_TRANS_IMG>& qualities) {
    const char* transport = dtls ? "lan-dtls" : "lan";
    QJsonObject skipped;
    skipped["transport"] = transport;
    skipped["cameras"] = cameras;
    skipped["skipped"] = true;
    if (ns.cameraAddresses.size() < size_t(cameras))
        return skipped;
    std::vector<std::unique_ptr<krv::sim::LanCarrier>> served;
    for (int i = 0; i < cameras; ++i) {
        krv::sim::CameraProfile profile = krv::sim::loadProfile(krv::sim::builtinProfilePath("default"));
        // A camera of its own to the search: the library keeps one entry per MAC address.
        char mac[24];
        std::snprintf(mac, sizeof mac, "02:00:00:00:01:%02x", i + 1);
        profile.identity.serial = "LVLAN" + std::to_string(i);
        profile.identity.friendlyName = "LVLAN-" + std::to_string(i);
        profile.identity.mac = mac;
        profile.document["identity"]["serial"] = profile.identity.serial;
        krv::sim::LanCarrierOptions options;
        options.address = ns.cameraAddresses[size_t(i)];
        options.secure = dtls;
        auto camera = krv::sim::makeCamera(profile);
        camera->api().inUse().liveView().setTint(uint32_t(i + 1));
        served.push_back(std::make_unique<krv::sim::LanCarrier>(camera, options));
        served.back()->start();
    }
    KRV_func_api_Init();
    KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
    KRV_func_api_ptpip_Set_Ip_Addr(ns.libraryAddress.c_str(), nullptr);
    KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(3000, 3000, nullptr);
    LanFound found;
    KRV_func_api_ptpip_Reg_Callback(KRV_DEF_LIB_PTPIP_TAG_CBID_DEVICE_FOUND, &LanFound::callback,
                                    &found, nullptr);
    auto table = std::make_unique<PnpDeviceTable>();
    KRV_func_api_GetPnPDeviceInfo(table.get(), nullptr);
    std::map<uint32_t, std::string> addresses;
    {
        std::unique_lock lock(found.mutex);
        found.changed.wait_for(lock, std::chrono::seconds(15),
                               [&] { return found.addresses.size() >= size_t(cameras); });
        addresses = found.addresses;
    }
    std::vector<std::string> uuids;
    std::vector<size_t> position;  // the served camera of each uuid
    for (const auto& [index, address] : addresses) {
        size_t at = 0;
        while (at < served.size() && served[at]->options().address != address)
            ++at;
        if (at == served.size())
            continue;
        if (dtls) {
            // Paired on first sight: the camera's certificate is pinned for the connection.
            const char* pem = KRV_func_api_ptpip_GetCertPEM(index, nullptr);
            const std::string path = folder + "/cam" + std::to_string(index) + ".pem";
            if (pem != nullptr) {
                std::ofstream(path) << pem;
                KRV_func_api_ptpip_SetCerFilePath(index, path.c_str(), nullptr);
            }
        }
        char uuid[37] = {};
        int err = 0;
        uint32_t session = 0;
        if (KRV_func_api_SelectPnPDevice(index, nullptr, uuid, nullptr, nullptr, 1, &err) == 1 &&
            KRV_func_api_OpenSession(0, &session, uuid, nullptr) == 1) {
            uuids.push_back(uuid);
            position.push_back(at);
        }
    }
    KRV_func_api_ptpip_Delete_Callback(KRV_DEF_LIB_PTPIP_TAG_CBID_DEVICE_FOUND, nullptr);
    QJsonObject row = skipped;
    if (uuids.size() == size_t(cameras)) {
        row = measureAt(transport, uuids, seconds, [&](size_t i) {
            return uint64_t(served[position[i]]->camera().api().inUse().liveView().framesMade());
        }, q, qualities);
    } else {
        std::fprintf(stderr, "%s: %zu of %d cameras connected\n", transport, uuids.size(), cameras);
    }
    KRV_func_api_Finish();
    for (auto& c : served)
        c->stop();
    return row;
}

// The rows of every quality; one skipped row when the cameras cannot be connected.
QJsonArray runLan(const krv::test::LanNamespace& ns, int cameras, bool dtls, double seconds,
                  const std::string& folder) {
    QJsonArray rows;
    std::vector<KRV_STRUCT_LIVEVIEW_TRANS_IMG> qualities;
    for (size_t q = 0; q == 0 || q < qualities.size(); ++q) {
        const QJsonObject row = runLanRow(ns, cameras, dtls, seconds, folder, q, qualities);
        rows.append(row);
        if (row["skipped"].toBool())
            break;
    }
    return rows;
}

// The LAN rows, run inside the namespace harness; an empty list when it cannot be made.
QJsonArray lanRows(const char* self, double seconds, const std::string& folder) {
    const std::string file = folder + "/lan_rows.json";
    QProcess inside;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KRV_LAN_CAMERA_COUNT"), QStringLiteral("12"));
    inside.setProcessEnvironment(env);
    inside.setProcessChannelMode(QProcess::ForwardedChannels);
    inside.start(QStringLiteral(KRV_LAN_NETNS_SCRIPT),
                 {QString::fromLocal8Bit(self), QStringLiteral("--lan-rows"),
                  QString::fromStdString(file), QString::number(seconds)});
    inside.waitForFinished(-1);
    QFile in(QString::fromStdString(file));
    if (inside.exitCode() != 0 || !in.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(in.readAll()).array();
}

void print(const QJsonObject& row) {
    std::printf("%-8s %2d cameras, quality %s: canvases %.1f/s, sink frames %.1f/s\n",
                row["transport"].toString().toUtf8().constData(), row["cameras"].toInt(),
                row["quality"].toString().toUtf8().constData(), row["canvases_per_s"].toDouble(),
                row["sink_frames_per_s"].toDouble());
    std::printf("  application CPU %.3f ms per displayed frame (%.2f cores, %.1f frames/s); "
                "library fetch %.3f ms per fetched frame (%.2f cores), ratio %.2f\n",
                row["app_cpu_ms_per_displayed"].toDouble(), row["app_cpu_cores"].toDouble(),
                row["displayed_per_s"].toDouble(), row["library_cpu_ms_per_fetched"].toDouble(),
                row["library_cpu_cores"].toDouble(),
                row["library_cpu_ms_per_fetched"].toDouble() > 0
                    ? row["app_cpu_ms_per_displayed"].toDouble() /
                          row["library_cpu_ms_per_fetched"].toDouble()
                    : 0.0);
    std::printf("  cam   sent/s fetched/s   busy/s  drawn/s displayed/s  decode mean/p95 (us)\n");
    for (const auto& v : row["per_camera"].toArray()) {
        const QJsonObject c = v.toObject();
        std::printf("  %3d %8.1f %9.1f %8.1f %8.1f %11.1f  %8.0f / %.0f\n", c["camera"].toInt(),
                    c["sent_per_s"].toDouble(), c["fetched_per_s"].toDouble(),
                    c["busy_per_s"].toDouble(), c["drawn_per_s"].toDouble(),
                    c["displayed_per_s"].toDouble(), c["decode_mean_us"].toDouble(),
                    c["decode_p95_us"].toDouble());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool lanOnly = argc > 2 && std::strcmp(argv[1], "--lan-rows") == 0;
    const bool usbOnly = argc > 2 && std::strcmp(argv[1], "--usb") == 0;
    const double seconds = lanOnly || usbOnly ? (argc > 3 ? std::atof(argv[3]) : 4.0)
                                              : (argc > 1 ? std::atof(argv[1]) : 4.0);
    char pattern[] = "/tmp/krvbench-XXXXXX";
    const std::string folder = ::mkdtemp(pattern);
    QJsonArray rows;
    if (usbOnly) {
        for (const auto& row : runUsb(std::max(1, std::atoi(argv[2])), seconds, folder))
            print(row.toObject());
        std::filesystem::remove_all(folder);
        return 0;
    }
    if (lanOnly) {
        // Inside the harness: the LAN rows only, into the file named.
        const auto ns = krv::test::lanNamespace();
        for (bool dtls : {false, true}) {
            for (int n : {1, 12}) {
                if (ns) {
                    for (const auto& row : runLan(*ns, n, dtls, seconds, folder))
                        rows.append(row);
                }
            }
        }
        std::filesystem::remove_all(folder);
        QFile out(QString::fromLocal8Bit(argv[2]));
        if (!ns || !out.open(QIODevice::WriteOnly))
            return 1;
        out.write(QJsonDocument(rows).toJson());
        return 0;
    }
    for (int n : {1, 12}) {
        for (const auto& row : runUsb(n, seconds, folder)) {
            print(row.toObject());
            rows.append(row);
        }
    }
    const QJsonArray lan = lanRows(argv[0], seconds, folder);
    for (const char* transport : {"lan", "lan-dtls"}) {
        for (int n : {1, 12}) {
            bool measured = false;
            for (const auto& v : lan) {
                const QJsonObject r = v.toObject();
                if (r["transport"].toString() != QLatin1String(transport) || r["cameras"].toInt() != n ||
                    r["skipped"].toBool())
                    continue;
                print(r);
                rows.append(r);
                measured = true;
            }
            if (!measured) {
                rows.append(QJsonObject{{"transport", transport}, {"cameras", n}, {"skipped", true}});
                std::printf("%-8s %2d cameras: skipped (the namespace harness could not be made or "
                            "the cameras did not connect)\n",
                            transport, n);
            }
        }
    }
    std::filesystem::remove_all(folder);
    QFile out(QStringLiteral("bench_liveview.json"));
    if (out.open(QIODevice::WriteOnly))
        out.write(QJsonDocument(rows).toJson());
    return 0;
}
