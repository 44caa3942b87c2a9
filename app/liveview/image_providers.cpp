#include "liveview/image_providers.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "liveview/image_file_readers.h"
#include "liveview/live_view_link.h"
#include "liveview/liveview_globals.h"
#include "liveview/preview_image_info.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"

namespace karvotether {

namespace {

constexpr int kHistogramWidth = 192;
constexpr int kHistogramHeight = 130;
constexpr qint64 kPreviewPixels = 49000000;
constexpr qint64 kPreviewBytes = 128000000;
constexpr qint64 kOverlayPixels = 9000000;
constexpr int kAllocationLimitMb = 256;

// Process-wide, made on the first request (a pixmap needs the application object) and kept to
// the end of the process; GUI thread only.
QPixmap* histogramPixmap = nullptr;

QSize placeholderSize(const QSize& requested) {
    return QSize(requested.width() > 0 ? requested.width() : kHistogramWidth,
                 requested.height() > 0 ? requested.height() : kHistogramHeight);
}

// The extension from the last "." on, lower-cased; "" when there is none or it is first.
QString extensionOf(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return QString();
    return path.mid(dot).toLower();
}

QImage readReduced(QImageReader& reader, qint64 pixelLimit, qint64 byteLimit) {
    const QSize full = reader.size();
    if (!full.isValid())
        return reader.read();
    reader.setScaledSize(reducedDecodeSize(full, pixelLimit, byteLimit));
    return reader.read();
}

}  // namespace

QSize reducedDecodeSize(QSize size, qint64 pixelLimit, qint64 byteLimit) {
    qint64 w = size.width(), h = size.height();
    while (w * h > pixelLimit) {
        w = qint64(double(w) * 0.9);
        h = qint64(double(h) * 0.9);
    }
    if (byteLimit > 0) {
        while (w * h * 4 > byteLimit) {
            w = qint64(double(w) * 0.9);
            h = qint64(double(h) * 0.9);
        }
    }
    return QSize(int(w), int(h));
}

namespace {

// The path, and the value of the last parameter "<key>=" of an id "<path>?a=1&<key>=2"; the id
// is percent-decoded and a leading "qrc" dropped. `value` is -1 when the parameter is missing.
void splitImageId(const QString& id, const QString& key, QString* path, double* value) {
    const QString decoded = QUrl::fromPercentEncoding(id.toUtf8());
    const qsizetype mark = decoded.indexOf(QLatin1Char('?'));
    *path = mark < 0 ? decoded : decoded.left(mark);
    if (path->startsWith(QStringLiteral("qrc")))
        *path = path->mid(3);
    *value = -1;
    if (mark < 0)
        return;
    const QString prefix = key + QLatin1Char('=');
    const QStringList params = decoded.mid(mark + 1).split(QLatin1Char('&'));
    for (const QString& p : params) {
        if (p.startsWith(prefix)) {
            bool ok = false;
            const double v = p.mid(prefix.size()).toDouble(&ok);
            *value = ok ? v : 0;
        }
    }
}

}  // namespace

// --- histogram ----------------------------------------------------------------------------------

void HistgramImageProvider::paint(QPixmap& target, const KRV_STRUCT_LIVEVIEW_INFO& info) {
    QPainter p(&target);
    p.fillRect(QRect(0, 0, kHistogramWidth, kHistogramHeight), Qt::black);
    p.setPen(Qt::NoPen);
    const int n = int(std::min<uint32_t>(info.bar_count, 64));
    const QColor colour = info.color != 0 ? QColor(255, 200, 0) : QColor(255, 255, 255);
    for (int i = 0; i < n; ++i) {
        const int h = info.histogram[i] * kHistogramHeight / 255;
        p.fillRect(QRect(i * kHistogramWidth / n, kHistogramHeight - h, kHistogramWidth / n, h),
                   colour);
    }
}

QPixmap HistgramImageProvider::requestPixmap(const QString& /*id*/, QSize* size,
                                             const QSize& requestedSize) {
    if (histogramPixmap == nullptr) {
        if (size != nullptr)
            *size = QSize(kHistogramWidth, kHistogramHeight);
        histogramPixmap = new QPixmap(placeholderSize(requestedSize));
        histogramPixmap->fill(Qt::transparent);
        return histogramPixmap->copy();
    }
    KRV_STRUCT_LIVEVIEW_INFO info{};
    if (LiveViewLink* link = globalLiveViewLink())
        info = link->selectedLiveViewInfo();
    paint(*histogramPixmap, info);
    return histogramPixmap->copy();
}

// --- preview ------------------------------------------------------------------------------------

QImage decodeJpegFromMemory(const uchar* bytes, qsizetype length, double* scale) {
    if (bytes == nullptr || length <= 0)
        return QImage();
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), length);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "JPEG");
    const QSize full = reader.size();
    const QImage image = readReduced(reader, kPreviewPixels, kPreviewBytes);
    if (!image.isNull() && scale != nullptr && full.width() > 0)
        *scale = double(image.width()) / full.width();
    return image;
}

