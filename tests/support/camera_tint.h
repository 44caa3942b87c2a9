// Telling the simulated cameras' live pictures apart by their tint: the mean colour of a part of
// a picture and the camera number whose tint lies nearest to it.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <cstdlib>

#include "model/live_view_source.h"

namespace krv::test {

// The mean colour of a rectangle (every second pixel of every second row).
inline QColor meanOf(const QImage& image, const QRect& r) {
    qint64 red = 0, green = 0, blue = 0, n = 0;
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        for (int x = r.left(); x <= r.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
            ++n;
        }
    }
    return n == 0 ? QColor() : QColor(int(red / n), int(green / n), int(blue / n));
}

// The middle third of a rectangle: clear of the camera number drawn in the corner.
inline QRect middleOf(const QRect& r) {
    return r.adjusted(r.width() / 3, r.height() / 3, -r.width() / 3, -r.height() / 3);
}

// The camera number (1 to 12) whose tint is nearest to `colour`.
inline uint32_t nearestTint(const QColor& colour) {
    uint32_t best = 0;
    int bestDistance = 1 << 30;
    for (uint32_t n = 1; n <= 12; ++n) {
        const auto c = sim::LiveViewSource::tintColour(n);
        const int d = std::abs(colour.red() - c[0]) + std::abs(colour.green() - c[1]) +
                      std::abs(colour.blue() - c[2]);
        if (d < bestDistance) {
            bestDistance = d;
            best = n;
        }
    }
    return best;
}

}  // namespace krv::test
