// Screenshots of the live-view window under Xvfb with the OpenGL scene graph: simulated USB
// cameras served in-process send their moving, tinted frames through the library, the live-view
// manager and the video output adapter into the window's VideoOutput. The camera side that is
// no live picture (statuses, composite state, multi-view flag) is played by a small object of
// liveview_screens.qml.
//
//   liveview_screens <scene> <language> <file.png>
// Scenes: single, tools, multi4, multi12, paused, composite, streaming_mask, grid_popup,
// guideline_popup, overlay_photo. Without a file name the window is left for a capture from
// outside (screenshot.sh) and the tool ends after some seconds of moving frames.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>

#include "liveview/live_view_manager.h"
#include "liveview/video_adapter.h"
#include "screen_shell.h"
#include "support/served_usb_cameras.h"

using namespace karvotether;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    test::ScreenShell shell(argc, argv, "single");
    const QString scene = shell.what;
    const QString file = argc > 3 ? QString::fromLocal8Bit(argv[3]) : scene + QStringLiteral(".png");
    const int count = scene == QStringLiteral("multi12") ? 12
                      : scene == QStringLiteral("multi4") || scene == QStringLiteral("paused") ? 4
                                                                                                : 1;
    QTemporaryDir folder;
    krv::test::ServedUsbCameras cameras(count, folder.path().toStdString());
    KRV_func_api_Init();
    const std::vector<std::string> uuids = cameras.connectAll();

    VideoAdapter video;
    LiveViewManager manager;
    manager.setVideoAdapter(&video);
    QList<LiveViewTile> tiles;
    for (size_t i = 0; i < uuids.size(); ++i) {
        LiveViewTile t;
        t.deviceUuid = QByteArray::fromStdString(uuids[i]);
        t.devIndex = int(i);
        t.mutex = std::make_shared<QMutex>();
        t.paused = scene == QStringLiteral("paused") && i == 2;
        tiles.append(t);
    }
    manager.setCameraTiles(tiles, 6);
    manager.setSelectedCamera(tiles.value(count > 1 ? 1 : 0));

    QQmlContext* root = shell.engine.rootContext();
    root->setContextProperty(QStringLiteral("videoImageInfo"), &manager);
    root->setContextProperty(QStringLiteral("liveVideo"), &video);
    root->setContextProperty(QStringLiteral("scene"), scene);
    // The overlay photo: a picture of its own, unlike the live one.
    const QString overlayFile = folder.path() + QStringLiteral("/OVERLAY.JPG");
    {
        QImage photo(1200, 800, QImage::Format_RGB32);
        QPainter p(&photo);
        p.fillRect(photo.rect(), QColor(20, 40, 120));
        p.setPen(QPen(Qt::white, 24));
        p.drawEllipse(photo.rect().adjusted(200, 100, -200, -100));
        p.drawLine(0, 400, 1200, 400);
        p.end();
        photo.save(overlayFile, "JPG");
    }
    root->setContextProperty(QStringLiteral("overlayFile"), overlayFile);
    shell.engine.load(QUrl::fromLocalFile(QStringLiteral(KT_LIVEVIEW_SCENES_QML)));
    if (shell.engine.rootObjects().isEmpty())
        return 1;
    QObject* scenes = shell.engine.rootObjects().first();
    manager.requestStart();
    // Moving frames for a while, then the picture.
    QTimer::singleShot(argc > 3 ? 3000 : 8000, &app, [&] {
        auto* window = qobject_cast<QQuickWindow*>(scenes->property("window").value<QObject*>());
        if (window != nullptr && argc > 3)
            window->grabWindow().save(file);
        manager.stopAll();
        video.stop();
        QCoreApplication::exit(window != nullptr ? 0 : 2);
    });
    const int rc = QApplication::exec();
    KRV_func_api_Finish();
    return rc;
}
