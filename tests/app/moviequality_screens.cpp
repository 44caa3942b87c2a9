// Shows the movie-quality windows for a screenshot under Xvfb (see screenshot.sh), with the
// camera side played by the fake of their Qt Quick tests (tests/qml/moviequality/Fakes.qml):
// "movie_quality" (a camera's own list with every column), "movie_quality_builtin" (the
// built-in list of a camera that cannot report one), "movie_filter" (the filter window) or
// "movie_filter_detail" (the pixel values of the filter), set up by moviequality_screens.qml,
// in the language of the second argument (default English). Quits after twenty seconds.
#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>

#include "screen_shell.h"

using namespace karvotether;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    test::ScreenShell shell(argc, argv, "movie_quality");
    QQmlApplicationEngine& engine = shell.engine;
    QQmlComponent fakesComponent(&engine, QUrl::fromLocalFile(QStringLiteral(KT_MQ_FAKES_QML)));
    QObject* fakes = fakesComponent.create();
    if (fakes == nullptr)
        qFatal("%s", qPrintable(fakesComponent.errorString()));
    fakes->setParent(&engine);
    QQmlContext* root = engine.rootContext();
    root->setContextProperty(QStringLiteral("deviceAdapter"),
                             fakes->property("deviceAdapter").value<QObject*>());
    root->setContextProperty(QStringLiteral("fakes"), fakes);
    root->setContextProperty(QStringLiteral("scene"), shell.what);
    engine.load(QUrl::fromLocalFile(QStringLiteral(KT_MQ_SCENES_QML)));
    return QApplication::exec();
}
