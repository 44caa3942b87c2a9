// Live view from simulated cameras through the real library: per camera the frames the camera
// handed out, fetched, drawn and displayed per second, and the decode-and-scale time per frame;
// canvases and sink frames per second. One and twelve USB cameras served in-process; the LAN
// rows need the namespace harness and are reported as skipped here.
//
//   bench_liveview [seconds]      (default 4 per row)
// Writes bench_liveview.json into the working folder (the build folder under make bench).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QVideoSink>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "krvptpif.h"
#include "liveview/live_view_manager.h"
#include "liveview/video_adapter.h"
#include "support/served_usb_cameras.h"

using namespace karvotether;

namespace {

QJsonObject runUsb(int cameras, double seconds, const std::string& folder) {
    // A folder of its own per row: no socket of an earlier row is met again.
    const std::string rowFolder = folder + "/" + std::to_string(cameras);
    std::filesystem::create_directories(rowFolder);
    krv::test::ServedUsbCameras served(cameras, rowFolder);
    KRV_func_api_Init();
    const std::vector<std::string> uuids = served.connectAll();
    QList<LiveViewTile> tiles;
    for (int i = 0; i < cameras; ++i) {
        LiveViewTile t;
        t.deviceUuid = QByteArray::fromStdString(uuids[size_t(i)]);
        t.devIndex = i;
        t.mutex = std::make_shared<QMutex>();
        tiles.append(t);
    }
    QJsonObject row;
    row["transport"] = "usb";
    row["cameras"] = cameras;
    {
        VideoAdapter video;
        QVideoSink sink;
        video.setVideoSink(&sink);
        video.setVideoOutVisibleStatus(true);
        LiveViewManager manager(nullptr);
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
        for (size_t i = 0; i < served.size(); ++i)
            madeBefore.push_back(served.camera(i).api().inUse().liveView().framesMade());
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < qint64(seconds * 1000)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(2);
        }
        const double t = clock.elapsed() / 1000.0;
        QJsonArray per;
        for (int i = 0; i < cameras; ++i) {
            const auto st = manager.cameraStats(tiles[i].deviceUuid);
            QJsonObject c;
            c["camera"] = i + 1;
            c["sent_per_s"] =
                double(served.camera(size_t(i)).api().inUse().liveView().framesMade() -
                       madeBefore[size_t(i)]) / t;
            c["fetched_per_s"] = double(st.fetched) / t;
            c["busy_per_s"] = double(st.busy) / t;
            c["errors_per_s"] = double(st.errors) / t;
            c["drawn_per_s"] = double(st.drawn) / t;
            c["displayed_per_s"] = double(video.displayedFrames(tiles[i].deviceUuid)) / t;
            c["decode_mean_us"] = st.decodeMeanUs;
            c["decode_p95_us"] = st.decodeP95Us;
            per.append(c);
        }
        row["per_camera"] = per;
        row["canvases_per_s"] = double(manager.canvasesHandedOver()) / t;
        row["sink_frames_per_s"] = double(video.sinkFrames()) / t;
        manager.stopAll();
        video.stop();
    }
    KRV_func_api_Finish();
    return row;
}

void print(const QJsonObject& row) {
    std::printf("%-5s %2d cameras: canvases %.1f/s, sink frames %.1f/s\n",
                row["transport"].toString().toUtf8().constData(), row["cameras"].toInt(),
                row["canvases_per_s"].toDouble(), row["sink_frames_per_s"].toDouble());
    std::printf("  cam   sent/s fetched/s  drawn/s displayed/s  decode mean/p95 (us)\n");
    for (const auto& v : row["per_camera"].toArray()) {
        const QJsonObject c = v.toObject();
        std::printf("  %3d %8.1f %9.1f %8.1f %11.1f  %8.0f / %.0f\n", c["camera"].toInt(),
                    c["sent_per_s"].toDouble(), c["fetched_per_s"].toDouble(),
                    c["drawn_per_s"].toDouble(), c["displayed_per_s"].toDouble(),
                    c["decode_mean_us"].toDouble(), c["decode_p95_us"].toDouble());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 4.0;
    char pattern[] = "/tmp/krvbench-XXXXXX";
    const std::string folder = ::mkdtemp(pattern);
    QJsonArray rows;
    for (int n : {1, 12}) {
        const QJsonObject row = runUsb(n, seconds, folder);
        print(row);
        rows.append(row);
    }
    for (const char* lan : {"lan", "lan-dtls"}) {
        for (int n : {1, 12}) {
            std::printf("%-8s %2d cameras: skipped (needs the namespace harness)\n", lan, n);
            QJsonObject row;
            row["transport"] = lan;
            row["cameras"] = n;
            row["skipped"] = true;
            rows.append(row);
        }
    }
    std::filesystem::remove_all(folder);
    QFile out(QStringLiteral("bench_liveview.json"));
    if (out.open(QIODevice::WriteOnly))
        out.write(QJsonDocument(rows).toJson());
    return 0;
}
