// Shows the main window for a screenshot under Xvfb (see screenshot.sh), with the camera side
// played by the fakes of the main window's Qt Quick tests (tests/qml/capture/Fakes.qml) set up
// as a camera reports itself: "main", "main_compact", a popup ("popup_option" white balance,
// "popup_values" ISO, "popup_recording_mode", "popup_cc", "popup_drive_select",
// "popup_drive_burst", "popup_selftimer", "popup_creative_video"), "main_mask" (camera busy) or
// "main_camera_error" (main_screens.qml sets each scene up), in the language of the second
// argument (default English). Quits after twenty seconds.
#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>

#include "screen_shell.h"

using namespace karvotether;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    test::ScreenShell shell(argc, argv, "main");
    QQmlApplicationEngine& engine = shell.engine;
    QQmlComponent fakesComponent(&engine, QUrl::fromLocalFile(QStringLiteral(KT_CAPTURE_FAKES_QML)));
    QObject* fakes = fakesComponent.create();
    if (fakes == nullptr)
        qFatal("%s", qPrintable(fakesComponent.errorString()));
    fakes->setParent(&engine);
    QQmlContext* root = engine.rootContext();
    for (const char* name : {"deviceAdapter", "flashAdapter", "objectcopy"})
        root->setContextProperty(QString::fromLatin1(name), fakes->property(name).value<QObject*>());
    root->setContextProperty(QStringLiteral("fakes"), fakes);
    root->setContextProperty(QStringLiteral("scene"), shell.what);
    engine.load(QUrl::fromLocalFile(QStringLiteral(KT_MAIN_SCENES_QML)));
    return QApplication::exec();
}
