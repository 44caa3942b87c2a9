// Live view's paging rule and tile list, and the "brightnessChg" image provider.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "liveview/image_providers.h"
#include "liveview/live_view_manager.h"

using namespace karvotether;

// Split modes 1 to 5 give 2, 4, 6, 9 and 12 tiles, and 6 shares the 12 of mode 5. Values outside 1
// to 6 are expected to give 1, so a page size taken from here is neither zero nor negative.
TEST(LiveViewManager, TilesPerPage) {
    const std::pair<int, int> cases[] = {{1, 2},  {2, 4}, {3, 6}, {4, 9}, {5, 12},
                                         {6, 12}, {0, 1}, {7, 1}, {-1, 1}};
    for (const auto& [split, tiles] : cases)
        EXPECT_EQ(LiveViewManager::tilesPerPage(split), tiles) << split;
}

// Paging needs a tile and a split mode other than 6; lacking either turns it off.
TEST(LiveViewManager, SplitSixOrNoTilesMeansNoPaging) {
    LiveViewManager manager;
    LiveViewTile tile;
    tile.deviceUuid = "u";
    struct Case {
        QList<LiveViewTile> tiles;
        int split;
        bool paging;
    };
    const Case cases[] = {{{tile}, 2, true}, {{tile}, 6, false}, {{}, 2, false}, {{}, 6, false}};
    for (const Case& c : cases) {
        // One manager serves the four cases, so a call must also replace what the case before
        // left: the empty list of the third case has to clear the tile of the second.
        manager.setCameraTiles(c.tiles, c.split);
        EXPECT_EQ(manager.paging(), c.paging) << c.split << " " << c.tiles.size();
        // Without paging the split mode is 0.
        EXPECT_EQ(manager.splitMode(), c.paging ? c.split : 0);
    }
}

namespace {

// Format_ARGB32 is not premultiplied, so the half-transparent green and the fully transparent blue
// keep their colour channels beside their alpha.
QImage sample() {
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 255, 0, 128));
    image.setPixel(0, 1, qRgba(0, 0, 255, 0));
    image.setPixel(1, 1, qRgba(200, 200, 200, 255));
    return image;
}

int luma(QRgb p) {
    return int(std::lround(0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p)));
}

// Colour difference of a pixel (BT.601 Cb, Cr).
std::pair<double, double> chroma(QRgb p) {
    const double r = qRed(p), g = qGreen(p), b = qBlue(p);
    return {-0.168736 * r - 0.331264 * g + 0.5 * b, 0.5 * r - 0.418688 * g - 0.081312 * b};
}

}  // namespace

TEST(BrightnessChg, LumaReplacedColourAndAlphaKept) {
    const QImage in = sample();
    for (int n : {0, 70, 140, 255}) {
        const QImage out = BrightnessChgImageProvider::withLuma(in, n);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) {
                const QRgb before = in.pixel(x, y), after = out.pixel(x, y);
                EXPECT_EQ(qAlpha(after), qAlpha(before)) << n;
                // Where no channel had to be clipped, luma is set and the colour kept.
                const auto [cb, cr] = chroma(before);
                // Opaque red has a Cr of 127.5, so at n = 140 its red channel would need 140 +
                // 1.402 * 127.5 = 318.75. Clipping changes both luma and colour, so for such a
                // pixel the alpha alone is compared.
                auto inRange = [](double v) { return v >= 0 && v <= 255; };
                if (inRange(n + 1.402 * cr) && inRange(n + 1.772 * cb) &&
                    inRange(n - 0.344136 * cb - 0.714136 * cr)) {
                    // The tolerances allow for the channels being rounded to whole numbers.
                    EXPECT_NEAR(luma(after), n, 1) << n << " at " << x << "," << y;
                    EXPECT_NEAR(chroma(after).first, cb, 1.5) << n;
                    EXPECT_NEAR(chroma(after).second, cr, 1.5) << n;
                }
            }
        }
    }
}

TEST(BrightnessChg, TheProviderReadsTheLumaFromTheId) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/sample.png");
    ASSERT_TRUE(sample().save(path));
    BrightnessChgImageProvider provider;
    struct Case {
        const char* query;
        QRgb grey;  // the opaque grey pixel afterwards
        QRgb red;   // the opaque red pixel afterwards
    };
    // A red of 0 means "not compared". It can't be mistaken for an expected colour, because qRgb()
    // sets the alpha to 255.
    const Case cases[] = {
        {"?y=140", qRgb(140, 140, 140), 0},
        {"?y=300", qRgb(255, 255, 255), 0},  // clamped to 255
        {"?y=-20", qRgb(0, 0, 0), 0},
        {"?y=abc", qRgb(200, 200, 200), qRgb(255, 0, 0)},  // not a number: unchanged
        {"", qRgb(200, 200, 200), qRgb(255, 0, 0)},
    };
    for (const Case& c : cases) {
        QSize size;
        // The pixmap may hold its pixels in another format, so they are converted before the exact
        // comparison.
        const QImage out = provider.requestPixmap(path + QString::fromLatin1(c.query), &size, {})
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(out.size(), QSize(2, 2)) << c.query;
        EXPECT_EQ(size, QSize(2, 2));
        EXPECT_EQ(out.pixel(1, 1), c.grey) << c.query;
        if (c.red != 0) {
            EXPECT_EQ(out.pixel(0, 0), c.red) << c.query;
        }
        EXPECT_EQ(qAlpha(out.pixel(1, 0)), 128) << c.query;
        EXPECT_EQ(qAlpha(out.pixel(0, 1)), 0) << c.query;
    }
}

// Without its "qrc" the id starts with ":/", the form in which Qt opens resources. A picture that
// can't be read gives a null pixmap.
TEST(BrightnessChg, AResourceUrlAndAMissingPicture) {
    BrightnessChgImageProvider provider;
    QSize size;
    EXPECT_FALSE(
        provider.requestPixmap(QStringLiteral("qrc:/images/496_level_high.png?y=140"), &size, {})
            .isNull())
        << "the leading qrc is dropped";
    EXPECT_TRUE(
        provider.requestPixmap(QStringLiteral("/no/such/picture.png?y=1"), &size, {}).isNull());
}
