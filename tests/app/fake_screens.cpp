// Shows a window for a screenshot under Xvfb (see screenshot.sh) with the camera side played by
// the fake of its Qt Quick tests (KT_FAKES_QML): the scene named by the first argument (default
// KT_DEFAULT_SCENE), set up by KT_SCENES_QML, in the language of the second argument (default
// English). Quits after twenty seconds. Built once per window:
//   photostyle_screens: "photostyle" (a standard style: sliders and buttons), "photostyle_lut"
//     (a LUT style scrolled to its density rows), "photostyle_wb_popup" (its white-balance
//     choices open);
//   moviequality_screens: "movie_quality" (a camera's own list with every column),
//     "movie_quality_builtin" (the built-in list of a camera that cannot report one),
//     "movie_filter" (the filter window), "movie_filter_detail" (the filter's pixel values).
#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>

#include "screen_shell.h"

using namespace karvotether;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    test::ScreenShell shell(argc, argv, KT_DEFAULT_SCENE);
    QQmlApplicationEngine& engine = shell.engine;
    QQmlComponent fakesComponent(&engine, QUrl::fromLocalFile(QStringLiteral(KT_FAKES_QML)));
    QObject* fakes = fakesComponent.create();
    if (fakes == nullptr)
        qFatal("%s", qPrintable(fakesComponent.errorString()));
    fakes->setParent(&engine);
    QQmlContext* root = engine.rootContext();
    root->setContextProperty(QStringLiteral("deviceAdapter"),
                             fakes->property("deviceAdapter").value<QObject*>());
    root->setContextProperty(QStringLiteral("fakes"), fakes);
    root->setContextProperty(QStringLiteral("scene"), shell.what);
    engine.load(QUrl::fromLocalFile(QStringLiteral(KT_SCENES_QML)));
    return QApplication::exec();
}