// The reads of one provider and where they report. Shared by the provider, its responses and
// every read, so that a read left behind at the quit still finds it whole.
struct PreviewReads {
    std::mutex mutex;  // leaf; guards what follows and every PreviewRead's response
    // False once the provider went (the engine's end at the quit): a read ending then reports
    // nowhere.
    bool open = true;
    // Null once it went.
    PreviewImageInfo* info = nullptr;
    // The number of the newest read; only that one reports to `info`.
    quint64 newest = 0;
};

namespace {

std::atomic<int> gReadsUnderway{0};

class PreviewImageResponse;

// One read's link to its response, cleared (under PreviewReads::mutex) when the engine deletes
// the response.
struct PreviewRead {
    PreviewImageResponse* response = nullptr;
};

// Lives on the engine's image thread; finished there once its read has ended.
class PreviewImageResponse : public QQuickImageResponse {
public:
    PreviewImageResponse(std::shared_ptr<PreviewReads> reads, std::shared_ptr<PreviewRead> read)
        : reads_(std::move(reads)), read_(std::move(read)) {}
    ~PreviewImageResponse() override {
        std::lock_guard<std::mutex> lock(reads_->mutex);
        read_->response = nullptr;
    }
    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(image_);
    }
    // On the response's own thread.
    void finish(const QImage& image) {
        image_ = image;
        emit finished();
    }

private:
    std::shared_ptr<PreviewReads> reads_;
    std::shared_ptr<PreviewRead> read_;
    QImage image_;
};

// What one read needs; its own, whatever else goes meanwhile.
struct ReadJob {
    std::shared_ptr<PreviewReads> reads;
    std::shared_ptr<PreviewRead> read;
    quint64 number = 0;
    QString path;
    QSize requestedSize;
    bool debugCopy = false;
};

// Hands `shown` to the response and the picture's orientation and scale to PreviewImageInfo,
// as far as each is still there to take it. The information is posted first, so that the
// window finds it when the picture arrives.
void report(const ReadJob& job, const PreviewPicture& picture, const QImage& shown) {
    std::lock_guard<std::mutex> lock(job.reads->mutex);
    if (!job.reads->open)
        return;
    if (PreviewImageInfo* info = job.reads->info;
        info != nullptr && job.number == job.reads->newest) {
        // Posted under the mutex, so `info` is alive; a posted call dies with its object.
        QMetaObject::invokeMethod(
            info,
            [info, reads = job.reads, number = job.number, orientation = picture.orientation,
             scale = picture.scale] {
                {
                    std::lock_guard<std::mutex> again(reads->mutex);
                    if (number != reads->newest)
                        return;  // a newer read reports its own
                }
                if (scale > 0)
                    info->setScale(scale);
                info->setOrientation(orientation);
            },
            Qt::QueuedConnection);
    }
    if (PreviewImageResponse* response = job.read->response) {
        QMetaObject::invokeMethod(
            response, [response, shown] { response->finish(shown); }, Qt::QueuedConnection);
    }
}

void runRead(std::unique_ptr<ReadJob> job) {
    const PreviewPicture picture = PreviewImageProvider::read(job->path);
    const QImage shown = picture.image.isNull()
                             ? PreviewImageProvider::placeholder(job->requestedSize)
                             : picture.image;
    if (job->debugCopy) {
        const QString target = PreviewImageProvider::debugCopyPath(job->path);
        if (!target.isEmpty())
            shown.save(target, "JPG");
    }
    report(*job, picture, shown);
    job.reset();
    --gReadsUnderway;
}

}  // namespace

PreviewImageProvider::PreviewImageProvider(PreviewImageInfo* info)
    : reads_(std::make_shared<PreviewReads>()) {
    // Process-wide; set here, on the GUI thread, rather than by each read on its own thread.
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    if (info != nullptr) {
        reads_->info = info;
        QObject::connect(info, &QObject::destroyed, [reads = reads_] {
            std::lock_guard<std::mutex> lock(reads->mutex);
            reads->info = nullptr;
        });
    }
}

