#include "liveview/image_providers.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace karvotether {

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

QPixmap EmptyPixmapProvider::requestPixmap(const QString& /*id*/, QSize* size,
                                           const QSize& /*requestedSize*/) {
    if (size != nullptr)
        *size = QSize();
    return QPixmap();
}

}  // namespace karvotether
