// The pixmap image providers of live view and preview. "brightnessChg" is real; the other four
// answer an empty pixmap until live view and preview are built.
#pragma once

#include <QImage>
#include <QQuickImageProvider>

namespace karvotether {

// "brightnessChg": the id is an image path followed by "?y=N" (a leading "qrc" of the URL is
// dropped, so that the resource path remains). Every pixel's luma becomes N, clamped to 0..255,
// while the two colour-difference components and alpha are kept (BT.601). A missing or
// non-numeric N gives the image unchanged.
class BrightnessChgImageProvider : public QQuickImageProvider {
public:
    BrightnessChgImageProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The conversion itself, on an image.
    static QImage withLuma(const QImage& source, int luma);
};

// An empty pixmap for every id.
class EmptyPixmapProvider : public QQuickImageProvider {
public:
    EmptyPixmapProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
};

class HistgramImageProvider : public EmptyPixmapProvider {};
class PreviewImageProvider : public EmptyPixmapProvider {};
class OverlayImageProvider : public EmptyPixmapProvider {};
class ColorizeChgImageProvider : public EmptyPixmapProvider {};

}  // namespace karvotether
