// Shows one window of the application for a screenshot under Xvfb (see screenshot.sh), with the
// camera side played by the recording fakes of the Qt Quick tests: "splash", "connect",
// "search_list", "camera_list", "preferences_usb", "preferences_lan", "fwup_progress" or
// "connect_error" (window_screens.qml sets each scene up), in the language of the second
// argument (default English) with the font start-up chooses for it.
// Quits after five minutes.
#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>

#include "screen_shell.h"

using namespace karvotether;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    test::ScreenShell shell(argc, argv, "splash");
    QQmlApplicationEngine& engine = shell.engine;
    QQmlComponent fakesComponent(&engine, QUrl::fromLocalFile(QStringLiteral(KT_FAKES_QML)));
    QObject* fakes = fakesComponent.create();
    if (fakes == nullptr)
        qFatal("%s", qPrintable(fakesComponent.errorString()));
    fakes->setParent(&engine);
    QQmlContext* root = engine.rootContext();
    for (const char* name : {"deviceAdapter", "flashAdapter", "utilities"})
        root->setContextProperty(QString::fromLatin1(name), fakes->property(name).value<QObject*>());
    fakes->property("utilities").value<QObject*>()->setProperty(
        "real", QVariant::fromValue<QObject*>(&shell.utilities));
    root->setContextProperty(QStringLiteral("fakes"), fakes);
    root->setContextProperty(QStringLiteral("scene"), shell.what);
    engine.load(QUrl::fromLocalFile(QStringLiteral(KT_WINDOW_SCENES_QML)));
    return QApplication::exec();
}