PreviewImageProvider::~PreviewImageProvider() {
    std::lock_guard<std::mutex> lock(reads_->mutex);
    reads_->open = false;
    reads_->info = nullptr;
}

QQuickImageResponse* PreviewImageProvider::requestImageResponse(const QString& /*id*/,
                                                                const QSize& requestedSize) {
    auto job = std::make_unique<ReadJob>();
    // The adapter and the settings outlive the engine, and both answer any thread.
    if (LiveViewLink* link = globalLiveViewLink())
        job->path = link->pcSavedFilePath();
    ApplicationSettings* settings = globalApplicationSettings();
    job->debugCopy = settings != nullptr && settings->debugEnable();
    job->requestedSize = requestedSize;
    job->reads = reads_;
    job->read = std::make_shared<PreviewRead>();
    auto* response = new PreviewImageResponse(reads_, job->read);
    {
        std::lock_guard<std::mutex> lock(reads_->mutex);
        job->number = ++reads_->newest;
        job->read->response = response;
    }
    ++gReadsUnderway;
    try {
        // Never joined: the read may wait on its folder for good.
        std::thread(runRead, std::move(job)).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the picture is not read.
        --gReadsUnderway;
        const QImage grey = placeholder(requestedSize);
        QMetaObject::invokeMethod(
            response, [response, grey] { response->finish(grey); }, Qt::QueuedConnection);
    }
    return response;
}

PreviewPicture PreviewImageProvider::read(const QString& path) {
    PreviewPicture picture;
    const QString extension = extensionOf(path);
    if (extension == QStringLiteral(".jpg")) {
        ExifReader exif;
        if (exif.open(path) >= 0)
            picture.orientation = exif.getOrientation();
        exif.close();
        QImageReader reader(path);
        reader.setAutoTransform(false);  // the preview window rotates by the orientation itself
        const QSize full = reader.size();
        picture.image = readReduced(reader, kPreviewPixels, kPreviewBytes);
        if (!picture.image.isNull() && full.width() > 0)
            picture.scale = double(picture.image.width()) / full.width();
    } else if (extension == QStringLiteral(".hif")) {
        CHeifReader heif;
        const uint8_t* data = nullptr;
        uint32_t length = 0, found = 0;
        if (heif.open(path) && heif.getPreview(&data, &length, &found, true)) {
            picture.orientation = int(found);
            picture.image = decodeJpegFromMemory(data, length, &picture.scale);
        }
        heif.close();
    } else if (extension == QStringLiteral(".rw2") || extension == QStringLiteral(".hsp")) {
        TiffReader tiff;
        const uint8_t* data = nullptr;
        uint32_t length = 0;
        uint16_t found = 1;
        if (tiff.open(path) >= 0 && tiff.getPreview(&data, &length, &found) == 0) {
            picture.orientation = found;
            picture.image = decodeJpegFromMemory(data, length, &picture.scale);
        }
        tiff.close();
    }
    return picture;
}

QImage PreviewImageProvider::placeholder(const QSize& requestedSize) {
    QImage grey(placeholderSize(requestedSize), QImage::Format_RGB32);
    grey.fill(Qt::gray);
    return grey;
}

QString PreviewImageProvider::debugCopyPath(const QString& path) {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/preview");
    const QFileInfo dir(folder);
    if (folder.startsWith(QStringLiteral("/preview")) || !dir.exists() || !dir.isDir() ||
        dir.isSymLink())
        return QString();
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString target = folder + path.mid(slash < 0 ? 0 : slash) + QStringLiteral("_memPixmap.JPG");
    if (QFileInfo(target).isSymLink())
        return QString();
    return target;
}

int PreviewImageProvider::readsUnderway() {
    return gReadsUnderway.load();
}

// --- overlay ------------------------------------------------------------------------------------

