/*
 * Turns an icon name from QML into a pixmap drawn by the application's current widget style, using
 * a small fixed table of names.
 */
#include "shell/dialogs/standard_pixmap_provider.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace karvotether {

// The Pixmap type makes QML call requestPixmap() on the GUI thread, where the widget style may be
// used.
StandardPixmapProvider::StandardPixmapProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap) {}

QPixmap StandardPixmapProvider::requestPixmap(const QString& id, QSize* /*size*/,
                                              const QSize& /*requestedSize*/) {
    struct Entry {
        const char* id;
        QStyle::StandardPixmap pixmap;
    };
    static constexpr Entry kIcons[] = {
        {"MessageBoxQuestion", QStyle::SP_MessageBoxQuestion},
        {"MessageBoxWarning", QStyle::SP_MessageBoxWarning},
        {"MessageBoxCritical", QStyle::SP_MessageBoxCritical},
        {"MessageBoxInformation", QStyle::SP_MessageBoxInformation},
    };
    for (const Entry& entry : kIcons) {
        if (id == QLatin1String(entry.id)) {
            const QIcon icon = QApplication::style()->standardIcon(entry.pixmap);
            // actualSize() never exceeds the size asked for, so 1024 is an upper limit and smaller
            // icons keep their own size.
            return icon.pixmap(icon.actualSize(QSize(1024, 1024)), QIcon::Normal, QIcon::On);
        }
    }
    return QPixmap();
}

}  // namespace karvotether
