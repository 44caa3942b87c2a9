// karvotether: start-up and shut-down of the application.
#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "composition/program.h"
#include "shell/log.h"
#include "shell/startup/command_line.h"
#include "shell/startup/graphics_fallback.h"
#include "shell/startup/quit_on_signal.h"
#include "shell/startup/quit_without_windows.h"
#include "shell/startup/single_instance.h"

using namespace karvotether;

int main(int argc, char** argv) {
    // One instance only; a second one leaves at once, showing nothing.
    SingleInstanceGuard instance;
    if (!instance.acquire())
        return 1;

    const GraphicsApi graphicsApi = selectGraphicsApi(argc, argv);
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);

    QApplication app(argc, argv);
    // The requested API may not exist here at run time; OpenGL is published only when it was
    // asked for and runs.
    const QSGRendererInterface::GraphicsApi apiInUse = ensureUsableGraphicsApi();
    QApplication::setStartDragDistance(0);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/451_appicon_1.ico")));
    QuitOnSignal quitOnSignal;

    // The back end, the language, the fonts and the root document; destroyed in reverse order
    // when main() returns.
    Program::Options options;
    options.openGLMode =
        graphicsApi == GraphicsApi::OpenGL && apiInUse == QSGRendererInterface::OpenGL;
    Program program(std::move(options));
    if (!program.start())
        return 2;
    quitOnSignal.setQuitSequence([&program] { return program.quitAsTheUserDoes(); });
    // Should the QML's quit sequence ever fail, closing the last window still ends the program.
    QuitWithoutWindows quitWithoutWindows;

    QTimer::singleShot(0, [] { qCInfo(lcShell, "running"); });
    const int result = QApplication::exec();
    quitOnSignal.setQuitSequence(nullptr);
    program.shutDown();
    return result;
}