QPixmap OverlayImageProvider::requestPixmap(const QString& id, QSize* /*size*/,
                                            const QSize& /*requestedSize*/) {
    const QString path = QUrl::fromPercentEncoding(id.toUtf8());
    const QString extension = extensionOf(path);
    if (extension == QStringLiteral(".rw2")) {
        // The embedded JPEG at full size; its orientation is not applied.
        TiffReader tiff;
        const uint8_t* data = nullptr;
        uint32_t length = 0;
        uint16_t orientation = 1;
        QPixmap pixmap;
        if (tiff.open(path) >= 0 && tiff.getPreview(&data, &length, &orientation) == 0)
            pixmap.loadFromData(data, length, "JPG");
        tiff.close();
        return pixmap;
    }
    if (extension != QStringLiteral(".jpg"))
        return QPixmap();
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QImage image = readReduced(reader, kOverlayPixels, 0);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

// --- lightness ----------------------------------------------------------------------------------

QRgb ColorizeChgImageProvider::withLightness(QRgb pixel, int lightness) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    double hue = 0, saturation = 0;
    // A grey pixel (black and white included) has no hue and no saturation.
    if (mx != mn) {
        const double d = mx - mn;
        if (mx == r)
            hue = 60.0 * std::fmod((g - b) / d + 6.0, 6.0);
        else if (mx == g)
            hue = 60.0 * ((b - r) / d + 2.0);
        else
            hue = 60.0 * ((r - g) / d + 4.0);
        hue = std::round(hue);
        if (hue >= 360)
            hue = 0;
        saturation = (mx + mn) / 2 <= 127 ? d / (mx + mn) : d / (510.0 - mx - mn);
        saturation = std::clamp(saturation, 0.0, 1.0);
    }
    const double l = std::clamp(lightness, 0, 100);
    const double c = l < 50 ? saturation * l : saturation * (100 - l);
    const double lo = (l - c) * 2.55, hi = (l + c) * 2.55;
    const double sector = hue / 60.0;
    const int k = int(sector) % 6;
    const double f = sector - std::floor(sector);
    const double up = lo + (hi - lo) * f, down = hi - (hi - lo) * f;
    double R = 0, G = 0, B = 0;
    switch (k) {
        case 0: R = hi, G = up, B = lo; break;
        case 1: R = down, G = hi, B = lo; break;
        case 2: R = lo, G = hi, B = up; break;
        case 3: R = lo, G = down, B = hi; break;
        case 4: R = up, G = lo, B = hi; break;
        default: R = hi, G = lo, B = down; break;
    }
    auto channel = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
    return qRgba(channel(R), channel(G), channel(B), qAlpha(pixel));
}

QImage ColorizeChgImageProvider::withLightness(const QImage& source, int lightness) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < image.width(); ++x)
            line[x] = withLightness(line[x], lightness);
    }
    return image;
}

QPixmap ColorizeChgImageProvider::requestPixmap(const QString& id, QSize* size,
                                                const QSize& /*requestedSize*/) {
    QString path;
    double l = -1;
    splitImageId(id, QStringLiteral("l"), &path, &l);
    const QImage image(path);
    if (image.isNull())
        return QPixmap();
    const QImage out = withLightness(image, int(std::clamp(l < 0 ? 0.0 : l, 0.0, 100.0)));
    if (size != nullptr)
        *size = out.size();
    return QPixmap::fromImage(out);
}

// --- luma ---------------------------------------------------------------------------------------

QImage BrightnessChgImageProvider::withLuma(const QImage& source, int luma) {
    const double y = std::clamp(luma, 0, 255);
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const double r = qRed(p), g = qGreen(p), b = qBlue(p);
            // BT.601: keep Cb and Cr, replace Y.
            const double cb = -0.168736 * r - 0.331264 * g + 0.5 * b;
            const double cr = 0.5 * r - 0.418688 * g - 0.081312 * b;
            auto channel = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
            line[x] = qRgba(channel(y + 1.402 * cr), channel(y - 0.344136 * cb - 0.714136 * cr),
                            channel(y + 1.772 * cb), qAlpha(p));
        }
    }
    return image;
}

QPixmap BrightnessChgImageProvider::requestPixmap(const QString& id, QSize* size,
                                                  const QSize& /*requestedSize*/) {
    QString path = id;
    int luma = -1;
    const qsizetype mark = id.lastIndexOf(QStringLiteral("?y="));
    if (mark >= 0) {
        path = id.left(mark);
        bool ok = false;
        const qlonglong n = id.mid(mark + 3).toLongLong(&ok);
        if (ok)
            luma = int(std::clamp<qlonglong>(n, 0, 255));
    }
    if (path.startsWith(QStringLiteral("qrc")))
        path = path.mid(3);
    QImage image(path);
    if (image.isNull())
        return QPixmap();
    if (luma >= 0)
        image = withLuma(image, luma);
    if (size != nullptr)
        *size = image.size();
    return QPixmap::fromImage(image);
}

}  // namespace karvotether
