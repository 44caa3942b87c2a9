// Image provider "standard": the widget style's message-box icons for the QML message boxes.
#pragma once

#include <QQuickImageProvider>

namespace karvotether {

class StandardPixmapProvider : public QQuickImageProvider {
public:
    StandardPixmapProvider();

    // "MessageBoxQuestion", "MessageBoxWarning", "MessageBoxCritical", "MessageBoxInformation";
    // any other id gives a null pixmap. The requested size is not used.
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace karvotether
