// The image providers of live view and preview, registered by the start-up under fixed ids; the
// engine owns them. The pixmap providers are called on the GUI thread; the preview's is
// asynchronous (see PreviewImageProvider).
#pragma once

#include <QImage>
#include <QPixmap>
#include <QQuickImageProvider>
#include <QSize>

#include <memory>

#include <krvptpif.h>

namespace karvotether {

class PreviewImageInfo;
struct PreviewReads;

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

// What a preview of a file gives.
struct PreviewPicture {
    // Decoded within the preview's limits; null when the file gave no picture.
    QImage image;
    // The EXIF orientation: 1 when the file tells none, 0 for a JPEG whose EXIF block lacks it.
    int orientation = 1;
    // The decoded width over the file's; 0 when nothing was decoded.
    double scale = 0;
};

// "previewCapture": the last picture saved on the PC (the adapter's pcSavedFilePath; the text
// after the id is not read), decoded within the size limits, or the grey placeholder of the
// requested size when the file gives no picture.
//
// The file is read on a thread of its own, never on the GUI thread nor on the engine's image
// thread: a save folder that stops answering (a hard network mount) holds that read alone, the
// windows go on, and the quit does not wait for it. A read left behind at the quit owns all it
// touches (its locals and the shared PreviewReads); what it finds then goes nowhere. A read
// reports its orientation (always) and scale (when it decoded a picture) to PreviewImageInfo on
// the GUI thread, before its picture reaches the window, and only while it is the newest read:
// a late read of an older file changes nothing.
class PreviewImageProvider : public QQuickAsyncImageProvider {
public:
    // `info` (borrowed, may go first; null: nothing is reported) is told each newest read's
    // orientation and scale. Construct on the GUI thread.
    explicit PreviewImageProvider(PreviewImageInfo* info);
    ~PreviewImageProvider() override;
    PreviewImageProvider(const PreviewImageProvider&) = delete;
    PreviewImageProvider& operator=(const PreviewImageProvider&) = delete;

    // Any thread; returns at once.
    QQuickImageResponse* requestImageResponse(const QString& id,
                                              const QSize& requestedSize) override;

    // Reads `path` as the preview does; any thread, touches nothing but the file.
    static PreviewPicture read(const QString& path);
    // The grey picture shown for a file that gives none (a dimension that is not positive
    // becomes 192 wide or 130 high).
    static QImage placeholder(const QSize& requestedSize);
    // Where the debug copy of a preview of `path` goes, or "" when it must not be written: the
    // per-user cache folder "preview" must exist and be no symbolic link, and so must not be
    // the file.
    static QString debugCopyPath(const QString& path);
    // The reads begun and not yet ended in this process, those left behind at a quit included.
    static int readsUnderway();

private:
    std::shared_ptr<PreviewReads> reads_;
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

// The JPEG decoder of the preview path, within the preview's limits; when a picture comes out,
// `scale` (if given) is its width over the encoded width. Any thread.
QImage decodeJpegFromMemory(const uchar* bytes, qsizetype length, double* scale = nullptr);

}  // namespace karvotether
