// Shows the photo-style window for a screenshot under Xvfb (see screenshot.sh), with the camera
// side played by the fake of its Qt Quick tests (tests/qml/photostyle/Fakes.qml) set up as a
// camera reports itself: "photostyle" (a standard style: sliders and buttons), "photostyle_lut"
// (a LUT style scrolled to its density rows) or "photostyle_wb_popup" (its white-balance
// choices open), in the language of the second argument (default English). Quits after twenty
// seconds.
#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>

#include "screen_shell.h"

using namespace karvotether;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    test::ScreenShell shell(argc, argv, "photostyle");
    QQmlApplicationEngine& engine = shell.engine;
    QQmlComponent fakesComponent(&engine, QUrl::fromLocalFile(QStringLiteral(KT_PHOTOSTYLE_FAKES_QML)));
    QObject* fakes = fakesComponent.create();
    if (fakes == nullptr)
        qFatal("%s", qPrintable(fakesComponent.errorString()));
    fakes->setParent(&engine);
    QQmlContext* root = engine.rootContext();
    root->setContextProperty(QStringLiteral("deviceAdapter"),
                             fakes->property("deviceAdapter").value<QObject*>());
    root->setContextProperty(QStringLiteral("fakes"), fakes);
    root->setContextProperty(QStringLiteral("scene"), shell.what);
    engine.load(QUrl::fromLocalFile(QStringLiteral(KT_PHOTOSTYLE_SCENES_QML)));
    return QApplication::exec();
}
