#include "shell/startup/graphics_fallback.h"

#include <QtGui/qtguiglobal.h>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickWindow>

#if QT_CONFIG(vulkan)
#include <QVulkanFunctions>
#include <QVulkanInstance>
#endif

#include "shell/log.h"

namespace karvotether {

namespace {

using Api = QSGRendererInterface::GraphicsApi;

// An instance with at least one device: what Qt Quick's Vulkan back end needs first.
bool vulkanUsable() {
#if QT_CONFIG(vulkan)
    QVulkanInstance instance;
    if (!instance.create())
        return false;
    uint32_t devices = 0;
    instance.functions()->vkEnumeratePhysicalDevices(instance.vkInstance(), &devices, nullptr);
    return devices > 0;
#else
    return false;
#endif
}

// A context of the default format that can be made current on an offscreen surface.
bool openGLUsable() {
    QOpenGLContext context;
    context.setFormat(QSurfaceFormat::defaultFormat());
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    context.doneCurrent();
    return true;
}

const char* apiName(Api api) {
    switch (api) {
        case QSGRendererInterface::Vulkan:
            return "vulkan";
        case QSGRendererInterface::OpenGL:
            return "opengl";
        case QSGRendererInterface::Software:
            return "soft";
        default:
            return "other";
    }
}

}  // namespace

QSGRendererInterface::GraphicsApi ensureUsableGraphicsApi() {
    // The software back end is an adaptation of its own; graphicsApi() names the default
    // hardware API even when it is chosen.
    Api api = QQuickWindow::sceneGraphBackend() == QLatin1String("software")
                  ? QSGRendererInterface::Software
                  : QQuickWindow::graphicsApi();
    while (true) {
        Api next = QSGRendererInterface::Software;
        bool usable = true;
        if (api == QSGRendererInterface::Vulkan) {
            usable = vulkanUsable();
            next = QSGRendererInterface::OpenGL;
        } else if (api == QSGRendererInterface::OpenGL) {
            usable = openGLUsable();
        }
        if (usable)
            return api;
        qCWarning(lcShell, "the graphics API %s cannot be created here; using %s", apiName(api),
                  apiName(next));
        api = next;
        QQuickWindow::setGraphicsApi(api);
    }
}

}  // namespace karvotether
