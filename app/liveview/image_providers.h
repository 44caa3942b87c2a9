// The pixmap image providers of live view and preview, registered by the start-up under fixed
// ids; the engine owns them and calls them on the GUI thread.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QQuickImageProvider>
#include <QSize>

#include <krvptpif.h>

namespace karvotether {

// "histgramCapture": 192 x 130 histogram of the selected camera's live view. The first request
// gives a transparent pixmap; every later one redraws the process-wide pixmap from the live-view
// manager's frame information.
class HistgramImageProvider : public QQuickImageProvider {
public:
    HistgramImageProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Paints the bars of `info` on `target` (black background; at most 64 bars).
    static void paint(QPixmap& target, const KRV_STRUCT_LIVEVIEW_INFO& info);
};

// "previewCapture": the last picture saved on the PC, decoded within the size limits; the
// orientation and scale go to PreviewImageInfo.
class PreviewImageProvider : public QQuickImageProvider {
public:
    PreviewImageProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The picture a preview of `path` gives (the grey placeholder of `requestedSize` when none)
    // and its orientation.
    static QPixmap preview(const QString& path, const QSize& requestedSize, int* orientation);
    // Where the debug copy of a preview of `path` goes, or "" when it must not be written: the
    // per-user cache folder "preview" must exist and be no symbolic link, and so must not be
    // the file.
    static QString debugCopyPath(const QString& path);
};

// "overlayPhoto": the id is a percent-encoded file path; JPEG reduced to 9,000,000 pixels.
class OverlayImageProvider : public QQuickImageProvider {
public:
    OverlayImageProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
};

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

// "colorizeChg": the id is an image path followed by "?l=N"; every pixel's HSL lightness
// becomes N percent (0..100), hue, saturation and alpha kept.
class ColorizeChgImageProvider : public QQuickImageProvider {
public:
    ColorizeChgImageProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

    static QRgb withLightness(QRgb pixel, int lightness);
    static QImage withLightness(const QImage& source, int lightness);
};

// The size a picture of `size` is decoded at: while above `pixelLimit` pixels, and then while
// above `byteLimit` bytes at 4 bytes a pixel (when not 0), both sides are multiplied by 0.9.
QSize reducedDecodeSize(QSize size, qint64 pixelLimit, qint64 byteLimit);

// The JPEG decoder of the preview path, within the preview's limits; sets PreviewImageInfo's
// scale when a picture comes out.
QPixmap decodeJpegFromMemory(const uchar* bytes, qsizetype length);

}  // namespace karvotether
